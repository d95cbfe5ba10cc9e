/*
 * Implements the statements' net-income arithmetic and the totalling and checking of their expense
 * rows under an ExpenseRowRule. The constructor finds the three income fields by name. Once a
 * subclass calls setExpenseRows, expenses, fieldView, rowValueRefusal and collectWarnings all read
 * the first row list through that same rule. takesExpenseLine decides which rows count,
 * rowExpenses sums them, and expenseRowRefusal and expenseRowWarnings report the rows it leaves
 * out or cuts.
 */
#include "taxdata_statementform.h"
#include "utils.h"

TaxData_StatementForm::TaxData_StatementForm(const FieldTable &fields, int formType, const FieldTable &rowFields)
    : CTaxData_Form(fields, KindForm, formType),
      m_percentage(fields.indexOf(QStringLiteral("Percentage"))),
      m_beforeAdjustments(fields.indexOf(QStringLiteral("NetIncomeBeforeAdj"))),
      m_netIncome(fields.indexOf(QStringLiteral("NetIncome")))
{
    // Every statement table must name all three fields; in debug builds a table lacking one fails
    // here.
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
    // Rounding is applied twice. For example, income 1000.004, expenses 0, deductions 100 and
    // percentage 50 give 1000.00 before adjustments, then 450.00 net.
    const double before = roundToCent(income - expenses);
    setAmount(m_beforeAdjustments, before);
    setAmount(m_netIncome, roundToCent((before - deductions) * amount(m_percentage) / 100.0));
}

bool takesExpenseLine(const ExpenseRowRule &rule, int code)
{
    return code == 0 || (code >= rule.firstLine && code <= rule.lastLine)
        || (rule.otherFirstLine > 0 && code >= rule.otherFirstLine && code <= rule.otherLastLine)
        || (rule.ccaRow && code == kCcaLine);
}

namespace {

double personalPart(const FieldRecord &row, const ExpenseRowRule &rule)
{
    return rule.personalColumn >= 0 ? row.number(rule.personalColumn) : 0.0;
}

QString lineRefusal(const ExpenseRowRule &rule, int code)
{
    // Reached for 9936 only when the rule lacks ccaRow, because takesExpenseLine accepts it
    // otherwise.
    if (code == kCcaLine)
        return QStringLiteral("Capital cost allowance (line 9936) has its own field on form %1, not an expense row")
            .arg(QLatin1String(rule.formName));
    QString lines = QStringLiteral("%1 to %2").arg(rule.firstLine).arg(rule.lastLine);
    if (rule.otherFirstLine > 0)
        lines += QStringLiteral(", %1 to %2").arg(rule.otherFirstLine).arg(rule.otherLastLine);
    if (rule.ccaRow)
        lines += QStringLiteral(", 9936");
    return QStringLiteral("Line %1 is not an expense line of form %2 (lines %3)")
        .arg(code)
        .arg(QLatin1String(rule.formName), lines);
}

} // namespace

RowExpenses rowExpenses(const FieldRowList &rows, const ExpenseRowRule &rule)
{
    RowExpenses r;
    for (int i = 0; i < rows.count(); ++i) {
        const FieldRecord &row = rows.row(i);
        const double amount = row.number(rule.amountColumn);
        // Skipped rows leave r.any false, so they never make the expense field read-only.
        if (!isAmountEntered(amount) || !takesExpenseLine(rule, int(row.number(rule.codeColumn))))
            continue;
        // The personal part is clamped to 0..amount. Amount 200 with personal 250 counts 0 expense
        // and 200 personal; amount -50 allows no personal part and counts -50.
        const double personal = qBound(0.0, personalPart(row, rule), qMax(0.0, amount));
        r.total += amount - personal;
        r.personal += personal;
        r.any = true;
    }
    // The sums are rounded once after the loop, not row by row.
    r.total = roundToCent(r.total);
    r.personal = roundToCent(r.personal);
    return r;
}

