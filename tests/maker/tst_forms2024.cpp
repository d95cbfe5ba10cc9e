// The 2024 arithmetic of the forms that carry their own worksheet, against
// cases worked by hand; the working of each expected value is beside its row.
#include "bqtest.h"
#include "ctaxdata_t1223.h"
#include "ctaxdata_t2205.h"
#include "ctaxdata_t2222.h"
#include "mydatastream.h"
#include "taxdata_rc269.h"
#include "taxdata_rc359.h"
#include "taxdata_sch10.h"
#include "taxdata_sch13.h"
#include "taxdata_sch15.h"
#include "taxdata_sch7.h"
#include "taxdata_sch8_14.h"
#include "taxdata_t1032_new.h"
#include "taxdata_t1170.h"
#include "taxdata_t1198.h"
#include "formtypes.h"
#include "taxdata_t1206new.h"
#include "taxdata_t2017new.h"
#include "taxdata_t2038new.h"
#include "taxdata_t2042new.h"
#include "taxdata_t2048.h"
#include "taxdata_t2121new.h"
#include "taxdata_t2125_new.h"
#include "taxdata_t224.h"
#include "taxdata_t225.h"
#include "taxdata_t657new.h"
#include "taxdata_t776new.h"
#include "taxdata_t691new.h"
#include "taxdata_t936new.h"
#include "taxdata_tl2_new.h"
#include "taxrates2024.h"
#include <memory>

