#include "taxdata_t2043.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2043_FIELDS)};
    return table;
}

} // namespace

TaxData_T2043::TaxData_T2043() : CTaxData_Form(formFields(), KindForm, 193)
{
}

void TaxData_T2043::Calculate01()
{
    setAmount(F_Credit, tax2024::forms::fuelChargeFarmCredit(amount(F_FarmingExpenses), intValue(F_Province)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T2043 = TaxData_T2043;

// T2043 – Return of fuel charge proceeds to farmers tax credit
const Caption<T2043::Field> kT2043[] = {
    {T2043::F_Province, "Province where the farming business operated", 0, "province", 0},
    {T2043::F_FarmingExpenses, "Eligible farming expenses", 0, nullptr, 0},
    {T2043::F_Credit, "Return of fuel charge proceeds to farmers tax credit", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T2043, formFields, captionRows(kT2043)},
});
} // namespace
