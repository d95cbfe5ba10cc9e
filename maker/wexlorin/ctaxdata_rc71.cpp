#include "ctaxdata_rc71.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_RC71_FIELDS)};
    return table;
}

} // namespace

CTaxData_RC71::CTaxData_RC71() : CTaxData_Form(formFields(), KindForm, 53)
{
}

void CTaxData_RC71::Calculate01()
{
    // The discounter pays at least 85% of the first 300 and 95% of the rest.
    const double refund = qMax(0.0, amount(F_ExpectedRefund));
    const double minimum = qMin(refund, 300.0) * 0.85 + qMax(0.0, refund - 300.0) * 0.95;
    if (amount(F_Paid) < minimum)
        setAmount(F_Paid, minimum);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using RC71 = CTaxData_RC71;

// RC71 – Statement of discount transaction
const Caption<RC71::Field> kRC71[] = {
    {RC71::F_DiscounterName, "Discounter: name", 0, nullptr, 0},
    {RC71::F_DiscounterCode, "Discounter: code", 0, nullptr, 0},
    {RC71::F_DiscounterAddress, "Discounter: address", 0, nullptr, 0},
    {RC71::F_DiscounterPhone, "Discounter: telephone", 0, nullptr, 0},
    {RC71::F_FirstName, "Client: first name", 0, nullptr, FieldCaption::Calculated},
    {RC71::F_LastName, "Client: last name", 0, nullptr, FieldCaption::Calculated},
    {RC71::F_SIN, "Client: social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {RC71::F_Address, "Client: address", 0, nullptr, FieldCaption::Calculated},
    {RC71::F_ExpectedRefund, "Expected refund", 0, nullptr, FieldCaption::Calculated},
    {RC71::F_Paid, "Amount paid to the client", 0, nullptr, 0},
    {RC71::F_Text, "E-signature request id",
     0, nullptr, FieldCaption::Calculated | FieldCaption::NoPrint | FieldCaption::NoLine},
    {RC71::F_ClientPhone, "Client: telephone", 0, nullptr, FieldCaption::Calculated},
    {RC71::F_ESigned, "Signed electronically", 0, nullptr, FieldCaption::Calculated | FieldCaption::NoPrint},
    {RC71::F_ESignTime, "Time of the electronic signature",
     0, nullptr, FieldCaption::Calculated | FieldCaption::NoPrint},
    {RC71::F_FullName, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::RC71, formFields, captionRows(kRC71)},
});
} // namespace
