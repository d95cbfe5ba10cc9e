#pragma once
#include "ctaxdata_form.h"

// Provincial worksheet: the worked values of the provincial tax.
class TaxData_ProvWorksheet final : public CTaxData_Form
{
public:
#define TAXDATA_PROVWORKSHEET_FIELDS(X, K) \
        X(NetIncome, Amount.code(23600)) \
        X(TaxableIncome, Amount.code(26000)) \
        X(AgeAmount, Amount) \
        X(SpouseAmount, Amount) \
        X(DependantAmount, Amount) \
        X(MedicalThreshold, Amount) \
        X(DividendGrossEligible, Amount) \
        X(DividendGrossOther, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_PROVWORKSHEET_FIELDS) F_Count };

    // One class serves every province: province is the maker, formType its form.
    TaxData_ProvWorksheet(int province, int formType);
};