namespace {
bool sameCents(double a, double b)
{
    return qAbs(a - b) < 0.005;
}

#define COMPARE_CENTS(actual, expected) \
    do { \
        const double a_ = (actual); \
        const double e_ = (expected); \
        QVERIFY2(sameCents(a_, e_), qPrintable(QStringLiteral("%1: got %2, expected %3") \
                                                   .arg(QStringLiteral(#actual)) \
                                                   .arg(a_, 0, 'f', 2) \
                                                   .arg(e_, 0, 'f', 2))); \
    } while (false)
// A statement's expense row: its line, amount and personal part.
struct ExpenseRow
{
    int code;
    double amount;
    double personal;
};
} // namespace
Q_DECLARE_METATYPE(ExpenseRow)

class TestForms2024 : public QObject
{
    Q_OBJECT

private slots:
    void medicalSupplement_data();
    void medicalSupplement();
    void minimumTax_data();
    void minimumTax();
    void minimumTaxAddBacks_data();
    void minimumTaxAddBacks();
    void giftOfListedShares_data();
    void giftOfListedShares();
    void ppip_data();
    void ppip();
    void pensionSplit_data();
    void pensionSplit();
    void pensionSplitSides_data();
    void pensionSplitSides();
    void clergyResidence_data();
    void clergyResidence();
    void businessTransfer_data();
    void businessTransfer();
    void retroactivePayment_data();
    void retroactivePayment();
    void northernResidency_data();
    void northernResidency();
    void northernTravel_data();
    void northernTravel();
    void cppOnEmployment_data();
    void cppOnEmployment();
    void rrspDeduction_data();
    void rrspDeduction();
    void rrspStoredBeforePrpp_data();
    void rrspStoredBeforePrpp();
    void selfEmployedEi_data();
    void selfEmployedEi();
    void epspTax_data();
    void epspTax();
    void foreignPlan_data();
    void foreignPlan();
    void capitalGainsDeduction_data();
    void capitalGainsDeduction();
    void cumulativeNetInvestmentLoss_data();
    void cumulativeNetInvestmentLoss();
    void cnilCarriedForward();
    void mealsAndLodging_data();
    void mealsAndLodging();
    void reserves_data();
    void reserves();
    void reservesWithoutProperties_data();
    void reservesWithoutProperties();
    void reservesCarriedForward();
    void investmentTaxCredit_data();
    void investmentTaxCredit();
    void manitobaShareCredits_data();
    void manitobaShareCredits();
    void fhsaDeduction_data();
    void fhsaDeduction();
    void spousalPlanAttribution_data();
    void spousalPlanAttribution();
    void splitIncomeMinimum_data();
    void splitIncomeMinimum();
    void statementExpenses_data();
    void statementExpenses();
    void expenseRowRefusals_data();
    void expenseRowRefusals();
    void rentalCapitalCostAllowance_data();
    void rentalCapitalCostAllowance();
};

void TestForms2024::medicalSupplement_data()
{
    QTest::addColumn<bool>("eligible");
    QTest::addColumn<double>("employment");
    QTest::addColumn<double>("deductions");
    QTest::addColumn<double>("selfEmployment");
    QTest::addColumn<double>("supports");
    QTest::addColumn<double>("medical");
    QTest::addColumn<double>("family");
    QTest::addColumn<double>("supplement");
    // 2,000 x 25 % = 500.00; family income under 32,419
    QTest::newRow("at the minimum earnings") << true << 4275.0 << 0.0 << 0.0 << 0.0 << 2000.0 << 20000.0 << 500.0;
    QTest::newRow("a cent under the minimum") << true << 4274.99 << 0.0 << 0.0 << 0.0 << 2000.0 << 20000.0 << 0.0;
    // 5,000 - 800 of employment deductions = 4,200 < 4,275
    QTest::newRow("deductions take it under") << true << 5000.0 << 800.0 << 0.0 << 0.0 << 2000.0 << 20000.0 << 0.0;
    // business income counts: 1,000.10 x 25 % = 250.025 -> 250.03
    QTest::newRow("self-employment counts") << true << 0.0 << 0.0 << 5000.0 << 0.0 << 1000.10 << 20000.0 << 250.03;
    // line 21500 400 x 25 % = 100.00
    QTest::newRow("disability supports") << true << 30000.0 << 0.0 << 0.0 << 400.0 << 0.0 << 20000.0 << 100.0;
    // 10,000 x 25 % = 2,500 -> 1,464; at the base amount no reduction
    QTest::newRow("capped") << true << 30000.0 << 0.0 << 0.0 << 0.0 << 10000.0 << 32419.0 << 1464.0;
    // (40,000 - 32,419) = 7,581 x 5 % = 379.05; 1,464 - 379.05 = 1,084.95
    QTest::newRow("reduced") << true << 30000.0 << 0.0 << 0.0 << 0.0 << 10000.0 << 40000.0 << 1084.95;
    // (70,000 - 32,419) x 5 % = 1,879.05 > 1,464 -> nil, not negative
    QTest::newRow("phased out") << true << 30000.0 << 0.0 << 0.0 << 0.0 << 10000.0 << 70000.0 << 0.0;
    QTest::newRow("not eligible") << false << 30000.0 << 0.0 << 0.0 << 0.0 << 10000.0 << 20000.0 << 0.0;
}

// Federal worksheet for line 45200.
void TestForms2024::medicalSupplement()
{
    QFETCH(bool, eligible);
    QFETCH(double, employment);
    QFETCH(double, deductions);
    QFETCH(double, selfEmployment);
    QFETCH(double, supports);
    QFETCH(double, medical);
    QFETCH(double, family);
    QFETCH(double, supplement);
    tax2024::forms::MedicalSupplementInput in;
    in.eligible = eligible;
    in.employmentIncome = employment;
    in.employmentDeductions = deductions;
    in.selfEmploymentIncome = selfEmployment;
    in.disabilitySupports = supports;
    in.allowableMedical = medical;
    in.familyNetIncome = family;
    COMPARE_CENTS(tax2024::forms::medicalExpenseSupplement(in), supplement);
}

void TestForms2024::minimumTax_data()
{
    QTest::addColumn<double>("taxable");
    QTest::addColumn<double>("gains");
    QTest::addColumn<double>("dividends");
    QTest::addColumn<double>("otherDividends");
    QTest::addColumn<double>("credits");
    QTest::addColumn<double>("donations");
    QTest::addColumn<double>("carryover");
    QTest::addColumn<double>("regular");
    QTest::addColumn<double>("minimumAmount");
    QTest::addColumn<double>("line95");
    QTest::addColumn<double>("minimumTax");
    QTest::addColumn<double>("carryoverApplied");
    // (320,001 + 300,000 - 173,205) x 20.5 % = 91,593.18; credits 2,123.40 x 50 % = 1,061.70;
    // 90,531.48 - regular 79,192.70 = 11,338.78
    QTest::newRow("gains at 100 %") << 320001.0 << 300000.0 << 0.0 << 0.0 << 2123.40 << 0.0 << 0.0 << 79192.70
                                    << 91593.18 << 90531.48 << 11338.78 << 0.0;
    // 138,000 of taxable eligible dividends less the gross-up 38,000 and 23,000 of other
    // less 3,000: 200,000 - 41,000 = 159,000 under the exemption
    QTest::newRow("dividends as received") << 200000.0 << 0.0 << 161000.0 << 23000.0 << 3000.0 << 0.0 << 0.0
                                           << 40000.0 << 0.0 << 0.0 << 0.0 << 0.0;
    // (200,001 - 173,205) x 20.5 % = 5,493.18; credits 1,500.00 + donations 1,000 x 80 % = 800.00
    // -> 3,193.18; carryover up to 40,000 - 3,193.18 = 36,806.82
    QTest::newRow("carryover to the room") << 200001.0 << 0.0 << 0.0 << 0.0 << 3000.0 << 1000.0 << 50000.0
                                           << 40000.0 << 5493.18 << 3193.18 << 0.0 << 36806.82;
    QTest::newRow("carryover in full") << 200001.0 << 0.0 << 0.0 << 0.0 << 3000.0 << 1000.0 << 1000.0 << 40000.0
                                       << 5493.18 << 3193.18 << 0.0 << 1000.0;
}

// T691 worked by the form's class, in the steps the stages call.
void TestForms2024::minimumTax()
{
    QFETCH(double, taxable);
    QFETCH(double, gains);
    QFETCH(double, dividends);
    QFETCH(double, otherDividends);
    QFETCH(double, credits);
    QFETCH(double, donations);
    QFETCH(double, carryover);
    QFETCH(double, regular);
    QFETCH(double, minimumAmount);
    QFETCH(double, line95);
    QFETCH(double, minimumTax);
    QFETCH(double, carryoverApplied);
    using M = TaxData_T691New;
    M form;
    form.setAmount(M::F_TaxableIncome, taxable);
    form.setAmount(M::F_CapitalGains, gains);
    form.setAmount(M::F_DividendGross, dividends);
    form.setAmount(M::F_OtherDividends, otherDividends);
    form.setAmount(M::F_Credits33800, credits);
    form.setAmount(M::F_Donations, donations);
    form.setAmount(M::F_Carryover, carryover);
    form.setAmount(M::F_RegularBeforeCarryover, regular);
    form.setAmount(M::F_Exemption, tax2024::forms::kAmtExemption);
    form.CalculateToLine65andMinitaxCarryOverAndLine102();
    form.CalculateToLine95();
    form.setAmount(M::F_BasicTax, regular - form.amount(M::F_CarryoverApplied));
    form.CalculateToEnd();
    COMPARE_CENTS(form.amount(M::F_MinimumAmount), minimumAmount);
    COMPARE_CENTS(form.amount(M::F_Line95), line95);
    COMPARE_CENTS(form.amount(M::F_MinimumTax), minimumTax);
    COMPARE_CENTS(form.amount(M::F_CarryoverApplied), carryoverApplied);
}

void TestForms2024::minimumTaxAddBacks_data()
{
    QTest::addColumn<double>("taxable");
    QTest::addColumn<double>("gains");
    QTest::addColumn<double>("gainsDeductions");
    QTest::addColumn<double>("halved");
    QTest::addColumn<double>("giftGains");
    QTest::addColumn<double>("securityOptions");
    QTest::addColumn<double>("adjusted");
    // a gain of 1,000,000 all deducted (500,000): 0 + 500,000 - (1,000,000 - 500,000 - 300,000) = 300,000
    QTest::newRow("gain under a deduction at 30 %") << 0.0 << 500000.0 << 500000.0 << 0.0 << 0.0 << 0.0 << 300000.0;
    // half of the gain deducted: 250,000 + 500,000 - (500,000 - 250,000 - 150,000) = 650,000
    QTest::newRow("gain partly deducted") << 250000.0 << 500000.0 << 250000.0 << 0.0 << 0.0 << 0.0 << 650000.0;
    // half of 30,000.01 of carrying charges and losses = 15,000.005 -> 15,000.01
    QTest::newRow("half the deductions back") << 200000.0 << 0.0 << 0.0 << 30000.01 << 0.0 << 0.0 << 215000.01;
    QTest::newRow("nothing to adjust") << 200000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 200000.0;
    // listed shares given with a gain of 100,000.10 (nil in taxable income): 30 % = 30,000.03
    QTest::newRow("gift of listed securities at 30 %")
        << 150000.0 << 0.0 << 0.0 << 0.0 << 100000.10 << 0.0 << 180000.03;
    // an option benefit of 200,000 with 100,000 deducted on line 24900: the benefit counts whole
    QTest::newRow("security options benefit whole")
        << 200000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 100000.0 << 300000.0;
    QTest::newRow("both, with the carrying charges")
        << 200000.0 << 0.0 << 0.0 << 20000.0 << 50000.0 << 40000.0 << 265000.0;
}

// T691 (2024): the gains a capital gains deduction covers and the gains on gifts of listed
// securities count at 30 %, the security options benefit whole; half of the carrying charges,
// employment expenses and losses of other years does not reduce the income.
void TestForms2024::minimumTaxAddBacks()
{
    QFETCH(double, taxable);
    QFETCH(double, gains);
    QFETCH(double, gainsDeductions);
    QFETCH(double, halved);
    QFETCH(double, giftGains);
    QFETCH(double, securityOptions);
    QFETCH(double, adjusted);
    using M = TaxData_T691New;
    M form;
    form.setAmount(M::F_TaxableIncome, taxable);
    form.setAmount(M::F_CapitalGains, gains);
    form.setAmount(M::F_GainsDeductions, gainsDeductions);
    form.setAmount(M::F_HalvedDeductions, halved);
    form.setAmount(M::F_T1170Line24, giftGains);
    form.setAmount(M::F_SecurityOptions, securityOptions);
    form.setAmount(M::F_Exemption, tax2024::forms::kAmtExemption);
    form.CalculateToLine65andMinitaxCarryOverAndLine102();
    COMPARE_CENTS(form.amount(M::F_AdjustedIncome), adjusted);
}

void TestForms2024::giftOfListedShares_data()
{
    QTest::addColumn<double>("proceeds");
    QTest::addColumn<double>("cost");
    QTest::addColumn<double>("exempt");
    QTest::addColumn<double>("reported");
    QTest::addColumn<double>("leftOut");
    QTest::addColumn<double>("adjusted");
    // gain 60,000 all left out of income: 30 % = 18,000 in adjusted taxable income
    QTest::newRow("whole gain left out") << 100000.0 << 40000.0 << 60000.0 << 0.0 << 60000.0 << 218000.0;
    // gain 60,000, 20,000 left out: 40,000 reported, 6,000 counted
    QTest::newRow("part left out") << 100000.0 << 40000.0 << 20000.0 << 40000.0 << 20000.0 << 206000.0;
    // an exempt part typed over the gain counts only up to the gain
    QTest::newRow("exempt over the gain") << 100000.0 << 40000.0 << 90000.0 << 0.0 << 60000.0 << 218000.0;
    QTest::newRow("a loss: nothing") << 30000.0 << 40000.0 << 5000.0 << 0.0 << 0.0 << 200000.0;
}

// T1170 to T691: the gain left out of taxable income counts at 30 % for the minimum tax.
void TestForms2024::giftOfListedShares()
{
    QFETCH(double, proceeds);
    QFETCH(double, cost);
    QFETCH(double, exempt);
    QFETCH(double, reported);
    QFETCH(double, leftOut);
    QFETCH(double, adjusted);
    TaxData_T1170 gift;
    gift.setAmount(TaxData_T1170::F_Proceeds, proceeds);
    gift.setAmount(TaxData_T1170::F_AdjustedCost, cost);
    gift.setAmount(TaxData_T1170::F_Exempt, exempt);
    gift.Calculate01();
    COMPARE_CENTS(gift.amount(TaxData_T1170::F_Taxable), reported);
    COMPARE_CENTS(gift.feedT691Line24(), leftOut);
    using M = TaxData_T691New;
    M form;
    form.setAmount(M::F_TaxableIncome, 200000.0);
    form.setAmount(M::F_T1170Line24, gift.feedT691Line24());
    form.setAmount(M::F_Exemption, tax2024::forms::kAmtExemption);
    form.CalculateToLine65andMinitaxCarryOverAndLine102();
    COMPARE_CENTS(form.amount(M::F_AdjustedIncome), adjusted);
}

void TestForms2024::ppip_data()
{
    QTest::addColumn<double>("insurable");
    QTest::addColumn<double>("otherEmployment");
    QTest::addColumn<double>("selfEmployment");
    QTest::addColumn<double>("payable");
    QTest::addColumn<double>("selfInsurable");
    QTest::addColumn<double>("credit");
    QTest::addColumn<double>("deduction");
    // Quebec employment only: its premiums were deducted, nothing payable
    QTest::newRow("Quebec employment") << 40000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    // employment outside Quebec: 40,000 x 0.494 % = 197.60
    QTest::newRow("employer outside Quebec") << 0.0 << 40000.0 << 0.0 << 197.60 << 0.0 << 0.0 << 0.0;
    // room 94,000 - 70,000 = 24,000 x 0.494 % = 118.56
    QTest::newRow("within the room left") << 70000.0 << 40000.0 << 0.0 << 118.56 << 0.0 << 0.0 << 0.0;
    // at most 94,000 x 0.494 % = 464.36
    QTest::newRow("over the maximum") << 0.0 << 100000.0 << 0.0 << 464.36 << 0.0 << 0.0 << 0.0;
    QTest::newRow("business under 2,000") << 0.0 << 0.0 << 1999.99 << 0.0 << 0.0 << 0.0 << 0.0;
    // 2,000 x 0.878 % = 17.56; x 0.494 % = 9.88; 7.68
    QTest::newRow("business at 2,000") << 0.0 << 0.0 << 2000.0 << 0.0 << 2000.0 << 9.88 << 7.68;
    // 94,000 x 0.878 % = 825.32; x 0.494 % = 464.36; 360.96
    QTest::newRow("business over the maximum") << 0.0 << 0.0 << 120000.0 << 0.0 << 94000.0 << 464.36 << 360.96;
    // room 94,000 - 40,000 = 54,000: 474.12; 266.76; 207.36
    QTest::newRow("employment leaves room") << 40000.0 << 0.0 << 60000.0 << 0.0 << 54000.0 << 266.76 << 207.36;
    // room 94,000 - 30,000 - 20,000 = 44,000: x 0.878 % = 386.32; x 0.494 % = 217.36; 168.96
    QTest::newRow("both employments") << 30000.0 << 20000.0 << 60000.0 << 98.80 << 44000.0 << 217.36 << 168.96;
    // 12,345.67 x 0.878 % = 108.3949 -> 108.39; x 0.494 % = 60.9876 -> 60.99; 108.39 - 60.99 = 47.40
    QTest::newRow("cents") << 0.0 << 0.0 << 12345.67 << 0.0 << 12345.67 << 60.99 << 47.40;
}

// Schedule 10 worked by the form's class.
void TestForms2024::ppip()
{
    QFETCH(double, insurable);
    QFETCH(double, otherEmployment);
    QFETCH(double, selfEmployment);
    QFETCH(double, payable);
    QFETCH(double, selfInsurable);
    QFETCH(double, credit);
    QFETCH(double, deduction);
    using P = TaxData_Sch10;
    P form;
    form.setAmount(P::F_InsurableEmployment, insurable);
    form.setAmount(P::F_OtherEmployment, otherEmployment);
    form.setAmount(P::F_SelfEmployedEarnings, selfEmployment);
    form.Calculate01();
    COMPARE_CENTS(form.amount(P::F_EmploymentPayable), payable);
    COMPARE_CENTS(form.amount(P::F_SelfEmployedInsurable), selfInsurable);
    COMPARE_CENTS(form.amount(P::F_Credit), credit);
    COMPARE_CENTS(form.amount(P::F_Deduction), deduction);
}

void TestForms2024::pensionSplit_data()
{
    QTest::addColumn<double>("eligible");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("elected");
    QTest::addColumn<double>("taxDeducted");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("split");
    QTest::addColumn<double>("taxMoved");
    QTest::addColumn<double>("pensionLeft");
    // half of 40,000 for the whole year; 6,000 x 20,000 / 40,000
    QTest::newRow("half, all year") << 40000.0 << 12 << 20000.0 << 6000.0 << 20000.0 << 20000.0 << 3000.0 << 20000.0;
    // 33,333.33 x 50 % = 16,666.665 -> 16,666.67; x 7 / 12 = 9,722.224 -> 9,722.22; elected more gives it
    // (the election stays as typed);
    // 5,000 x 9,722.22 / 33,333.33 = 1,458.33
    QTest::newRow("months, each line to the cent") << 33333.33 << 7 << 15000.0 << 5000.0 << 9722.22 << 9722.22
                                                   << 1458.33 << 23611.11;
    // less than the maximum is kept as elected
    QTest::newRow("elected under the maximum") << 30000.0 << 12 << 5000.0 << 0.0 << 15000.0 << 5000.0 << 0.0
                                               << 25000.0;
    QTest::newRow("no months together") << 30000.0 << 0 << 5000.0 << 900.0 << 0.0 << 0.0 << 0.0 << 30000.0;
}

// T1032 Steps 3 and 4 on the pensioner's copy of the form.
void TestForms2024::pensionSplit()
{
    QFETCH(double, eligible);
    QFETCH(int, months);
    QFETCH(double, elected);
    QFETCH(double, taxDeducted);
    QFETCH(double, maximum);
    QFETCH(double, split);
    QFETCH(double, taxMoved);
    QFETCH(double, pensionLeft);
    using S = TaxData_T1032_New;
    S form;
    form.setAmount(S::F_EligiblePension, eligible);
    form.setIntValue(S::F_Months, months);
    form.setAmount(S::F_SplitAmount, elected);
    form.setAmount(S::F_TaxDeductedTransferred, taxDeducted);
    form.CalculatePensionInc();
    form.CalculateIncomeTax();
    COMPARE_CENTS(form.amount(S::F_MaxSplit), maximum);
    COMPARE_CENTS(form.amount(S::F_SplitDeducted), split);
    COMPARE_CENTS(form.amount(S::F_SplitAmount), elected);
    COMPARE_CENTS(form.getF5344(), taxMoved);
    COMPARE_CENTS(form.amount(S::F_PensionAmount), pensionLeft);
}

// What each copy of the T1032 shows: the pensioner's copy the election and what it gives,
// the transferee's its own lines; a transferee alone in its file types the election itself.
void TestForms2024::pensionSplitSides_data()
{
    using S = TaxData_T1032_New;
    using V = CTaxData_Form::FieldView;
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("coupled");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("view");
    const int shown = int(V::AsCaptioned), readOnly = int(V::ReadOnly), hidden = int(V::Hidden);
    QTest::newRow("pensioner: election") << int(S::Pensioner) << true << int(S::F_SplitAmount) << shown;
    QTest::newRow("pensioner: line 21000") << int(S::Pensioner) << true << int(S::F_SplitDeducted) << shown;
    QTest::newRow("pensioner: line 11600") << int(S::Pensioner) << true << int(S::F_SplitReceived) << hidden;
    QTest::newRow("pensioner: months") << int(S::Pensioner) << true << int(S::F_Months) << shown;
    QTest::newRow("transferee: election") << int(S::Receiver) << true << int(S::F_SplitAmount) << hidden;
    QTest::newRow("transferee: line 21000") << int(S::Receiver) << true << int(S::F_SplitDeducted) << hidden;
    QTest::newRow("transferee: line 11600") << int(S::Receiver) << true << int(S::F_SplitReceived) << shown;
    QTest::newRow("transferee: months") << int(S::Receiver) << true << int(S::F_Months) << readOnly;
    QTest::newRow("transferee alone: election") << int(S::Receiver) << false << int(S::F_SplitAmount) << shown;
    QTest::newRow("transferee alone: months") << int(S::Receiver) << false << int(S::F_Months) << shown;
    QTest::newRow("transferee alone: maximum") << int(S::Receiver) << false << int(S::F_MaxSplit) << hidden;
}

void TestForms2024::pensionSplitSides()
{
    QFETCH(int, role);
    QFETCH(bool, coupled);
    QFETCH(int, field);
    QFETCH(int, view);
    TaxData_T1032_New form;
    form.setIntValue(TaxData_T1032_New::F_Role, role);
    form.setCoupledReturn(coupled);
    QCOMPARE(int(form.fieldView(field)), view);
}

void TestForms2024::clergyResidence_data()
{
    QTest::addColumn<double>("remuneration");
    QTest::addColumn<double>("provided");
    QTest::addColumn<double>("housing");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("deduction");
    // a third of 45,000 = 15,000 > 10,000; lesser of 14,400 and 15,000
    QTest::newRow("housing under the limit") << 45000.0 << 0.0 << 14400.0 << 12 << 14400.0;
    // a third of 24,000 = 8,000 < 10,000 -> 10,000
    QTest::newRow("yearly amount wins") << 24000.0 << 0.0 << 14400.0 << 12 << 10000.0;
    // 6 x 1,000 = 6,000 > 15,000 / 3 = 5,000
    QTest::newRow("part of the year") << 15000.0 << 0.0 << 9000.0 << 6 << 6000.0;
    // 40,000.01 / 3 = 13,333.336... -> 13,333.34
    QTest::newRow("a third to the cent") << 40000.01 << 0.0 << 20000.0 << 12 << 13333.34;
    // the residence provided is deducted whole, with no housing cost of one's own
    QTest::newRow("residence provided") << 40000.0 << 12000.0 << 0.0 << 12 << 12000.0;
    // 10,000 limit, but never more than the remuneration of 8,000
    QTest::newRow("at most the remuneration") << 8000.0 << 0.0 << 12000.0 << 12 << 8000.0;
    QTest::newRow("no remuneration") << 0.0 << 0.0 << 12000.0 << 12 << 0.0;
}

// T1223 Part C worked by the form's class.
void TestForms2024::clergyResidence()
{
    QFETCH(double, remuneration);
    QFETCH(double, provided);
    QFETCH(double, housing);
    QFETCH(int, months);
    QFETCH(double, deduction);
    CTaxData_T1223 form;
    form.setAmount(CTaxData_T1223::F_Remuneration, remuneration);
    form.setAmount(CTaxData_T1223::F_ProvidedResidence, provided);
    form.setAmount(CTaxData_T1223::F_RentPaid, housing);
    form.setIntValue(CTaxData_T1223::F_Months, months);
    form.Calculate01();
    COMPARE_CENTS(form.amount(CTaxData_T1223::F_Deduction), deduction);
}

void TestForms2024::businessTransfer_data()
{
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("netTaxableGains");
    QTest::addColumn<double>("taxableGain");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("deduction");
    // 200,000 x 50 % = 100,000; blank share: the whole 10,000,000 x 50 % = 5,000,000
    QTest::newRow("gain within everything") << 200000.0 << 0.0 << 150000.0 << 100000.0 << 5000000.0 << 100000.0;
    // 3,000,000 x 50 % = 1,500,000; a share of 2,000,000 x 50 % = 1,000,000 limits it
    QTest::newRow("vendor's share limits it") << 3000000.0 << 2000000.0 << 1500000.0 << 1500000.0 << 1000000.0
                                              << 1000000.0;
    // a share typed over the exemption counts as the whole
    QTest::newRow("share over the exemption") << 30000000.0 << 12000000.0 << 15000000.0 << 15000000.0
                                              << 5000000.0 << 5000000.0;
    // losses of the year leave 40,000.50 of net taxable gains
    QTest::newRow("net gains limit it") << 200000.0 << 0.0 << 40000.50 << 100000.0 << 5000000.0 << 40000.50;
    QTest::newRow("no net gains") << 200000.0 << 0.0 << -5000.0 << 100000.0 << 5000000.0 << 0.0;
    // 1,001.01 x 50 % = 500.505 -> 500.51
    QTest::newRow("cents") << 1001.01 << 0.0 << 90000.0 << 500.51 << 5000000.0 << 500.51;
}

// T2048, line 25395: the least of the qualifying gains, the vendor's share of the exemption
// (both at the inclusion rate) and the net taxable capital gains.
void TestForms2024::businessTransfer()
{
    QFETCH(double, gain);
    QFETCH(double, share);
    QFETCH(double, netTaxableGains);
    QFETCH(double, taxableGain);
    QFETCH(double, limit);
    QFETCH(double, deduction);
    TaxData_T2048 form;
    form.setAmount(TaxData_T2048::F_QualifyingGain, gain);
    form.setAmount(TaxData_T2048::F_ExemptionShare, share);
    form.setAmount(TaxData_T2048::F_NetTaxableGains, netTaxableGains);
    QCOMPARE(form.amount(TaxData_T2048::F_InclusionRate), 50.0); // until the return sets it
    form.setAmount(TaxData_T2048::F_Credit, 1234.0);             // as an earlier build read it
    form.Calculate01();
    COMPARE_CENTS(form.amount(TaxData_T2048::F_TaxableQualifyingGain), taxableGain);
    COMPARE_CENTS(form.amount(TaxData_T2048::F_ExemptionLimit), limit);
    COMPARE_CENTS(form.amount(TaxData_T2048::F_Deduction), deduction);
    COMPARE_CENTS(form.amount(TaxData_T2048::F_Credit), 0.0);
}

void TestForms2024::retroactivePayment_data()
{
    QTest::addColumn<double>("typedTotal");
    QTest::addColumn<double>("year2019");
    QTest::addColumn<double>("year2023");
    QTest::addColumn<double>("principal");
    QTest::addColumn<bool>("qualifies");
    QTest::newRow("two years reach 3,000") << 0.0 << 1500.0 << 1500.0 << 3000.0 << true;
    QTest::newRow("a cent short") << 0.0 << 1500.0 << 1499.99 << 2999.99 << false;
    // the years, when given, stand for the payment whatever total was typed
    QTest::newRow("years over a typed total") << 9000.0 << 1000.0 << 1000.0 << 2000.0 << false;
    QTest::newRow("a typed total alone") << 4200.0 << 0.0 << 0.0 << 4200.0 << true;
    QTest::newRow("a negative year adds nothing") << 0.0 << -800.0 << 3000.0 << 3000.0 << true;
    QTest::newRow("nothing") << 0.0 << 0.0 << 0.0 << 0.0 << false;
}

// T1198: the principal relating to earlier years, and the 3,000 it must reach.
void TestForms2024::retroactivePayment()
{
    QFETCH(double, typedTotal);
    QFETCH(double, year2019);
    QFETCH(double, year2023);
    QFETCH(double, principal);
    QFETCH(bool, qualifies);
    TaxData_T1198 form;
    form.setAmount(TaxData_T1198::F_Payment, typedTotal);
    form.setAmount(TaxData_T1198::F_Year2019, year2019);
    form.setAmount(TaxData_T1198::F_Year2023, year2023);
    form.Calculate01();
    COMPARE_CENTS(form.amount(TaxData_T1198::F_PrincipalTotal), principal);
    QCOMPARE(form.flag(TaxData_T1198::F_Qualifies), qualifies);
    COMPARE_CENTS(form.amount(TaxData_T1198::F_Notional), 0.0);
}

void TestForms2024::northernResidency_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("additionalDays");
    QTest::addColumn<bool>("spouseClaimsBasic");
    QTest::addColumn<double>("boardAndLodging");
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<double>("residency");
    QTest::addColumn<int>("messages");
    // zone A, 366 x 11.00 = 4,026.00
    QTest::newRow("basic amount") << 1 << 366 << 0 << false << 0.0 << 80000.0 << 4026.0 << 0;
    // 366 x 11.00 basic + 366 x 11.00 additional = 8,052.00
    QTest::newRow("additional amount") << 1 << 366 << 366 << false << 0.0 << 80000.0 << 8052.0 << 0;
    // 300 additional days of the 366: 4,026.00 + 3,300.00
    QTest::newRow("additional for part of the period") << 1 << 366 << 300 << false << 0.0 << 80000.0 << 7326.0 << 0;
    // more additional days than days of residence: held to the 366 days, and refused before filing
    QTest::newRow("additional days over the days") << 1 << 366 << 400 << false << 0.0 << 80000.0 << 8052.0 << 1;
    // the spouse in the dwelling claims the basic amount: no additional amount
    QTest::newRow("spouse claims the basic amount") << 1 << 366 << 366 << true << 0.0 << 80000.0 << 4026.0 << 0;
    // zone B: (366 + 366) x 5.50 = 4,026.00
    QTest::newRow("intermediate zone") << 2 << 366 << 366 << false << 0.0 << 80000.0 << 4026.0 << 0;
    // 200 x 11.00 = 2,200.00 less board and lodging 1,000.00
    QTest::newRow("board and lodging") << 1 << 200 << 0 << false << 1000.0 << 80000.0 << 1200.0 << 0;
    // zone B: 366 x 5.50 = 2,013.00 less half of the board and lodging 1,000.00 = 1,513.00
    QTest::newRow("board and lodging, intermediate zone") << 2 << 366 << 0 << false << 1000.0 << 80000.0 << 1513.0 << 0;
    QTest::newRow("board and lodging over the amounts") << 1 << 100 << 0 << false << 5000.0 << 80000.0 << 0.0 << 0;
    // 20 % of 30,000 = 6,000.00 < 8,052.00
    QTest::newRow("20 % of net income") << 1 << 366 << 366 << false << 0.0 << 30000.0 << 6000.0 << 0;
    QTest::newRow("a loss: nothing") << 1 << 366 << 366 << false << 0.0 << -5000.0 << 0.0 << 0;
    QTest::newRow("no zone") << 0 << 366 << 366 << false << 0.0 << 80000.0 << 0.0 << 0;
}

// T2222 Step 1, the residency deduction, worked by the form's class.
void TestForms2024::northernResidency()
{
    QFETCH(int, zone);
    QFETCH(int, days);
    QFETCH(int, additionalDays);
    QFETCH(bool, spouseClaimsBasic);
    QFETCH(double, boardAndLodging);
    QFETCH(double, netIncome);
    QFETCH(double, residency);
    QFETCH(int, messages);
    CTaxData_T2222 form;
    form.setIntValue(CTaxData_T2222::F_Zone, zone);
    form.setIntValue(CTaxData_T2222::F_Days, days);
    form.setIntValue(CTaxData_T2222::F_AdditionalDays, additionalDays);
    form.setFlag(CTaxData_T2222::F_SpouseClaimsBasic, spouseClaimsBasic);
    form.setAmount(CTaxData_T2222::F_BoardAndLodging, boardAndLodging);
    form.calculateWithNetIncome(netIncome);
    COMPARE_CENTS(form.amount(CTaxData_T2222::F_ResidencyDeduction), residency);
    COMPARE_CENTS(form.amount(CTaxData_T2222::F_Deduction), residency);
    QList<CString> texts;
    QCOMPARE(form.validate(1, texts), messages);
    QCOMPARE(texts.size(), messages);
}

void TestForms2024::northernTravel_data()
{
    // each trip: traveller, medical, employer benefit, standard amount, expenses, lowest return airfare
    QTest::addColumn<int>("zone");
    QTest::addColumn<QVariantList>("trips");
    QTest::addColumn<QVariantList>("deductions");
    QTest::addColumn<int>("warnings");
    auto trip = [](const QString &who, bool medical, double employer, double standard, double expenses, double airfare) {
        return QVariant(QVariantList{who, medical, employer, standard, expenses, airfare});
    };
    // lowest of the standard amount 1,200, the expenses 1,500 and the airfare 900
    QTest::newRow("standard amount") << 1 << QVariantList{trip("", false, 0, 1200, 1500, 900)} << QVariantList{900.0}
                                     << 0;
    // lowest of the employer's benefit 700, 1,500 and 900
    QTest::newRow("employer benefit") << 1 << QVariantList{trip("", false, 700, 0, 1500, 900)} << QVariantList{700.0}
                                      << 0;
    // 1,000 then 1,000 of the standard amount: the second trip keeps the 200 left of 1,200
    QTest::newRow("standard amount used up")
        << 1 << QVariantList{trip("", false, 0, 1000, 1500, 900), trip("", false, 0, 1000, 1500, 900)}
        << QVariantList{900.0, 200.0} << 0;
    // a third trip not for medical services gives nothing; a medical trip always counts
    QTest::newRow("two trips that are not medical")
        << 1
        << QVariantList{trip("", false, 500, 0, 800, 900), trip("", false, 500, 0, 800, 900),
                        trip("", false, 500, 0, 800, 900), trip("", true, 500, 0, 800, 900)}
        << QVariantList{500.0, 500.0, 0.0, 500.0} << 0;
    // each traveller has a standard amount of 1,200; names match whatever their case and spaces
    QTest::newRow("a standard amount each")
        << 1
        << QVariantList{trip("", false, 0, 1200, 1500, 1300), trip("Sam", false, 0, 1200, 1500, 1300),
                        trip(" sam ", true, 0, 1200, 1500, 1300)}
        << QVariantList{1200.0, 1200.0, 0.0} << 0;
    // an employer benefit for one of Sam's trips leaves Sam no standard amount for another
    QTest::newRow("no standard amount beside an employer benefit")
        << 1 << QVariantList{trip("Sam", false, 500, 0, 800, 900), trip("Sam", false, 0, 600, 800, 900)}
        << QVariantList{500.0, 0.0} << 0;
    // zone B: half of the lowest of 1,200, 1,500 and 901 = 450.50
    QTest::newRow("intermediate zone") << 2 << QVariantList{trip("", false, 0, 1200, 1500, 901)}
                                       << QVariantList{450.5} << 0;
    // no airfare typed: nothing, and a point to confirm before filing
    QTest::newRow("no airfare") << 1 << QVariantList{trip("", false, 0, 1200, 1500, 0)} << QVariantList{0.0} << 1;
}

// T2222 Step 2, the travel deduction, trip by trip; it is not held to 20 % of net income.
void TestForms2024::northernTravel()
{
    QFETCH(int, zone);
    QFETCH(QVariantList, trips);
    QFETCH(QVariantList, deductions);
    QFETCH(int, warnings);
    using T = CTaxData_T2222;
    T form;
    form.setIntValue(T::F_Zone, zone);
    for (const QVariant &t : trips) {
        const QVariantList v = t.toList();
        FieldRecord &row = form.rows().append();
        row.setText(T::C_Traveller, v.at(0).toString());
        row.setNumber(T::C_Medical, v.at(1).toBool() ? 1 : 0);
        row.setNumber(T::C_EmployerBenefit, v.at(2).toDouble());
        row.setNumber(T::C_StandardAmount, v.at(3).toDouble());
        row.setNumber(T::C_Expenses, v.at(4).toDouble());
        row.setNumber(T::C_Airfare, v.at(5).toDouble());
    }
    form.calculateWithNetIncome(1000.0);
    double total = 0.0;
    for (int i = 0; i < deductions.size(); ++i) {
        COMPARE_CENTS(form.rows().row(i).number(T::C_Deduction), deductions.at(i).toDouble());
        total += deductions.at(i).toDouble();
    }
    COMPARE_CENTS(form.amount(T::F_TravelDeduction), total);
    COMPARE_CENTS(form.amount(T::F_Deduction), total);
    QList<CString> texts;
    form.collectWarnings(texts);
    QCOMPARE(texts.size(), warnings);
}

void TestForms2024::cppOnEmployment_data()
{
    QTest::addColumn<double>("earnings");  // box 26
    QTest::addColumn<double>("box16");
    QTest::addColumn<double>("box16A");
    QTest::addColumn<double>("line30800");
    QTest::addColumn<double>("line22215");
    QTest::addColumn<double>("line44800");
    // required (68,500 - 3,500) x 5.95 % = 3,867.50: 30800 = 3,867.50 x 4.95 / 5.95 = 3,217.50,
    // 650.00 first additional; the CPP2 of 109.38 never deducted takes nothing from box 16
    QTest::newRow("no CPP2 deducted") << 71234.56 << 3867.50 << 0.0 << 3217.50 << 650.00 << 0.0;
    // (71,234.56 - 68,500) x 4 % = 109.38 deducted: 22215 = 650.00 + 109.38
    QTest::newRow("CPP2 deducted") << 71234.56 << 3867.50 << 109.38 << 3217.50 << 759.38 << 0.0;
    // two employers: box 16 of 5,000 over the 3,867.50 required: 1,132.50 overpaid
    QTest::newRow("box 16 over the maximum") << 71234.56 << 5000.0 << 0.0 << 3217.50 << 650.00 << 1132.50;
    // CPP2 at most (73,200 - 68,500) x 4 % = 188.00: 62.00 of 250.00 overpaid
    QTest::newRow("box 16A over the maximum") << 80000.0 << 3867.50 << 250.0 << 3217.50 << 838.00 << 62.00;
    // required (40,000 - 3,500) x 5.95 % = 2,171.75; the 1,000 deducted is split:
    // 1,000 x 1 / 5.95 = 168.07 first additional, 831.93 base
    QTest::newRow("box 16 short") << 40000.0 << 1000.0 << 0.0 << 831.93 << 168.07 << 0.0;
}

// Schedule 8, employment only: each part of what was deducted against its own requirement.
void TestForms2024::cppOnEmployment()
{
    QFETCH(double, earnings);
    QFETCH(double, box16);
    QFETCH(double, box16A);
    QFETCH(double, line30800);
    QFETCH(double, line22215);
    QFETCH(double, line44800);
    TaxData_Sch8_14 form;
    form.setT4Contributions({earnings, box16, box16A, 0.0, 0.0, 0.0});
    form.Calculate01();
    double l22200, l22215, l31000, l42100, l30800, l44800;
    form.getCPPRelatedAmounts(l22200, l22215, l31000, l42100, l30800, l44800);
    COMPARE_CENTS(l30800, line30800);
    COMPARE_CENTS(l22215, line22215);
    COMPARE_CENTS(l44800, line44800);
}

void TestForms2024::rrspDeduction_data()
{
    QTest::addColumn<QList<double>>("typed"); // own, spouse's plan (line 2, line 3), transfers, limit
    QTest::addColumn<QList<double>>("prpp");  // member's (line 2, line 3), employer's
    QTest::addColumn<double>("line24500");
    QTest::addColumn<double>("line20800");
    const QList<double> noPrpp{0.0, 0.0, 0.0};
    QTest::newRow("own plan") << QList<double>{5000, 0, 0, 0, 18000} << noPrpp << 5000.0 << 5000.0;
    QTest::newRow("spouse's plan") << QList<double>{0, 5000, 0, 0, 18000} << noPrpp << 5000.0 << 5000.0;
    // 3,000 + 2,000 to the spouse's plan, room 4,000: 1,000 carried forward
    QTest::newRow("spouse's plan over the room") << QList<double>{0, 3000, 2000, 0, 4000} << noPrpp << 5000.0
                                                 << 4000.0;
    QTest::newRow("PRPP receipts") << QList<double>{0, 0, 0, 0, 18000} << QList<double>{1500, 300, 0} << 1800.0
                                   << 1800.0;
    // own 10,000 + PRPP 1,500 = 11,500; room 12,000 less the employer's 750 = 11,250
    QTest::newRow("employer's PRPP contributions use room")
        << QList<double>{10000, 0, 0, 0, 12000} << QList<double>{1500, 0, 750} << 11500.0 << 11250.0;
    // transfers of 5,000 are deducted beyond a room of 1,000: 6,000
    QTest::newRow("transfers") << QList<double>{6000, 0, 0, 5000, 1000} << noPrpp << 6000.0 << 6000.0;
}

// Schedule 7: contributions to the person's own plans, to the spouse's and by PRPP
// receipts count on lines 2 and 3 alike.
void TestForms2024::rrspDeduction()
{
    QFETCH(QList<double>, typed);
    QFETCH(QList<double>, prpp);
    QFETCH(double, line24500);
    QFETCH(double, line20800);
    using S = TaxData_Sch7;
    S form;
    form.setAmount(S::F_ContribRestOfYear, typed[0]);
    form.setAmount(S::F_SpousalCurrent, typed[1]);
    form.setAmount(S::F_SpousalPrior, typed[2]);
    form.setAmount(S::F_Transfers, typed[3]);
    form.setAmount(S::F_DeductionLimit, typed[4]);
    form.setAmount(S::F_PRPPRestOfYear, prpp[0]);
    form.setAmount(S::F_PRPPFirst60Days, prpp[1]);
    form.setAmount(S::F_PRPPEmployer, prpp[2]);
    form.Calculate01();
    COMPARE_CENTS(form.amount(S::F_ContributionsOfYear), line24500);
    COMPARE_CENTS(form.amount(S::F_Deduction), line20800);
}

void TestForms2024::rrspStoredBeforePrpp_data()
{
    QTest::addColumn<int>("storedFields");
    QTest::addColumn<double>("spousal");
    QTest::addColumn<double>("transfers");
    // before the PRPP fields the calculation wrote the PRPP slips' amounts in these two
    QTest::newRow("stored before the PRPP fields") << int(TaxData_Sch7::F_PRPPRestOfYear) << 0.0 << 0.0;
    QTest::newRow("stored with them") << int(TaxData_Sch7::F_Count) << 1500.0 << 300.0;
}

// A Schedule 7 read from a file: the spouse's contributions and the transfers it holds.
void TestForms2024::rrspStoredBeforePrpp()
{
    QFETCH(int, storedFields);
    QFETCH(double, spousal);
    QFETCH(double, transfers);
    using S = TaxData_Sch7;
    S written;
    written.setAmount(S::F_ContribRestOfYear, 2000.0);
    written.setAmount(S::F_SpousalCurrent, 1500.0);
    written.setAmount(S::F_Transfers, 300.0);
    QByteArray bytes;
    {
        MyDataStream out(&bytes, true);
        out << quint32(0) << qint32(0) << quint16(storedFields);
        for (int i = 0; i < storedFields; ++i) {
            const FieldSpec &spec = written.fieldTable().spec(i);
            out << quint8(spec.kind);
            if (spec.kind == FieldKind::Int)
                out << qint32(written.intValue(i));
            else if (spec.kind == FieldKind::Flag)
                out << quint8(written.flag(i));
            else
                out << written.amount(i);
        }
    }
    S read;
    MyDataStream in(&bytes, false);
    QCOMPARE(read.serialise(66098, CString(), in), 0);
    QCOMPARE(read.amount(S::F_ContribRestOfYear), 2000.0);
    QCOMPARE(read.amount(S::F_SpousalCurrent), spousal);
    QCOMPARE(read.amount(S::F_Transfers), transfers);
    QCOMPARE(read.intValue(S::F_Layout), int(S::kLayoutPRPP));
}

void TestForms2024::selfEmployedEi_data()
{
    QTest::addColumn<double>("selfEmployment");
    QTest::addColumn<double>("fromT4WithPremiums");
    QTest::addColumn<double>("f54493");
    QTest::addColumn<double>("insurable");
    QTest::addColumn<double>("premiumsDeducted");
    QTest::addColumn<bool>("quebec");
    QTest::addColumn<double>("premiums");
    // line 7 = 63,200 - 30,000 = 33,200 < 40,000: 33,200 x 1.66 % = 551.12
    QTest::newRow("reference example") << 40000.0 << 0.0 << 0.0 << 30000.0 << 498.0 << false << 551.12;
    // the same in Quebec: 33,200 x 1.32 % = 438.24
    QTest::newRow("Quebec rate") << 40000.0 << 0.0 << 0.0 << 30000.0 << 396.0 << true << 438.24;
    // T4 insurable 60,000 leaves 3,200: 3,200 x 1.66 % = 53.12
    QTest::newRow("employment leaves 3,200") << 50000.0 << 0.0 << 0.0 << 60000.0 << 996.0 << false << 53.12;
    // no employment: 50,000 x 1.66 % = 830.00
    QTest::newRow("self-employment alone") << 50000.0 << 0.0 << 0.0 << 0.0 << 0.0 << false << 830.0;
    // 70,000 is held to 63,200: 1,049.12
    QTest::newRow("held to the maximum") << 70000.0 << 0.0 << 0.0 << 0.0 << 0.0 << false << 1049.12;
    // the T4 premiums already reach 1,049.12: nothing
    QTest::newRow("premiums at the maximum") << 50000.0 << 0.0 << 0.0 << 10000.0 << 1049.12 << false << 0.0;
    // 20,000 less 5,000 reported on a T4 with premiums, plus 54493 of 10,000: 25,000 x 1.66 % = 415.00
    QTest::newRow("T4 income left out, 54493 added") << 20000.0 << 5000.0 << 10000.0 << 0.0 << 0.0 << false << 415.0;
    QTest::newRow("a loss: nothing") << -8000.0 << 0.0 << 0.0 << 0.0 << 0.0 << false << 0.0;
}

// Schedule 13: the EI premiums on self-employment and other eligible earnings (lines 31217, 42120).
void TestForms2024::selfEmployedEi()
{
    QFETCH(double, selfEmployment);
    QFETCH(double, fromT4WithPremiums);
    QFETCH(double, f54493);
    QFETCH(double, insurable);
    QFETCH(double, premiumsDeducted);
    QFETCH(bool, quebec);
    QFETCH(double, premiums);
    using S = TaxData_Sch13;
    S form;
    form.setAmount(S::F_Input, selfEmployment);
    form.setAmount(S::F_IncomeWithPremiums, fromT4WithPremiums);
    form.setAmount(S::F_54493, f54493);
    form.setAmount(S::F_54780, insurable);
    form.setAmount(S::F_PremiumsDeducted, premiumsDeducted);
    form.setFlag(S::F_Quebec, quebec);
    form.Calculate01();
    COMPARE_CENTS(form.getResult(), premiums);
}

void TestForms2024::epspTax_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("box41");
    QTest::addColumn<double>("employmentIncome");
    QTest::addColumn<double>("typedExcess");
    QTest::addColumn<double>("excess");
    QTest::addColumn<double>("tax");
    // BC: 50,000 - 20 % x 100,000 = 30,000; 30,000 x (33 % + 20.5 %) = 16,050.00
    QTest::newRow("BC, reference example") << int(Province::BritishColumbia) << 50000.0 << 100000.0 << 0.0 << 30000.0 << 16050.0;
    // Ontario: 13.16 % x (1 + 20 % + 36 %) = 20.53 %; 10,000 x 53.53 % = 5,353.00
    QTest::newRow("Ontario, typed excess") << int(Province::Ontario) << 0.0 << 0.0 << 10000.0 << 10000.0 << 5353.0;
    // 22,000 - 20 % x 60,000 = 10,000: the typed excess gives way to the worked one
    QTest::newRow("Ontario, worked excess") << int(Province::Ontario) << 22000.0 << 60000.0 << 4000.0 << 10000.0 << 5353.0;
    // Quebec: the federal 33 % alone
    QTest::newRow("Quebec") << int(Province::Quebec) << 0.0 << 0.0 << 10000.0 << 10000.0 << 3300.0;
    // Alberta's top rate 15 %: 10,000 x 48 %
    QTest::newRow("Alberta") << int(Province::Alberta) << 0.0 << 0.0 << 10000.0 << 10000.0 << 4800.0;
    // 10,000 of box 41 is not over 20 % of 60,000: no excess
    QTest::newRow("no excess") << int(Province::Ontario) << 10000.0 << 60000.0 << 0.0 << 0.0 << 0.0;
}

