#include "ctaxdata_t1223.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T1223_FIELDS)};
    return table;
}

} // namespace

CTaxData_T1223::CTaxData_T1223() : CTaxData_Form(formFields(), KindForm, 103)
{
}

void CTaxData_T1223::Calculate01()
{
    tax2024::forms::ClergyResidenceInput in;
    in.remuneration = amount(F_Remuneration);
    in.providedResidence = amount(F_ProvidedResidence);
    in.housingCost = amount(F_RentPaid);
    in.months = intValue(F_Months);
    setAmount(F_Deduction, tax2024::forms::clergyResidenceDeduction(in));
}