QString expenseRowRefusal(const FieldRecord &row, int column, double value, const ExpenseRowRule &rule)
{
    // Only the code column is checked against the lines; without a personal column, nothing else
    // is refused.
    if (column == rule.codeColumn && !takesExpenseLine(rule, int(value)))
        return lineRefusal(rule, int(value));
    if (rule.personalColumn < 0)
        return QString();
    // The value being typed stands in for the stored one in its column, so the check sees the row
    // as it will be after the edit.
    const double amount = column == rule.amountColumn ? value : row.number(rule.amountColumn);
    const double personal = column == rule.personalColumn ? value : row.number(rule.personalColumn);
    // The 0.005 margin lets a personal part that matches the amount to the cent pass; edits to
    // other columns never raise this refusal.
    if ((column == rule.amountColumn || column == rule.personalColumn) && personal - qMax(0.0, amount) >= 0.005)
        return QStringLiteral("The personal part (%1) is larger than the expense (%2)")
            .arg(QString::number(personal, 'f', 2), QString::number(amount, 'f', 2));
    return QString();
}

void expenseRowWarnings(const FieldRowList &rows, const ExpenseRowRule &rule, QList<CString> &warnings)
{
    for (int i = 0; i < rows.count(); ++i) {
        const FieldRecord &row = rows.row(i);
        const double amount = row.number(rule.amountColumn);
        if (!isAmountEntered(amount))
            continue;
        const int code = int(row.number(rule.codeColumn));
        // Rows are numbered from 1 in the message.
        const QString where = QStringLiteral("Form %1, expense row %2").arg(QLatin1String(rule.formName)).arg(i + 1);
        // A bad line takes precedence, so such a row is reported only for its line even when its
        // personal part is also too large.
        if (!takesExpenseLine(rule, code))
            warnings.append(CString(QStringLiteral("%1: %2, so its %3 is not counted. Please correct the row.")
                                        .arg(where, lineRefusal(rule, code), QString::number(amount, 'f', 2))));
        else if (personalPart(row, rule) - qMax(0.0, amount) >= 0.005)
            warnings.append(CString(QStringLiteral("%1: the personal part (%2) is larger than the expense (%3): the "
                                                   "row counts nothing. Please correct the row.")
                                        .arg(where, QString::number(personalPart(row, rule), 'f', 2),
                                             QString::number(amount, 'f', 2))));
    }
}

void TaxData_StatementForm::setExpenseRows(const ExpenseRowRule *rule, int totalField)
{
    m_expenseRule = rule;
    m_expenseField = totalField;
}

double TaxData_StatementForm::expenses()
{
    // The rows' total overwrites the field only while some row counts, so once every row is
    // cleared, the last total written stays in the field.
    if (m_expenseRule && m_expenseField >= 0) {
        const RowExpenses r = rowExpenses(rows(0), *m_expenseRule);
        if (r.any)
            setAmount(m_expenseField, r.total);
    }
    // A statement with no expense field gets 0.
    return m_expenseField >= 0 ? amount(m_expenseField) : 0.0;
}

CTaxData_Form::FieldView TaxData_StatementForm::fieldView(int field) const
{
    // Read-only in exactly the cases where expenses would overwrite the field, so a typed total
    // cannot be silently replaced.
    if (m_expenseRule && field == m_expenseField && rowExpenses(rows(0), *m_expenseRule).any)
        return FieldView::ReadOnly;
    return CTaxData_Form::fieldView(field);
}

QString TaxData_StatementForm::rowValueRefusal(int list, int row, int column, double value) const
{
    // The rule governs only list 0; other lists and out-of-range rows get no refusal.
    if (!m_expenseRule || list != 0 || row < 0 || row >= rows(0).count())
        return QString();
    return expenseRowRefusal(rows(0).row(row), column, value, *m_expenseRule);
}

void TaxData_StatementForm::collectWarnings(QList<CString> &warnings) const
{
    if (m_expenseRule)
        expenseRowWarnings(rows(0), *m_expenseRule, warnings);
}
