#pragma once
#include "ctaxdata_form.h"

// Tax-wizard record 5: RRSP contributions and what Schedule 7 carries.
class TaxData_RRSPContrib : public CTaxData_Form
{
public:
#define TAXDATA_RRSPCONTRIB_FIELDS(X, K) \
        X(UnusedContributions, Amount) \
        X(DeductionLimit, Amount) \
        X(HBPRepayment, Amount.code(24630)) \
        X(LLPRepayment, Amount.code(24620)) \
        X(ContribFirst60Days, Amount.code(24500)) \
        X(ContribRestOfYear, Amount.code(24610)) \
        X(SpousalContrib, Amount.code(24600))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_RRSPCONTRIB_FIELDS) F_Count };

    TaxData_RRSPContrib();

    // True when any of the three contribution amounts counts as entered.
    bool hasContributions() const;
    // True when any amount the record puts on Schedule 7 counts as entered: the
    // contributions, the unused contributions or a repayment.
    bool hasSchedule7Amounts() const;
};
