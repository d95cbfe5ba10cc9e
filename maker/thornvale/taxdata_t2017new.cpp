#include "taxdata_t2017new.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2017NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T2017New::TaxData_T2017New() : CTaxData_Form(formFields(), KindForm, 37)
{
}

void TaxData_T2017New::carryForward(bool)
{
    openWithClosingAmounts({{F_ReserveLastYear, F_ReserveThisYear}});
}

void TaxData_T2017New::Calculate01()
{
    setAmount(F_GainFromReserve, amount(F_ReserveLastYear));
    setAmount(F_Deduction, amount(F_ReserveThisYear));
}
