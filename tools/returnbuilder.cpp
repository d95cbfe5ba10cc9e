/*
 * Turns a JSON description into a return file, and reads back the lines a recalculation gives.
 * build checks the persons and their provinces, fills the dependants both persons share and starts
 * each person's return. fillPerson then types each person's T1, slips, forms and wizard records
 * through setObject and setFields, and stops at the first field or row that is refused, with its
 * place in error. Wizard records are typed twice: once in fillPerson so a bad record fails the
 * build, and again in applyWizard, each just before its own recalculation. t1Lines,
 * benefitEstimates and calculatedLines read a person or the file back once it has been
 * recalculated.
 */
#include "returnbuilder.h"
#include "creturnfile.h"
#include "dependantinfostruct.h"
#include "ctaxdata_form.h"
#include "formentry.h"
#include "individualtaxdata.h"
#include "taxdata_t1ksnew.h"
#include "taxdata_t1new.h"
#include "utils.h"
#include <memory>
#include <QDate>
#include <QJsonArray>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace returnbuilder {

namespace {

// A JSON value as the text a field takes. A number gets six decimals, so 60000 becomes
// "60000.000000", and a boolean becomes "1" or "0". Anything else goes through toString, so an
// array, object or null gives an empty string.
QString valueText(const QJsonValue &v)
{
    if (v.isDouble())
        return QString::number(v.toDouble(), 'f', 6);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return v.toString();
}

// The fields of a record; given the form, each is typed into it as a page types it.
bool setFields(FieldRecord &record, const QJsonObject &fields, const QString &where, QString *error,
               CTaxData_Form *form = nullptr)
{
    // QJsonObject walks its keys in sorted order, so fields are typed in that order and not in the
    // order the description lists them.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        bool isCode = false;
        // A key that reads as a whole number is a line or box code ("20" finds the field of box
        // 20). Any other key, "20.5" included, is looked up as a field key.
        const int code = it.key().toInt(&isCode);
        const int index = isCode ? record.table().indexOfCode(code) : record.table().indexOf(it.key());
        const QString text = valueText(it.value());
        // The first bad field ends the call, and the fields typed before it stay set in the
        // record.
        if (index < 0 || !record.setValueText(index, text)) {
            if (error)
                *error = QStringLiteral("%1: field \"%2\" unknown or its value unfit").arg(where, it.key());
            return false;
        }
        // Only a form's own fields pass the form. Row fields, whether from setObject or the T1
        // rows, are typed without noting.
        if (form)
            form->noteTyped(index, text.isEmpty());
    }
    return true;
}

// A row just typed, refused as its page refuses it (a personal part larger than its expense,
// a line the table does not take).
bool rowTaken(const CTaxData_Form &object, const FieldRecord &record, const QString &where, QString *error)
{
    // The row checked is the last of the first row list, so this call must come after that row is
    // appended and typed.
    const int row = object.rows(0).count() - 1;
    for (int column = 0; column < record.table().count(); ++column) {
        // Only numeric columns are checked, one number at a time, and the first refusal fails the
        // row. The row in the message counts from 1.
        if (!FieldTable::isNumeric(record.table().spec(column).kind))
            continue;
        const QString refusal = object.rowValueRefusal(0, row, column, record.number(column));
        if (!refusal.isEmpty()) {
            if (error)
                *error = QStringLiteral("%1: row %2: %3").arg(where).arg(row + 1).arg(refusal);
            return false;
        }
    }
    return true;
}

// Fields come first, then rows. Rows, when given, replace the first row list entirely, each one
// appended, typed and checked before the next. With no rows the list keeps what it held, and a
// form without a row list is refused only when rows are given.
bool setObject(CTaxData_Form *object, const QJsonObject &entry, const QString &where, QString *error)
{
    if (!setFields(object->fields(), entry.value(QStringLiteral("fields")).toObject(), where, error, object))
        return false;
    const QJsonArray rows = entry.value(QStringLiteral("rows")).toArray();
    if (rows.isEmpty())
        return true;
    if (object->rowListCount() < 1) {
        if (error)
            *error = QStringLiteral("%1: the form has no rows").arg(where);
        return false;
    }
    // Clearing first makes the description's rows the only rows of the list. A failure partway
    // leaves the rows typed so far in place.
    object->rows(0).clear();
    for (const QJsonValue &row : rows) {
        FieldRecord &record = object->rows(0).append();
        if (!setFields(record, row.toObject(), where, error) || !rowTaken(*object, record, where, error))
            return false;
    }
    return true;
}

