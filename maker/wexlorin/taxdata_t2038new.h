#pragma once
#include "ctaxdata_form.h"

// T2038(IND): investment tax credit for individuals.
class TaxData_T2038New : public CTaxData_Form
{
public:
#define TAXDATA_T2038NEW_FIELDS(X, K) \
        X(Expenditures, Amount) \
        X(CarriedForward, Amount) \
        X(LineC, Amount) \
        X(NetFederalTax, Amount) \
        X(AMTAmount, Amount) \
        X(T691Amount, Amount) \
        X(LineD, Amount) \
        X(Credit, Amount.code(41200)) \
        X(Refund, Amount.code(45400))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T2038NEW_FIELDS) F_Count };

    TaxData_T2038New();

    void Calculate01() override;
    // Next year opens with the credit neither used nor refunded this year.
    void carryForward(bool keepData) override;
    void CalculateToLineC();
    void CalculateToLineD();
    void CalculateToEnd(bool minimumTax);
};
