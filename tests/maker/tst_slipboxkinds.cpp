// The slips' boxes that hold a code, a number or a text, as the CRA's 2024 slips
// print them, are no amounts; a return saved when they were amounts reads them.
#include "bqtest.h"
#include "cslipdata_t5003.h"
#include "cslipdata_t5007.h"
#include "cstring.h"
#include "fieldcaptions.h"
#include "mydatastream.h"
#include "taxdata_slip_t2202.h"
#include "taxdata_slip_t4.h"
#include "taxdata_slip_t4ap.h"
#include "taxdata_slip_t4rif.h"
#include "taxdata_slip_t5013.h"
#include <functional>
#include <memory>

Q_DECLARE_METATYPE(FieldKind)

namespace {
using SlipMaker = std::function<CTaxData_Form *()>;

SlipMaker makerOf(const QString &slip)
{
    if (slip == QLatin1String("T4"))
        return [] { return new TaxData_Slip_T4; };
    if (slip == QLatin1String("T4A(P)"))
        return [] { return new TaxData_Slip_T4AP; };
    if (slip == QLatin1String("T4RIF"))
        return [] { return new TaxData_Slip_T4RIF; };
    if (slip == QLatin1String("T2202"))
        return [] { return new TaxData_Slip_T2202; };
    if (slip == QLatin1String("T5007"))
        return [] { return new CSlipData_T5007; };
    if (slip == QLatin1String("T5003"))
        return [] { return new CSlipData_T5003; };
    if (slip == QLatin1String("T5013"))
        return [] { return new TaxData_Slip_T5013; };
    return {};
}

// The slip's object as a file of the earlier layout stores it: every field as
// now, except the one given, which was an amount.
QByteArray savedWithAmount(const CTaxData_Form &slip, int field, double amount)
{
    const FieldTable &now = slip.fieldTable();
    std::vector<FieldSpec> specs;
    for (int i = 0; i < now.count(); ++i)
        specs.push_back(now.spec(i));
    specs[size_t(field)].kind = FieldKind::Amount;
    const FieldTable before(specs);
    FieldRecord values(before);
    values.setNumber(field, amount);
    QByteArray bytes;
    MyDataStream out(&bytes, true);
    out << quint32(0) << qint32(0);   // flags, no row lists
    values.serialise(out);
    return bytes;
}
} // namespace

class TestSlipBoxKinds : public QObject
{
    Q_OBJECT
private slots:
    // The boxes that are no amounts, the kind each holds and the list its code is chosen from.
    void boxKinds_data()
    {
        QTest::addColumn<QString>("slip");
        QTest::addColumn<QString>("key");
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<QString>("choices");
        QTest::newRow("T4 box 10 province of employment") << "T4" << "Province" << FieldKind::Int << "province";
        QTest::newRow("T4 box 29 employment code") << "T4" << "EmploymentCode" << FieldKind::Int << "";
        QTest::newRow("T4 box 45 dental benefits code") << "T4" << "Box45" << FieldKind::Int << "dentalbenefit";
        QTest::newRow("T4 box 50 RPP or DPSP registration number") << "T4" << "Box50" << FieldKind::Text << "";
        QTest::newRow("T4A(P) box 21 months of disability") << "T4A(P)" << "AmountH" << FieldKind::Int << "";
        QTest::newRow("T4RIF box 26 spousal contributor") << "T4RIF" << "Box26" << FieldKind::Flag << "";
        for (int session = 1; session <= 4; ++session) {
            QTest::addRow("T2202 session %d months part-time", session)
                << "T2202" << QStringLiteral("Period%1PartTime").arg(session) << FieldKind::Int << "";
            QTest::addRow("T2202 session %d months full-time", session)
                << "T2202" << QStringLiteral("Period%1FullTime").arg(session) << FieldKind::Int << "";
            QTest::addRow("T2202 session %d from", session)
                << "T2202" << QStringLiteral("Period%1From").arg(session) << FieldKind::Text << "";
        }
        QTest::newRow("T2202 student number") << "T2202" << "StudentNumber" << FieldKind::Text << "";
        QTest::newRow("T5007 type of benefit") << "T5007" << "Code" << FieldKind::Int << "";
        QTest::newRow("T5003 tax shelter number") << "T5003" << "ShelterId" << FieldKind::Text << "";
        QTest::newRow("T5013 partnership's account number") << "T5013" << "PartnershipId" << FieldKind::Text << "";
        QTest::newRow("T5013 tax shelter number") << "T5013" << "TaxShelterId" << FieldKind::Text << "";
    }
    void boxKinds()
    {
        QFETCH(QString, slip);
        QFETCH(QString, key);
        QFETCH(FieldKind, kind);
        QFETCH(QString, choices);
        std::unique_ptr<CTaxData_Form> form(makerOf(slip)());
        const FieldTable &table = form->fieldTable();
        const int field = table.indexOf(key);
        QVERIFY(field >= 0);
        QCOMPARE(table.spec(field).kind, kind);
        const FieldSpec &shown = table.describedSpecs(form->kind(), form->formType())[size_t(field)];
        QCOMPARE(QString::fromLatin1(shown.choices ? shown.choices : ""), choices);
    }