// A person's identity as initNewReturn takes it. A missing province stays 0, which build refuses.
// A missing marital status takes 5.
struct Identity
{
    QString first, last, sin;
    QDate birth;
    int province = 0;
    int marital = 5;
};

Identity identityOf(const QJsonObject &p)
{
    Identity id;
    id.first = p.value(QStringLiteral("firstName")).toString();
    id.last = p.value(QStringLiteral("lastName")).toString();
    id.sin = p.value(QStringLiteral("sin")).toString();
    // A date not in ISO form gives an invalid QDate, which is passed on unchecked, unlike a
    // dependant's birth date.
    id.birth = QDate::fromString(p.value(QStringLiteral("birthDate")).toString(), Qt::ISODate);
    id.province = p.value(QStringLiteral("province")).toInt();
    id.marital = p.value(QStringLiteral("maritalStatus")).toInt(5);
    return id;
}

// Declared ahead because fillPerson ends with it and it is defined further down.
bool fillWizard(IndividualTaxData &person, const QJsonArray &records, const QString &who, QString *error);

// Types in this order: T1 fields, T1 rows, slips, forms, then wizard records. Any failure returns
// false at once, with error naming the person and the entry's zero-based index.
bool fillPerson(IndividualTaxData &person, const QJsonObject &p, const QString &who, QString *error)
{
    TaxData_T1New *t1 = person.t1();
    if (!t1) {
        if (error)
            *error = who + QStringLiteral(": no T1");
        return false;
    }
    if (!setFields(t1->fields(), p.value(QStringLiteral("t1")).toObject(), who + QStringLiteral(" T1"), error, t1))
        return false;
    const QJsonArray t1Rows = p.value(QStringLiteral("t1Rows")).toArray();
    // T1 rows are appended after any rows the T1 already holds, and they are not checked by
    // rowTaken.
    for (const QJsonValue &row : t1Rows)
        if (!setFields(t1->rows(0).append(), row.toObject(), who + QStringLiteral(" T1 row"), error))
            return false;
    const QJsonArray slips = p.value(QStringLiteral("slips")).toArray();
    for (int i = 0; i < slips.size(); ++i) {
        const QJsonObject s = slips.at(i).toObject();
        const int type = s.value(QStringLiteral("type")).toInt();
        const QString where = QStringLiteral("%1 slip %2 (type %3)").arg(who).arg(i).arg(type);
        // Each slip described is added as a new slip, never typed over one that already exists.
        FormEntry *entry = person.addSlip(type, 0, 0);
        if (!entry || !entry->object) {
            if (error)
                *error = where + QStringLiteral(": not made");
            return false;
        }
        if (!setObject(entry->object.get(), s, where, error))
            return false;
    }
    const QJsonArray forms = p.value(QStringLiteral("forms")).toArray();
    // The types seen so far. For example, [{125}, {125, "new": true}] fills the program's T2125 or
    // a new one first, then adds a second. [{125}, {125}] is refused at the second.
    QSet<int> described;
    for (int i = 0; i < forms.size(); ++i) {
        const QJsonObject f = forms.at(i).toObject();
        const int type = f.value(QStringLiteral("type")).toInt();
        const QString where = QStringLiteral("%1 form %2 (type %3)").arg(who).arg(i).arg(type);
        const bool another = f.value(QStringLiteral("new")).toBool();
        // a second form of a type would otherwise be written over the first
        if (described.contains(type) && !another) {
            if (error)
                *error = where + QStringLiteral(": a second form of this type needs \"new\": true");
            return false;
        }
        described.insert(type);
        CTaxData_Form *object = person.getForm(type, 0, false);
        // A first entry with "new" also adds a form, even when the person already holds one of
        // that type.
        if (!object || another) {
            FormEntry *entry = person.addForm(type, 0, true, 0, true);
            object = entry ? entry->object.get() : nullptr;
        }
        if (!object) {
            if (error)
                *error = where + QStringLiteral(": not made");
            return false;
        }
        if (!setObject(object, f, where, error))
            return false;
    }
    // Typed here only so that a bad record fails the build before the file is handed out.
    // applyWizard types each record again.
    return fillWizard(person, p.value(QStringLiteral("wizard")).toArray(), who, error);
}

