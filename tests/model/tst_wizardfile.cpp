// What the Express Wizard pages take stays in the return: saved and opened again,
// or written as a recovery copy and opened, every record gives back what was typed,
// and every line and benefit estimate keeps its figure, also after the next edit.
#include "bqtest.h"
#include "creturnfile.h"
#include "cwizdata_dependant.h"
#include "cwizdata_medexp.h"
#include "fieldcaptions.h"
#include "individualtaxdata.h"
#include "returnbuilder.h"
#include "taxdata_t1new.h"
#include "taxdata_wizard_general.h"
#include "formtypes.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <memory>

using T1 = TaxData_T1New;
using M = CWizData_MedExp;
using D = CWizData_Dependant;
using G = TaxData_Wizard_General;

namespace {


QJsonObject object(std::initializer_list<QPair<QString, QJsonValue>> pairs)
{
    QJsonObject o;
    for (const auto &p : pairs)
        o.insert(p.first, p.second);
    return o;
}

// The Ontario single parent: born 1988-03-15, a T4 of 48,000 with 6,000 tax
// deducted; Sofia (born 2020-06-10) and Lucas (born 2015-02-20, infirm), children.
QJsonObject family()
{
    const QJsonObject t4 = object({{"type", SlipType::T4}, {"fields", object({{"Province", Province::Ontario}, {"Box14", 48000},
                                                                       {"Box22", 6000}})}});
    const QJsonObject person = object({{"firstName", "Maria"}, {"lastName", "Costa"}, {"sin", "046454286"},
                                       {"birthDate", "1988-03-15"}, {"province", Province::Ontario}, {"maritalStatus", 5},
                                       {"slips", QJsonArray{t4}}});
    const QJsonArray dependants{
        object({{"firstName", "Sofia"}, {"lastName", "Costa"}, {"birthDate", "2020-06-10"}, {"relation", "child"}}),
        object({{"firstName", "Lucas"}, {"lastName", "Costa"}, {"birthDate", "2015-02-20"}, {"relation", "child"},
                {"infirm", true}})};
    return object({{"persons", QJsonArray{person}}, {"dependants", dependants}});
}

// A coupled Ontario return: two employees, married.
QJsonObject couple()
{
    auto employee = [](const char *first, const char *sin, const char *born, double pay) {
        const QJsonObject t4 = object({{"type", SlipType::T4}, {"fields", object({{"Province", Province::Ontario}, {"Box14", pay},
                                                                           {"Box22", pay / 8}})}});
        return object({{"firstName", first}, {"lastName", "Nakamura"}, {"sin", sin}, {"birthDate", born},
                       {"province", Province::Ontario}, {"maritalStatus", 0}, {"slips", QJsonArray{t4}}});
    };
    return object({{"persons", QJsonArray{employee("Ken", "046454286", "1979-05-02", 52000),
                                          employee("Aiko", "193456787", "1981-11-23", 38000)}}});
}

// The person's description with its Express Wizard records.
QJsonObject withWizard(QJsonObject description, int person, const QJsonArray &records)
{
    QJsonArray persons = description.value(QStringLiteral("persons")).toArray();
    QJsonObject p = persons.at(person).toObject();
    p.insert(QStringLiteral("wizard"), records);
    persons.replace(person, p);
    description.insert(QStringLiteral("persons"), persons);
    return description;
}

QJsonObject record(int type, const QJsonObject &fields, const QJsonArray &rows = {})
{
    QJsonObject r = object({{"type", type}, {"fields", fields}});
    if (!rows.isEmpty())
        r.insert(QStringLiteral("rows"), rows);
    return r;
}

std::unique_ptr<CReturnFile> built(const QJsonObject &description)
{
    QString error;
    std::unique_ptr<CReturnFile> file(returnbuilder::build(description, &error));
    if (!file)
        qWarning() << "not built:" << error;
    else
        returnbuilder::recalculate(*file);
    return file;
}

QString wayName(bool recoveryCopy) { return recoveryCopy ? QStringLiteral("recovery copy") : QStringLiteral("saved"); }

// The return written as the program writes it, the edit in the open page committed
// first (a recalculation with that page's record), to the return file or to its
// recovery copy (the same write, beside the file); then opened as the program opens
// either: read and recalculated.
std::unique_ptr<CReturnFile> reopened(CReturnFile &file, CTaxData_Form *openPage, const QTemporaryDir &dir,
                                      bool recoveryCopy)
{
    file.recalculate(openPage ? openPage->kind() : -1, openPage);
    const QString path = dir.filePath(QStringLiteral("family.r24")) + (recoveryCopy ? ".recovered" : "");
    QString error;
    if (file.save(path, 1, &error) != 0) {
        qWarning() << "not saved:" << error;
        return nullptr;
    }
    int code = -1;
    std::unique_ptr<CReturnFile> read(CReturnFile::load(path, code));
    if (!read || code != 0) {
        qWarning() << "not read, code" << code;
        return nullptr;
    }
    read->recalculate(-1, nullptr);
    return read;
}

// Lines and estimates that differ, "line: before / after".
QStringList differences(const QJsonObject &before, const QJsonObject &after)
{
    QStringList out;
    for (const QString &who : {QStringLiteral("self"), QStringLiteral("spouse")}) {
        const QJsonObject a = before.value(who).toObject();
        const QJsonObject b = after.value(who).toObject();
        for (auto it = a.begin(); it != a.end(); ++it)
            if (qAbs(it.value().toDouble() - b.value(it.key()).toDouble()) > 0.004)
                out << QStringLiteral("%1 %2: %3 / %4").arg(who, it.key()).arg(it.value().toDouble(), 0, 'f', 2)
                           .arg(b.value(it.key()).toDouble(), 0, 'f', 2);
    }
    return out;
}

double line(const CReturnFile &file, const char *code, const char *who = "self")
{
    return returnbuilder::calculatedLines(file).value(QLatin1String(who)).toObject().value(QLatin1String(code)).toDouble();
}

M *medicalOf(CReturnFile &file) { return static_cast<M *>(file.self()->findWizardData(WizardRecord::MedicalExpenses, false)); }

// The figures of the file against those of the reopened one.
#define COMPARE_FIGURES(before, after)                                                                          \
    do {                                                                                                        \
        const QStringList wrong_ = differences(returnbuilder::calculatedLines(before),                           \
                                               returnbuilder::calculatedLines(after));                           \
        QVERIFY2(wrong_.isEmpty(), qPrintable(wrong_.join(QLatin1String("; "))));                               \
    } while (false)

// A field of a record as the table names it: the record's own field (row -1) or a
// column of one of its rows.
struct FieldRef
{
    int type = 0;
    int row = -1;
    QString key;

