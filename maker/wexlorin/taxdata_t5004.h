#pragma once
#include "ctaxdata_form.h"

// T5004: claim for tax shelter loss or deduction.
class TaxData_T5004 : public CTaxData_Form
{
public:
#define TAXDATA_T5004_FIELDS(X, K) \
        X(ShelterId, Text) \
        X(Loss, Amount) \
        X(Deduction, Amount.code(23200)) \
        /* the claimant from the T1 */ \
        X(SIN, Text) \
        X(FullName, Text) \
        /* amount of field 6765 */ \
        K(6765, "Line6765", Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T5004_FIELDS) F_Count };

    TaxData_T5004();

    void Calculate01() override;
};
