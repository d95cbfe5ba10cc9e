#pragma once
#include "ctaxdata_form.h"

// Provincial or territorial credits (form 479) of any province.
class TaxData_ProvCredits479 final : public CTaxData_Form
{
public:
#define TAXDATA_PROVCREDITS479_FIELDS(X, K) \
        X(RentPaid, Amount.code(6110)) \
        X(PropertyTax, Amount.code(6112)) \
        X(Age, Int) \
        X(SpouseCredit, Amount) \
        X(FitnessAmount, Amount) \
        X(ChildrenArts, Amount) \
        X(OtherCredits, Amount) \
        X(Total, Amount.code(47900)) \
        /* adjusted net income (filled from the T1) and the territory's cost of living credit */ \
        X(AdjustedNetIncome, Amount) \
        X(CostOfLiving, Amount) \
        /* Ontario: seniors' public transit costs and credit, seniors care at home expenses */ \
        /* and credit, and the family net income it is reduced on (the T1's and the spouse's) */ \
        X(TransitCosts, Amount.code(63100)) \
        X(TransitCredit, Amount) \
        X(CareExpenses, Amount) \
        X(CareCredit, Amount.code(63095)) \
        X(FamilyNetIncome, Amount) \
        /* Nova Scotia: the volunteer firefighters and ground search and rescue credit (62400) */ \
        X(VolunteerCredit, Amount.code(62400)) \
        /* Nunavut: the political contributions made in 2024 (63991) and their credit, up to the */ \
        /* territorial tax (line 42800, filled in) less the cost of living credit (with the single */ \
        /* parent supplement, which the return works outside the form: filled in) */ \
        X(PoliticalContributions, Amount.code(63991)) \
        X(PoliticalCredit, Amount) \
        X(TerritorialTax, Amount) \
        X(CreditsWorkedOutside, Amount) \
        /* British Columbia: the months of rent of the year (60575) and the renter's tax credit */ \
        /* (60576), which the return works outside the form */ \
        X(RentMonths, Int.code(60575)) \
        X(RentersCredit, Amount.code(60576)) \
        /* Ontario: Schedule ON479-A, the CARE credit (63050) on the child care expenses deduction */ \
        /* (line 21400) at the rate (percent) of the adjusted family income; the return works it */ \
        X(ChildCareDeduction, Amount) \
        X(ChildCareFamilyIncome, Amount) \
        X(ChildCareRate, Amount) \
        X(ChildCareCredit, Amount.code(63050)) \
        /* Ontario: the allowable medical expenses of the ON428 (line 58769, filled in) that the */ \
        /* seniors care at home credit is worked on (CareExpenses, typed in files of before, is */ \
        /* kept and not counted); the political contributions made in 2024 (63110) and their */ \
        /* credit, up to the Ontario tax; the expenses of Form T1221 (63220) and the focused */ \
        /* flow-through share tax credit on them */ \
        X(CareMedicalExpenses, Amount) \
        X(PoliticalContributionsON, Amount.code(63110)) \
        X(PoliticalCreditON, Amount) \
        X(FlowThroughExpenses, Amount.code(63220)) \
        X(FlowThroughCredit, Amount) \
        /* NL, SK and YT: the credit worked from the activity fees typed (FitnessAmount; in SK */ \
        /* ChildrenArts too), on the children under 18 of the dependants list (filled in) */ \
        X(ActivityChildren, Int) \
        X(ActivityCredit, Amount) \
        /* Manitoba: the months of rent (blank: all twelve) and the renters tax credit; the school */ \
        /* taxes and the education property tax credit advance of the statement, their total, its */ \
        /* 50 %, the education property tax credit; the seniors' school tax rebate received and the */ \
        /* school tax credit for homeowners 55 or older; the return works the credits */ \
        X(RentMonthsMB, Int) \
        X(RentersCreditMB, Amount) \
        X(SchoolTaxes, Amount.code(61120)) \
        X(SchoolTaxAdvance, Amount.code(61140)) \
        X(SchoolTaxTotal, Amount.code(61160)) \
        X(SchoolTaxShare, Amount) \
        X(EducationPropertyCredit, Amount) \
        X(SeniorsSchoolTaxRebate, Amount) \
        X(SchoolTaxCreditBase, Amount.code(61200)) \
        X(SchoolTaxCredit, Amount.code(61240)) \
        /* British Columbia: the venture capital tax credit of the certificates for shares of 2024 */ \
        /* (60490) and of the first 60 days of 2025 (60495), claimed up to 120,000 and the BC tax */ \
        X(VentureCapitalCredit, Amount.code(60490)) \
        X(VentureCapitalCredit2025, Amount.code(60495)) \
        X(VentureCapitalClaimed, Amount) \
        /* Manitoba: the refundable parts of the community enterprise development (T224, form */ \
        /* T1256) and employee share purchase (T225, form T1256-2) credits; the return works them */ \
        X(CommunityEnterpriseRefund, Amount.code(61484)) \
        X(EmployeeShareRefund, Amount.code(61490))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_PROVCREDITS479_FIELDS) F_Count };

    // One class serves every province: province is the maker, formType its form.
    TaxData_ProvCredits479(int province, int formType);

    // The credits the province's 2024 form has: the territories' cost of living credit, Ontario's
    // seniors' credits, CARE, political contribution and focused flow-through credits (on the age,
    // incomes, medical expenses and deduction filled in from the return), Nova Scotia's volunteer
    // credit, the activity credits of NL, SK and YT, Nunavut's political contribution credit,
    // British Columbia's venture capital credit and the other credits typed. A row the form has no
    // credit for (the spouse's credit; fitness and arts outside NL, SK and YT) is kept, not counted.
    void Calculate01() override;
    // True when the province's 2024 form counts the typed row: the credit for the spouse nowhere;
    // the fitness amount in NL, SK and YT (their activity credits), the arts amount in SK.
    static bool countsRow(int province, int field);

private:
    void nonRefundableCredits(int province);
};
