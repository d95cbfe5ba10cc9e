/*
 * Writes fixed-layout barcode text blocks built from a person's forms to a data stream, through
 * the filing-services interface. Writer::writeBarcodeData is the entry point. It looks up the T1,
 * writes one T1 block, then writes a count and one block for each SFD form. Both block builders
 * fill a fixed-width record with '0' and gather coded amounts through collectLines into a map
 * ordered by code. They then append lineEntries and the closing "-EOD". Each block goes out as a
 * 32-bit length followed by its raw bytes. The remaining overrides add nothing and return fixed
 * values or the size of the caller's list.
 */
#pragma once
// Until the filing documents write real barcode data, the print tests install
// this writer as the model's filing services: it writes fixture barcode blocks
// in the file's layout (a T1 block and one SFD block a business or rental
// statement, record then line entries then "-EOD").
#include "ctaxdata_form.h"
#include "formentry.h"
#include "formtables.h"
#include "individualtaxdata.h"
#include "mydatastream.h"
#include "formtypes.h"
#include <QMap>
#include <algorithm>

namespace fixturebarcodes {

// Width in bytes of the fixed part of a T1 block. t1Block's header is 2 + 9 + 40 + 40 + 40 = 131
// bytes, so 353 '0' bytes fill it up to 484.
constexpr int kT1RecordWidth = 484;
// Width in bytes of the fixed part of an SFD block. The "SFDnnttt" header takes 8 bytes, and 556
// '0' bytes fill the rest.
constexpr int kSfdRecordWidth = 564;

// Always returns exactly width bytes: the UTF-8 bytes are cut to width, then spaces are added.
// Width counts bytes, not characters, so "Trois-Rivières" uses one more byte than it has letters.
// For example, "Ottawa" at width 9 gives "Ottawa   ".
inline QByteArray padded(const QString &text, int width)
{
    QByteArray b = text.toUtf8().left(width);
    return b + QByteArray(width - b.size(), ' ');
}

// Every coded, entered amount of the object; a code already taken keeps its amount.
inline void collectLines(const CTaxData_Form &form, QMap<int, double> &byCode)
{
    // A field counts only if it has a positive code, is of kind Amount, and isAmountEntered
    // accepts its number. Because the first form to supply a code wins, the caller's order of
    // calls decides which amount is kept.
    const FieldTable &t = form.fieldTable();
    for (int i = 0; i < t.count(); ++i)
        if (t.spec(i).code > 0 && t.spec(i).kind == FieldKind::Amount && isAmountEntered(form.fields().number(i))
            && !byCode.contains(t.spec(i).code))
            byCode.insert(t.spec(i).code, form.fields().number(i));
}

// Line entries by ascending code.
inline QByteArray lineEntries(const QMap<int, double> &byCode)
{
    // With an empty map the result is empty, and the caller then puts "-EOD" right after the fixed
    // record.
    QByteArray out;
    for (auto it = byCode.cbegin(); it != byCode.cend(); ++it) {
        if (!out.isEmpty())
            out += '-';
        // qint64 truncates toward zero, so any fraction is dropped. A negative amount puts '&'
        // between the code and its magnitude. Example: {10100: 60000.5, 12000: -25.9} gives
        // "1010060000-12000&25".
        const qint64 whole = qint64(it.value());
        out += it.value() < 0 ? QByteArray::number(it.key()) + '&' + QByteArray::number(-whole)
                              : QByteArray::number(it.key()) + QByteArray::number(whole);
    }
    return out;
}

// The T1 record, then the line amounts of the T1 and of every other form of the person.
inline QByteArray t1Block(const CTaxData_Form &t1, const IndividualTaxData &person)
{
    // The record starts "T1", followed by the SIN padded to 9 bytes and the last name, first name
    // and city each padded to 40 bytes.
    QByteArray record = "T1" + padded(t1.valueByKey(QStringLiteral("SIN")), 9)
                      + padded(t1.valueByKey(QStringLiteral("LastName")), 40)
                      + padded(t1.valueByKey(QStringLiteral("FirstName")), 40)
                      + padded(t1.valueByKey(QStringLiteral("City")), 40);
    record += QByteArray(kT1RecordWidth - record.size(), '0');
    QMap<int, double> lines;
    // The T1 is collected first, so its amounts win over the same code on any other form.
    collectLines(t1, lines);
    // Entries without an object are skipped. Each remaining form can only add codes that are not
    // already in the map.
    for (const FormEntry *e : person.forms())
        if (e->object)
            collectLines(*e->object, lines);
    // Layout: fixed record, then the line entries joined by '-', then "-EOD".
    return record + lineEntries(lines) + "-EOD";
}

inline QByteArray sfdBlock(const CTaxData_Form &form, int number)
{
    // The number is zero-padded to 2 digits and the form type to 3. For example, number 1 with
    // form type 42 gives "SFD01042".
    QByteArray record = "SFD" + QByteArray::number(number).rightJustified(2, '0')
                      + QByteArray::number(form.formType()).rightJustified(3, '0');
    record += QByteArray(kSfdRecordWidth - record.size(), '0');
    QMap<int, double> lines;
    collectLines(form, lines);
    return record + lineEntries(lines) + "-EOD";
}

// writeRawData adds no framing of its own, so the qint32 written before it is the only length a
// reader gets.
inline void writeBlock(MyDataStream &ar, const QByteArray &text)
{
    ar << qint32(text.size());
    ar.writeRawData(text.constData(), text.size());
}

// initTestCase in the report engine tests installs this through
// IndividualTaxData::setFilingServices, only while it saves its fixture returns.
class Writer : public IndividualTaxData::FilingServices
{
public:
    void writeBarcodeData(IndividualTaxData &person, int, MyDataStream &ar) override
    {
        const CTaxData_Form *t1 = person.getForm(FormType::T1, 0, false);
        // With no T1, or a SIN that is blank after trimming, a single 0 stands in place of the T1
        // block and nothing follows it.
        if (!t1 || t1->valueByKey(QStringLiteral("SIN")).trimmed().isEmpty()) {
            ar << qint32(0);
            return;
        }
        writeBlock(ar, t1Block(*t1, person));
        // Only entries with an object whose type IsSFDForm accepts are collected, in the order
        // forms() lists them.
        QList<const CTaxData_Form *> sfd;
        for (const FormEntry *e : person.forms())
            if (e->object && IsSFDForm(e->type))
                sfd << e->object.get();
        // With no SFD forms, or more than two, a 0 count follows the T1 block and no SFD block is
        // written. The tests check this with three statement forms.
        if (sfd.isEmpty() || sfd.size() > 2) {
            ar << qint32(0);
            return;
        }
        // The count comes before the blocks. Blocks are numbered from 1, so two forms give
        // "SFD01…" and "SFD02…".
        ar << qint32(sfd.size());
        for (int i = 0; i < sfd.size(); ++i)
            writeBlock(ar, sfdBlock(*sfd.at(i), i + 1));
    }
    // Every person is confirmed for filing.
    bool confirmPersonBeforeFiling(IndividualTaxData &, int, bool) override { return true; }
    // The check returns the number of messages already in the list and adds none.
    int checkForFiling(IndividualTaxData &, int, QList<ValidationMessageGroup> &messages) override
    {
        return messages.size();
    }
    int checkCoupledReturns(IndividualTaxData &, int, QList<CString> &messages, IndividualTaxData &) override
    {
        return messages.size();
    }
    void fillEfileHeaderVars(IndividualTaxData &, QMap<QString, QString> &, int) override {}
    void fillNetfileRequestVars(IndividualTaxData &, QMap<QString, QString> &, int, QString *, double *, int) override {}
    void addNetfileFieldRecords(IndividualTaxData &, int, NetfileGenObjParamStru &) override {}
    int writeSelectedFinancialData(IndividualTaxData &, int, NetfileGenObjParamStru &) override { return 0; }
    int writeT2091FinancialData(IndividualTaxData &, int, NetfileGenObjParamStru &) override { return 0; }
    int checkNetfileEligibility(IndividualTaxData &, quint8, QList<CString> &m) override { return m.size(); }
    int checkRefileBankruptcy(IndividualTaxData &, quint8, QList<CString> &m) override { return m.size(); }
    int checkRefileChanges(IndividualTaxData &, QList<CString> &m) override { return m.size(); }
    // Returns -1 from the snapshot call; the other stubs below return 0 or the list's current
    // size.
    int takeReFileSnapshot(IndividualTaxData &) override { return -1; }
    int clearReFileMark(IndividualTaxData &) override { return 0; }
};

} // namespace fixturebarcodes
