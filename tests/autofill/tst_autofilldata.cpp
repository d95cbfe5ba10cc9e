// The downloaded slips copied into the return's slips, the Auto-fill choices and
// the downloaded person's queries.
#include "bqtest.h"
#include "formtypes.h"
#include "dataafr.h"
#include "taxfactory.h"
#include "taxslipt1204.h"
#include "taxslipt3.h"
#include "taxslipt4.h"
#include "taxslipt4a.h"
#include "taxslipt5.h"
#include "taxslipt5008.h"
#include "tddtaxdataoneperson.h"
#include "cslipdata_t4aoas.h"
#include "taxdata_slip_t1204.h"
#include "taxdata_slip_t3.h"
#include "taxdata_slip_t4.h"
#include "taxdata_slip_t4a.h"
#include "taxdata_slip_t5.h"
#include <memory>
#include <optional>

using Amount = std::optional<double>;   // a downloaded amount, or none

// Tests copying downloaded slips into the return's slip forms, the DataAFR choice queries and the
// queries on one downloaded person.
class TstAutofillData : public QObject
{
    Q_OBJECT

private slots:
    void copyT4()
    {
        TaxSlipT4 d;
        d.employerName = "Érablière Ltée";
        d.province = "QC";
        d.cppQppExemptCode = "1";
        // Blanks around an amount are trimmed before parsing: " 48000.50 " is read as 48000.5.
        d.setBox("14", " 48000.50 ");
        d.setBox("16A", "120");
        d.setBox("17", "2900");
        d.setBox("24", "0.005");
        d.setBox("26", "0.009");
        d.setBox("104", "77");   // not a box the T4 copies
        // createSlip(1) must give a T4 form; the static_cast below depends on it.
        std::unique_ptr<CTaxData_Form> form(createSlip(1));
        // Box 24 is preset to 5. This shows that a downloaded value under the 0.009 threshold
        // leaves the existing amount alone.
        form->setAmount(TaxData_Slip_T4::F_Box24, 5);
        d.copyToSlip(form.get());
        auto &s = static_cast<TaxData_Slip_T4 &>(*form);
        QCOMPARE(s.text(TaxData_Slip_T4::F_Payer), QStringLiteral("Érablière Ltée"));
        // The province text "QC" is stored as code 11.
        QCOMPARE(s.intValue(TaxData_Slip_T4::F_Province), 11);
        QCOMPARE(s.amount(TaxData_Slip_T4::F_Box14), 48000.5);
        QCOMPARE(s.amount(TaxData_Slip_T4::F_Box16A), 120.0);
        QCOMPARE(s.amount(TaxData_Slip_T4::F_Box17), 2900.0);
        // box 24 below 0.009 leaves the amount and its flag alone; box 26 at 0.009 is written
        QCOMPARE(s.amount(TaxData_Slip_T4::F_Box24), 5.0);
        QVERIFY(!s.flag(TaxData_Slip_T4::F_Box24Given));
        QCOMPARE(s.amount(TaxData_Slip_T4::F_Box26), 0.009);
        QVERIFY(s.flag(TaxData_Slip_T4::F_Box26Given));
        // Exempt code "1" sets the CPP/QPP exemption only; the EI flag stays off.
        QVERIFY(s.isCppQppExempt());
        QVERIFY(!s.flag(TaxData_Slip_T4::F_EiExempt));
    }

    // A slip kind fills its own slip class and nothing else.
    void copyBoxes_data()
    {
        // kind is the downloaded slip and target is the form it is copied into. code is the value
        // code read back, and expected is 0 when nothing should arrive. The T5 and T3 rows read a
        // code above 1000 for the calculated amount that goes with the box.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("expected");
        QTest::newRow("T4A box 105") << int(SlipType::T4A) << int(SlipType::T4A) << "105" << 105 << 700.0;
        QTest::newRow("T4A box 127") << int(SlipType::T4A) << int(SlipType::T4A) << "127" << 127 << 12.5;
        QTest::newRow("T4A box 196") << int(SlipType::T4A) << int(SlipType::T4A) << "196" << 196 << 12.5;
        QTest::newRow("T5 box 13 and its calculated amount") << int(SlipType::T5) << int(SlipType::T5) << "13"
            << 1013 << 12.5;
        QTest::newRow("T3 box 21 and its calculated amount") << int(SlipType::T3) << int(SlipType::T3) << "21"
            << 1021 << 12.5;
        QTest::newRow("T1204 box 82") << int(SlipType::T1204) << int(SlipType::T1204) << "82" << 82 << 12.5;
        QTest::newRow("T4A into a T4") << int(SlipType::T4A) << int(SlipType::T4) << "22" << 22 << 0.0;
        QTest::newRow("T5 into a T3") << int(SlipType::T5) << int(SlipType::T3) << "26" << 26 << 0.0;
        QTest::newRow("T5008 is never copied") << int(SlipType::T5008) << int(SlipType::T4) << "14" << 14 << 0.0;
    }

