#include "taxdata_sch12_2016.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH12_2016_FIELDS)};
    return table;
}

} // namespace

TaxData_Sch12_2016::TaxData_Sch12_2016() : CTaxData_Form(formFields(), KindForm, 157)
{
}

void TaxData_Sch12_2016::Calculate01()
{
    setAmount(F_Amount, qMin(qMax(0.0, amount(F_Expenses)), 20000.0));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch12HAE = TaxData_Sch12_2016;

// Schedule 12 – Home accessibility expenses
const Caption<Sch12HAE::Field> kSch12HAE[] = {
    {Sch12HAE::F_Expenses, "Eligible home accessibility expenses (maximum $20,000)", 0, nullptr, 0},
    {Sch12HAE::F_Amount, "Home accessibility expenses", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule12HAE, formFields, captionRows(kSch12HAE)},
});
} // namespace
