#include "taxdata_t2017new.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2017NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T2017New::TaxData_T2017New() : CTaxData_Form(formFields(), KindForm, 37)
{
}

void TaxData_T2017New::carryForward(bool)
{
    openWithClosingAmounts({{F_ReserveLastYear, F_ReserveThisYear}});
}

void TaxData_T2017New::Calculate01()
{
    setAmount(F_GainFromReserve, amount(F_ReserveLastYear));
    setAmount(F_Deduction, amount(F_ReserveThisYear));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T2017 = TaxData_T2017New;

// T2017 – Summary of reserves on dispositions of capital property
const Caption<T2017::Field> kT2017[] = {
    {T2017::F_ReserveLastYear, "Reserve claimed in 2023", 0, nullptr, 0},
    {T2017::F_ReserveThisYear, "Reserve claimed for 2024", 0, nullptr, 0},
    {T2017::F_GainFromReserve, "Reserves included in income", 0, nullptr, FieldCaption::Calculated},
    {T2017::F_Deduction, "", 0, nullptr, FieldCaption::Internal},
    {T2017::F_66843, "Qualified farm or fishing property: reserve (field 66843)", 0, nullptr, 0},
    {T2017::F_66844, "Qualified farm or fishing property: gain (field 66844)", 0, nullptr, 0},
    {T2017::F_66850, "Qualified small business corporation shares: reserve (field 66850)", 0, nullptr, 0},
    {T2017::F_66883, "Qualified small business corporation shares: gain (field 66883)", 0, nullptr, 0},
    {T2017::F_66905, "Other capital property: reserve (field 66905)", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T2017, formFields, captionRows(kT2017)},
});
} // namespace