// One Express Wizard record from {"type", "fields", "rows"}; the rows are the
// record's own (dependant slots, medical rows), set in place from the first.
bool fillRecord(IndividualTaxData &person, const QJsonObject &w, const QString &where, QString *error)
{
    const int type = w.value(QStringLiteral("type")).toInt();
    // A type outside 1 to 6 is refused without any lookup.
    CTaxData_Form *record = type >= 1 && type <= 6 ? person.findWizardData(type, true) : nullptr;
    if (!record) {
        if (error)
            *error = where + QStringLiteral(": no such record");
        return false;
    }
    if (!setFields(record->fields(), w.value(QStringLiteral("fields")).toObject(), where, error))
        return false;
    const QJsonArray rows = w.value(QStringLiteral("rows")).toArray();
    // Rows are never appended. The first list must already hold as many rows as are given, so the
    // dependants record takes up to its 12 slots and a 13th row is refused. Rows past those given
    // are left untouched.
    if (!rows.isEmpty() && (record->rowListCount() < 1 || rows.size() > record->rows(0).count())) {
        if (error)
            *error = where + QStringLiteral(": more rows than the record holds");
        return false;
    }
    for (int r = 0; r < rows.size(); ++r)
        if (!setFields(record->rows(0).row(r), rows.at(r).toObject(), where, error))
            return false;
    return true;
}

// The place named in errors, for example "self wizard record 2 (type 4)".
QString recordWhere(const QString &who, int index, const QJsonObject &w)
{
    return QStringLiteral("%1 wizard record %2 (type %3)").arg(who).arg(index).arg(w.value(QStringLiteral("type")).toInt());
}

// The person's Express Wizard records from "wizard": [{"type", "fields", "rows"}].
bool fillWizard(IndividualTaxData &person, const QJsonArray &records, const QString &who, QString *error)
{
    // Stops at the first failing record. Records typed before it stay set.
    for (int i = 0; i < records.size(); ++i)
        if (!fillRecord(person, records.at(i).toObject(), recordWhere(who, i, records.at(i).toObject()), error))
            return false;
    return true;
}

// Each record described is applied as an edit of its page is: the dependants first.
// A recalculation refills every record from the forms, so each is set again just
// before its own edit (fillWizard has checked them all already).
void applyWizard(CReturnFile &file, int personIndex, const QJsonArray &records)
{
    // Any index other than kSelf picks the spouse.
    IndividualTaxData *person = personIndex == CReturnFile::kSelf ? file.self() : file.spouse();
    QList<QJsonObject> ordered;
    for (const QJsonValue &w : records)
        ordered.append(w.toObject());
    // Type 3 ranks 0, and every other record ranks by its type. stable_sort keeps the
    // description's order among equal ranks, so types [4, 3, 1] are applied as [3, 1, 4].
    auto rank = [](const QJsonObject &w) {
        const int type = w.value(QStringLiteral("type")).toInt();
        return type == 3 ? 0 : type;
    };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const QJsonObject &a, const QJsonObject &b) { return rank(a) < rank(b); });
    // The person is made current for the recalculations, and the one current before is restored at
    // the end.
    const int before = file.currentPersonIndex();
    file.setCurrentPerson(personIndex);
    for (const QJsonObject &w : ordered) {
        if (!fillRecord(*person, w, QString(), nullptr))
            continue;
        // Looked up without making a record. A record that failed to type is skipped and is not
        // recalculated.
        if (CTaxData_Form *record = person->findWizardData(w.value(QStringLiteral("type")).toInt(), false))
            file.recalculate(2, record);
    }
    file.setCurrentPerson(before);
}

