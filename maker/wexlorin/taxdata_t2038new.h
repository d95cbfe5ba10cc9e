#pragma once
#include "ctaxdata_form.h"

// T2038(IND): investment tax credit for individuals. Expenditures are the flow-through
// mining expenditures (METC, from the T1229); LineC the credits available (the year's and those carried
// forward), LineD what the federal tax (NetFederalTax) lets be claimed.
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
        X(Refund, Amount.code(45400)) \
        /* the year's credits by what they are earned on (Part A refundable, Part B not), their */ \
        /* totals and the credit left for later years */ \
        X(SREDExpenditures, Amount) \
        X(AgriContributions, Amount) \
        X(PartnershipSRED, Amount) \
        X(QualifiedProperty, Amount) \
        X(CriticalMineral, Amount) \
        X(ApprenticeSalaries, Amount) \
        X(Apprentices, Int) \
        X(RefundableCredits, Amount) \
        X(NonRefundableCredits, Amount) \
        X(Unused, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T2038NEW_FIELDS) F_Count };

    TaxData_T2038New();

    void Calculate01() override;
    // Next year opens with the credit neither used nor refunded this year.
    void carryForward(bool keepData) override;
    void CalculateToLineC();
    void CalculateToLineD();
    void CalculateToEnd(bool minimumTax);
};
