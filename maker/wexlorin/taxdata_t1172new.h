/*
 * Declares the T1172 form's fields from one list, which drives both the enum and the field table.
 */
#pragma once
#include "ctaxdata_form.h"

// T1172: additional tax on accumulated income payments from RESPs.
class TaxData_T1172New : public CTaxData_Form
{
public:
// X adds a field by name and type; K adds one named by its code, which gives F_68270 and F_68280.
#define TAXDATA_T1172NEW_FIELDS(X, K) \
        X(Province, Int) \
        X(FirstName, Text) \
        X(LastName, Text) \
        X(Address, Text) \
        X(SIN, Text) \
        X(AIPIncome, Amount) \
        X(RRSPDeduction, Amount) \
        X(SwitchA, Flag) \
        X(SwitchB, Flag) \
        X(FederalTax, Amount) \
        X(QuebecTax, Amount) \
        X(Result, Amount) \
        /* fields 68270 and 68280 */ \
        K(68270, "Line68270", Amount) \
        K(68280, "Line68280", Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1172NEW_FIELDS) F_Count };

    TaxData_T1172New();

    void Calculate01() override;
};
