#include "taxdata_t2125_new.h"
#include "utils.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2125_NEW_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2125_NEW_COLUMNS)};
    return table;
}

} // namespace

TaxData_T2125_New::TaxData_T2125_New(int formType) : CTaxData_Form(formFields(), KindForm, formType)
{
    addRowList(rowFields());
}

void TaxData_T2125_New::Calculate01()
{
    double expenses = 0.0;
    for (int i = 0; i < rows(0).count(); ++i)
        expenses += rows(0).row(i).number(C_Amount) - rows(0).row(i).number(C_PersonalPart);
    setAmount(F_ExpensesTotal, expenses);
    setAmount(F_NetIncomeBeforeAdj, amount(F_GrossIncome) - amount(F_GstIncluded) - expenses);
    // the person's share of the net income first (line 9369); the person's own
    // business-use-of-home expenses come off the share and may not make a loss
    const double share = roundToCent((amount(F_NetIncomeBeforeAdj) - amount(F_CCA)) * amount(F_Percentage) / 100.0);
    const double home = share > 0 ? qMin(amount(F_HomeExpenses), share) : 0.0;
    setAmount(F_NetIncome, roundToCent(share - home));
}
