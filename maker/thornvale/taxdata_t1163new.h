#pragma once
#include "taxdata_statementform.h"

// T1163: AgriStability and AgriInvest statement of farming activities for individuals.
class TaxData_T1163New : public TaxData_StatementForm
{
public:
#define TAXDATA_T1163NEW_FIELDS(X, K) \
        X(FirstName, Text) \
        X(LastName, Text) \
        X(SIN, Text) \
        X(ParticipantPin, Text) \
        STATEMENT_PERIOD_AND_INCOME_FIELDS(X, K, kFarmingLines) \
        /* province of the main farmstead (province index, 0 not given) */ \
        X(MainFarmProvince, Int) \
        /* postal code of the farming business */ \
        X(Postcode, Text)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1163NEW_FIELDS) F_Count };

    TaxData_T1163New();

    void Calculate01() override;
};
