#pragma once
#include "ctaxdata_form.h"

// T778: child care expenses deduction.
class TaxData_T778New : public CTaxData_Form
{
public:
    enum Field {
        F_Expenses, F_EarnedIncome, F_NetIncome, F_ChildrenUnder7, F_ChildrenOther, F_Deduction,
        // the partner claims as the spouse with the higher income; that partner's net income
        F_PartnerMark, F_PartnerNetIncome,
        // children eligible for the disability amount, of any age (counted apart from the two above)
        F_ChildrenDisabled,
        // exemption flag; who has the higher net income (set: the spouse) and the amount that adds to this person's side
        F_Exempt, F_HigherIncomeSelected, F_SelectionAmount,
        // of a coupled return: the expenses typed on the other supporting person's T778, and
        // whether the other person claims the family's deduction
        F_OtherExpenses, F_OtherClaims,
        F_Count
    };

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
