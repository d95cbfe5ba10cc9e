#pragma once
#include "ctaxdata_form.h"

// T2209: federal foreign tax credits, one row per country.
class TaxData_T2209_2036 : public CTaxData_Form
{
public:
#define TAXDATA_T2209_2036_FIELDS(X, K) \
        X(NetIncome, Amount.code(23600)) \
        X(BasicFederalTax, Amount) \
        X(ForeignNonBusinessIncome, Amount) \
        X(ForeignTaxPaid, Amount.code(43100)) \
        X(Credit, Amount.code(40500)) \
        X(AdjustedCredit, Amount) \
        /* income basis typed by the user, tax bases, results kept for the return */ \
        X(OverrideIncome, Flag) \
        X(TaxBasis, Amount) \
        X(BasicTaxFloor, Amount) \
        X(ReportedIncome, Amount) \
        X(ReportedTaxPaid, Amount) \
        X(ReportedCredit, Amount) \
        X(MinTaxCredit, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T2209_2036_FIELDS) F_Count };
    // Columns of a country row.
#define TAXDATA_T2209_2036_COLUMNS(X, K) \
        X(Country, Text) \
        X(NonBusinessIncome, Amount) \
        X(TaxPaid, Amount) \
        X(BusinessIncome, Amount) \
        X(BusinessTaxPaid, Amount)
    enum Column { BQ_COLUMN_ENUMS(TAXDATA_T2209_2036_COLUMNS) C_ColumnCount };

    TaxData_T2209_2036();

    void Calculate01() override;
    // Limits the tax on property income to 15%; the limited credit is adjustedCredit.
    void Adjust15Percent();
    double adjustedCredit() const { return amount(F_AdjustedCredit); }
    // Totals of the form and its country rows.
    double nonBusinessIncome() const { return amount(F_ForeignNonBusinessIncome) + rows(0).sum(C_NonBusinessIncome); }
    // The slips' foreign tax over 15 % of their property income (deducted, not credited).
    double slipTaxOver15Percent() const;
    double nonBusinessTaxPaid() const { return amount(F_ForeignTaxPaid) + rows(0).sum(C_TaxPaid); }
    double businessIncome() const { return rows(0).sum(C_BusinessIncome); }
    double businessTaxPaid() const { return rows(0).sum(C_BusinessTaxPaid); }
};
