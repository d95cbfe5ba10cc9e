#include "ctaxdata_rc71.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_RC71_FIELDS)};
    return table;
}

} // namespace

CTaxData_RC71::CTaxData_RC71() : CTaxData_Form(formFields(), KindForm, 53)
{
}

void CTaxData_RC71::Calculate01()
{
    // The discounter pays at least 85% of the first 300 and 95% of the rest.
    const double refund = qMax(0.0, amount(F_ExpectedRefund));
    const double minimum = qMin(refund, 300.0) * 0.85 + qMax(0.0, refund - 300.0) * 0.95;
    if (amount(F_Paid) < minimum)
        setAmount(F_Paid, minimum);
}
