/*
 * Holds the T4 rules that fill in a blank earnings box. pensionableEarnings and insurableEarnings
 * return the entered box 26 or box 24 when one is given. Otherwise they fall back to employment
 * income in box 14 when contributions or premiums show that earnings existed. collectWarnings
 * reports the same two fallbacks so the user can confirm the boxes. containIndianItem checks a
 * fixed set of boxes for an entered amount. The field table is built once and shared by all slips,
 * and the caption rows for slip kind T4 are registered at start-up.
 */
#include "taxdata_slip_t4.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

#include <algorithm>

namespace {

// Builds the T4 table on the first call, after the common slip fields, and returns the same
// reference on every later call.
const FieldTable &formFields()
{
    // The header's field list includes the appended flags Box24Given, Box26Given and EiExempt, in
    // that order, after the lettered amounts.
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4_FIELDS)}, &TaxData_SlipBase::commonFields());
    // A reference to the static is returned, so callers never own or copy the table.
    return table;
}

} // namespace

// All T4 slips share the one table; the value 1 is kept by the base class.
TaxData_Slip_T4::TaxData_Slip_T4() : TaxData_SlipBase(formFields(), 1)
{
}

// Returns true once any of boxes 71, 87 or 88 counts as entered. It returns false when none of
// them does, even if other Indian Act boxes hold amounts.
bool TaxData_Slip_T4::containIndianItem() const
{
    // The list is fixed here, so a box added to the test must be added to this list.
    for (int f : {F_Box71, F_Box87, F_Box88})
        if (isAmountEntered(amount(f)))
            return true;
    // Reached only when none of the three boxes counts as entered.
    return false;
}

// Works out the earnings for CPP/QPP. With box 26 blank, box 14 at 52,000 and box 16 at 2,900, the
// contributions count as entered and the result is 52,000. With all four contribution boxes blank,
// the blank box 26 is returned instead.
double TaxData_Slip_T4::pensionableEarnings() const
{
    // Kept as is, so the function can return it unchanged in the early cases.
    const double box26 = amount(F_Box26);
    // An entered box 26 always wins. On an exempt slip, box 26 is returned even when it is blank,
    // so box 14 is never substituted.
    if (isAmountEntered(box26) || isCppQppExempt())
        return box26;
    // CPP, CPP2, QPP and QPP2 are summed, so a contribution in any one of them triggers the
    // fallback to box 14.
    const double contributions = amount(F_Box16) + amount(F_Box16A) + amount(F_Box17) + amount(F_Box17A);
    // The box 14 fallback is not capped, unlike the EI one below.
    return isAmountEntered(contributions) ? amount(F_Box14) : box26;
}

// Works out the insurable earnings for EI. Box 24 comes back unchanged if it is entered, if the
// slip is marked exempt from EI, or if box 18 shows no premium. Only a slip with premiums, a blank
// box 24 and no exemption uses box 14.
double TaxData_Slip_T4::insurableEarnings() const
{
    // Kept as is, so each of the three early cases can return it.
    const double box24 = amount(F_Box24);
    // The three conditions are joined by OR, so any one of them skips the fallback.
    if (isAmountEntered(box24) || flag(F_EiExempt) || !isAmountEntered(amount(F_Box18)))
        return box24;
    // The cap comes from the 2024 payroll constants. Box 14 at 30,000, if that is below the cap,
    // gives 30,000; a larger box 14 gives the cap.
    return std::min(amount(F_Box14), tax2024::payroll::kEiMaxInsurable);
}