// "child" or "other" (or their codes 1 and 2), a child when not given; 0 for anything else.
int relationOf(const QJsonValue &v)
{
    // A missing or null relation is a child. A number counts only when it equals the Child or
    // Other code exactly. Text is trimmed and lowercased, so " Child " works.
    if (v.isUndefined() || v.isNull())
        return DependantInfo::Child;
    if (v.isDouble())
        return v.toInt() == DependantInfo::Child || v.toInt() == DependantInfo::Other ? v.toInt() : 0;
    const QString text = v.toString().trimmed().toLower();
    return text == QLatin1String("child") ? DependantInfo::Child
         : text == QLatin1String("other") ? DependantInfo::Other : 0;
}

// The family's dependants into the record both persons share; names are cut
// to the 79 bytes of UTF-8 the record keeps.
bool fillDependants(DependantInfoStruct &deps, const QJsonArray &list, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    // Too many dependants are refused before any slot is written. With fewer, the slots after the
    // list keep what they held.
    if (list.size() > DependantInfoStruct::kSlots)
        return fail(QStringLiteral("at most %1 dependants").arg(DependantInfoStruct::kSlots));
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject o = list.at(i).toObject();
        const QString where = QStringLiteral("dependant %1").arg(i);
        DependantInfo &d = deps.at(i);
        d.firstName = QString::fromUtf8(truncateUtf8(o.value(QStringLiteral("firstName")).toString().toUtf8(), 79));
        d.lastName = QString::fromUtf8(truncateUtf8(o.value(QStringLiteral("lastName")).toString().toUtf8(), 79));
        // The SIN is taken as given, neither cut nor checked.
        d.sin = o.value(QStringLiteral("sin")).toString();
        d.birthDate = QDate::fromString(o.value(QStringLiteral("birthDate")).toString(), Qt::ISODate);
        // A failure stops at this dependant, with the ones before it already written. build then
        // discards the whole file.
        if (!d.birthDate.isValid())
            return fail(where + QStringLiteral(": \"birthDate\" must be a date as 2019-04-30"));
        d.relation = relationOf(o.value(QStringLiteral("relation")));
        if (d.relation == DependantInfo::None)
            return fail(where + QStringLiteral(": \"relation\" must be \"child\" or \"other\""));
        d.infirm = o.value(QStringLiteral("infirm")).toBool();
        // A missing "infirm" reads false, and a missing "netIncome" reads 0.
        d.netIncome = o.value(QStringLiteral("netIncome")).toDouble();
    }
    return true;
}

} // namespace

bool typeInto(CTaxData_Form &object, const QJsonObject &entry, QString *error)
{
    return setObject(&object, entry, QStringLiteral("form %1").arg(object.formType()), error);
}

CTaxData_Form *typeWizardRecord(IndividualTaxData &person, const QJsonObject &record, QString *error)
{
    // Errors name the record as "person wizard record 0".
    if (!fillRecord(person, record, recordWhere(QStringLiteral("person"), 0, record), error))
        return nullptr;
    return person.findWizardData(record.value(QStringLiteral("type")).toInt(), false);
}

