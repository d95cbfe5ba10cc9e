#pragma once
#include "ctaxdata_form.h"

// T1223: clergy residence deduction.
class CTaxData_T1223 : public CTaxData_Form
{
public:
#define CTAXDATA_T1223_FIELDS(X, K) \
        X(FirstName, Text) \
        X(LastName, Text) \
        X(Year, Text) \
        X(SIN, Text) \
        X(Address, Text) \
        X(Remuneration, Amount) \
        X(RentPaid, Amount) \
        X(Deduction, Amount.code(23100)) \
        /* residence provided by the employer (included in income), qualifying months */ \
        X(ProvidedResidence, Amount) \
        X(Months, Int.defaultValue(12))
    enum Field { BQ_FIELD_ENUMS(CTAXDATA_T1223_FIELDS) F_Count };

    CTaxData_T1223();

    void Calculate01() override;
};