// RC359: the excess EPSP amount and its tax (line 41800).
void TestForms2024::epspTax()
{
    QFETCH(int, province);
    QFETCH(double, box41);
    QFETCH(double, employmentIncome);
    QFETCH(double, typedExcess);
    QFETCH(double, excess);
    QFETCH(double, tax);
    using R = TaxData_RC359;
    R form;
    form.setMainTaxProvince(province);
    form.setAmount(R::F_AllocatedContributions, box41);
    form.setAmount(R::F_EmploymentIncome, employmentIncome);
    form.setAmount(R::F_ExcessAmount, typedExcess);
    form.Calculate01();
    COMPARE_CENTS(form.amount(R::F_ExcessAmount), excess);
    COMPARE_CENTS(form.amount(R::F_Tax), tax);
}

void TestForms2024::foreignPlan_data()
{
    QTest::addColumn<double>("socialSecurity");
    QTest::addColumn<double>("earnings");
    QTest::addColumn<double>("cppClaimed");
    QTest::addColumn<double>("planContributions");
    QTest::addColumn<double>("compensation");
    QTest::addColumn<double>("credit");
    QTest::addColumn<double>("deduction");
    // no CPP claimed on 60,000: (60,000 - 3,500) x 5.95 % = 3,361.75 of room; 2,000 credited
    QTest::newRow("Part A within the room") << 2000.0 << 60000.0 << 0.0 << 0.0 << 0.0 << 2000.0 << 0.0;
    // 5,000 of social security: 3,361.75 credited, 1,638.25 to Part B; limit 9 % x 80,000 = 7,200
    QTest::newRow("Part A over the room") << 5000.0 << 60000.0 << 0.0 << 0.0 << 80000.0 << 3361.75 << 1638.25;
    // the CPP claimed uses the room: all of the 1,000 goes to Part B, with 5,000 of plan contributions
    QTest::newRow("CPP claimed") << 1000.0 << 60000.0 << 3361.75 << 5000.0 << 100000.0 << 0.0 << 6000.0;
    // 9 % x 50,000 = 4,500 < 16,245
    QTest::newRow("9 % of the compensation") << 0.0 << 50000.0 << 0.0 << 10000.0 << 50000.0 << 0.0 << 4500.0;
    // 9 % x 300,000 = 27,000: half the money purchase limit, 16,245, is lower
    QTest::newRow("money purchase limit") << 0.0 << 300000.0 << 0.0 << 20000.0 << 300000.0 << 0.0 << 16245.0;
    QTest::newRow("nothing typed") << 0.0 << 60000.0 << 3361.75 << 0.0 << 0.0 << 0.0 << 0.0;
}

