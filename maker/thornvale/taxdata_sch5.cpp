#include "taxdata_sch5.h"
#include "dependantinfostruct.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH5_FIELDS)};
    return table;
}

} // namespace

TaxData_Sch5::TaxData_Sch5() : CTaxData_Form(formFields(), KindForm, 6)
{
}

// Line 30300: the claimant's basic personal amount (F_OtherAmount holds the
// claimant's net income, which reduces it above the 2024 threshold), plus the
// infirm add-on, less the spouse's net income. An eligible dependant (line 30400)
// is not claimed beside a spouse. Amounts are prorated by the days of the year
// that the return covers.
void TaxData_Sch5::Calculate01()
{
    if (flag(F_CanClaimSpouse) && flag(F_SpouseFlag))
        setAmount(F_SpouseAmount, tax2024::federalSpouseOrEligibleDependantAmount(
                                      amount(F_OtherAmount), amount(F_SpouseNetIncome), flag(F_SpouseInfirm)));
    else
        setAmount(F_SpouseAmount, 0.0);
    if (flag(F_HasSpouse))
        setAmount(F_EligibleDependant, 0.0);
    // an infirm spouse: the caregiver amount on the spouse's net income beyond line 30300
    const bool infirmSpouse = flag(F_CanClaimSpouse) && flag(F_SpouseFlag) && flag(F_SpouseInfirm);
    setAmount(F_SpouseCaregiver,
              infirmSpouse ? tax2024::canadaCaregiverTopUp(amount(F_SpouseNetIncome), amount(F_SpouseAmount)) : 0.0);
    // the worked amounts are prorated in place; the typed ones stay as typed and are
    // prorated on their way to the T1 (prorating them in place did it again each pass)
    for (int f : {F_SpouseAmount, F_SpouseCaregiver})
        setAmount(f, prorated(amount(f)));
}

double TaxData_Sch5::prorated(double value) const
{
    const double days = amount(F_DaysInYear) > 0 ? amount(F_DaysInYear) : 366.0;
    const double ratio = amount(F_ProratedDays) > 0 ? qMin(1.0, amount(F_ProratedDays) / days) : 1.0;
    return tax2024::cents(value * ratio);
}

bool TaxData_Sch5::keepsDefaultClaim()
{
    const int set = intValue(F_DefaultClaim);
    if (set < 0)
        return false;
    if (flag(F_SpouseFlag) != (set == 1)) {
        setIntValue(F_DefaultClaim, -1);
        return false;
    }
    return true;
}

void TaxData_Sch5::setDefaultClaim(bool claim)
{
    setFlag(F_SpouseFlag, claim);
    setIntValue(F_DefaultClaim, claim ? 1 : 0);
}

void TaxData_Sch5::setDependants(DependantInfoStruct *dependants)
{
    CTaxData_Form::setDependants(dependants);
    setIntValue(F_EligibleDependantCount, dependants ? dependants->count() : 0);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch5 = TaxData_Sch5;

// Schedule 5 – Amounts for spouse or common-law partner and dependants
const Caption<Sch5::Field> kSch5[] = {
    {Sch5::F_SpouseFlag, "Claim the spouse or common-law partner amount",
     0, nullptr, FieldCaption::NoPrint | FieldCaption::NoLine},
    {Sch5::F_SpouseNetIncome, "Spouse's or common-law partner's net income", 0, nullptr, FieldCaption::Calculated},
    {Sch5::F_SpouseInfirm, "Spouse or common-law partner has an impairment in physical or mental functions",
     0, nullptr, 0},
    {Sch5::F_SpouseAmount, "Spouse or common-law partner amount", 0, nullptr, FieldCaption::Calculated},
    {Sch5::F_EligibleDependant, "Amount for an eligible dependant", 0, nullptr, 0},
    {Sch5::F_SpouseCaregiver, "Canada caregiver amount for an infirm spouse or common-law partner",
     0, nullptr, FieldCaption::Calculated},
    {Sch5::F_DependantCaregiver, "Canada caregiver amount for an infirm eligible dependant age 18 or older",
     0, nullptr, 0, "30425"},
    {Sch5::F_CaregiverAmount, "Canada caregiver amount for other infirm dependants age 18 or older", 0, nullptr, 0},
    {Sch5::F_CaregiverChild, "Canada caregiver amount for infirm children under 18", 0, nullptr, 0},
    {Sch5::F_ProratedDays, "", 0, nullptr, FieldCaption::Internal},
    {Sch5::F_ResidenceDays, "", 0, nullptr, FieldCaption::Internal},
    {Sch5::F_BankruptDays, "", 0, nullptr, FieldCaption::Internal},
    {Sch5::F_DaysInYear, "", 0, nullptr, FieldCaption::Internal},
    {Sch5::F_OtherAmount, "", 0, nullptr, FieldCaption::Internal},
    {Sch5::F_MaritalChange, "", 0, nullptr, FieldCaption::Internal},
    {Sch5::F_Date, "", 0, nullptr, FieldCaption::Internal},
    {Sch5::F_HasSpouse, "", 0, nullptr, FieldCaption::Internal},
    {Sch5::F_CanClaimSpouse, "", 0, nullptr, FieldCaption::Internal},
    {Sch5::F_SpouseUCCB, "", 0, nullptr, FieldCaption::Internal},
    {Sch5::F_DefaultClaim, "", 0, nullptr, FieldCaption::Internal},
    // the dependants record's slots, kept by the program
    {Sch5::F_EligibleDependantCount, "", 0, nullptr, FieldCaption::Internal},
    {Sch5::F_DependantCheckbox, "Claiming an amount for an eligible dependant", 0, nullptr, FieldCaption::NoPrint},
    {Sch5::F_DependantSIN, "Eligible dependant: social insurance number", 0, nullptr, FieldCaption::Sin},
    {Sch5::F_EligibleDependantClaims, "Number of eligible dependants claimed at line 30400", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule5, formFields, captionRows(kSch5)},
});
} // namespace
