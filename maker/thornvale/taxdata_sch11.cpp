#include "taxdata_sch11.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH11_FIELDS)};
    return table;
}

// Most of this year's fees that may be transferred to a parent or spouse.
constexpr double kTransferLimit = 5000.0;

} // namespace

TaxData_Sch11::TaxData_Sch11() : CTaxData_Form(formFields(), KindForm, 11)
{
}

void TaxData_Sch11::carryForward(bool)
{
    openWithClosingAmounts({{F_CarriedForward, F_CarryForwardNext}});
}

// The amount carried from earlier years first, then this year's fees, claimed
// only as far as the income base (taxable income, or the tax expressed at the
// lowest rate) exceeds the credits claimed before tuition. Of this year's fees
// not claimed, at most 5,000 less this year's claim may be transferred; the rest
// is carried forward. The Canada training credit is half the fees, within the limit,
// and the fees it is claimed on are left out of the tuition amount.
void TaxData_Sch11::Calculate01()
{
    // the Canada training credit first: the fees it is claimed on earn no tuition amount
    const double ctc = qMin(heldTrainingLimit(), amount(F_EligibleTuition) * 0.5);
    setAmount(F_TrainingCredit, flag(F_ClaimAllowed) ? tax2024::cents(qMax(0.0, ctc)) : 0.0);
    const double fees = qMax(0.0, tax2024::cents(amount(F_EligibleTuition) - amount(F_TrainingCredit)));
    const double available = tax2024::cents(amount(F_CarriedForward) + fees);
    setAmount(F_Available, available);
    const double base = amount(F_IncomeBase);
    const double needed = qMax(0.0, base - amount(F_CreditsBefore));
    const double claimed = tax2024::cents(qMin(available, needed));
    setAmount(F_ClaimedAmount, claimed);
    const double claimedThisYear = qMax(0.0, claimed - amount(F_CarriedForward));
    const double unusedThisYear = qMax(0.0, fees - claimedThisYear);
    const double transferable = qMin(unusedThisYear, qMax(0.0, kTransferLimit - claimedThisYear));
    // the amount designated stays as typed; what this year allows of it is transferred
    setAmount(F_TransferClaimed, tax2024::cents(qBound(0.0, amount(F_Transferred), transferable)));
    setAmount(F_CarryForwardNext, tax2024::cents(available - claimed - amount(F_TransferClaimed)));
}

double TaxData_Sch11::heldTrainingLimit() const
{
    return qMin(qMax(0.0, amount(F_TrainingCreditLimit)), qMax(0.0, amount(F_TrainingLimitMax)));
}

QString TaxData_Sch11::fieldNote(int field) const
{
    if (field != F_TrainingCreditLimit || amount(F_TrainingCreditLimit) - heldTrainingLimit() < 0.005)
        return QString();
    return QStringLiteral("The credit is worked on %1: the limit grows by 250 for each year from 2019 to 2023 the "
                          "person was 26 to 65.")
        .arg(QString::number(heldTrainingLimit(), 'f', 2));
}

void TaxData_Sch11::collectWarnings(QList<CString> &warnings) const
{
    if (amount(F_TrainingCreditLimit) - heldTrainingLimit() < 0.005)
        return;
    warnings.append(CString(QStringLiteral("Schedule 11: the Canada training credit limit typed, %1, is more than the "
                                           "250 for each year from 2019 to 2023 the person was 26 to 65 (%2), which "
                                           "the credit is worked on. Please confirm the limit on the 2023 notice of "
                                           "assessment.")
                                .arg(QString::number(amount(F_TrainingCreditLimit), 'f', 2),
                                     QString::number(heldTrainingLimit(), 'f', 2))));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch11 = TaxData_Sch11;

// Schedule 11 – Federal tuition, education and textbook amounts and Canada training credit
const Caption<Sch11::Field> kSch11[] = {
    {Sch11::F_CarriedForward, "Unused federal tuition amounts from your 2023 notice of assessment", 0, nullptr, 0},
    {Sch11::F_EligibleTuition, "Eligible tuition fees paid for 2024", 0, nullptr, 0},
    {Sch11::F_PartTimeMonths, "Months enrolled part-time", 0, nullptr, 0, "32010"},
    {Sch11::F_FullTimeMonths, "Months enrolled full-time", 0, nullptr, 0, "32020"},
    {Sch11::F_TrainingCreditLimit, "Canada training credit limit from your 2023 notice of assessment (at most 250 "
                                   "for each year from 2019 to 2023 you were 26 to 65: 1,250)", 0, nullptr, 0},
    {Sch11::F_Entered, "Enter the amounts myself", 0, nullptr, FieldCaption::NoPrint},
    {Sch11::F_TrainingCredit, "Canada training credit", 0, nullptr, FieldCaption::Calculated},
    {Sch11::F_Available, "Total available tuition amounts", 0, nullptr, FieldCaption::Calculated},
    {Sch11::F_ClaimedAmount, "Your 2024 tuition, education and textbook amounts",
     0, nullptr, FieldCaption::Calculated},
    {Sch11::F_Transferred, "Federal tuition amount you designate for transfer to a spouse, parent or grandparent",
     0, nullptr, 0},
    {Sch11::F_TransferClaimed, "Federal tuition amount transferred to a designated individual",
     0, nullptr, FieldCaption::Calculated},
    {Sch11::F_CarryForwardNext, "Unused federal tuition amounts available for future years",
     0, nullptr, FieldCaption::Calculated | FieldCaption::NoLine},
    {Sch11::F_CreditsBefore, "", 0, nullptr, FieldCaption::Internal},
    {Sch11::F_IncomeBase, "", 0, nullptr, FieldCaption::Internal},
    {Sch11::F_ClaimAllowed, "", 0, nullptr, FieldCaption::Internal},
    {Sch11::F_TaxBase, "", 0, nullptr, FieldCaption::Internal},
    {Sch11::F_TrainingLimitMax, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule11, formFields, captionRows(kSch11)},
});
} // namespace
