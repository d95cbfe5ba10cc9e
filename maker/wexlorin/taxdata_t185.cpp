/*
 * Holds the T185 pre-authorized debit agreement. It clamps the amount, checks the bank details,
 * the amount and the withdrawal date, and writes the agreement as XML together with a one-line
 * summary. getT185PadXMLContent runs ValidatePAD first and writes nothing unless that check finds
 * no fault. The captions registered at the end describe the fields for the pages.
 */
#include "taxdata_t185.h"
#include "fieldcaptions.h"
#include "filingformat.h"
#include "formtypes.h"
#include "utils.h"
#include "xmlwriters.h"
#include <QRegularExpression>

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T185_FIELDS)};
    return table;
}

} // namespace

TaxData_T185::TaxData_T185() : CTaxData_Form(formFields(), KindForm, 181)
{
}

void TaxData_T185::Calculate01()
{
    // A negative amount becomes 0, which ValidatePAD then reports as a missing amount.
    if (amount(F_Amount) < 0)
        setAmount(F_Amount, 0.0);
}

namespace {

// True when the whole text is digits and its length lies between least and most inclusive; an
// empty text always fails. Example: "01234" passes for 5 to 5, while "0123" and "01 234" do not.
bool digitsOnly(const QString &text, int least, int most)
{
    // Anchored at both ends, so one stray character anywhere rejects the text; static, so it is
    // compiled once.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return text.size() >= least && text.size() <= most && digits.match(text).hasMatch();
}

} // namespace

int TaxData_T185::ValidatePAD(int, QList<CString> &messages)
{
    if (!digitsOnly(text(F_Institution).trimmed(), 3, 3))
        messages.append(CString(QStringLiteral("T185: the financial institution number must have 3 digits.")));
    if (!digitsOnly(text(F_Branch).trimmed(), 5, 5))
        messages.append(CString(QStringLiteral("T185: the branch number must have 5 digits.")));
    if (!digitsOnly(text(F_Account).trimmed(), 5, 12))
        messages.append(CString(QStringLiteral("T185: the account number must have 5 to 12 digits.")));
    // An amount below 0.009 counts as no amount, so 0.01 is the least that passes.
    if (amount(F_Amount) < 0.009)
        messages.append(CString(QStringLiteral("T185: enter the amount to withdraw.")));
    if (!date(F_DebitDate).isValid())
        messages.append(CString(QStringLiteral("T185: enter the date of the withdrawal.")));
    // The count includes any messages the list held before the call, so it counts this form's
    // faults only when the list starts empty.
    return messages.size();
}

int TaxData_T185::getT185PadXMLContent(CString &document, CString &summary)
{
    // A local list, so messages gathered elsewhere cannot make this return -1; the messages
    // themselves are dropped.
    QList<CString> faults;
    if (ValidatePAD(1, faults) > 0)
        return -1;
    // Formatted with two decimals, so 250 becomes "250.00"; the same text goes into both the XML
    // and the summary.
    const QString amountText = QString::number(amount(F_Amount), 'f', 2);
    const QString when = GetDateStr(date(F_DebitDate), 2);
    QString xml;
    writeXMLOpenTagString(xml, QStringLiteral("PreAuthorizedDebitAgreement"));
    writeXMLString(xml, QStringLiteral("SocialInsuranceNumber"), GetPureDigitStr(text(F_SIN)).left(9), 0);
    writeXMLOpenTagString(xml, QStringLiteral("PayerName"));
    writeXMLString(xml, QStringLiteral("GivenName"), text(F_FirstName).trimmed(), 30);
    writeXMLString(xml, QStringLiteral("FamilyName"), text(F_LastName).trimmed(), 60);
    writeXMLCloseTagString(xml, QStringLiteral("PayerName"));
    writeXMLString(xml, QStringLiteral("FinancialInstitutionNumber"), text(F_Institution).trimmed(), 0);
    writeXMLString(xml, QStringLiteral("BranchNumber"), text(F_Branch).trimmed(), 0);
    writeXMLString(xml, QStringLiteral("AccountNumber"), text(F_Account).trimmed(), 0);
    writeXMLString(xml, QStringLiteral("PaymentAmount"), amountText, 0);
    writeXMLString(xml, QStringLiteral("PaymentDate"), when, 0);
    writeXMLCloseTagString(xml, QStringLiteral("PreAuthorizedDebitAgreement"));
    document = CString(xml);
    // The multi-argument arg fills %1 to %3 in one pass. Example: 250 and account "123456789" give
    // "Withdrawal of $250.00 on … from the account ending in 789".
    summary = CString(QStringLiteral("Withdrawal of $%1 on %2 from the account ending in %3.")
                          .arg(amountText, when, text(F_Account).trimmed().right(3)));
    return 0;
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T185 = TaxData_T185;

// T185 – Pre-authorized debit agreement
const Caption<T185::Field> kT185[] = {
    {T185::F_FirstName, "First name", 0, nullptr, FieldCaption::Calculated},
    {T185::F_LastName, "Last name", 0, nullptr, FieldCaption::Calculated},
    {T185::F_SIN, "Social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T185::F_Institution, "Institution number", 0, nullptr, 0},
    {T185::F_Branch, "Branch number", 0, nullptr, 0},
    {T185::F_Account, "Account number", 0, nullptr, 0},
    {T185::F_FixedAmount, "Debit a fixed amount", 0, nullptr, 0},
    {T185::F_Amount, "Amount to debit", 0, nullptr, FieldCaption::Calculated},
    {T185::F_DebitDate, "Date of the debit (YYYY-MM-DD)", 0, nullptr, 0},
    {T185::F_PadDate, "Agreement date", 0, nullptr, FieldCaption::Calculated},
    {T185::F_Confirmation, "Confirmation number", 0, nullptr, FieldCaption::Calculated},
    {T185::F_Message, "Message from the CRA", 0, nullptr, FieldCaption::Calculated},
    {T185::F_PreparerName, "", 0, nullptr, FieldCaption::Internal},
    {T185::F_EFileNumber, "", 0, nullptr, FieldCaption::Internal},
    {T185::F_EFilePassword, "", 0, nullptr, FieldCaption::Internal},
    {T185::F_SoftwareCode, "", 0, nullptr, FieldCaption::Internal},
    {T185::F_Street, "", 0, nullptr, FieldCaption::Internal},
    {T185::F_City, "", 0, nullptr, FieldCaption::Internal},
    {T185::F_Postcode, "", 0, nullptr, FieldCaption::Internal},
    {T185::F_Province, "", 0, nullptr, FieldCaption::Internal},
    {T185::F_Phone, "", 0, nullptr, FieldCaption::Internal},
    {T185::F_Email, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T185, formFields, captionRows(kT185)},
});
} // namespace