// RC269: Part A credited with the CPP, Part B deducted on line 20700.
void TestForms2024::foreignPlan()
{
    QFETCH(double, socialSecurity);
    QFETCH(double, earnings);
    QFETCH(double, cppClaimed);
    QFETCH(double, planContributions);
    QFETCH(double, compensation);
    QFETCH(double, credit);
    QFETCH(double, deduction);
    using R = TaxData_RC269;
    R form;
    form.setAmount(R::F_51200, socialSecurity);
    form.setAmount(R::F_Earnings, earnings);
    form.setAmount(R::F_CppClaimed, cppClaimed);
    form.setAmount(R::F_51210, planContributions);
    form.setAmount(R::F_51220, compensation);
    form.Calculate01();
    COMPARE_CENTS(form.amount(R::F_Credit), credit);
    COMPARE_CENTS(form.amount(R::F_Deduction), deduction);
}

void TestForms2024::capitalGainsDeduction_data()
{
    // gains of qualified property by period (with reserves), line 19900, the T3 gains, line
    // 25300, the ABIL, the deductions of earlier years and the CNIL
    QTest::addColumn<double>("period1");
    QTest::addColumn<double>("period1Reserves");
    QTest::addColumn<double>("period2");
    QTest::addColumn<double>("period2Reserves");
    QTest::addColumn<double>("taxableGains");
    QTest::addColumn<double>("netCapitalLosses");
    QTest::addColumn<double>("abil");
    QTest::addColumn<double>("priorDeductions");
    QTest::addColumn<double>("cnil");
    QTest::addColumn<double>("annualLimit");
    QTest::addColumn<double>("deduction");
    // QSBC shares sold in March 2024, gain 300,000: line 8 = 150,000; least of 150,000, 150,000, 508,418
    QTest::newRow("reference example") << 300000.0 << 0.0 << 0.0 << 0.0 << 150000.0 << 0.0 << 0.0 << 0.0 << 0.0
                                       << 150000.0 << 150000.0;
    // the same with a CNIL of 20,000: cumulative gains limit 130,000
    QTest::newRow("with a CNIL") << 300000.0 << 0.0 << 0.0 << 0.0 << 150000.0 << 0.0 << 0.0 << 0.0 << 20000.0
                                 << 150000.0 << 130000.0;
    // with an ABIL of 10,000: annual gains limit 140,000
    QTest::newRow("with an ABIL") << 300000.0 << 0.0 << 0.0 << 0.0 << 150000.0 << 0.0 << 10000.0 << 0.0 << 0.0
                                  << 140000.0 << 140000.0;
    // only ordinary gains: line 8 nil, no deduction
    QTest::newRow("no qualified property") << 0.0 << 0.0 << 0.0 << 0.0 << 10000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0
                                           << 0.0;
    // QSBC gain 40,000 (taxable 20,000) and other gains 20,000 (taxable 10,000): line 14 = 10,000;
    // net capital losses of 25,000 claimed: 15,000 reduce the limit to 5,000
    QTest::newRow("net capital losses over the other gains")
        << 0.0 << 0.0 << 40000.0 << 0.0 << 30000.0 << 25000.0 << 0.0 << 0.0 << 0.0 << 5000.0 << 5000.0;
    // net capital losses of 8,000 absorbed by the other gains of 10,000: the limit stays 20,000
    QTest::newRow("net capital losses absorbed") << 0.0 << 0.0 << 40000.0 << 0.0 << 30000.0 << 8000.0 << 0.0 << 0.0
                                                 << 0.0 << 20000.0 << 20000.0;
    // other losses bring line 19900 to 12,000 below the qualified 20,000: line 12 = 12,000
    QTest::newRow("other losses") << 0.0 << 0.0 << 40000.0 << 0.0 << 12000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 12000.0
                                  << 12000.0;
    // a Period 2 gain of 100,000 less a 64,000 reserve: taxable 18,000
    QTest::newRow("Period 2 reserve") << 0.0 << 0.0 << 100000.0 << 64000.0 << 18000.0 << 0.0 << 0.0 << 0.0 << 0.0
                                      << 18000.0 << 18000.0;
    // a reserve of 2023 brought in (Period 1): 20,000 x 1/2
    QTest::newRow("Period 1 reserve brought in") << 0.0 << 20000.0 << 0.0 << 0.0 << 10000.0 << 0.0 << 0.0 << 0.0
                                                 << 0.0 << 10000.0 << 10000.0;
    // 500,000 claimed before leaves 8,418 of Period 1 and 125,000 of Period 2
    QTest::newRow("Period 1 limit nearly used") << 300000.0 << 0.0 << 0.0 << 0.0 << 150000.0 << 0.0 << 0.0
                                                << 500000.0 << 0.0 << 150000.0 << 8418.0;
    QTest::newRow("Period 2 limit nearly used") << 0.0 << 0.0 << 300000.0 << 0.0 << 150000.0 << 0.0 << 0.0
                                                << 500000.0 << 0.0 << 150000.0 << 125000.0;
}

