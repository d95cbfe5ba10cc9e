#include "taxdata_rc269.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

#include <algorithm>

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_RC269_FIELDS)};
    return table;
}

} // namespace

TaxData_RC269::TaxData_RC269() : CTaxData_Form(formFields(), KindForm, 138)
{
}

// Part A: the social security contributions are credited up to the CPP contributions the
// earnings would have required, less those the return claims. Part B: the pension plan
// contributions, with the social security contributions Part A does not credit, deducted up
// to 9 % of the compensation for services in Canada and half the money purchase limit.
void TaxData_RC269::Calculate01()
{
    using namespace tax2024;
    const double social = std::max(0.0, amount(F_51200));
    setAmount(F_CppRoom, forms::foreignSocialSecurityRoom(amount(F_Earnings), amount(F_CppClaimed)));
    setAmount(F_Credit, std::min(social, amount(F_CppRoom)));
    setAmount(F_PlanContributions, cents(std::max(0.0, amount(F_51210)) + social - amount(F_Credit)));
    setAmount(F_Limit, forms::foreignPlanDeductionLimit(amount(F_51220)));
    setAmount(F_Deduction, std::min(amount(F_PlanContributions), amount(F_Limit)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using RC269 = TaxData_RC269;

// RC269 – Employee contributions to a foreign pension plan or social security arrangement
const Caption<RC269::Field> kRC269[] = {
    {RC269::F_51200, "Part A: contributions to the foreign social security arrangement (field 51200)", 0, nullptr, 0},
    {RC269::F_Earnings, "Part A: employment income (line 10100)", 0, nullptr, FieldCaption::Calculated},
    {RC269::F_CppClaimed, "Part A: CPP contributions the return claims (lines 30800 and 22215)", 0, nullptr,
     FieldCaption::Calculated},
    {RC269::F_CppRoom, "Part A: CPP the earnings would require (5.95 % of up to 68,500 over 3,500) less those claimed",
     0, nullptr, FieldCaption::Calculated},
    {RC269::F_Credit, "Part A: contributions credited, counted in line 33500 beside the CPP contributions", 0, nullptr,
     FieldCaption::Calculated},
    {RC269::F_51210, "Part B: contributions to the foreign employer pension plan (field 51210)", 0, nullptr, 0},
    {RC269::F_51220, "Part B: compensation for services rendered in Canada (field 51220)", 0, nullptr, 0},
    {RC269::F_PlanContributions, "Part B: contributions, with the social security contributions Part A does not "
                                 "credit", 0, nullptr, FieldCaption::Calculated},
    {RC269::F_Limit, "Part B: limit, the lesser of 9 % of the compensation and 16,245 (half the money purchase "
                     "limit)", 0, nullptr, FieldCaption::Calculated},
    {RC269::F_Deduction, "Part B: deduction", 0, nullptr, FieldCaption::Calculated},
    {RC269::F_Contributions, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::RC269, formFields, captionRows(kRC269)},
});
} // namespace