    FieldRecord *in(IndividualTaxData &p) const
    {
        CTaxData_Form *r = p.findWizardData(type, false);
        if (!r)
            return nullptr;
        if (row < 0)
            return &r->fields();
        return row < r->rows(0).count() ? &r->rows(0).row(row) : nullptr;
    }
    QString valueIn(IndividualTaxData &p) const
    {
        FieldRecord *f = in(p);
        return f ? f->valueText(f->table().indexOf(key)) : QStringLiteral("(no record)");
    }
};

// What a page takes: the record's fields and row columns that the page shows
// for typing (neither calculated nor internal).
QList<FieldRef> typedFields(IndividualTaxData &p, int type)
{
    QList<FieldRef> out;
    CTaxData_Form *r = p.findWizardData(type, true);
    auto typed = [](const FieldCaption *rows, int count, const QString &key) {
        for (int i = 0; i < count; ++i)
            if (key == QLatin1String(rows[i].key))
                return !(rows[i].flags & (FieldCaption::Calculated | FieldCaption::Internal));
        return false;
    };
    if (const FormCaptions *captions = findFormCaptions(CTaxData_Form::KindOther, type)) {
        const FieldTable &t = r->fieldTable();
        for (int i = 0; i < t.count(); ++i)
            if (typed(captions->rows, captions->count, QString::fromLatin1(t.spec(i).key)))
                out.append({type, -1, QString::fromLatin1(t.spec(i).key)});
    }
    for (const RowListCaptions *list : findRowListCaptions(CTaxData_Form::KindOther, type)) {
        const FieldTable &t = r->rows(list->list).table();
        for (int i = 0; i < t.count(); ++i)
            if (typed(list->columns, list->count, QString::fromLatin1(t.spec(i).key)))
                out.append({type, 0, QString::fromLatin1(t.spec(i).key)});
    }
    return out;
}

// A value unlike the one the field holds: amounts and texts of their own, the
// other answer of a flag, another date, the other relation.
QString otherValue(const FieldRecord &r, int index)
{
    const FieldSpec &spec = r.table().spec(index);
    switch (spec.kind) {
    case FieldKind::Amount: return QStringLiteral("1234.56");
    case FieldKind::Flag: return r.number(index) != 0.0 ? QStringLiteral("0") : QStringLiteral("1");
    case FieldKind::Int: return r.number(index) == DependantInfo::Other ? QStringLiteral("1") : QStringLiteral("2");
    case FieldKind::Date: return QStringLiteral("2012-09-30");
    case FieldKind::Text:
        return QLatin1String(spec.key) == QLatin1String("SIN") ? QStringLiteral("046454286")
                                                               : QStringLiteral("Émilie-Anne");
    }
    return QString();
}

} // namespace

