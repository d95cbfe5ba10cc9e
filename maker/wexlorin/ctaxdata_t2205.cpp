#include "ctaxdata_t2205.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T2205_FIELDS)};
    return table;
}

} // namespace

CTaxData_T2205::CTaxData_T2205() : CTaxData_Form(formFields(), KindForm, 124)
{
}

// Part 1: the withdrawals from spousal RRSPs and SPPs (line 1) with the transfers to an FHSA
// taxed as withdrawals (line 2), less the direct transfers (line 4), up to the spousal
// contributions of 2022 to 2024 not yet included in the contributor's income (line 8). Part 2:
// the spousal RRIF amounts above the minimum, up to the contributions Part 1 leaves.
void CTaxData_T2205::Calculate01()
{
    const auto positive = [this](int field) { return qMax(0.0, amount(field)); };
    const double withdrawn = qMax(0.0, positive(F_Withdrawal) + positive(F_FHSATransfers) - positive(F_DirectTransfers));
    const double contributions = qMax(0.0, positive(F_SpousalContribs) - positive(F_ContribsIncluded));
    const double rrsp = qMin(withdrawn, contributions);
    setAmount(F_RRSPIncome, rrsp);
    setAmount(F_RRIFIncome, qMin(positive(F_RRIFExcess), contributions - rrsp));
    setAmount(F_Income, amount(F_RRSPIncome) + amount(F_RRIFIncome));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T2205 = CTaxData_T2205;

// T2205 – Amounts from a spousal or common-law partner RRSP, RRIF or SPP to include in income
const Caption<T2205::Field> kT2205[] = {
    {T2205::F_SpouseName, "Contributing spouse or common-law partner", 0, nullptr, FieldCaption::Calculated},
    {T2205::F_Withdrawal, "Part 1, line 1: amounts from spousal RRSPs in 2024 (T4RSP boxes 20, 22 and 26)", 0,
     nullptr, FieldCaption::Calculated},
    {T2205::F_FHSATransfers, "Part 1, line 2: transfers from spousal RRSPs to an FHSA taxed as withdrawals", 0, nullptr,
     0},
    {T2205::F_DirectTransfers, "Part 1, line 4: amounts transferred directly to an RRSP, SPP, PRPP, RRIF or an "
                               "eligible annuity", 0, nullptr, 0},
    {T2205::F_SpousalContribs, "Part 1, line 6: your spouse's contributions to spousal plans in 2022, 2023 and 2024",
     0, nullptr, 0},
    {T2205::F_ContribsIncluded, "Part 1, line 7: the part of line 6 already included in your spouse's income", 0,
     nullptr, 0},
    {T2205::F_RRSPIncome, "Part 1: amount your spouse includes on line 12900 (you include the rest)", 0, nullptr,
     FieldCaption::Calculated},
    {T2205::F_RRIFExcess, "Part 2: amounts from spousal RRIFs above the minimum (T4RIF box 24, box 26 marked)", 0,
     nullptr, FieldCaption::Calculated},
    {T2205::F_RRIFIncome, "Part 2: amount your spouse includes on line 11500 (65 or older) or 13000", 0, nullptr,
     FieldCaption::Calculated},
    {T2205::F_Income, "Amount the contributor includes in income", 0, nullptr, FieldCaption::Calculated},
    {T2205::F_TaxDeducted, "Income tax deducted on the withdrawal (you claim it all)", 0, nullptr, 0},
    {T2205::F_Year, "", 0, nullptr, FieldCaption::Internal},
    {T2205::F_FullName, "", 0, nullptr, FieldCaption::Internal},
    {T2205::F_SIN, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T2205, formFields, captionRows(kT2205)},
});
} // namespace