// T657: only the gains on qualified property count, within the three limits.
void TestForms2024::capitalGainsDeduction()
{
    QFETCH(double, period1);
    QFETCH(double, period1Reserves);
    QFETCH(double, period2);
    QFETCH(double, period2Reserves);
    QFETCH(double, taxableGains);
    QFETCH(double, netCapitalLosses);
    QFETCH(double, abil);
    QFETCH(double, priorDeductions);
    QFETCH(double, cnil);
    QFETCH(double, annualLimit);
    QFETCH(double, deduction);
    using D = TaxData_T657New;
    D form;
    form.setAmount(D::F_Period1Gains, period1);
    form.setAmount(D::F_Period1Reserves, period1Reserves);
    form.setAmount(D::F_Period2Gains, period2);
    form.setAmount(D::F_Period2Reserves, period2Reserves);
    form.setAmount(D::F_NetTaxableGains, taxableGains);
    form.setAmount(D::F_NetCapitalLosses, netCapitalLosses);
    form.setAmount(D::F_ABIL, abil);
    form.setAmount(D::F_PriorDeductions, priorDeductions);
    // the annual limits of earlier years at least the deductions claimed in them
    form.setAmount(D::F_PriorAnnualGainsLimits, priorDeductions);
    form.setAmount(D::F_CNIL, cnil);
    form.Calculate01();
    COMPARE_CENTS(form.amount(D::F_AnnualGainsLimit), annualLimit);
    COMPARE_CENTS(form.amount(D::F_Deduction), deduction);
}