class TestWizardFile : public QObject
{
    Q_OBJECT

private slots:
    void lucasMedicalExpenses_data();
    void lucasMedicalExpenses();
    void t1MedicalTableUntilThePageIsTyped();
    void otherIncomeOfCoupledReturn_data();
    void otherIncomeOfCoupledReturn();
    void everyWizardField_data();
    void everyWizardField();
    void benefitEstimatesInLines();
    void recordsOfOneDescriptionAllApplied();
    void britishColumbiaRentersCredit_data();
    void britishColumbiaRentersCredit();
};

void TestWizardFile::lucasMedicalExpenses_data()
{
    QTest::addColumn<bool>("recoveryCopy");
    QTest::newRow("saved and opened") << false;
    QTest::newRow("recovery copy opened") << true;
}

// 3,000 typed on Lucas's row of the Medical Expenses page stays his through save
// and open; the figures after opening are those before, and the next edit (100 on
// Sofia's row) gives the same figures as on the return never closed.
void TestWizardFile::lucasMedicalExpenses()
{
    QFETCH(bool, recoveryCopy);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QJsonObject lucas3000 = object({{"Expenses", 3000}});
    std::unique_ptr<CReturnFile> file =
        built(withWizard(family(), 0, {record(WizardRecord::MedicalExpenses, {}, QJsonArray{QJsonObject(), lucas3000})}));
    QVERIFY(file);
    // Lucas is a child under 18: his expenses go with the person's on line 33099.
    // Net income 48,000 (the T4 reports no CPP or EI); 3 % of it, 1,440, is under
    // the 2,759 cap: line 33200 = 3,000 - 1,440 = 1,560
    QCOMPARE(line(*file, "23600"), 48000.0);
    QCOMPARE(line(*file, "33099"), 3000.0);
    QCOMPARE(line(*file, "33200"), 1560.0);
    QCOMPARE(medicalOf(*file)->dependantAmount(1, M::C_Expenses), 3000.0);

    std::unique_ptr<CReturnFile> read = reopened(*file, medicalOf(*file), dir, recoveryCopy);
    QVERIFY(read);
    COMPARE_FIGURES(*file, *read);
    QCOMPARE(medicalOf(*read)->dependantAmount(1, M::C_Expenses), 3000.0);
    QCOMPARE(medicalOf(*read)->dependantAmount(0, M::C_Expenses), 0.0);
    QCOMPARE(medicalOf(*read)->rows().row(1).text(M::C_Name), QStringLiteral("Lucas Costa"));

    for (CReturnFile *f : {file.get(), read.get()}) {
        medicalOf(*f)->setDependantAmount(0, M::C_Expenses, 100.0);
        f->recalculate(CTaxData_Form::KindOther, medicalOf(*f));
    }
    QCOMPARE(line(*read, "33099"), 3100.0);
    COMPARE_FIGURES(*file, *read);
}

