#pragma once
#include "ctaxdata_form.h"

// T1 summary: the return's main amounts as last calculated.
class TaxData_T1KSNew : public CTaxData_Form
{
public:
#define TAXDATA_T1KSNEW_FIELDS(X, K) \
        X(Province, Int) \
        X(FirstName, Text) \
        X(LastName, Text) \
        X(FullName, Text) \
        X(Address, Text) \
        X(SIN, Text) \
        X(DateOfBirth, Date) \
        X(MaritalStatus, Int) \
        X(SpouseSIN, Text) \
        X(SpouseFirstName, Text) \
        X(SpouseLastName, Text) \
        X(SpouseDateOfBirth, Date) \
        X(EFileNumber, Text) \
        X(Confirmation, Text) \
        X(TaxYear, Text) \
        X(TotalIncome, Amount.code(15000)) \
        X(NetIncome, Amount.code(23600)) \
        X(TaxableIncome, Amount.code(26000)) \
        X(NonRefundable, Amount.code(35000)) \
        X(NetFederalTax, Amount.code(42000)) \
        X(ProvincialTax, Amount.code(42800)) \
        X(TotalPayable, Amount.code(43500)) \
        X(TotalCredits, Amount.code(48200)) \
        X(Refund, Amount.code(48400)) \
        X(BalanceOwing, Amount.code(48500)) \
        X(CAIFlag, Flag) \
        X(CAIEstimate, Amount) \
        X(GSTCreditEstimate, Amount) \
        X(CCBEstimate, Amount) \
        /* the four 2025 instalment amounts */ \
        X(Instalment1, Amount) \
        X(Instalment2, Amount) \
        X(Instalment3, Amount) \
        X(Instalment4, Amount) \
        /* results and estimates: the GST/HST credit flag (withholds a single person's estimate; */ \
        /* of a couple, turns round which spouse applies), the flag that withholds the child */ \
        /* benefit estimate, the file password typed on this page, refund-or-nil (1 nothing */ \
        /* owing), average tax rate (%), next year's RRSP limit, loss carried back or forward, */ \
        /* moving expenses left for next year */ \
        X(GSTCreditFlag, Flag) \
        X(CCBFlag, Flag) \
        X(Password, Text) \
        X(RefundOrNil, Int) \
        X(AverageTaxRate, Amount) \
        X(RRSPLimitNext, Amount) \
        X(LossCarried, Amount) \
        X(MovingCarryForward, Amount) \
        /* the year's schedules as last calculated (F_Sch2SpouseAgeAmount to F_T1DDAccount) */ \
        X(Sch2SpouseAgeAmount, Amount) \
        X(Sch2Pension, Amount) \
        X(Sch2Disability, Amount) \
        X(Sch2Tuition, Amount) \
        X(Sch2SpouseNetIncome, Amount) \
        X(Sch2Result, Amount) \
        X(Sch3SmallBusiness, Amount) \
        X(Sch3FarmFish, Amount) \
        X(Sch3MutualFunds, Amount) \
        X(Sch3RealEstate, Amount) \
        X(Sch3Bonds, Amount) \
        X(Sch3OtherMortgage, Amount) \
        X(Sch3PersonalUse, Amount) \
        X(Sch3ListedPersonal, Amount) \
        X(Sch3T3T5Gains, Amount) \
        X(Sch3T5013Gains, Amount) \
        X(Sch3T2017Reserves, Amount) \
        X(Sch3T1170Gains, Amount) \
        X(Sch3Total, Amount) \
        X(Sch3GainsReduction, Amount) \
        X(Sch3TaxableGain, Amount) \
        X(Sch3MortgageForeclosure, Amount) \
        X(Sch3CapitalLoss, Amount) \
        X(Sch3GiftGains, Amount) \
        X(Sch3Proceeds, Amount) \
        X(Sch3Cost, Amount) \
        X(Sch3Outlays, Amount) \
        X(Sch3GainOrLoss, Amount) \
        X(Sch7Unused, Amount) \
        X(Sch7Limit, Amount) \
        X(Sch7First60, Amount) \
        X(Sch7RestOfYear, Amount) \
        X(Sch7Total, Amount) \
        X(Sch7HBP, Amount) \
        X(Sch7LLP, Amount) \
        X(Sch7Deduction, Amount) \
        X(Sch7CarryForward, Amount) \
        X(Sch11Available, Amount) \
        X(Sch11Claimed, Amount) \
        X(Sch11CarryForward, Amount) \
        X(T1AFullName, Text) \
        X(T1AAddress, Text) \
        X(T1ASIN, Text) \
        X(T1AFirstName, Text) \
        X(T1ALastName, Text) \
        X(T1ANonCapitalLoss, Amount) \
        X(T1ANetCapitalLoss, Amount) \
        X(T1ACarryBack2021, Amount) \
        X(T1ACarryBack2022, Amount) \
        X(T1ACarryBack2023, Amount) \
        X(T1ACarryForward, Amount) \
        X(T1AIncome, Amount) \
        X(T1ALoss, Amount) \
        X(T1ADate, Date) \
        X(T1DDTransit, Text) \
        X(T1DDAccount, Text) \
        /* pension split and the non-capital and capital loss lines of the T1 as last */ \
        /* calculated (11600, 21000, 25200, 25300), compared by the Re-File change rule */ \
        X(Line11600, Amount) \
        X(Line21000, Amount) \
        X(Line25200, Amount) \
        X(Line25300, Amount) \
        /* the province's benefit estimate from the return (its plug-in fills it; nil where */ \
        /* the province has none) */ \
        X(ProvincialBenefitEstimate, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1KSNEW_FIELDS) F_Count };

    TaxData_T1KSNew();
    // Copies every field of another summary (the Re-File and prior-year copies).
    TaxData_T1KSNew &operator=(const TaxData_T1KSNew &other)
    {
        copyAll(other);
        return *this;
    }

    void Calculate01() override;
    // Clears everything taken from the T1.
    void resetT1Part();

    // The password field is given the person's password once after the summary is made
    // or read, before the page's text is taken as the password (memory only, not copied).
    bool isPasswordSeeded() const { return m_passwordSeeded; }
    void setPasswordSeeded(bool on) { m_passwordSeeded = on; }

private:
    bool m_passwordSeeded = false;
};
