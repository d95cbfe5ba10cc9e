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
        /* Manitoba: the refundable parts of the community enterprise development (T224, form */ \
        /* T1256) and employee share purchase (T225, form T1256-2) credits; the return works them */ \
        X(CommunityEnterpriseRefund, Amount.code(61484)) \
        X(EmployeeShareRefund, Amount.code(61490))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_PROVCREDITS479_FIELDS) F_Count };

    // One class serves every province: province is the maker, formType its form.
    TaxData_ProvCredits479(int province, int formType);

    // The credits entered, plus the cost of living credit in the territories that have one,
    // Ontario's seniors' credits and CARE credit (on the age, incomes and deduction filled in
    // from the return) and Nova Scotia's volunteer credit. The fitness and arts amounts count
    // only where the 428 has no such line (Manitoba's fitness and arts, Yukon's arts are
    // claimed on the 428).
    void Calculate01() override;
};
