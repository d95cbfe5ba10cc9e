#pragma once
#include "ctaxdata_form.h"

// Federal worksheet: dividends, social benefits repayment and the other worksheet lines.
class TaxData_WS_D1 : public CTaxData_Form
{
public:
#define TAXDATA_WS_D1_FIELDS(X, K) \
        X(EligibleActual, Amount) \
        X(NonEligibleActual, Amount) \
        X(NonEligibleTaxable, Amount) \
        X(EligibleTaxable, Amount) \
        X(F12000, Amount.code(12000)) \
        X(F12010, Amount.code(12010)) \
        X(NetIncomeBefore, Amount) \
        X(OASBenefits, Amount) \
        X(EIBenefits, Amount) \
        X(F23500, Amount.code(23500)) \
        X(F24901, Amount.code(24901)) \
        X(SecurityOptions, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_WS_D1_FIELDS) F_Count };

    TaxData_WS_D1();

    void Calculate01() override;
    void resetDivDetailsAmounts();
    void CalculateF23500();
    void CalculateF24901();
    // These getters return stored values, so they reflect only the last calculation run.
    double getF12000() const { return amount(F_F12000); }
    double getF12010() const { return amount(F_F12010); }
    double getF23500() const { return amount(F_F23500); }
};
