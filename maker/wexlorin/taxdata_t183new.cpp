/*
 * Holds the T183 electronic-filing form: a shared field table, a calculation that only tidies the
 * EFILE number, and the captions registered for the pages. Most rows for the taxpayer and the
 * amounts are marked Calculated. The rows for the authorisations, the representative details and
 * the signing date are not.
 */
#include "taxdata_t183new.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

// Built once on the first call and shared by every T183 instance and by the caption registration
// below.
const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T183NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T183New::TaxData_T183New() : CTaxData_Form(formFields(), KindForm, 96)
{
}

void TaxData_T183New::Calculate01()
{
    // Only leading and trailing white space is removed, so "  ABC12 " is stored as "ABC12" and
    // inner spaces stay. Running it again changes nothing.
    setText(F_EFileNumber, text(F_EFileNumber).trimmed());
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T183 = TaxData_T183New;

// T183 – Information return for electronic filing of an individual's return
const Caption<T183::Field> kT183[] = {
    {T183::F_FirstName, "Taxpayer: first name", 0, nullptr, FieldCaption::Calculated},
    {T183::F_LastName, "Taxpayer: last name", 0, nullptr, FieldCaption::Calculated},
    {T183::F_SIN, "Taxpayer: social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T183::F_Street, "Taxpayer: address", 0, nullptr, FieldCaption::Calculated},
    {T183::F_City, "Taxpayer: city", 0, nullptr, FieldCaption::Calculated},
    {T183::F_Province, "Taxpayer: province or territory", 0, "province", FieldCaption::Calculated},
    {T183::F_Postcode, "Taxpayer: postal code", 0, nullptr, FieldCaption::Calculated},
    {T183::F_Phone, "Taxpayer: telephone", 0, nullptr, FieldCaption::Calculated},
    {T183::F_Email, "Taxpayer: email address", 0, nullptr, FieldCaption::Calculated},
    {T183::F_TotalIncome, "Total income", 0, nullptr, FieldCaption::Calculated, "15000"},
    {T183::F_NetIncome, "Net income", 0, nullptr, FieldCaption::Calculated, "23600"},
    {T183::F_TaxableIncome, "Taxable income", 0, nullptr, FieldCaption::Calculated, "26000"},
    {T183::F_Refund, "Refund", 0, nullptr, FieldCaption::Calculated, "48400"},
    {T183::F_BalanceOwing, "Balance owing", 0, nullptr, FieldCaption::Calculated, "48500"},
    {T183::F_DirectDeposit, "Refund by direct deposit", 0, nullptr, 0},
    {T183::F_PreparerName, "Electronic filer: name", 0, nullptr, FieldCaption::Calculated},
    {T183::F_EFileNumber, "Electronic filer: EFILE number", 0, nullptr, 0},
    {T183::F_DCN, "Document control number (DCN)", 0, nullptr, 0},
    {T183::F_PreAssessment, "Authorize the CRA to discuss this return with the filer before assessment", 0, nullptr, 0},
    {T183::F_PostAssessment, "Authorize the CRA to discuss the assessment with the filer", 0, nullptr, 0},
    {T183::F_RepresentativeAuthorized, "Authorize the electronic filer as representative (Level 2)", 0, nullptr, 0},
    {T183::F_AuthorizationExpiry, "Representative authorization expires (YYYY-MM-DD)", 0, nullptr, 0},
    {T183::F_RepId, "Representative identifier (RepID)", 0, nullptr, 0},
    {T183::F_NoaRetrieval, "The electronic filer may retrieve the notice of assessment", 0, nullptr, 0},
    {T183::F_Text, "E-signature request id",
     0, nullptr, FieldCaption::Calculated | FieldCaption::NoPrint | FieldCaption::NoLine},
    {T183::F_SignDate, "Date signed (YYYY-MM-DD)", 0, nullptr, 0},
    {T183::F_ESigned, "Signed electronically", 0, nullptr, FieldCaption::Calculated | FieldCaption::NoPrint},
    {T183::F_SignTime, "Time of the electronic signature",
     0, nullptr, FieldCaption::Calculated | FieldCaption::NoPrint},
    {T183::F_EFilePassword, "", 0, nullptr, FieldCaption::Internal},
    {T183::F_SoftwareCode, "", 0, nullptr, FieldCaption::Internal},
    {T183::F_Amended, "", 0, nullptr, FieldCaption::Internal},
    {T183::F_MailProvince, "", 0, nullptr, FieldCaption::Internal},
};

// Registers the rows above for the T183 form kind. A sixth value on a row names the line shown
// beside the field in place of its code; the total income row, for example, shows 15000. The
// request id row has code 10002 but carries NoLine, so no line appears beside it. Internal rows
// have empty captions, and the province row names the "province" choice list.
const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T183, formFields, captionRows(kT183)},
});
} // namespace
