#pragma once
#include "ctaxdata_form.h"

// GST370: employee and partner GST/HST rebate application.
class CTaxData_GST370 : public CTaxData_Form
{
public:
#define CTAXDATA_GST370_FIELDS(X, K) \
        X(EligibleExpenses, Amount) \
        X(GSTRate, Amount.defaultValue(5)) \
        X(Rebate, Amount.code(45700)) \
        /* the applicant from the T1 */ \
        X(FirstName, Text) \
        X(LastName, Text) \
        X(SIN, Text) \
        X(Year, Text)
    enum Field { BQ_FIELD_ENUMS(CTAXDATA_GST370_FIELDS) F_Count };

    CTaxData_GST370();

    void Calculate01() override;
};