// Appends to the caller's list without clearing it, so warnings from several slips can build up in
// one list. A slip can add zero, one or two entries.
void TaxData_Slip_T4::collectWarnings(QList<CString> &warnings) const
{
    // Only the CPP boxes 16 and 16A are summed here, while pensionableEarnings also counts the QPP
    // boxes 17 and 17A.
    const double cpp = amount(F_Box16) + amount(F_Box16A);
    // Fires when box 26 is blank, CPP contributions are entered and the slip is not exempt. In
    // that case pensionableEarnings returns box 14.
    if (isAmountEntered(cpp) && !isAmountEntered(amount(F_Box26)) && !isCppQppExempt())
        warnings.append(CString("A T4 slip shows CPP contributions in box 16 but no pensionable earnings in box 26: the "
                                "employment income of box 14 is used as the pensionable earnings. Please confirm box 26 "
                                "of the T4 slip."));
    // Uses the same three tests as insurableEarnings, so this warning appears exactly when box 14
    // (capped) replaces box 24.
    if (isAmountEntered(amount(F_Box18)) && !isAmountEntered(amount(F_Box24)) && !flag(F_EiExempt))
        warnings.append(CString("A T4 slip shows EI premiums in box 18 but no insurable earnings in box 24: the "
                                "employment income of box 14, up to the maximum insurable earnings, is used. Please "
                                "confirm box 24 of the T4 slip."));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T4 = TaxData_Slip_T4;

// T4 – Statement of Remuneration Paid
const Caption<T4::Field, T4::CommonField> kT4[] = {
    {T4::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T4::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T4::F_Province, "Province of employment", 0, "province", 0},
    {T4::F_Box14, "Employment income", 0, nullptr, 0},
    {T4::F_Box16, "Employee's CPP contributions", 0, nullptr, 0},
    {T4::F_Box16A, "Employee's second CPP contributions (CPP2)", 0, nullptr, 0, "Box 16A"},
    {T4::F_Box17, "Employee's QPP contributions", 0, nullptr, 0},
    {T4::F_Box17A, "Employee's second QPP contributions (QPP2)", 0, nullptr, 0, "Box 17A"},
    {T4::F_Box18, "Employee's EI premiums", 0, nullptr, 0},
    {T4::F_Box20, "RPP contributions", 0, nullptr, 0},
    {T4::F_Box22, "Income tax deducted", 0, nullptr, 0},
    {T4::F_Box24, "EI insurable earnings", 0, nullptr, 0},
    {T4::F_Box26, "CPP/QPP pensionable earnings", 0, nullptr, 0},
    {T4::F_EmploymentCode, "Employment code", 0, nullptr, 0},
    {T4::F_Box30, "Board and lodging", 0, nullptr, 0},
    {T4::F_Box31, "Special work site", 0, nullptr, 0},
    {T4::F_Box32, "Travel in a prescribed zone", 0, nullptr, 0},
    {T4::F_Box33, "Medical travel assistance", 0, nullptr, 0},
    {T4::F_Box34, "Personal use of employer's automobile or motor vehicle", 0, nullptr, 0},
    {T4::F_Box36, "Interest-free and low-interest loans", 0, nullptr, 0},
    {T4::F_Box38, "Security options benefits", 0, nullptr, 0},
    {T4::F_Box39, "Security options deduction 110(1)(d)", 0, nullptr, 0},
    {T4::F_Box40, "Other taxable allowances and benefits", 0, nullptr, 0},
    {T4::F_Box41, "Security options deduction 110(1)(d.1)", 0, nullptr, 0},
    {T4::F_Box42, "Employment commissions", 0, nullptr, 0},
    {T4::F_Box43, "Canadian Armed Forces personnel and police deduction", 0, nullptr, 0},
    {T4::F_Box44, "Union dues", 0, nullptr, 0},
    {T4::F_Box45, "Employer-offered dental benefits", 0, nullptr, 0},
    {T4::F_Box46, "Charitable donations", 0, nullptr, 0},
    {T4::F_Box50, "RPP or DPSP registration number", 0, nullptr, 0},
    {T4::F_Box52, "Pension adjustment", 0, nullptr, 0},
    {T4::F_Box53, "Deferred security option benefits", 0, nullptr, 0},
    {T4::F_Box55, "Employee's PPIP premiums", 0, nullptr, 0},
    {T4::F_Box56, "PPIP insurable earnings", 0, nullptr, 0},
    {T4::F_Box57, "Employment income - March 15 to May 9, 2020", 0, nullptr, 0},
    {T4::F_Box58, "Employment income - May 10 to July 4, 2020", 0, nullptr, 0},
    {T4::F_Box59, "Employment income - July 5 to August 29, 2020", 0, nullptr, 0},
    {T4::F_Box60, "Employment income - August 30 to September 26, 2020", 0, nullptr, 0},
    {T4::F_Box61, "Box 61", 0, nullptr, 0},
    {T4::F_Box62, "Box 62", 0, nullptr, 0},
    {T4::F_Box66, "Eligible retiring allowances", 0, nullptr, 0},
    {T4::F_Box67, "Non-eligible retiring allowances", 0, nullptr, 0},
    {T4::F_Box69, "Indian Act (exempt income) - Non-eligible retiring allowances", 0, nullptr, 0},
    {T4::F_Box71, "Indian Act (exempt income) - Employment", 0, nullptr, 0},
    {T4::F_Box74, "Past service contributions for 1989 or earlier years while a contributor (line 20700 takes up to $3,500 less box 20)", 0, nullptr, 0},
    {T4::F_Box75, "Past service contributions for 1989 or earlier years while not a contributor (line 20700 takes up to $3,500 less box 20 and box 74)", 0, nullptr, 0},
    {T4::F_Box76, "Box 76", 0, nullptr, 0},
    {T4::F_Box77, "Workers' compensation benefits repaid to the employer", 0, nullptr, 0},
    {T4::F_Box78, "Fishers - Gross income", 0, nullptr, 0},
    {T4::F_Box79, "Fishers - Net partnership amount", 0, nullptr, 0},
    {T4::F_Box80, "Fishers - Shareperson amount", 0, nullptr, 0},
    {T4::F_Box81, "Placement or employment agency workers - gross income", 0, nullptr, 0},
    {T4::F_Box82, "Taxi drivers and drivers of other passenger-carrying vehicles - gross income", 0, nullptr, 0},
    {T4::F_Box83, "Barbers or hairdressers - gross income", 0, nullptr, 0},
    {T4::F_Box84, "Box 84", 0, nullptr, 0},
    {T4::F_Box85, "Employee-paid premiums for private health services plans", 0, nullptr, 0},
    {T4::F_Box86, "Security options election", 0, nullptr, 0},
    {T4::F_Box87, "Emergency services volunteer exempt amount", 0, nullptr, 0},
    {T4::F_Box88, "Indian Act (exempt income) - Self-employment", 0, nullptr, 0},
    {T4::F_Box90, "Security options benefits (after June 24, 2024)", 0, nullptr, 0},
    {T4::F_Box91, "Security options deduction 110(1)(d) (after June 24, 2024)", 0, nullptr, 0},
    {T4::F_Box92, "Security options deduction 110(1)(d.1) (after June 24, 2024)", 0, nullptr, 0},
    {T4::F_Box94, "Indian Act (exempt income) - RPP contributions", 0, nullptr, 0},
    {T4::F_Box95, "Indian Act (exempt income) - Union dues", 0, nullptr, 0},
    {T4::F_Box96, "Box 96", 0, nullptr, 0},
    {T4::F_Box97, "Box 97", 0, nullptr, 0},
    {T4::F_Selector1, "Other information: code 1", 0, nullptr, 0},
    {T4::F_Selector2, "Other information: code 2", 0, nullptr, 0},
    {T4::F_Switch1, "Option 1", 0, nullptr, 0},
    {T4::F_Switch2, "Option 2", 0, nullptr, 0},
    {T4::F_Switch3, "Option 3", 0, nullptr, 0},
    {T4::F_Switch4, "Option 4", 0, nullptr, 0},
    {T4::F_AmountA, "Other information: amount A", 0, nullptr, 0},
    {T4::F_AmountB, "Other information: amount B", 0, nullptr, 0},
    {T4::F_AmountC, "Other information: amount C", 0, nullptr, 0},
    {T4::F_AmountD, "Other information: amount D", 0, nullptr, 0},
    {T4::F_AmountE, "Other information: amount E", 0, nullptr, 0},
    {T4::F_AmountF, "Other information: amount F", 0, nullptr, 0},
    {T4::F_AmountG, "Other information: amount G", 0, nullptr, 0},
    {T4::F_AmountH, "Other information: amount H", 0, nullptr, 0},
    {T4::F_AmountI, "Other information: amount I", 0, nullptr, 0},
    {T4::F_AmountJ, "Other information: amount J", 0, nullptr, 0},
    {T4::F_AmountK, "Other information: amount K", 0, nullptr, 0},
    {T4::F_AmountL, "Other information: amount L", 0, nullptr, 0},
    // set by the Auto-fill copy when the download gave the box; read by no calculation
    {T4::F_Box24Given, "", 0, nullptr, FieldCaption::Internal},
    {T4::F_Box26Given, "", 0, nullptr, FieldCaption::Internal},
    {T4::F_EiExempt, "Exempt from EI", 0, nullptr, 0, "Box 28"},
};

// Ties slip kind T4 to formFields and the caption rows above. The Province row uses the "province"
// choice list, and the EiExempt row is shown as box 28.
const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T4, formFields, captionRows(kT4)},
});
} // namespace