    // Fills one box on a downloaded slip of the given kind, copies it into a new form of the
    // target type and reads the value back by code.
    void copyBoxes()
    {
        QFETCH(int, kind);
        QFETCH(int, target);
        QFETCH(QString, box);
        QFETCH(int, code);
        QFETCH(double, expected);
        std::unique_ptr<TaxSlip> d;
        // Only the 700.0 row uses "700". Every other row, including those expecting 0, sets
        // "12.50", so a 0 result shows the copy was skipped rather than that no value was given.
        const QByteArray value = expected == 700.0 ? "700" : "12.50";
        switch (kind) {
        case SlipType::T4A: d.reset(new TaxSlipT4A); break;
        case SlipType::T5: d.reset(new TaxSlipT5); break;
        case SlipType::T3: d.reset(new TaxSlipT3); break;
        case SlipType::T5008: d.reset(new TaxSlipT5008); break;
        // For T1204, box 82 is also put straight into its box82 field, besides the setBox call
        // below.
        case SlipType::T1204: {
            auto *t = new TaxSlipT1204;
            t->box82 = value.toStdString();
            d.reset(t);
            break;
        }
        }
        // Each slip's constructor sets slipType to its own kind.
        QCOMPARE(d->slipType, kind);
        d->setBox(box.toStdString(), QString::fromLatin1(value));
        std::unique_ptr<CTaxData_Form> form(createSlip(unsigned(target)));
        // Copying a slip into another kind's form, or copying a T5008 at all, must leave the value
        // at 0.
        d->copyToSlip(form.get());
        QCOMPARE(form->valueByCode(code), expected);
        // A null form is accepted and the call returns without filling anything.
        d->copyToSlip(nullptr);   // nothing to fill
    }

    // Option 0 selects every kind whatever the boxes say. Option 1 and the unset -1 both follow
    // the boxes, so with only the T4 box ticked, only T4 is selected.
    void choices_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("t4");
        QTest::addColumn<bool>("allSelected");
        QTest::newRow("everything") << 0 << false << true;
        QTest::newRow("ticked, only T4") << 1 << true << false;
        QTest::newRow("not chosen yet") << -1 << true << false;
    }

    void choices()
    {
        QFETCH(int, option);
        QFETCH(bool, t4);
        QFETCH(bool, allSelected);
        DataAFR afr;
        // The record holds 24 fields, and field 0 is the fill option.
        QCOMPARE(afr.fieldCount(), 24);
        QCOMPARE(afr.field(0)->name(), QStringLiteral("fld_iFillOption"));
        afr.fld_iFillOption = option;
        afr.fld_bT4 = t4;
        QCOMPARE(afr.isSlipKindSelected(SlipType::T4), allSelected || t4);
        // No box is ticked for these kinds, so they are selected only under option 0.
        for (int type : {SlipType::T4A, SlipType::T5013, SlipType::T5008, SlipType::RRSP, SlipType::T4FHSA})
            QCOMPARE(afr.isSlipKindSelected(type), allSelected);
        QCOMPARE(afr.isInstalmentSelected(), allSelected);
        QCOMPARE(afr.isTuitionSelected(), allSelected);
        QCOMPARE(afr.isRRSPContributionSelected(), allSelected);
        QCOMPARE(afr.isRRSPLimitSelected(), allSelected);
        QCOMPARE(afr.isHBPLLPSelected(), allSelected);
        // Ticking the HBPLLP box selects it under any option, including option 1 and -1.
        afr.fld_bHBPLLP = true;
        QVERIFY(afr.isHBPLLPSelected());
    }

    // Each year query returns the first matching entry's amount, parsed, or no value.
    void personQueries()
    {
        TDDTaxDataOnePerson p(2024);
        // An empty repayment list gives no value rather than 0.
        QCOMPARE(p.hbpRepaymentForYear("2024"), Amount());
        // 2024 appears twice and 1000.50 comes first, so it wins over 5. The entry with an empty
        // year matches no year.
        p.summary.hbp.requiredRepayments = {{"2023", "900"}, {"2024", "1000.50"}, {"2024", "5"}, {"", "7"}};
        p.summary.llp.requiredRepayments = {{"2024", "600"}};
        // A thousands separator is accepted: "3,400.25" reads as 3400.25.
        p.carryOver.federalTuition = {{"2021", "10"}, {"2022", "20"}, {"2023", "3,400.25"}};
        QCOMPARE(p.hbpRepaymentForYear("2024"), Amount(1000.5));   // the first of the year
        QCOMPARE(p.llpRepaymentForYear("2024"), Amount(600.0));
        QCOMPARE(p.federalTuitionCarryForwardForYear("2023"), Amount(3400.25));
        QCOMPARE(p.provincialTuitionCarryForwardForYear("2023"), Amount());
        // The first 2023 entry is not a number. The query returns no value instead of moving on to
        // the later 500.
        p.carryOver.provincialTuition = {{"2023", "n/a"}, {"2023", "500"}};
        QCOMPARE(p.provincialTuitionCarryForwardForYear("2023"), Amount());   // the first entry holds no number

        // addSlip accepts slips until kMaxSlips are held.
        for (int i = 0; i < TDDTaxDataOnePerson::kMaxSlips; ++i)
            QVERIFY(p.addSlip(new TaxSlipT4));
        // Once full, addSlip returns false and the count stays at kMaxSlips.
        QVERIFY(!p.addSlip(new TaxSlipT5));   // full: the slip is dropped
        QCOMPARE(p.slipCount(), TDDTaxDataOnePerson::kMaxSlips);
        // Slips keep the order they were added in.
        QCOMPARE(p.slip(0)->slipType, int(SlipType::T4));
    }
};

BQ_TEST_MAIN_CORE(TstAutofillData)
#include "tst_autofilldata.moc"