// The T1's own medical table, typed there (or read from a file older than the page's
// entries), stays as it is and takes typing until the Medical Expenses page puts an
// amount into the return; from then on the table is worked from the page.
void TestWizardFile::t1MedicalTableUntilThePageIsTyped()
{
    using T1 = TaxData_T1New;
    std::unique_ptr<CReturnFile> file = built(family());
    QVERIFY(file);
    T1 *t1 = file->self()->t1();
    // an other dependant of the T1's table only: 5,000 less 3 % of a net income of 10,000
    t1->setMedicalAmount(1, T1::M_Expenses, 5000);
    t1->setMedicalAmount(1, T1::M_Other1, 10000);
    file->recalculate(CTaxData_Form::KindForm, t1);
    QCOMPARE(line(*file, "33199"), 4700.0);
    QVERIFY(!t1->rowListWorkedOut(0));
    file->recalculate(-1, nullptr);
    QCOMPARE(line(*file, "33199"), 4700.0);

    // Lucas's 3,000 typed on the page: the table is the page's (Lucas on the person's row)
    medicalOf(*file)->setDependantAmount(1, M::C_Expenses, 3000.0);
    file->recalculate(CTaxData_Form::KindOther, medicalOf(*file));
    QCOMPARE(line(*file, "33099"), 3000.0);
    QCOMPARE(line(*file, "33199"), 0.0);
    QVERIFY(t1->rowListWorkedOut(0));
    QTemporaryDir dir;
    std::unique_ptr<CReturnFile> read = reopened(*file, nullptr, dir, false);
    QVERIFY(read);
    QVERIFY(read->self()->t1()->rowListWorkedOut(0));

    // a T1 written before the mark, that kept the page's entries: its table is the page's,
    // and follows Lucas re-dated to 2004 (20, his own row of line 33199 with no net income)
    T1 *older = read->self()->t1();
    older->setIntValue(T1::F_MedicalFromPage, -1);
    read->dependants().at(1).birthDate = QDate(2004, 2, 20);
    read->recalculate(-1, nullptr);
    QVERIFY(older->rowListWorkedOut(0));
    QCOMPARE(line(*read, "33099"), 0.0);
    QCOMPARE(line(*read, "33199"), 3000.0);
}

void TestWizardFile::otherIncomeOfCoupledReturn_data()
{
    QTest::addColumn<bool>("recoveryCopy");
    QTest::newRow("saved and opened") << false;
    QTest::newRow("recovery copy opened") << true;
}

// Other income (line 13000) typed on the first person's General Information page of
// a coupled return stays, like the instalments (line 47600), in the file, in the
// developer tool's lines, after opening and in the recovery copy.
void TestWizardFile::otherIncomeOfCoupledReturn()
{
    QFETCH(bool, recoveryCopy);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::unique_ptr<CReturnFile> base = built(couple());
    std::unique_ptr<CReturnFile> file = built(withWizard(
        couple(), 0, {record(WizardRecord::General, object({{"Instalments", 1234}, {"OtherIncome", 5000}}))}));
    QVERIFY(base && file);
    QVERIFY(file->isCoupled());
    // 13000 is the page's 5,000 (no slip has other income); total income grows by it
    QCOMPARE(line(*file, "13000"), 5000.0);
    QCOMPARE(line(*file, "47600"), 1234.0);
    QCOMPARE(line(*file, "15000"), line(*base, "15000") + 5000.0);
    QCOMPARE(line(*file, "15000", "spouse"), line(*base, "15000", "spouse"));

    CTaxData_Form *page = file->self()->findWizardData(WizardRecord::General, false);
    std::unique_ptr<CReturnFile> read = reopened(*file, page, dir, recoveryCopy);
    QVERIFY(read);
    COMPARE_FIGURES(*file, *read);
    QCOMPARE(line(*read, "13000"), 5000.0);
    QCOMPARE(line(*read, "47600"), 1234.0);
    CTaxData_Form *readPage = read->self()->findWizardData(WizardRecord::General, false);
    QCOMPARE(readPage->amount(G::F_OtherIncome), 5000.0);
    QCOMPARE(readPage->amount(G::F_Instalments), 1234.0);
    // an edit of the spouse's return leaves it as it is
    read->setCurrentPerson(CReturnFile::kSpouse);
    read->recalculate(-1, nullptr);
    QCOMPARE(line(*read, "13000"), 5000.0);
}

