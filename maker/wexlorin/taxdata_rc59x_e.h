/*
 * The RC59X cancellation record: business number, name and a cancel-all flag. Calculate01 changes
 * no field.
 */
#pragma once
#include "ctaxdata_form.h"

// RC59X: cancel business consent or delegated authority.
class TaxData_RC59X_e : public CTaxData_Form
{
public:
#define TAXDATA_RC59X_E_FIELDS(X, K) \
        X(BusinessNumber, Text) \
        X(BusinessName, Text) \
        X(CancelAll, Flag)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_RC59X_E_FIELDS) F_Count };

    TaxData_RC59X_e();

    void Calculate01() override;
};
