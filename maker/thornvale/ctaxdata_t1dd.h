/*
 * Declares the direct deposit form. Its field-list macro expands into both the Field enum and the
 * field table, and Calculate01 is overridden but computes nothing.
 */
#pragma once
#include "ctaxdata_form.h"

// T1DD: direct deposit request.
class CTaxData_T1DD : public CTaxData_Form
{
public:
#define CTAXDATA_T1DD_FIELDS(X, K) \
        X(Branch, Text) \
        X(Institution, Text) \
        X(Account, Text) \
        X(Change, Flag) \
        /* the account holder from the T1 */ \
        X(FirstName, Text) \
        X(LastName, Text) \
        X(SIN, Text) \
        X(Street, Text) \
        X(City, Text) \
        X(Postcode, Text) \
        X(Province, Int) \
        X(Phone, Text)
    enum Field { BQ_FIELD_ENUMS(CTAXDATA_T1DD_FIELDS) F_Count };

    CTaxData_T1DD();

    void Calculate01() override;
};