    // The T4's box 45 offers the CRA's five codes, in their words, and a blank for none.
    void dentalBenefitCodes()
    {
        const QList<QPair<int, QString>> list = choiceList(QStringLiteral("dentalbenefit"));
        QCOMPARE(list.size(), 6);
        QCOMPARE(list[0].first, 0);
        QVERIFY(list[0].second.isEmpty());
        const QStringList words = {
            "Not eligible to access any dental care insurance, or coverage of dental services of any kind",
            "Payee only", "Payee, spouse and dependent children", "Payee and their spouse",
            "Payee and their dependent children"};
        for (int code = 1; code <= 5; ++code) {
            QCOMPARE(list[code].first, code);
            QCOMPARE(list[code].second, QStringLiteral("%1 - %2").arg(code).arg(words[code - 1]));
        }
    }

    // A file saved when the box was an amount: a whole amount becomes the code, number
    // or text it stood for; what no code can be is left out rather than kept wrong.
    void earlierAmountsRead_data()
    {
        QTest::addColumn<QString>("slip");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("box 45 code 1 typed as 1.00") << "T4" << "Box45" << 1.0 << "1";
        QTest::newRow("box 45 code 5 typed as 5.00") << "T4" << "Box45" << 5.0 << "5";
        QTest::newRow("box 45 amount 250.00, no code") << "T4" << "Box45" << 250.0 << "0";
        QTest::newRow("box 45 2.50, no code") << "T4" << "Box45" << 2.5 << "0";
        QTest::newRow("box 45 empty") << "T4" << "Box45" << 0.0 << "0";
        QTest::newRow("box 50 1234567.00") << "T4" << "Box50" << 1234567.0 << "1234567";
        QTest::newRow("box 50 empty") << "T4" << "Box50" << 0.0 << "";
        QTest::newRow("T4A(P) box 21, 12 months") << "T4A(P)" << "AmountH" << 12.0 << "12";
        QTest::newRow("T2202 4 months part-time") << "T2202" << "Period1PartTime" << 4.0 << "4";
        QTest::newRow("T2202 8 months full-time, 4th session") << "T2202" << "Period4FullTime" << 8.0 << "8";
        QTest::newRow("T4RIF box 26 ticked as 1.00") << "T4RIF" << "Box26" << 1.0 << "1";
        QTest::newRow("T4RIF box 26 clear") << "T4RIF" << "Box26" << 0.0 << "0";
    }
    void earlierAmountsRead()
    {
        QFETCH(QString, slip);
        QFETCH(QString, key);
        QFETCH(double, stored);
        QFETCH(QString, read);
        const SlipMaker make = makerOf(slip);
        std::unique_ptr<CTaxData_Form> form(make());
        const int field = form->fieldTable().indexOf(key);
        QVERIFY(field >= 0);
        // the field beside it, as saved, comes back too: the reading stays in step
        const int next = field + 1 < form->fieldTable().count() ? field + 1 : field - 1;
        QByteArray bytes = savedWithAmount(*form, field, stored);
        MyDataStream in(&bytes, false);
        QCOMPARE(form->serialise(66098, CString(), in), 0);
        QCOMPARE(form->fields().valueText(field), read);
        std::unique_ptr<CTaxData_Form> fresh(make());
        QCOMPARE(form->fields().valueText(next), fresh->fields().valueText(next));

        // and as it reads, so it is saved and read again
        QByteArray again;
        {
            MyDataStream out(&again, true);
            QCOMPARE(form->serialise(66098, CString(), out), 0);
        }
        std::unique_ptr<CTaxData_Form> back(make());
        MyDataStream in2(&again, false);
        QCOMPARE(back->serialise(66098, CString(), in2), 0);
        QCOMPARE(back->fields().valueText(field), read);
    }

    // The new kinds keep what is typed: a registration number with its leading zero, a code.
    void typedValuesKept()
    {
        TaxData_Slip_T4 t4;
        QVERIFY(t4.fields().setValueText(TaxData_Slip_T4::F_Box50, QStringLiteral("0345678")));
        t4.setIntValue(TaxData_Slip_T4::F_Box45, 3);
        t4.setAmount(TaxData_Slip_T4::F_Box46, 150.0);
        QByteArray bytes;
        {
            MyDataStream out(&bytes, true);
            QCOMPARE(t4.serialise(66098, CString(), out), 0);
        }
        TaxData_Slip_T4 back;
        MyDataStream in(&bytes, false);
        QCOMPARE(back.serialise(66098, CString(), in), 0);
        QCOMPARE(back.text(TaxData_Slip_T4::F_Box50), QStringLiteral("0345678"));
        QCOMPARE(back.intValue(TaxData_Slip_T4::F_Box45), 3);
        QCOMPARE(back.amount(TaxData_Slip_T4::F_Box46), 150.0);
    }
};

BQ_TEST_MAIN_CORE(TestSlipBoxKinds)
#include "tst_slipboxkinds.moc"