CReturnFile *build(const QJsonObject &description, QString *error)
{
    const QJsonArray persons = description.value(QStringLiteral("persons")).toArray();
    // An empty list, or more than two persons, is refused.
    if (persons.isEmpty() || persons.size() > 2) {
        if (error)
            *error = QStringLiteral("one or two persons expected");
        return nullptr;
    }
    const bool coupled = persons.size() == 2;
    const Identity self = identityOf(persons.at(0).toObject());
    const Identity spouse = coupled ? identityOf(persons.at(1).toObject()) : Identity();
    // Both provinces are checked against 1 to 13 before anything is made.
    if (self.province < 1 || self.province > 13 || (coupled && (spouse.province < 1 || spouse.province > 13))) {
        if (error)
            *error = QStringLiteral("province out of range");
        return nullptr;
    }

    // Held in a unique_ptr so every failing return deletes the file. release hands it to the
    // caller only on success.
    auto file = std::make_unique<CReturnFile>();
    // The slots must exist before fillDependants writes them with deps.at(i).
    file->dependants().AllocData(DependantInfoStruct::kSlots);
    if (!fillDependants(file->dependants(), description.value(QStringLiteral("dependants")).toArray(), error))
        return nullptr;
    // Each person is started with the other's identity. On a single return the spouse's values
    // come from an empty Identity, with coupled false.
    file->self()->initNewReturn(self.province, self.first, self.last, self.sin, self.birth, self.marital,
                                spouse.first, spouse.last, spouse.sin, spouse.birth, coupled);
    if (coupled)
        file->spouse()->initNewReturn(spouse.province, spouse.first, spouse.last, spouse.sin, spouse.birth,
                                      spouse.marital, self.first, self.last, self.sin, self.birth, true);
    // The spouse is filled only after the self succeeds.
    if (!fillPerson(*file->self(), persons.at(0).toObject(), QStringLiteral("self"), error)
        || (coupled && !fillPerson(*file->spouse(), persons.at(1).toObject(), QStringLiteral("spouse"), error)))
        return nullptr;
    // Wizard records are applied only after both persons have been filled without error.
    applyWizard(*file, CReturnFile::kSelf, persons.at(0).toObject().value(QStringLiteral("wizard")).toArray());
    if (coupled)
        applyWizard(*file, CReturnFile::kSpouse, persons.at(1).toObject().value(QStringLiteral("wizard")).toArray());
    return file.release();
}

void recalculate(CReturnFile &file)
{
    file.recalculate(-1, nullptr);
}

QJsonObject t1Lines(const IndividualTaxData &person)
{
    QJsonObject lines;
    const TaxData_T1New *t1 = person.t1();
    if (!t1)
        return lines;
    const FieldTable &table = t1->fieldTable();
    for (int i = 0; i < table.count(); ++i) {
        const FieldSpec &spec = table.spec(i);
        // Only amount fields with codes from 10000 up are reported, each keyed by its code as
        // text, so 15000 becomes "15000".
        if (spec.kind != FieldKind::Amount || spec.code < 10000)
            continue;
        lines.insert(QString::number(spec.code), roundToCent(t1->amount(i)));
    }
    return lines;
}

QJsonObject benefitEstimates(const IndividualTaxData &person)
{
    QJsonObject estimates;
    const FormEntry *entry = person.forms().firstWithKey(93);
    // The first form under key 93 counts as the summary only when it casts to TaxData_T1KSNew.
    // Otherwise the result is empty.
    const auto *summary = entry ? dynamic_cast<const TaxData_T1KSNew *>(entry->object.get()) : nullptr;
    if (!summary)
        return estimates;
    using KS = TaxData_T1KSNew;
    // The keys come from the field specs, not from fixed strings.
    for (int field : {KS::F_GSTCreditEstimate, KS::F_CCBEstimate, KS::F_CAIEstimate, KS::F_ProvincialBenefitEstimate})
        estimates.insert(QString::fromLatin1(summary->fieldTable().spec(field).key), roundToCent(summary->amount(field)));
    return estimates;
}

namespace {
QJsonObject personLines(const IndividualTaxData &person)
{
    QJsonObject lines = t1Lines(person);
    const QJsonObject estimates = benefitEstimates(person);
    // The estimates are inserted after the T1 lines, so an estimate replaces any line that shares
    // its key.
    for (auto it = estimates.begin(); it != estimates.end(); ++it)
        lines.insert(it.key(), it.value());
    return lines;
}
} // namespace

QJsonObject calculatedLines(const CReturnFile &file)
{
    QJsonObject all;
    all.insert(QStringLiteral("self"), personLines(*file.self()));
    if (file.isCoupled())
        all.insert(QStringLiteral("spouse"), personLines(*file.spouse()));
    return all;
}

} // namespace returnbuilder