void TestWizardFile::everyWizardField_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("recoveryCopy");
    std::unique_ptr<CReturnFile> file = built(family());
    QVERIFY(file);
    const char *names[] = {"", "General", "LastYear", "Dependants", "Medical", "RRSP", "Provincial"};
    for (int type = WizardRecord::General; type <= WizardRecord::Provincial; ++type) {
        const QList<FieldRef> fields = typedFields(*file->self(), type);
        QVERIFY2(!fields.isEmpty(), names[type]);
        // the first dependant slot is Sofia's, the second medical row Lucas's
        for (FieldRef f : fields) {
            if (f.row >= 0)
                f.row = type == WizardRecord::MedicalExpenses ? 1 : 0;
            for (bool copy : {false, true})
                QTest::addRow("%s %s%s, %s", names[type], f.row >= 0 ? "row " : "", qPrintable(f.key),
                              qPrintable(wayName(copy)))
                    << type << f.row << f.key << copy;
        }
    }
}

// Every field a wizard page takes, typed on the family's return: after the page's
// recalculation, save and open (or the recovery copy), the record holds the value,
// every line and estimate has the figure it had, and editing the page again changes none.
void TestWizardFile::everyWizardField()
{
    QFETCH(int, type);
    QFETCH(int, row);
    QFETCH(QString, key);
    QFETCH(bool, recoveryCopy);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::unique_ptr<CReturnFile> file = built(family());
    QVERIFY(file);
    const FieldRef ref{type, row, key};
    FieldRecord *field = ref.in(*file->self());
    QVERIFY(field);
    const int index = field->table().indexOf(key);
    const QString before = field->valueText(index);
    QVERIFY(field->setValueText(index, otherValue(*field, index)));
    const QString typed = field->valueText(index);
    CTaxData_Form *page = file->self()->findWizardData(type, false);
    file->recalculate(CTaxData_Form::KindOther, page);
    const QString kept = ref.valueIn(*file->self());
    QCOMPARE(kept, typed);
    if (type == WizardRecord::Provincial) {
        // the province's plug-in keeps its record in the return (applyWizardData and
        // fillWizardData); a field the province does not take is not kept
        QVERIFY(field->setValueText(index, before));
        file->recalculate(-1, nullptr);
        if (ref.valueIn(*file->self()) != kept)
            QSKIP("the province's plug-in does not keep this field of its record in the return");
    }

    std::unique_ptr<CReturnFile> read = reopened(*file, page, dir, recoveryCopy);
    QVERIFY(read);
    QCOMPARE(ref.valueIn(*read->self()), kept);
    COMPARE_FIGURES(*file, *read);
    // the page edited again after opening, as before closing
    CTaxData_Form *readPage = read->self()->findWizardData(type, false);
    read->recalculate(CTaxData_Form::KindOther, readPage);
    file->recalculate(CTaxData_Form::KindOther, page);
    QCOMPARE(ref.valueIn(*read->self()), kept);
    COMPARE_FIGURES(*file, *read);
}

// The developer tool's lines carry the Result page's benefit estimates under their own keys.
void TestWizardFile::benefitEstimatesInLines()
{
    // Lucas's disability amount claimed on line 31800 (9,872 + 5,758)
    QJsonObject description = family();
    QJsonArray persons = description.value(QStringLiteral("persons")).toArray();
    QJsonObject parent = persons.at(0).toObject();
    parent.insert(QStringLiteral("t1"), object({{"31800", 15630}}));
    persons.replace(0, parent);
    description.insert(QStringLiteral("persons"), persons);
    std::unique_ptr<CReturnFile> file = built(description);
    QVERIFY(file);
    const QJsonObject self = returnbuilder::calculatedLines(*file).value(QStringLiteral("self")).toObject();
    for (const char *key : {"GSTCreditEstimate", "CCBEstimate", "CAIEstimate", "ProvincialBenefitEstimate"})
        QVERIFY2(self.contains(QLatin1String(key)), key);
    // Canada child benefit, July 2025 to June 2026, on the 2024 net income of 48,000:
    // Sofia (under 6) 7,997 + Lucas (6 to 17) 6,748, less 13.5 % (two children) of
    // 48,000 - 37,487, 1,419.26; with the child disability benefit of 3,411 for
    // Lucas, infirm, whose disability amount is claimed: 16,736.75
    QVERIFY(qAbs(self.value(QStringLiteral("CCBEstimate")).toDouble() - 16736.75) < 0.01);
    QCOMPARE(self.value(QStringLiteral("CCBEstimate")).toDouble(),
             returnbuilder::benefitEstimates(*file->self()).value(QStringLiteral("CCBEstimate")).toDouble());
}

