#include "taxdata_t2043.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2043_FIELDS)};
    return table;
}

} // namespace

TaxData_T2043::TaxData_T2043() : CTaxData_Form(formFields(), KindForm, 193)
{
}

void TaxData_T2043::Calculate01()
{
    setAmount(F_Credit, tax2024::forms::fuelChargeFarmCredit(amount(F_FarmingExpenses), intValue(F_Province)));
}
