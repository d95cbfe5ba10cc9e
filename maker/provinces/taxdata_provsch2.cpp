#include "taxdata_provsch2.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_PROVSCH2_FIELDS)};
    return table;
}

} // namespace

TaxData_ProvSch2::TaxData_ProvSch2(int province, int formType) : CTaxData_Form(formFields(), KindForm, formType)
{
    setMainTaxProvince(province);
}

void TaxData_ProvSch2::Calculate01()
{
    const double claimed = amount(F_Age) + amount(F_SeniorSupplement) + amount(F_Pension) + amount(F_Disability) +
                           amount(F_ChildAmount) + amount(F_Tuition);
    setAmount(F_Result, qMax(0.0, claimed - amount(F_SpouseCredits)));
}
