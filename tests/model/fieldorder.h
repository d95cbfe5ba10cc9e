#pragma once
// The order in which every calculator class stores its fields in a return file,
// as text: one line a field, "class<TAB>list<TAB>key<TAB>kind<TAB>code", the list
// being "fields" or "rows0", "rows1" ... for the class's repeating rows. A value
// is read back by its position, so this order is part of the file format.
#include "ctaxdata_form.h"
#include "dependantinfostruct.h"
#include "formtables.h"
#include "formtypes.h"
#include "individualtaxdata.h"
#include "returnfilefixture.h"
#include "taxdata_taxnote.h"
#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QVector>
#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace fieldorder {

struct StoredField
{
    QString key;
    QString kind;
    int code = 0;
    bool operator==(const StoredField &o) const { return key == o.key && kind == o.kind && code == o.code; }
    bool operator!=(const StoredField &o) const { return !(*this == o); }
};
using ClassOrder = QMap<QString, QVector<StoredField>>;   // by list
using Order = QMap<QString, ClassOrder>;                   // by class

inline QString kindName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Amount: return QStringLiteral("Amount");
    case FieldKind::Int: return QStringLiteral("Int");
    case FieldKind::Flag: return QStringLiteral("Flag");
    case FieldKind::Date: return QStringLiteral("Date");
    case FieldKind::Text: return QStringLiteral("Text");
    }
    return QString();
}

inline QVector<StoredField> storedFields(const FieldTable &table)
{
    QVector<StoredField> fields;
    for (int i = 0; i < table.count(); ++i) {
        const FieldSpec &s = table.spec(i);
        fields.append({QString::fromLatin1(s.key), kindName(s.kind), s.code});
    }
    return fields;
}

inline ClassOrder orderOf(const CTaxData_Form &object)
{
    ClassOrder order;
    order.insert(QStringLiteral("fields"), storedFields(object.fieldTable()));
    for (int list = 0; list < object.rowListCount(); ++list)
        order.insert(QStringLiteral("rows%1").arg(list), storedFields(object.rows(list).table()));
    return order;
}

inline QString className(const CTaxData_Form &object)
{
    const char *mangled = typeid(object).name();
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    return name;
}

// Adds the object's class; two objects of one class must store the same fields.
inline void add(Order &order, const CTaxData_Form *object, QStringList &errors)
{
    if (!object)
        return;
    const QString name = className(*object);
    const ClassOrder mine = orderOf(*object);
    if (order.contains(name) && order.value(name) != mine)
        errors << QStringLiteral("%1: two objects of the class store different fields").arg(name);
    order.insert(name, mine);
}

// Every class a return makes: the forms, slips, note and tax-wizard records of a
// person in each province, the provincial ones from the province's plug-in.
inline Order currentOrder(QStringList &errors)
{
    Order order;
    DependantInfoStruct dependants;
    for (int province = Province::Alberta; province < kProvinceCount; ++province) {
        IndividualTaxData p(0, &dependants);
        returnfixture::newPerson(p, province, QStringLiteral("Anne"), QStringLiteral("Roy"), 4, false);
        for (int type = 1; type < kFormTableSize; ++type)
            if (!p.hasForm(type))
                p.addForm(type, 0, true, 0, false);
        for (int type = 1; type < kSlipTableSize; ++type)
            p.addSlip(type, 0, 0);
        p.addNote(1);
        for (int type = WizardRecord::General; type <= WizardRecord::Provincial; ++type)
            p.findWizardData(type, true);
        for (const FormEntry *e : p.forms())
            add(order, e->object.get(), errors);
        for (const FormEntry *e : p.slips())
            add(order, e->object.get(), errors);
        for (const NoteEntry *e : p.notes())
            add(order, e->note.get(), errors);
        for (const WizardEntry *e : p.wizardData())
            add(order, e->object.get(), errors);
    }
    return order;
}