void TestForms2024::cumulativeNetInvestmentLoss_data()
{
    QTest::addColumn<double>("expenses");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("priorExpenses");
    QTest::addColumn<double>("priorIncome");
    QTest::addColumn<double>("priorCnil");
    QTest::addColumn<double>("cnil");
    // reference example: 12,000 + 30,000 = 42,000 against 5,000 + 25,000 = 30,000
    QTest::newRow("reference example") << 12000.0 << 5000.0 << 30000.0 << 25000.0 << 0.0 << 12000.0;
    // only the CNIL of 2023 known: 10,000 less 5,000 of interest
    QTest::newRow("the CNIL falls") << 0.0 << 5000.0 << 0.0 << 0.0 << 10000.0 << 5000.0;
    // earlier income over expenses: 10,000 + 5,000 = 15,000 against 30,000, nil
    QTest::newRow("earlier income exceeds") << 5000.0 << 0.0 << 10000.0 << 30000.0 << 0.0 << 0.0;
    QTest::newRow("income over the loss") << 0.0 << 20000.0 << 0.0 << 0.0 << 10000.0 << 0.0;
    QTest::newRow("expenses add") << 4000.0 << 1000.0 << 0.0 << 0.0 << 10000.0 << 13000.0;
}

// T936 Part 3: the loss to date, expenses less income of every year since 1988.
void TestForms2024::cumulativeNetInvestmentLoss()
{
    QFETCH(double, expenses);
    QFETCH(double, income);
    QFETCH(double, priorExpenses);
    QFETCH(double, priorIncome);
    QFETCH(double, priorCnil);
    QFETCH(double, cnil);
    using C = TaxData_T936New;
    C form;
    form.setAmount(C::F_ReturnExpenses, expenses);
    form.setAmount(C::F_ReturnIncome, income);
    form.setAmount(C::F_PriorExpenses, priorExpenses);
    form.setAmount(C::F_PriorIncome, priorIncome);
    form.setAmount(C::F_PriorCNIL, priorCnil);
    form.Calculate01();
    COMPARE_CENTS(form.amount(C::F_CNIL), cnil);
    // the same again: nothing builds up between calculations
    form.Calculate01();
    COMPARE_CENTS(form.amount(C::F_CNIL), cnil);
}

// Next year's T936 opens with this year's totals (lines 16 and 19) and CNIL.
void TestForms2024::cnilCarriedForward()
{
    using C = TaxData_T936New;
    C form;
    form.setAmount(C::F_ReturnExpenses, 12000.0);
    form.setAmount(C::F_ReturnIncome, 5000.0);
    form.setAmount(C::F_PriorExpenses, 30000.0);
    form.setAmount(C::F_PriorIncome, 25000.0);
    form.Calculate01();
    form.carryForward(false);
    COMPARE_CENTS(form.amount(C::F_PriorExpenses), 42000.0);
    COMPARE_CENTS(form.amount(C::F_PriorIncome), 30000.0);
    COMPARE_CENTS(form.amount(C::F_PriorCNIL), 12000.0);
    COMPARE_CENTS(form.amount(C::F_ReturnExpenses), 0.0);
}

void TestForms2024::mealsAndLodging_data()
{
    QTest::addColumn<double>("meals");
    QTest::addColumn<bool>("longHaul");
    QTest::addColumn<double>("lodging");
    QTest::addColumn<double>("reimbursed");
    QTest::addColumn<double>("deduction");
    // 4,000 x 50 % + 1,000
    QTest::newRow("meals at half") << 4000.0 << false << 1000.0 << 0.0 << 3000.0;
    // 150 meals x 23 = 3,450 x 80 % + 1,200
    QTest::newRow("long-haul truck driver") << 3450.0 << true << 1200.0 << 0.0 << 3960.0;
    // 100 meals x 23 = 2,300 x 50 %
    QTest::newRow("bus driver") << 2300.0 << false << 0.0 << 0.0 << 1150.0;
    // 3,000 less 500 reimbursed
    QTest::newRow("reimbursed") << 4000.0 << false << 1000.0 << 500.0 << 2500.0;
    QTest::newRow("reimbursed in full") << 1000.0 << false << 0.0 << 800.0 << 0.0;
}

// TL2: meals at 50 % (80 % for a long-haul truck driver), lodging in full, less reimbursements.
void TestForms2024::mealsAndLodging()
{
    QFETCH(double, meals);
    QFETCH(bool, longHaul);
    QFETCH(double, lodging);
    QFETCH(double, reimbursed);
    QFETCH(double, deduction);
    using T = TaxData_TL2_New;
    T form;
    form.setAmount(T::F_Meals, meals);
    form.setFlag(T::F_LongHaulDriver, longHaul);
    form.setAmount(T::F_Lodging, lodging);
    form.setAmount(T::F_Reimbursed, reimbursed);
    form.Calculate01();
    COMPARE_CENTS(form.amount(T::F_Deduction), deduction);
}

void TestForms2024::reserves_data()
{
    // a property: date of disposition, proceeds, gain, payable after 2024, reserve of 2023,
    // reserve claimed, to a child; the limit and the reserve deducted; warnings before filing
    QTest::addColumn<QDate>("disposed");
    QTest::addColumn<double>("proceeds");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("due");
    QTest::addColumn<double>("lastYear");
    QTest::addColumn<double>("claimed");
    QTest::addColumn<bool>("toChild");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("deducted");
    QTest::addColumn<int>("warnings");
    // land sold in 2024, gain 80,000, nothing paid yet: 4/5 of 80,000; the 80,000 claimed is held
    QTest::newRow("held to 4/5") << QDate(2024, 8, 1) << 200000.0 << 80000.0 << 200000.0 << 0.0 << 80000.0 << false
                                 << 64000.0 << 64000.0 << 1;
    // reference example: lesser of 100,000 x 300/400 = 75,000 and 80,000
    QTest::newRow("part not yet due") << QDate(2024, 3, 1) << 400000.0 << 100000.0 << 300000.0 << 0.0 << 75000.0
                                      << false << 75000.0 << 75000.0 << 0;
    // the same property in its second year (a 2023 sale): lesser of 100,000 x 200/400 = 50,000
    // and 60,000 and last year's 75,000
    QTest::newRow("second year") << QDate(2023, 3, 1) << 400000.0 << 100000.0 << 200000.0 << 75000.0 << 50000.0
                                 << false << 50000.0 << 50000.0 << 0;
    // a 2021 sale: 20 % at most
    QTest::newRow("fourth year") << QDate(2021, 3, 1) << 400000.0 << 100000.0 << 100000.0 << 25000.0 << 25000.0
                                 << false << 20000.0 << 20000.0 << 1;
    // after the fifth year nothing can stay in reserve
    QTest::newRow("fifth year") << QDate(2020, 3, 1) << 400000.0 << 100000.0 << 100000.0 << 20000.0 << 20000.0
                                << false << 0.0 << 0.0 << 1;
    // a farm sold to a child: 90 % in the year of disposition
    QTest::newRow("to a child") << QDate(2024, 5, 1) << 500000.0 << 100000.0 << 500000.0 << 0.0 << 90000.0 << true
                                << 90000.0 << 90000.0 << 0;
    // the reserve claimed is below the limit: it stands
    QTest::newRow("below the limit") << QDate(2024, 8, 1) << 200000.0 << 80000.0 << 200000.0 << 0.0 << 30000.0 << false
                                     << 64000.0 << 30000.0 << 0;
    // no proceeds given: the 4/5 alone, and a point to confirm
    QTest::newRow("proceeds missing") << QDate(2024, 8, 1) << 0.0 << 80000.0 << 0.0 << 0.0 << 60000.0 << false
                                      << 64000.0 << 60000.0 << 1;
}

// T2017: each property's reserve held to its 2024 limit; the reserves of 2023 come back into income.
void TestForms2024::reserves()
{
    QFETCH(QDate, disposed);
    QFETCH(double, proceeds);
    QFETCH(double, gain);
    QFETCH(double, due);
    QFETCH(double, lastYear);
    QFETCH(double, claimed);
    QFETCH(bool, toChild);
    QFETCH(double, limit);
    QFETCH(double, deducted);
    QFETCH(int, warnings);
    using T = TaxData_T2017New;
    T form;
    FieldRecord &r = form.properties().append();
    r.setDate(T::C_DispositionDate, disposed);
    r.setNumber(T::C_Proceeds, proceeds);
    r.setNumber(T::C_Gain, gain);
    r.setNumber(T::C_AmountDue, due);
    r.setNumber(T::C_LastYearReserve, lastYear);
    r.setNumber(T::C_Reserve, claimed);
    r.setNumber(T::C_ToChild, toChild ? 1 : 0);
    form.Calculate01();
    COMPARE_CENTS(form.properties().row(0).number(T::C_Limit), limit);
    COMPARE_CENTS(form.properties().row(0).number(T::C_AllowedReserve), deducted);
    COMPARE_CENTS(form.amount(T::F_Deduction), deducted);
    COMPARE_CENTS(form.amount(T::F_GainFromReserve), lastYear);
    // the reserve claimed stays as typed
    COMPARE_CENTS(form.properties().row(0).number(T::C_Reserve), claimed);
    QList<CString> texts;
    form.collectWarnings(texts);
    QCOMPARE(texts.size(), warnings);
}

void TestForms2024::reservesWithoutProperties_data()
{
    QTest::addColumn<double>("lastYear");
    QTest::addColumn<double>("thisYear");
    QTest::addColumn<double>("deducted");
    QTest::addColumn<int>("warnings");
    QTest::newRow("within last year's") << 4000.0 << 1000.0 << 1000.0 << 0;
    // a reserve on a property sold in 2024 needs its row: held to the 4,000 of 2023
    QTest::newRow("over last year's") << 4000.0 << 9000.0 << 4000.0 << 1;
    QTest::newRow("no reserve before") << 0.0 << 80000.0 << 0.0 << 1;
}

// Without properties listed, the typed totals stand, the reserve of 2024 held to that of 2023.
void TestForms2024::reservesWithoutProperties()
{
    QFETCH(double, lastYear);
    QFETCH(double, thisYear);
    QFETCH(double, deducted);
    QFETCH(int, warnings);
    using T = TaxData_T2017New;
    T form;
    form.setAmount(T::F_ReserveLastYear, lastYear);
    form.setAmount(T::F_ReserveThisYear, thisYear);
    form.Calculate01();
    COMPARE_CENTS(form.amount(T::F_GainFromReserve), lastYear);
    COMPARE_CENTS(form.amount(T::F_Deduction), deducted);
    COMPARE_CENTS(form.amount(T::F_ReserveThisYear), thisYear);
    QList<CString> texts;
    form.collectWarnings(texts);
    QCOMPARE(texts.size(), warnings);
}

