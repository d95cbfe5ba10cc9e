#include "taxdata_rrspcontrib.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_RRSPCONTRIB_FIELDS)};
    return table;
}

} // namespace

TaxData_RRSPContrib::TaxData_RRSPContrib() : CTaxData_Form(formFields(), KindOther, 5)
{
}

bool TaxData_RRSPContrib::hasContributions() const
{
    return isAmountEntered(amount(F_ContribFirst60Days)) || isAmountEntered(amount(F_ContribRestOfYear))
        || isAmountEntered(amount(F_SpousalContrib));
}

bool TaxData_RRSPContrib::hasSchedule7Amounts() const
{
    return hasContributions() || isAmountEntered(amount(F_UnusedContributions))
        || isAmountEntered(amount(F_HBPRepayment)) || isAmountEntered(amount(F_LLPRepayment));
}
