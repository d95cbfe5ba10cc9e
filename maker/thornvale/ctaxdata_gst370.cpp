#include "ctaxdata_gst370.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_GST370_FIELDS)};
    return table;
}

} // namespace

CTaxData_GST370::CTaxData_GST370() : CTaxData_Form(formFields(), KindForm, 28)
{
}

void CTaxData_GST370::Calculate01()
{
    const double r = amount(F_GSTRate);
    setAmount(F_Rebate, amount(F_EligibleExpenses) * r / (100.0 + r));
}
