#pragma once
#include "ctaxdata_form.h"

// RC71: statement of discount transaction.
class CTaxData_RC71 : public CTaxData_Form
{
public:
#define CTAXDATA_RC71_FIELDS(X, K) \
        X(DiscounterName, Text) \
        X(DiscounterCode, Text) \
        X(DiscounterAddress, Text) \
        X(DiscounterPhone, Text) \
        X(FirstName, Text) \
        X(LastName, Text) \
        X(SIN, Text) \
        X(Address, Text) \
        X(FullName, Text) \
        X(Text, Text.code(10005)) \
        X(ExpectedRefund, Amount) \
        X(Paid, Amount) \
        /* signed electronically, and when ("yyyy-MM-ddThh:mm:ss") */ \
        X(ESigned, Flag) \
        X(ESignTime, Text) \
        /* the client's telephone; F_Text keeps the e-signature request id */ \
        X(ClientPhone, Text)
    enum Field { BQ_FIELD_ENUMS(CTAXDATA_RC71_FIELDS) F_Count };

    CTaxData_RC71();

    void Calculate01() override;
};
