#pragma once
#include "ctaxdata_form.h"
#include <QVector>

// Schedule 5: amounts for the spouse or common-law partner and dependants.
class TaxData_Sch5 : public CTaxData_Form
{
public:
#define TAXDATA_SCH5_FIELDS(X, K) \
        X(SpouseFlag, Flag.code(303)) \
        X(ProratedDays, Amount) \
        X(ResidenceDays, Amount) \
        X(BankruptDays, Amount) \
        X(DaysInYear, Amount.defaultValue(366)) \
        X(OtherAmount, Amount) \
        X(MaritalChange, Flag) \
        X(Date, Date) \
        X(HasSpouse, Flag) \
        X(CanClaimSpouse, Flag) \
        X(SpouseNetIncome, Amount.code(23600)) \
        X(SpouseInfirm, Flag) \
        X(SpouseAmount, Amount.code(30300)) \
        X(EligibleDependant, Amount.code(30400)) \
        X(EligibleDependantCount, Int) \
        X(CaregiverAmount, Amount.code(30450)) \
        X(CaregiverChild, Amount.code(30500)) \
        /* the spouse's UCCB from the T1 */ \
        X(SpouseUCCB, Amount) \
        /* the checkbox on top of the schedule; the dependant's SIN (field 55295); the number of */ \
        /* eligible dependants claimed at line 30400 */ \
        X(DependantCheckbox, Flag) \
        X(DependantSIN, Text) \
        X(EligibleDependantClaims, Int) \
        /* line 30425: the Canada caregiver amount for an infirm spouse, beyond the spouse amount */ \
        X(SpouseCaregiver, Amount.code(30425)) \
        /* the same amount typed for an infirm eligible dependant 18 or older */ \
        X(DependantCaregiver, Amount) \
        /* the spouse-amount box as a couple's default last set it (1 ticked, 0 not); -1 when */ \
        /* the preparer's choice holds (a box the default never set, or one the preparer changed) */ \
        X(DefaultClaim, Int.defaultValue(-1))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_SCH5_FIELDS) F_Count };

    TaxData_Sch5();

    void Calculate01() override;
    // An amount prorated by the days of the year that count (residence, bankruptcy).
    double prorated(double value) const;
    void setDependants(DependantInfoStruct *dependants) override;
    // True while the spouse-amount box holds what the default set last; once the preparer
    // has changed it, false from then on.
    bool keepsDefaultClaim();
    // Ticks the box or not, as the default.
    void setDefaultClaim(bool claim);

    // The typed lines as the form allows them for the dependants of the Dependants page (the
    // claimant's net income from F_OtherAmount), before proration: line 30400 for the eligible
    // dependant (the one whose S.I.N. field 55295 gives, else the dependant who gives the most),
    // the part of line 30425 for that dependant 18 or older and infirm, line 30450 for the other
    // infirm dependants 18 or older, line 30500 at 2,616 for each infirm child under 18.
    double heldEligibleDependant() const;
    double heldDependantCaregiver() const;
    double heldCaregiverAmount() const;
    double heldCaregiverChild() const;
    QString fieldNote(int field) const override;
    // Each typed line over what the form allows the dependants of the Dependants page.
    void collectWarnings(QList<CString> &warnings) const override;

private:
    // Some dependant is on the Dependants page.
    bool dependantsListed() const;
    // The most the form gives on a typed line; -1 for a field that is no typed line.
    double formMaximum(int field) const;
    // The dependants that may be the eligible dependant: the one of the S.I.N. typed, else every one.
    QVector<int> eligibleDependantSlots() const;
    double eligibleDependantAmountFor(int slot) const;
};
