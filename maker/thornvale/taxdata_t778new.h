#pragma once
#include "ctaxdata_form.h"

// T778: child care expenses deduction.
class TaxData_T778New : public CTaxData_Form
{
public:
#define TAXDATA_T778NEW_FIELDS(X, K) \
        X(Expenses, Amount) \
        X(EarnedIncome, Amount) \
        X(NetIncome, Amount, 23600) \
        X(ChildrenUnder7, Int) \
        X(ChildrenOther, Int) \
        X(Deduction, Amount, 21400) \
        /* the partner claims as the spouse with the higher income; that partner's net income */ \
        X(PartnerMark, Flag) \
        X(PartnerNetIncome, Amount) \
        /* children eligible for the disability amount, of any age (counted apart from the two above) */ \
        X(ChildrenDisabled, Int) \
        /* exemption flag; who has the higher net income (set: the spouse) and the amount that adds to this person's side */ \
        X(Exempt, Flag) \
        X(HigherIncomeSelected, Flag) \
        X(SelectionAmount, Amount) \
        /* of a coupled return: the expenses typed on the other supporting person's T778, and */ \
        /* whether the other person claims the family's deduction */ \
        X(OtherExpenses, Amount) \
        X(OtherClaims, Flag)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T778NEW_FIELDS) F_Count };

    TaxData_T778New();

    // The deduction of the person whose return holds the form. Net incomes are compared
    // before the deduction: this person's (F_NetIncome) and the other supporting person's.
    void Calculate01() override;
    // This person claims the deduction: in a coupled return unless the other person does,
    // else unless the typed net income of the other person is lower and no Part C
    // situation lets the higher income claim.
    bool claimsDeduction() const;
    // The expenses the claim covers: those typed here and, in a coupled return, on the
    // other person's T778 (each counted once, for the family).
    double familyExpenses() const;
    void setDependants(DependantInfoStruct *dependants) override;
    // Expenses entered without an eligible child.
    void collectWarnings(QList<CString> &warnings) const override;
};