inline QByteArray toText(const Order &order)
{
    QByteArray text = "# class\tlist\tkey\tkind\tcode: the order in which each class stores its fields\n"
                      "# (class\tlist alone: a list without fields)\n";
    for (auto c = order.cbegin(); c != order.cend(); ++c)
        for (auto l = c.value().cbegin(); l != c.value().cend(); ++l) {
            if (l.value().isEmpty())
                text += QStringLiteral("%1\t%2\n").arg(c.key(), l.key()).toUtf8();
            for (const StoredField &f : l.value())
                text += QStringLiteral("%1\t%2\t%3\t%4\t%5\n").arg(c.key(), l.key(), f.key, f.kind).arg(f.code).toUtf8();
        }
    return text;
}

inline Order fromText(const QByteArray &text, QString &error)
{
    Order order;
    int number = 0;
    for (const QByteArray &line : text.split('\n')) {
        ++number;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() == 2) {
            order[QString::fromUtf8(parts[0])][QString::fromUtf8(parts[1])];
            continue;
        }
        bool ok = parts.size() == 5;
        const int code = ok ? parts[4].toInt(&ok) : 0;
        if (!ok) {
            error = QStringLiteral("line %1 is not class, list, key, kind and code").arg(number);
            return Order();
        }
        order[QString::fromUtf8(parts[0])][QString::fromUtf8(parts[1])].append(
            {QString::fromUtf8(parts[2]), QString::fromUtf8(parts[3]), code});
    }
    return order;
}

// The order files of a folder by number: fields-1.txt, fields-2.txt ...; the
// highest is the order the program writes today, the others what it wrote before.
inline QMap<int, QString> orderFiles(const QString &folder)
{
    QMap<int, QString> files;
    static const QRegularExpression name(QStringLiteral("^fields-(\\d+)\\.txt$"));
    for (const QString &f : QDir(folder).entryList({QStringLiteral("fields-*.txt")}, QDir::Files)) {
        const QRegularExpressionMatch m = name.match(f);
        if (m.hasMatch())
            files.insert(m.captured(1).toInt(), QDir(folder).filePath(f));
    }
    return files;
}

// Where a list stored as older reads wrong into today's list; empty when each
// value it holds is read into the field of its key: at each position the same
// key, of the same kind or of a number read into the field's new kind (a whole
// amount as a code, any number as a flag or a text); fields added after it are
// read as their defaults.
inline QString readsWrong(const QVector<StoredField> &older, const QVector<StoredField> &today)
{
    if (older.size() > today.size())
        return QStringLiteral("%1 fields stored, %2 today").arg(older.size()).arg(today.size());
    static const QStringList numbers{QStringLiteral("Amount"), QStringLiteral("Int"), QStringLiteral("Flag")};
    for (int i = 0; i < older.size(); ++i) {
        const StoredField &o = older.at(i);
        const StoredField &t = today.at(i);
        if (o.key != t.key)
            return QStringLiteral("position %1 stored %2, today %3").arg(i).arg(o.key, t.key);
        if (o.kind != t.kind && !(numbers.contains(o.kind) && t.kind != QLatin1String("Date")))
            return QStringLiteral("%1 stored as %2 is not read as %3").arg(o.key, o.kind, t.kind);
    }
    return QString();
}

// The first difference of two orders of one list; empty when they are equal.
inline QString difference(const QVector<StoredField> &stored, const QVector<StoredField> &today)
{
    for (int i = 0; i < qMax(stored.size(), today.size()); ++i) {
        const QString s = i < stored.size() ? QStringLiteral("%1 %2 %3").arg(stored[i].key, stored[i].kind).arg(stored[i].code)
                                            : QStringLiteral("nothing");
        const QString t = i < today.size() ? QStringLiteral("%1 %2 %3").arg(today[i].key, today[i].kind).arg(today[i].code)
                                           : QStringLiteral("nothing");
        if (s != t)
            return QStringLiteral("position %1: stored %2, today %3").arg(i).arg(s, t);
    }
    return QString();
}

} // namespace fieldorder
