#pragma once
#include "ctaxdata_form.h"

// Placeholder of form types no longer used; it keeps what an old file held.
class TaxData_UnusedForm : public CTaxData_Form
{
public:
#define TAXDATA_UNUSEDFORM_FIELDS(X, K) \
        X(Note, Text)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_UNUSEDFORM_FIELDS) F_Count };

    TaxData_UnusedForm();
};