// Next year's T2017 lists each property whose reserve was deducted, that reserve as the
// one claimed the year before; a property with nothing left in reserve is dropped.
void TestForms2024::reservesCarriedForward()
{
    using T = TaxData_T2017New;
    T form;
    FieldRecord &land = form.properties().append();
    land.setText(T::C_Description, QStringLiteral("Land"));
    land.setDate(T::C_DispositionDate, QDate(2024, 8, 1));
    land.setNumber(T::C_Proceeds, 200000.0);
    land.setNumber(T::C_Gain, 80000.0);
    land.setNumber(T::C_AmountDue, 200000.0);
    land.setNumber(T::C_Reserve, 80000.0);
    FieldRecord &paid = form.properties().append();
    paid.setDate(T::C_DispositionDate, QDate(2024, 2, 1));
    paid.setNumber(T::C_Proceeds, 50000.0);
    paid.setNumber(T::C_Gain, 10000.0);
    form.Calculate01();
    form.carryForward(false);
    QCOMPARE(form.properties().count(), 1);
    const FieldRecord &r = form.properties().row(0);
    QCOMPARE(r.text(T::C_Description), QStringLiteral("Land"));
    QCOMPARE(r.date(T::C_DispositionDate), QDate(2024, 8, 1));
    COMPARE_CENTS(r.number(T::C_LastYearReserve), 64000.0);
    COMPARE_CENTS(r.number(T::C_Reserve), 0.0);
    COMPARE_CENTS(form.amount(T::F_ReserveLastYear), 64000.0);
}

void TestForms2024::investmentTaxCredit_data()
{
    // typed: SR&ED, qualified property, mining (METC), critical mineral, apprentice salaries,
    // apprentices, carried forward, federal tax
    QTest::addColumn<QList<double>>("typed");
    QTest::addColumn<double>("credit");  // line 41200
    QTest::addColumn<double>("refund");  // line 45400
    QTest::addColumn<double>("unused");
    // 10 % x 100,000 = 10,000 against a tax of 6,000; 40 % x 4,000 = 1,600; 2,400 left
    QTest::newRow("qualified property") << QList<double>{0, 100000, 0, 0, 0, 0, 0, 6000} << 6000.0 << 1600.0
                                        << 2400.0;
    // 15 % x 20,000 = 3,000 (Part B) + 1,000 carried: all used against 5,000 of tax, no refund
    QTest::newRow("mining expenditures and carry-forward") << QList<double>{0, 0, 20000, 0, 0, 0, 1000, 5000}
                                                           << 4000.0 << 0.0 << 0.0;
    // critical minerals 30 % x 20,000 = 6,000; apprentices: 10 % x 30,000 = 3,000, at most 2,000 for one
    // -> 8,000 against 5,000: 3,000 left, Part B is not refunded
    QTest::newRow("critical minerals and one apprentice") << QList<double>{0, 0, 0, 20000, 30000, 1, 0, 5000}
                                                          << 5000.0 << 0.0 << 3000.0;
    // two apprentices: 3,000 is under 2 x 2,000
    QTest::newRow("two apprentices") << QList<double>{0, 0, 0, 0, 30000, 2, 0, 10000} << 3000.0 << 0.0 << 0.0;
    // SR&ED 15 % x 10,000 = 1,500 (Part A) and 2,000 carried, tax 2,500: the carried credits
    // are used first, 1,000 of Part A left: 40 % = 400 refunded, 600 left
    QTest::newRow("SR&ED used after the others") << QList<double>{10000, 0, 0, 0, 0, 0, 2000, 2500} << 2500.0
                                                 << 400.0 << 600.0;
}

// T2038(IND): the credits at their rates, the claim up to the federal tax, the refund of the
// year's Part A credits left unused and the credit carried forward.
void TestForms2024::investmentTaxCredit()
{
    QFETCH(QList<double>, typed);
    QFETCH(double, credit);
    QFETCH(double, refund);
    QFETCH(double, unused);
    using I = TaxData_T2038New;
    I form;
    const int fields[] = {I::F_SREDExpenditures, I::F_QualifiedProperty, I::F_Expenditures, I::F_CriticalMineral,
                          I::F_ApprenticeSalaries, I::F_Apprentices, I::F_CarriedForward, I::F_NetFederalTax};
    for (int i = 0; i < 8; ++i)
        form.setAmount(fields[i], typed[i]);
    form.Calculate01();
    COMPARE_CENTS(form.amount(I::F_Credit), credit);
    COMPARE_CENTS(form.amount(I::F_Refund), refund);
    COMPARE_CENTS(form.amount(I::F_Unused), unused);
}

void TestForms2024::manitobaShareCredits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<double>>("typed"); // unused prior, investment, succession credits (T225), Manitoba tax
    QTest::addColumn<double>("refundable");
    QTest::addColumn<double>("nonRefundable");
    // T1256: 45 % x 60,000 = 27,000 (line 2); line 3 = min(3,000 + 27,000, 27,000); line 4 = 27,000;
    // line 5 = 0: the prior credit is squeezed out
    QTest::newRow("T1256 at its maximum") << int(FormType::T224) << QList<double>{3000, 60000, 0, 5000}
                                          << 27000.0 << 0.0;
    // an investment over 60,000 earns no more
    QTest::newRow("T1256 investment over 60,000") << int(FormType::T224) << QList<double>{0, 80000, 0, 5000}
                                                  << 27000.0 << 0.0;
    // 45 % x 20,000 = 9,000 refundable; 5,000 carried, up to the Manitoba tax of 4,000
    QTest::newRow("T1256 prior credits against the tax") << int(FormType::T224) << QList<double>{5000, 20000, 0, 4000}
                                                         << 9000.0 << 4000.0;
    // T1256-2: 30,000 (succession) + 45 % x 20,000 = 9,000 -> 39,000; 27,000 refundable, 12,000 up
    // to the tax of 10,000
    QTest::newRow("T1256-2 both receipts") << int(FormType::T225) << QList<double>{0, 20000, 30000, 10000}
                                           << 27000.0 << 10000.0;
    // the co-operative credit is held to 27,000 (45 % x 80,000 = 36,000) and 2,000 carried
    QTest::newRow("T1256-2 co-operative maximum") << int(FormType::T225) << QList<double>{2000, 80000, 0, 10000}
                                                  << 27000.0 << 2000.0;
}

// Manitoba's community enterprise development (T1256) and employee share purchase (T1256-2)
// credits: the refundable part (MB479) and the part claimed against the Manitoba tax (MB428).
void TestForms2024::manitobaShareCredits()
{
    QFETCH(int, type);
    QFETCH(QList<double>, typed);
    QFETCH(double, refundable);
    QFETCH(double, nonRefundable);
    if (type == FormType::T224) {
        TaxData_T224 form;
        form.setMainTaxProvince(Province::Manitoba);
        form.setAmount(TaxData_T224::F_UnusedPrior, typed[0]);
        form.setAmount(TaxData_T224::F_Investment, typed[1]);
        form.setAmount(TaxData_T224::F_ManitobaTax, typed[3]);
        form.Calculate01();
        COMPARE_CENTS(form.amount(TaxData_T224::F_Refundable), refundable);
        COMPARE_CENTS(form.amount(TaxData_T224::F_NonRefundable), nonRefundable);
        QList<CString> warnings;
        form.collectWarnings(warnings);
        QCOMPARE(warnings.size(), typed[1] > 60000 ? 1 : 0);
    } else {
        TaxData_T225 form;
        form.setMainTaxProvince(Province::Manitoba);
        form.setAmount(TaxData_T225::F_UnusedPrior, typed[0]);
        form.setAmount(TaxData_T225::F_Investment, typed[1]);
        form.setAmount(TaxData_T225::F_SuccessionCredits, typed[2]);
        form.setAmount(TaxData_T225::F_ManitobaTax, typed[3]);
        form.Calculate01();
        COMPARE_CENTS(form.amount(TaxData_T225::F_Refundable), refundable);
        COMPARE_CENTS(form.amount(TaxData_T225::F_NonRefundable), nonRefundable);
    }
}

void TestForms2024::fhsaDeduction_data()
{
    QTest::addColumn<QList<double>>("typed"); // contributions, carried forward, room, RRSP transfers
    QTest::addColumn<double>("line20805");
    QTest::addColumn<double>("carriedNext");
    QTest::newRow("contributions within the room") << QList<double>{5000, 0, 8000, 0} << 5000.0 << 0.0;
    // 2,000 + 3,000 unused from before, room 8,000: both deducted
    QTest::newRow("unused contributions deducted") << QList<double>{2000, 3000, 8000, 0} << 5000.0 << 0.0;
    // 8,000 + 8,000 unused, room 8,000: 8,000 deducted, 8,000 carried on
    QTest::newRow("held to the room") << QList<double>{8000, 8000, 8000, 0} << 8000.0 << 8000.0;
    // the reference's case: room 13,000, 10,000 contributed: 10,000
    QTest::newRow("room with last year's") << QList<double>{10000, 0, 13000, 0} << 10000.0 << 0.0;
    // a transfer of 6,000 from an RRSP uses the room: 2,000 of 4,000 deducted
    QTest::newRow("RRSP transfer uses the room") << QList<double>{4000, 0, 8000, 6000} << 2000.0 << 2000.0;
}

// Schedule 15: the contributions and those carried forward undeducted, up to the
// participation room less the transfers from RRSPs; what is left opens the next year.
void TestForms2024::fhsaDeduction()
{
    QFETCH(QList<double>, typed);
    QFETCH(double, line20805);
    QFETCH(double, carriedNext);
    using S = TaxData_Sch15;
    S form;
    form.setAmount(S::F_Contributions, typed[0]);
    form.setAmount(S::F_CarryForward, typed[1]);
    form.setAmount(S::F_ParticipationRoom, typed[2]);
    form.setAmount(S::F_Transfers, typed[3]);
    form.Calculate01();
    COMPARE_CENTS(form.amount(S::F_Deduction), line20805);
    form.carryForward(false);
    COMPARE_CENTS(form.amount(S::F_CarryForward), carriedNext);
    COMPARE_CENTS(form.amount(S::F_ParticipationRoom), 8000.0);
}

void TestForms2024::spousalPlanAttribution_data()
{
    // RRSP withdrawals, FHSA transfers, direct transfers, contributions, included before, RRIF excess
    QTest::addColumn<QList<double>>("typed");
    QTest::addColumn<double>("rrsp");  // the contributor's line 12900
    QTest::addColumn<double>("rrif");  // the contributor's line 11500 or 13000
    // the reference's case: 4,000 + 3,000 + 2,000 contributed, 6,000 withdrawn: 6,000
    QTest::newRow("withdrawal under the contributions") << QList<double>{6000, 0, 0, 9000, 0, 0} << 6000.0 << 0.0;
    QTest::newRow("contributions under the withdrawal") << QList<double>{12000, 0, 0, 9000, 0, 0} << 9000.0 << 0.0;
    // 8,000 withdrawn, 3,000 of it transferred directly: 5,000; 4,000 of 9,000 included before: 5,000
    QTest::newRow("direct transfer and included contributions") << QList<double>{8000, 0, 3000, 9000, 4000, 0}
                                                                << 5000.0 << 0.0;
    // RRSP 6,000 of 9,000, the RRIF's 4,000 above the minimum up to the 3,000 left
    QTest::newRow("RRIF above the minimum") << QList<double>{6000, 0, 0, 9000, 0, 4000} << 6000.0 << 3000.0;
    QTest::newRow("FHSA transfer") << QList<double>{0, 2500, 0, 9000, 0, 0} << 2500.0 << 0.0;
}

