#pragma once
#include "ctaxdata_form.h"

// Schedule 11: federal tuition, education and textbook amounts and the Canada training credit.
class TaxData_Sch11 : public CTaxData_Form
{
public:
#define TAXDATA_SCH11_FIELDS(X, K) \
        X(CreditsBefore, Amount) \
        X(IncomeBase, Amount) \
        X(ClaimAllowed, Flag.defaultValue(1)) \
        X(CarriedForward, Amount) \
        X(EligibleTuition, Amount.code(32000)) \
        X(FullTimeMonths, Int) \
        X(PartTimeMonths, Int) \
        X(TrainingCreditLimit, Amount) \
        X(TrainingCredit, Amount.code(45350)) \
        X(Available, Amount) \
        X(ClaimedAmount, Amount.code(32300)) \
        X(Transferred, Amount) \
        X(CarryForwardNext, Amount.code(59140)) \
        X(TaxBase, Amount) \
        /* the months and fees are typed on the form rather than taken from the slips */ \
        X(Entered, Flag) \
        /* line 32700: the amount designated for transfer (F_Transferred), within this year's limit */ \
        X(TransferClaimed, Amount.code(32700)) \
        /* the most the training credit limit can hold on the 2024 return for the person's years */ \
        /* of birth (250 for each year from 2019 the person was 26 to 65 at its end); not saved */ \
        X(TrainingLimitMax, Amount.defaultValue(1250).transient())
    enum Field { BQ_FIELD_ENUMS(TAXDATA_SCH11_FIELDS) F_Count };

    TaxData_Sch11();

    void Calculate01() override;
    // Next year opens with this year's unused amount; its own amounts start empty.
    void carryForward(bool keepData) override;
    // The unused amount carried to next year.
    double getF59140() const { return amount(F_CarryForwardNext); }
    // The training credit limit as typed, held to what the person's years allow.
    double heldTrainingLimit() const;
    QString fieldNote(int field) const override;
    // A training credit limit typed over what the person's years allow.
    void collectWarnings(QList<CString> &warnings) const override;
};
