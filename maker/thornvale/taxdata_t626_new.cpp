#include "taxdata_t626_new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T626_NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T626_New::TaxData_T626_New() : CTaxData_Form(formFields(), KindForm, 30)
{
}

void TaxData_T626_New::Calculate01()
{
    setAmount(F_Credit, tax2024::forms::overseasEmploymentCredit(amount(F_OverseasIncome), amount(F_NetIncome),
                                                                 amount(F_BasicTax)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T626 = TaxData_T626_New;

// T626 – Overseas employment tax credit
const Caption<T626::Field> kT626[] = {
    {T626::F_OverseasIncome, "Net overseas employment income", 0, nullptr, 0},
    {T626::F_NetIncome, "Net income", 0, nullptr, 0},
    {T626::F_BasicTax, "Basic federal tax", 0, nullptr, 0},
    {T626::F_Credit, "Overseas employment tax credit", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T626, formFields, captionRows(kT626)},
});
} // namespace
