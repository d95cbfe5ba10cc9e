#include "taxdata_sch13.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

#include <algorithm>

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH13_FIELDS)};
    return table;
}

} // namespace

TaxData_Sch13::TaxData_Sch13() : CTaxData_Form(formFields(), KindForm, 139)
{
}

// Lines 1 to 4: the net self-employment income (less what T4 slips with EI premiums
// reported, not below 0) with the other eligible earnings of lines 2 and 3; lines 5 to 10:
// the premiums on them within the maximum insurable earnings that employment leaves.
void TaxData_Sch13::Calculate01()
{
    using namespace tax2024;
    const double selfEmployment = std::max(0.0, cents(amount(F_Input) - std::max(0.0, amount(F_IncomeWithPremiums))));
    setAmount(F_EligibleEarnings,
              cents(selfEmployment + std::max(0.0, amount(F_54493)) + std::max(0.0, amount(F_54494))));
    const forms::SelfEmployedEiResult r = forms::selfEmployedEiPremiums(
        amount(F_EligibleEarnings), amount(F_54780), amount(F_PremiumsDeducted), flag(F_Quebec));
    setAmount(F_InsurableLeft, r.insurableLeft);
    setAmount(F_PremiumEarnings, r.earnings);
    setAmount(F_Result, r.premiums);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch13 = TaxData_Sch13;

// Schedule 13 – Employment insurance premiums on self-employment and other eligible earnings
const Caption<Sch13::Field> kSch13[] = {
    {Sch13::F_Input, "Net self-employment income (lines 12200, 13500, 13700, 13900, 14100 and 14300)", 0, nullptr,
     FieldCaption::Calculated},
    {Sch13::F_IncomeWithPremiums,
     "Part of that income reported on T4 slips with EI premiums in box 18 (left out of line 1)", 0, nullptr, 0},
    {Sch13::F_54493, "Employment income (T4 box 14) from a corporation of which you control more than 40 % of the "
                     "voting shares (field 54493)", 0, nullptr, 0},
    {Sch13::F_54494, "Tax-exempt self-employment income earned on a reserve by a registered Indian (field 54494)",
     0, nullptr, 0},
    {Sch13::F_EligibleEarnings, "Self-employment and other eligible earnings (line 4)", 0, nullptr,
     FieldCaption::Calculated},
    {Sch13::F_54780, "EI insurable earnings of the T4 slips (field 54780)", 0, nullptr, FieldCaption::Calculated},
    {Sch13::F_PremiumsDeducted, "EI premiums deducted on the T4 slips (box 18)", 0, nullptr,
     FieldCaption::Calculated},
    {Sch13::F_InsurableLeft, "Maximum insurable earnings (63,200) less the insurable earnings (line 7)", 0, nullptr,
     FieldCaption::Calculated},
    {Sch13::F_PremiumEarnings, "Earnings on which the premiums are payable (line 8)", 0, nullptr,
     FieldCaption::Calculated},
    {Sch13::F_Result, "EI premiums on self-employment and other eligible earnings (1.66 %, Quebec 1.32 %; lines "
                      "31217 and 42120)", 0, nullptr, FieldCaption::Calculated},
    {Sch13::F_53550, "Field 53550 (no line of the 2024 schedule; kept as typed)", 0, nullptr, 0},
    {Sch13::F_EIBenefits, "", 0, nullptr, FieldCaption::Internal},
    {Sch13::F_Switch, "", 0, nullptr, FieldCaption::Internal},
    {Sch13::F_Quebec, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule13, formFields, captionRows(kSch13)},
});
} // namespace