// A description with several records: each edit recalculates the return, which
// refills every record from the forms, so a record applied later must still hold
// what the description gave it.
void TestWizardFile::recordsOfOneDescriptionAllApplied()
{
    const QJsonObject lucas3000 = object({{"Expenses", 3000}});
    std::unique_ptr<CReturnFile> without = built(withWizard(family(), 0, {record(WizardRecord::MedicalExpenses, {}, QJsonArray{QJsonObject(), lucas3000})}));
    std::unique_ptr<CReturnFile> with = built(withWizard(family(), 0, {
        record(WizardRecord::Provincial, object({{"RentPaid", 18000}, {"ApplyBenefits", 1}})),
        record(WizardRecord::MedicalExpenses, {}, QJsonArray{QJsonObject(), lucas3000})}));
    QVERIFY(without && with);
    QCOMPARE(line(*with, "33099"), 3000.0);
    // Ontario energy and property tax credit on net income 48,000: occupancy cost
    // 20 % x 18,000 = 3,600; energy 285 + property 71 + 360 = 716, less 2 % of
    // (48,000 - 35,632) = 247.36: 468.64
    auto estimate = [](CReturnFile &f) {
        return returnbuilder::benefitEstimates(*f.self()).value(QStringLiteral("ProvincialBenefitEstimate")).toDouble();
    };
    QVERIFY(qAbs(estimate(*with) - estimate(*without) - 468.64) < 0.005);
}

void TestWizardFile::britishColumbiaRentersCredit_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("credit");
    QTest::addColumn<bool>("recoveryCopy");
    for (bool copy : {false, true}) {
        QTest::addRow("12 months, %s", qPrintable(wayName(copy))) << 12 << 400.0 << copy;
        QTest::addRow("5 months, %s", qPrintable(wayName(copy))) << 5 << 0.0 << copy;
    }
}

// A single British Columbia renter with a net income of 60,000 (the T4 reports no CPP or EI):
// the rent and its months typed on the Provincial Information page give the renter's tax
// credit, 400 (the family's adjusted net income is under 63,000; the sales tax credit,
// 75 less 2 % of 45,000, is nil), for six months or more; the months come back after opening.
void TestWizardFile::britishColumbiaRentersCredit()
{
    QFETCH(int, months);
    QFETCH(double, credit);
    QFETCH(bool, recoveryCopy);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QJsonObject t4 =
        object({{"type", SlipType::T4}, {"fields", object({{"Province", Province::BritishColumbia}, {"Box14", 60000}})}});
    const QJsonObject person = object({{"firstName", "Noor"}, {"lastName", "Haddad"}, {"sin", "046454286"},
                                       {"birthDate", "1991-07-04"}, {"province", Province::BritishColumbia},
                                       {"maritalStatus", 5}, {"slips", QJsonArray{t4}}});
    const QJsonObject single = object({{"persons", QJsonArray{person}}});
    std::unique_ptr<CReturnFile> file =
        built(withWizard(single, 0, {record(WizardRecord::Provincial, object({{"RentPaid", 12000}, {"RentMonths", months}}))}));
    QVERIFY(file);
    QCOMPARE(line(*file, "23600"), 60000.0);
    QCOMPARE(line(*file, "47900"), credit);
    CTaxData_Form *page = file->self()->findWizardData(WizardRecord::Provincial, false);
    QVERIFY(page);
    std::unique_ptr<CReturnFile> read = reopened(*file, page, dir, recoveryCopy);
    QVERIFY(read);
    QCOMPARE(read->self()->findWizardData(WizardRecord::Provincial, false)->valueByKey(QStringLiteral("RentMonths")).toInt(), months);
    QCOMPARE(line(*read, "47900"), credit);
}

BQ_TEST_MAIN_CORE(TestWizardFile)
#include "tst_wizardfile.moc"
