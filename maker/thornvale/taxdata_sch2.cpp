#include "taxdata_sch2.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH2_FIELDS)};
    return table;
}

} // namespace

TaxData_Sch2::TaxData_Sch2() : CTaxData_Form(formFields(), KindForm, 3)
{
}

void TaxData_Sch2::Calculate01()
{
    // The spouse's unused age, caregiver (children under 18), pension, disability and
    // tuition amounts, less the part of the spouse's income that the spouse's own
    // credits did not absorb.
    const double claimed = amount(F_Pension) + amount(F_Disability) + amount(F_Tuition) + amount(F_SpouseAgeAmount)
                           + amount(F_CaregiverChildren);
    setAmount(F_Result, qMax(0.0, claimed - amount(F_SpouseAmountInput)));
}
