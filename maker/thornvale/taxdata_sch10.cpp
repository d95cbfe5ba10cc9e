#include "taxdata_sch10.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH10_FIELDS)};
    return table;
}

} // namespace

TaxData_Sch10::TaxData_Sch10() : CTaxData_Form(formFields(), KindForm, 10)
{
}

void TaxData_Sch10::Calculate01()
{
    const tax2024::forms::PpipResult r = tax2024::forms::ppipPremiums(
        amount(F_InsurableEmployment), amount(F_OtherEmployment), amount(F_SelfEmployedEarnings));
    setAmount(F_EmploymentPayable, r.employmentPayable);
    setAmount(F_SelfEmployedInsurable, r.selfEmployedInsurable);
    setAmount(F_Premiums, r.selfEmployedPremiums);
    setAmount(F_Credit, r.credit);
    setAmount(F_Deduction, r.deduction);
}
