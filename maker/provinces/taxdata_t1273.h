#pragma once
#include "taxdata_statementform.h"

// T1273: harmonized AgriStability and AgriInvest statement of farming activities.
class TaxData_T1273 : public TaxData_StatementForm
{
public:
#define TAXDATA_T1273_FIELDS(X, K) \
        X(OwnerName, Text) \
        X(OwnerSIN, Text) \
        X(ParticipantPin, Text) \
        STATEMENT_PERIOD_AND_INCOME_FIELDS(X, K, kFarmingLines)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1273_FIELDS) F_Count };

    // One class serves every province: province is the maker, formType its form.
    TaxData_T1273(int province, int formType);

    void Calculate01() override;
};
