/*
 * Sets up the T1A loss-carryback form from two field tables, one for its own fields and one for
 * the columns of its income-source rows. Each table is built once and shared by the constructor
 * and the caption registration. Calculate01 adds up the Loss column of row list 0 as the
 * non-capital loss. It subtracts the three typed carry-backs from that loss to get the
 * carry-forward, which never goes below zero.
 */
#include "taxdata_t1anew.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

// Built on the first call and kept for the program's life, so every T1A and the caption
// registration share one table whatever order statics are initialised in.
const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1ANEW_FIELDS)};
    return table;
}

// Same pattern for the row columns; the caption registration names this function for list 0.
const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1ANEW_COLUMNS)};
    return table;
}

} // namespace

TaxData_T1ANew::TaxData_T1ANew() : CTaxData_Form(formFields(), KindForm, 39)
{
    // The first list this constructor adds; Calculate01 reads it as rows(0) and the registration
    // below captions it as index 0.
    addRowList(rowFields());
}

void TaxData_T1ANew::Calculate01()
{
    // Nothing here caps the carry-backs, so a total above the loss only drives the carry-forward
    // to zero.
    const double used = amount(F_CarryBack2021) + amount(F_CarryBack2022) + amount(F_CarryBack2023);
    setAmount(F_NonCapitalLoss, rows(0).sum(C_Loss));
    // Example: source losses of 5,000 and 3,000 give 8,000, and carry-backs of 2,000, 1,000 and 0
    // leave 5,000. Carry-backs totalling 9,000 leave 0, not -1,000. This must follow the loss
    // total because it reads the value just stored.
    setAmount(F_CarryForward, qMax(0.0, amount(F_NonCapitalLoss) - used));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1A = TaxData_T1ANew;

// T1A – Request for loss carryback
const Caption<T1A::Field> kT1A[] = {
    {T1A::F_FirstName, "First name", 0, nullptr, FieldCaption::Calculated},
    {T1A::F_LastName, "Last name", 0, nullptr, FieldCaption::Calculated},
    {T1A::F_SIN, "Social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T1A::F_Switch, "Apply the 2024 loss to prior years", 0, nullptr, 0},
    {T1A::F_NonCapitalLoss, "Non-capital loss for 2024", 0, nullptr, FieldCaption::Calculated},
    {T1A::F_NetCapitalLoss, "Net capital loss for 2024", 0, nullptr, FieldCaption::Calculated},
    {T1A::F_CarryBack2021, "Loss to apply to 2021", 0, nullptr, 0},
    {T1A::F_CarryBack2022, "Loss to apply to 2022", 0, nullptr, 0},
    {T1A::F_CarryBack2023, "Loss to apply to 2023", 0, nullptr, 0},
    {T1A::F_DeductionsTotal, "Total loss applied to prior years", 0, nullptr, FieldCaption::Calculated},
    {T1A::F_CarryForward, "Loss available to carry forward", 0, nullptr, FieldCaption::Calculated},
    {T1A::F_FullName, "", 0, nullptr, FieldCaption::Internal},
    {T1A::F_Address, "", 0, nullptr, FieldCaption::Internal},
    {T1A::F_City, "", 0, nullptr, FieldCaption::Internal},
    {T1A::F_MailProvince, "", 0, nullptr, FieldCaption::Internal},
    {T1A::F_Postcode, "", 0, nullptr, FieldCaption::Internal},
    {T1A::F_Province, "", 0, nullptr, FieldCaption::Internal},
};
// T1A: the non-capital loss by source
const Caption<T1A::Column> kT1ASources[] = {
    {T1A::C_Source, "Source of income or loss", 0, nullptr, 0},
    {T1A::C_Income, "Income", 0, nullptr, 0},
    {T1A::C_Loss, "Loss", 0, nullptr, 0},
};

const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::T1A, formFields, captionRows(kT1A)},
    },
    {
        {CTaxData_Form::KindForm, FormType::T1A, 0, "Non-capital loss by source", 0, rowFields,
         captionRows(kT1ASources)},
    });
} // namespace
