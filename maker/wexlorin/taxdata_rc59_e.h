/*
 * The RC59 business consent record: business number and name, a consent level and an expiry date.
 * Calculate01 does nothing.
 */
#pragma once
#include "ctaxdata_form.h"

// RC59: business consent for online access.
class TaxData_RC59_e : public CTaxData_Form
{
public:
#define TAXDATA_RC59_E_FIELDS(X, K) \
        X(BusinessNumber, Text) \
        X(BusinessName, Text) \
        X(ConsentLevel, Int) \
        X(Expiry, Date)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_RC59_E_FIELDS) F_Count };

    TaxData_RC59_e();

    void Calculate01() override;
};
