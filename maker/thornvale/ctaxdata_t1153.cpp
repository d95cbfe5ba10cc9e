#include "ctaxdata_t1153.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T1153_FIELDS)};
    return table;
}

} // namespace

CTaxData_T1153::CTaxData_T1153() : CTaxData_Form(formFields(), KindForm, 97)
{
}

void CTaxData_T1153::Calculate01()
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1153 = CTaxData_T1153;

// T1153 – Pre-bankruptcy and post-bankruptcy return information
const Caption<T1153::Field> kT1153[] = {
    {T1153::F_FullName, "Name", 0, nullptr, FieldCaption::Calculated},
    {T1153::F_SIN, "Social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T1153::F_Street, "Address", 0, nullptr, FieldCaption::Calculated},
    {T1153::F_TaxpayerCity, "City", 0, nullptr, FieldCaption::Calculated},
    {T1153::F_ProvinceName, "Province or territory", 0, nullptr, FieldCaption::Calculated},
    {T1153::F_TaxpayerPostcode, "Postal code", 0, nullptr, FieldCaption::Calculated},
    {T1153::F_BankruptcyDate, "Date of bankruptcy", 0, nullptr, FieldCaption::Calculated},
    {T1153::F_TrusteeName, "Trustee: name", 0, nullptr, 0},
    {T1153::F_TrusteeAddress, "Trustee: address", 0, nullptr, 0},
    {T1153::F_City, "Trustee: city", 0, nullptr, 0},
    {T1153::F_Province, "Trustee: province or territory", 0, nullptr, 0},
    {T1153::F_Postcode, "Trustee: postal code", 0, nullptr, 0},
    {T1153::F_DiscounterCode, "Trustee: code", 0, nullptr, 0},
    {T1153::F_EFileNumber, "Trustee: EFILE number", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1153, formFields, captionRows(kT1153)},
});
} // namespace