// T2205: the contributor's RRSP and SPP amount (Part 1) and RRIF amount (Part 2).
void TestForms2024::spousalPlanAttribution()
{
    QFETCH(QList<double>, typed);
    QFETCH(double, rrsp);
    QFETCH(double, rrif);
    using S = CTaxData_T2205;
    S form;
    const int fields[] = {S::F_Withdrawal, S::F_FHSATransfers, S::F_DirectTransfers, S::F_SpousalContribs,
                          S::F_ContribsIncluded, S::F_RRIFExcess};
    for (int i = 0; i < 6; ++i)
        form.setAmount(fields[i], typed[i]);
    form.Calculate01();
    COMPARE_CENTS(form.amount(S::F_RRSPIncome), rrsp);
    COMPARE_CENTS(form.amount(S::F_RRIFIncome), rrif);
    COMPARE_CENTS(form.amount(S::F_Income), rrsp + rrif);
}

void TestForms2024::splitIncomeMinimum_data()
{
    QTest::addColumn<QList<double>>("typed"); // split income, its taxable dividends, their non-eligible part, disability
    QTest::addColumn<double>("line8");
    QTest::addColumn<double>("line21");
    QTest::addColumn<double>("line24");
    // the reference's case: 11,500 x 33 % = 3,795; 11,500 x 9.0301 % = 1,038.46; 2,756.54
    QTest::newRow("non-eligible dividends") << QList<double>{11500, 11500, 11500, 0} << 3795.0 << 1038.46 << 2756.54;
    // eligible dividends 13,800: 4,554 - 13,800 x 15.0198 % = 2,072.73 -> 2,481.27
    QTest::newRow("eligible dividends") << QList<double>{13800, 13800, 0, 0} << 4554.0 << 2072.73 << 2481.27;
    // other split income 10,000 with a disability amount of 9,872 (x 15 % = 1,480.80): 3,300 - 1,480.80
    QTest::newRow("other income, disability") << QList<double>{10000, 0, 0, 9872} << 3300.0 << 0.0 << 1819.20;
}

// T1206 Part 2: line 8 (line 40424) and the minimum federal tax of line 24.
void TestForms2024::splitIncomeMinimum()
{
    QFETCH(QList<double>, typed);
    QFETCH(double, line8);
    QFETCH(double, line21);
    QFETCH(double, line24);
    using S = TaxData_T1206New;
    S form;
    form.setAmount(S::F_SplitIncome, typed[0]);
    form.setAmount(S::F_68330, typed[1]);
    form.setAmount(S::F_68340, typed[2]);
    form.setAmount(S::F_DisabilityAmounts, typed[3]);
    form.Calculate01();
    COMPARE_CENTS(form.amount(S::F_TOSIDeduction), typed[0]);
    COMPARE_CENTS(form.amount(S::F_TaxOnSplitIncome), line8);
    COMPARE_CENTS(form.amount(S::F_DividendCredit), line21);
    COMPARE_CENTS(form.amount(S::F_MinimumTax), line24);
}

namespace {

// A statement of the type with its gross income, typed expense total and expense rows.
std::unique_ptr<CTaxData_Form> statement(int type, double gross, double typedTotal, const QList<ExpenseRow> &rows)
{
    std::unique_ptr<CTaxData_Form> form;
    int grossField = 0, totalField = 0;
    switch (type) {
    case FormType::T2121:
        form.reset(new TaxData_T2121New);
        grossField = TaxData_T2121New::F_GrossIncome;
        totalField = TaxData_T2121New::F_Expenses;
        break;
    case FormType::T2042:
        form.reset(new TaxData_T2042New);
        grossField = TaxData_T2042New::F_GrossIncome;
        totalField = TaxData_T2042New::F_Expenses;
        break;
    case FormType::T776:
        form.reset(new TaxData_T776New);
        grossField = TaxData_T776New::F_GrossRents;
        totalField = TaxData_T776New::F_TotalExpenses;
        break;
    default:
        form.reset(new TaxData_T2125_New(FormType::T2125));
        grossField = TaxData_T2125_New::F_GrossIncome;
        totalField = TaxData_T2125_New::F_ExpensesTotal;
        break;
    }
    form->setAmount(grossField, gross);
    form->setAmount(totalField, typedTotal);
    const bool personalColumn = type == FormType::T776 || type == FormType::T2125;
    for (const ExpenseRow &r : rows) {
        FieldRecord &row = form->rows(0).append();
        row.setNumber(TaxData_StatementForm::C_Code, r.code);
        row.setNumber(TaxData_StatementForm::C_Amount, r.amount);
        if (personalColumn)
            row.setNumber(TaxData_T776New::C_PersonalPart, r.personal);
    }
    return form;
}

} // namespace

void TestForms2024::statementExpenses_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("typedTotal");
    QTest::addColumn<QList<ExpenseRow>>("rows");
    QTest::addColumn<double>("net");       // line 9946 of a 100 % owner, gross 50,000
    QTest::addColumn<bool>("readOnly");    // the total shows the rows'
    QTest::addColumn<int>("warnings");
    for (int type : {int(FormType::T2121), int(FormType::T2042), int(FormType::T2125), int(FormType::T776)}) {
        const QByteArray name = QByteArray::number(type);
        // no rows: the typed total
        QTest::newRow(name + " typed total") << type << 20000.0 << QList<ExpenseRow>{} << 30000.0 << false << 0;
        // rows: theirs, whatever is typed
        const int line = type == FormType::T2042 ? 9661 : 8521;
        QTest::newRow(name + " rows") << type << 20000.0 << QList<ExpenseRow>{{line, 5000, 0}, {0, 3000, 0}}
                                      << 42000.0 << true << 0;
        // a row on a line that is not an expense line counts nothing and is named; with no other
        // row the typed total stands
        QTest::newRow(name + " income line") << type << 20000.0 << QList<ExpenseRow>{{8230, 4000, 0}} << 30000.0
                                             << false << 1;
    }
    // capital cost allowance as a row where it has a field of its own: not counted
    QTest::newRow("T2125 CCA row") << int(FormType::T2125) << 0.0 << QList<ExpenseRow>{{8521, 1000, 0}, {9936, 5000, 0}}
                                   << 49000.0 << true << 1;
    QTest::newRow("T2121 CCA row") << int(FormType::T2121) << 0.0 << QList<ExpenseRow>{{9936, 5000, 0}} << 45000.0
                                   << true << 0;
    // a stored personal part larger than its expense makes no income (2,400 less 5,000): nothing
    QTest::newRow("T2125 personal part over the expense")
        << int(FormType::T2125) << 0.0 << QList<ExpenseRow>{{8811, 2400, 5000}, {8521, 1000, 200}} << 49200.0
        << true << 1;
    QTest::newRow("T776 personal part") << int(FormType::T776) << 0.0 << QList<ExpenseRow>{{9220, 3000, 1000}}
                                        << 48000.0 << true << 0;
}

// One rule for the expenses of every statement: the rows when a row holds an expense, else the
// total typed; a row takes only the form's expense lines, less its personal part.
void TestForms2024::statementExpenses()
{
    QFETCH(int, type);
    QFETCH(double, typedTotal);
    QFETCH(QList<ExpenseRow>, rows);
    QFETCH(double, net);
    QFETCH(bool, readOnly);
    QFETCH(int, warnings);
    std::unique_ptr<CTaxData_Form> form = statement(type, 50000, typedTotal, rows);
    form->Calculate01();
    COMPARE_CENTS(form->valueByCode(9946), net);
    const int total = type == FormType::T2121 ? int(TaxData_T2121New::F_Expenses)
                    : type == FormType::T2042 ? int(TaxData_T2042New::F_Expenses)
                    : type == FormType::T776  ? int(TaxData_T776New::F_TotalExpenses)
                                              : int(TaxData_T2125_New::F_ExpensesTotal);
    QCOMPARE(form->fieldView(total) == CTaxData_Form::FieldView::ReadOnly, readOnly);
    QList<CString> found;
    form->collectWarnings(found);
    QCOMPARE(found.size(), warnings);
}

void TestForms2024::expenseRowRefusals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("refused");
    // the row holds Supplies (8811) 2,400 with a personal part of 200
    QTest::newRow("personal part over the expense") << int(FormType::T2125) << int(TaxData_T2125_New::C_PersonalPart)
                                                    << 5000.0 << true;
    QTest::newRow("personal part within") << int(FormType::T2125) << int(TaxData_T2125_New::C_PersonalPart) << 2400.0
                                          << false;
    QTest::newRow("expense under its personal part") << int(FormType::T776) << int(TaxData_T776New::C_Amount) << 100.0
                                                     << true;
    QTest::newRow("CCA line on the T2125") << int(FormType::T2125) << int(TaxData_T2125_New::C_Code) << 9936.0 << true;
    QTest::newRow("CCA line on the T776") << int(FormType::T776) << int(TaxData_T776New::C_Code) << 9936.0 << true;
    QTest::newRow("CCA line on the T2042") << int(FormType::T2042) << int(TaxData_StatementForm::C_Code) << 9936.0
                                           << false;
    QTest::newRow("farm line on the T2121") << int(FormType::T2121) << int(TaxData_StatementForm::C_Code) << 9661.0
                                            << true;
    QTest::newRow("business line on the T2042") << int(FormType::T2042) << int(TaxData_StatementForm::C_Code) << 8521.0
                                                << true;
    QTest::newRow("no line") << int(FormType::T2121) << int(TaxData_StatementForm::C_Code) << 0.0 << false;
}

// What a statement's expense table refuses where it is typed.
void TestForms2024::expenseRowRefusals()
{
    QFETCH(int, type);
    QFETCH(int, column);
    QFETCH(double, value);
    QFETCH(bool, refused);
    const int line = type == FormType::T2042 ? 9661 : 8811;
    std::unique_ptr<CTaxData_Form> form = statement(type, 0, 0, {{line, 2400, 200}});
    QCOMPARE(!form->rowValueRefusal(0, 0, column, value).isEmpty(), refused);
}

void TestForms2024::rentalCapitalCostAllowance_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("cca");
    QTest::addColumn<double>("claimed"); // line 9936
    QTest::addColumn<double>("net");     // line 9946
    // 50 % co-owner: rents 24,000 less expenses 14,000 = 10,000 (9369); his share 5,000
    // his own CCA of 6,000 is held to his share: 5,000 claimed, 0 left (the reference's case)
    QTest::newRow("own claim held to the share") << int(TaxData_T776New::OwnCCA) << 6000.0 << 5000.0 << 0.0;
    QTest::newRow("own claim") << int(TaxData_T776New::OwnCCA) << 2000.0 << 2000.0 << 3000.0;
    // the whole property's 6,000: half is his, (10,000 - 6,000) x 50 % = 2,000
    QTest::newRow("whole property's") << int(TaxData_T776New::WholePropertyCCA) << 6000.0 << 3000.0 << 2000.0;
    // the whole property's 12,000 is held to 10,000: nothing left
    QTest::newRow("whole property's held") << int(TaxData_T776New::WholePropertyCCA) << 12000.0 << 5000.0 << 0.0;
}

// T776: the co-owner's own CCA (line 9936) comes after his share of line 9369; the whole
// property's is shared as the net income is.
void TestForms2024::rentalCapitalCostAllowance()
{
    QFETCH(int, kind);
    QFETCH(double, cca);
    QFETCH(double, claimed);
    QFETCH(double, net);
    using R = TaxData_T776New;
    R form;
    form.setAmount(R::F_Percentage, 50);
    form.setAmount(R::F_GrossRents, 24000);
    form.setAmount(R::F_TotalExpenses, 14000);
    form.setAmount(R::F_CCA, cca);
    form.setIntValue(R::F_CCAKind, kind);
    form.Calculate01();
    COMPARE_CENTS(form.amount(R::F_NetIncomeBeforeAdj), 10000.0);
    COMPARE_CENTS(form.amount(R::F_CCAClaimed), claimed);
    COMPARE_CENTS(form.amount(R::F_NetIncome), net);
    // an allowance held to the income is named before filing
    QList<CString> warnings;
    form.collectWarnings(warnings);
    const bool held = kind == R::OwnCCA ? cca - claimed >= 0.005 : cca - 2 * claimed >= 0.005;
    QCOMPARE(warnings.size(), held ? 1 : 0);
}

BQ_TEST_MAIN_CORE(TestForms2024)
#include "tst_forms2024.moc"
