#include "taxdata_statementform.h"
#include "utils.h"

TaxData_StatementForm::TaxData_StatementForm(const FieldTable &fields, int formType, const FieldTable &rowFields)
    : CTaxData_Form(fields, KindForm, formType),
      m_percentage(fields.indexOf(QStringLiteral("Percentage"))),
      m_beforeAdjustments(fields.indexOf(QStringLiteral("NetIncomeBeforeAdj"))),
      m_netIncome(fields.indexOf(QStringLiteral("NetIncome")))
{
    Q_ASSERT(m_percentage >= 0 && m_beforeAdjustments >= 0 && m_netIncome >= 0);
    addRowList(rowFields);
}

const FieldTable &TaxData_StatementForm::incomeExpenseRows()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_STATEMENTFORM_COLUMNS)};
    return table;
}

void TaxData_StatementForm::calculateNetIncome(double income, double expenses, double deductions)
{
    const double before = roundToCent(income - expenses);
    setAmount(m_beforeAdjustments, before);
    setAmount(m_netIncome, roundToCent((before - deductions) * amount(m_percentage) / 100.0));
}
