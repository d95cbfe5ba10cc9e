#include "taxdata_t1198.h"
#include "forms2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1198_FIELDS)};
    return table;
}

} // namespace

TaxData_T1198::TaxData_T1198() : CTaxData_Form(formFields(), KindForm, 213)
{
}

void TaxData_T1198::Calculate01()
{
    double years = 0.0;
    for (int f = F_Year2014; f <= F_Year2023; ++f)
        years += qMax(0.0, amount(f));
    const double total = years >= 0.01 ? tax2024::cents(years) : qMax(0.0, amount(F_Payment));
    setAmount(F_PrincipalTotal, total);
    setFlag(F_Qualifies, tax2024::forms::retroactivePaymentQualifies(total));
    // the notional tax of the earlier years is the CRA's to work
    setAmount(F_Notional, 0.0);
}
