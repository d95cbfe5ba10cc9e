/*
 * Defines the T1 summary page through four pieces: a field table built once, and a Calculate01
 * that turns total payable and total credits into either a refund or a balance owing. A reset
 * blanks the fields copied from the T1, and the captions lay the page out in four sections. Both
 * the reset and the captions depend on the order of the fields in the field macro, because the
 * reset walks enum ranges and each caption row names an enum value. Calculate01 reads totals that
 * must already be filled from the return; it does not work them out itself.
 */
#include "taxdata_t1ksnew.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

// A function-local static, so the table is built on first use and then shared by every summary.
// The caption registration holds this function rather than the table itself.
const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1KSNEW_FIELDS)};
    return table;
}

} // namespace

// Takes the shared field table and adds no row lists of its own.
TaxData_T1KSNew::TaxData_T1KSNew() : CTaxData_Form(formFields(), KindForm, 93)
{
}

// Splits one signed difference into two non-negative amounts, so at most one of refund and balance
// owing is non-zero. Example: payable 12,000 and credits 13,500 give a net of -1,500, so the
// refund is 1,500 and the balance 0. Payable 4,200 and credits 3,000 give a balance of 1,200 and a
// refund of 0. Equal totals leave both at 0. No rounding is applied here.
void TaxData_T1KSNew::Calculate01()
{
    const double net = amount(F_TotalPayable) - amount(F_TotalCredits);
    setAmount(F_BalanceOwing, net > 0 ? net : 0.0);
    setAmount(F_Refund, net < 0 ? -net : 0.0);
}

void TaxData_T1KSNew::resetT1Part()
{
    // Walks enum values, so it relies on Province coming first and BalanceOwing last in this block
    // of the field macro. A field added between them is cleared too; one added outside them is
    // not.
    for (int f = F_Province; f <= F_BalanceOwing; ++f) {
        // The block mixes Int, Text, Date and Amount fields, so each is cleared through the setter
        // matching its spec. Any field the table does not report as numeric is given an empty
        // string.
        if (FieldTable::isNumeric(fieldTable().spec(f).kind))
            setAmount(f, 0.0);
        else
            setText(f, QString());
    }
    // All four are Amount fields and sit next to each other in the macro, so they are zeroed
    // without checking the kind.
    for (int f = F_Line11600; f <= F_Line25300; ++f)
        setAmount(f, 0.0);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Summary = TaxData_T1KSNew;
// Marks a row as worked out by the program; every row below uses it except the three estimate
// flags and the password.
constexpr unsigned CALC = FieldCaption::Calculated;

// The T1 summary: the result page. Everything on it is worked out from the
// return, but for the three estimate choices and the file's password.
const Caption<Summary::Field> kT1Summary[] = {
    {Summary::F_FullName, "Taxpayer", 0, nullptr, CALC},
    {Summary::F_SIN, "Social insurance number (S.I.N.)", 0, nullptr, CALC | FieldCaption::Sin},
    {Summary::F_Province, "Province or territory of residence on December 31, 2024", 0, "province", CALC},
    {Summary::F_TaxYear, "Tax year", 0, nullptr, CALC},
    {Summary::F_TotalIncome, "Total income", 0, nullptr, CALC},
    {Summary::F_NetIncome, "Net income", 0, nullptr, CALC},
    {Summary::F_TaxableIncome, "Taxable income", 0, nullptr, CALC},
    {Summary::F_NonRefundable, "Total federal non-refundable tax credits", 0, nullptr, CALC},
    {Summary::F_NetFederalTax, "Net federal tax", 0, nullptr, CALC},
    {Summary::F_ProvincialTax, "Provincial or territorial tax", 0, nullptr, CALC},
    {Summary::F_TotalPayable, "Total payable", 0, nullptr, CALC},
    {Summary::F_TotalCredits, "Total credits", 0, nullptr, CALC},
    {Summary::F_Refund, "Your refund", 0, nullptr, CALC},
    {Summary::F_BalanceOwing, "Balance owing", 0, nullptr, CALC},
    {Summary::F_RefundOrNil, "Result of the return", 0, "refundornil", CALC},
    {Summary::F_AverageTaxRate, "Average tax rate (% of total income)", 0, nullptr, CALC},
    {Summary::F_Line11600, "Elected split-pension amount", 0, nullptr, CALC, "11600"},
    {Summary::F_Line21000, "Deduction for elected split-pension amount", 0, nullptr, CALC, "21000"},
    {Summary::F_Line25200, "Non-capital losses of other years", 0, nullptr, CALC, "25200"},
    {Summary::F_Line25300, "Net capital losses of other years", 0, nullptr, CALC, "25300"},
    {Summary::F_EFileNumber, "EFILE number of the preparer", 0, nullptr, CALC},
    {Summary::F_Confirmation, "Filing confirmation number", 0, nullptr, CALC},
    {Summary::F_FirstName, "First name", 1, nullptr, CALC},
    {Summary::F_LastName, "Last name", 1, nullptr, CALC},
    {Summary::F_Address, "Mailing address", 1, nullptr, CALC},
    {Summary::F_DateOfBirth, "Date of birth", 1, nullptr, CALC},
    {Summary::F_MaritalStatus, "Marital status on December 31, 2024", 1, "marital", CALC},
    {Summary::F_SpouseSIN, "Spouse or common-law partner: S.I.N.", 1, nullptr, CALC | FieldCaption::Sin},
    {Summary::F_SpouseFirstName, "Spouse or common-law partner: first name", 1, nullptr, CALC},
    {Summary::F_SpouseLastName, "Spouse or common-law partner: last name", 1, nullptr, CALC},
    {Summary::F_SpouseDateOfBirth, "Spouse or common-law partner: date of birth", 1, nullptr, CALC},
    // typed here, kept in the return file; never printed
    {Summary::F_Password, "Password of the return file (blank: none)", 1, nullptr, FieldCaption::NoPrint},
    {Summary::F_GSTCreditFlag, "GST/HST credit: do not estimate it (of a couple: estimate it for the spouse with the "
                          "higher net income instead)", 2, nullptr, 0},
    {Summary::F_GSTCreditEstimate, "GST/HST credit, July 2025 to June 2026 (estimate)", 2, nullptr, CALC},
    {Summary::F_CCBFlag, "Canada child benefit: do not estimate it", 2, nullptr, 0},
    {Summary::F_CCBEstimate, "Canada child benefit, July 2025 to June 2026 (estimate)", 2, nullptr, CALC},
    {Summary::F_CAIFlag, "Canada carbon rebate: estimate it", 2, nullptr, 0},
    {Summary::F_CAIEstimate, "Canada carbon rebate, April 2025 payment (estimate; the rebate ended with it)", 2,
     nullptr, CALC},
    {Summary::F_ProvincialBenefitEstimate, "Provincial or territorial benefits, July 2025 to June 2026 (estimate)",
     2, nullptr, CALC},
    {Summary::F_Instalment1, "2025 instalment due March 15, 2025", 2, nullptr, CALC},
    {Summary::F_Instalment2, "2025 instalment due June 15, 2025", 2, nullptr, CALC},
    {Summary::F_Instalment3, "2025 instalment due September 15, 2025", 2, nullptr, CALC},
    {Summary::F_Instalment4, "2025 instalment due December 15, 2025", 2, nullptr, CALC},
    {Summary::F_RRSPLimitNext, "RRSP deduction room earned for 2025 (18% of 2024 earned income, less the pension "
                          "adjustment)", 2, nullptr, CALC},
    {Summary::F_LossCarried, "Loss to carry back or forward", 2, nullptr, CALC},
    {Summary::F_MovingCarryForward, "Moving expenses to carry forward to 2025", 2, nullptr, CALC},
    {Summary::F_Sch2SpouseAgeAmount, "Schedule 2: spouse's age amount", 3, nullptr, CALC},
    {Summary::F_Sch2Pension, "Schedule 2: spouse's pension income amount", 3, nullptr, CALC},
    {Summary::F_Sch2Disability, "Schedule 2: spouse's disability amount", 3, nullptr, CALC},
    {Summary::F_Sch2Tuition, "Schedule 2: tuition amount designated to you", 3, nullptr, CALC, "36000"},
    {Summary::F_Sch2SpouseNetIncome, "Schedule 2: spouse's net income", 3, nullptr, CALC},
    {Summary::F_Sch2Result, "Schedule 2: amounts transferred from your spouse or common-law partner",
     3, nullptr, CALC, "32600"},
    {Summary::F_Sch3SmallBusiness, "Schedule 3: qualified small business corporation shares – gain",
     3, nullptr, CALC, "10700"},
    {Summary::F_Sch3FarmFish, "Schedule 3: qualified farm or fishing property – gain", 3, nullptr, CALC, "11000"},
    {Summary::F_Sch3MutualFunds, "Schedule 3: publicly traded shares, mutual fund units and other shares – gain",
     3, nullptr, CALC, "13200"},
    {Summary::F_Sch3RealEstate, "Schedule 3: real estate, depreciable property and other properties – gain",
     3, nullptr, CALC, "13600"},
    {Summary::F_Sch3Bonds, "Schedule 3: bonds, debentures, promissory notes and similar properties – gain",
     3, nullptr, CALC, "13800"},
    {Summary::F_Sch3OtherMortgage, "Schedule 3: other mortgage foreclosures and conditional sales repossessions "
                                   "– gain", 3, nullptr, CALC, "15300"},
    {Summary::F_Sch3PersonalUse, "Schedule 3: personal-use property – gain", 3, nullptr, CALC, "15800"},
    {Summary::F_Sch3ListedPersonal, "Schedule 3: listed personal property – net gain", 3, nullptr, CALC, "15900"},
    {Summary::F_Sch3T3T5Gains, "Schedule 3: capital gains or losses from T3 slips", 3, nullptr, CALC, "17600"},
    {Summary::F_Sch3T5013Gains, "Schedule 3: capital gains or losses from T5, T5013 and T4PS slips",
     3, nullptr, CALC, "17400"},
    {Summary::F_Sch3T2017Reserves, "Schedule 3: reserves included in income", 3, nullptr, CALC, "19200"},
    {Summary::F_Sch3T1170Gains, "Schedule 3: capital gains on gifts of certain capital property", 3, nullptr, CALC},
    {Summary::F_Sch3GiftGains, "Schedule 3: gifts of capital property – taxable capital gains",
     3, nullptr, CALC, "17950"},
    {Summary::F_Sch3MortgageForeclosure, "Schedule 3: mortgage foreclosures and conditional sales repossessions "
                                         "– loss", 3, nullptr, CALC, "18000"},
    {Summary::F_Sch3CapitalLoss, "Schedule 3: capital loss from a reduction in business investment loss",
     3, nullptr, CALC, "19000"},
    {Summary::F_Sch3Total, "Schedule 3: total capital gains or losses", 3, nullptr, CALC, "19700"},
    {Summary::F_Sch3GainsReduction, "Schedule 3: capital gains reduction", 3, nullptr, CALC, "19800"},
    {Summary::F_Sch3TaxableGain, "Schedule 3: total taxable capital gain (or net capital loss)",
     3, nullptr, CALC, "19900"},
    {Summary::F_Sch3Proceeds, "Schedule 3: proceeds of disposition of all properties", 3, nullptr, CALC},
    {Summary::F_Sch3Cost, "Schedule 3: adjusted cost base of all properties", 3, nullptr, CALC},
    {Summary::F_Sch3Outlays, "Schedule 3: outlays and expenses of all properties", 3, nullptr, CALC},
    {Summary::F_Sch3GainOrLoss, "Schedule 3: gain (or loss) on all properties", 3, nullptr, CALC},
    {Summary::F_Sch7Unused, "Schedule 7: unused contributions from your 2023 notice of assessment", 3, nullptr, CALC},
    {Summary::F_Sch7Limit, "Schedule 7: 2024 RRSP deduction limit", 3, nullptr, CALC},
    {Summary::F_Sch7RestOfYear, "Schedule 7: contributions from March 1, 2024, to December 31, 2024", 3, nullptr, CALC},
    {Summary::F_Sch7First60, "Schedule 7: contributions from January 1, 2025, to March 3, 2025", 3, nullptr, CALC},
    {Summary::F_Sch7Total, "Schedule 7: total contributions", 3, nullptr, CALC},
    {Summary::F_Sch7HBP, "Schedule 7: repayment under the Home Buyers' Plan", 3, nullptr, CALC, "24600"},
    {Summary::F_Sch7LLP, "Schedule 7: repayment under the Lifelong Learning Plan", 3, nullptr, CALC, "24620"},
    {Summary::F_Sch7Deduction, "Schedule 7: RRSP deduction", 3, nullptr, CALC, "20800"},
    {Summary::F_Sch7CarryForward, "Schedule 7: unused contributions to carry forward", 3, nullptr, CALC},
    {Summary::F_Sch11Available, "Schedule 11: total available tuition amounts", 3, nullptr, CALC},
    {Summary::F_Sch11Claimed, "Schedule 11: your 2024 tuition, education and textbook amounts",
     3, nullptr, CALC, "32300"},
    {Summary::F_Sch11CarryForward, "Schedule 11: unused tuition amounts for future years", 3, nullptr, CALC},
    {Summary::F_T1AFullName, "T1A: name", 3, nullptr, CALC},
    {Summary::F_T1AAddress, "T1A: address", 3, nullptr, CALC},
    {Summary::F_T1ASIN, "T1A: social insurance number", 3, nullptr, CALC | FieldCaption::Sin},
    {Summary::F_T1AFirstName, "T1A: first name", 3, nullptr, CALC},
    {Summary::F_T1ALastName, "T1A: last name", 3, nullptr, CALC},
    {Summary::F_T1ANonCapitalLoss, "T1A: non-capital loss for 2024", 3, nullptr, CALC},
    {Summary::F_T1ANetCapitalLoss, "T1A: net capital loss for 2024", 3, nullptr, CALC},
    {Summary::F_T1ACarryBack2021, "T1A: loss applied to 2021", 3, nullptr, CALC},
    {Summary::F_T1ACarryBack2022, "T1A: loss applied to 2022", 3, nullptr, CALC},
    {Summary::F_T1ACarryBack2023, "T1A: loss applied to 2023", 3, nullptr, CALC},
    {Summary::F_T1ACarryForward, "T1A: loss available to carry forward", 3, nullptr, CALC},
    {Summary::F_T1AIncome, "T1A: income from all sources", 3, nullptr, CALC},
    {Summary::F_T1ALoss, "T1A: losses from all sources", 3, nullptr, CALC},
    {Summary::F_T1ADate, "T1A: date of the request", 3, nullptr, CALC},
    {Summary::F_T1DDTransit, "Direct deposit: branch and institution numbers", 3, nullptr, CALC},
    {Summary::F_T1DDAccount, "Direct deposit: account number", 3, nullptr, CALC},
};
// Section names, indexed by the third value of each caption row. Section 0 holds the result
// amounts, 1 identification and the password, 2 the estimates and next-year amounts, and 3 the
// schedule copies, T1A copies and direct deposit. The count 4 passed with this array must match
// its length.
const char *const kT1SummarySections[] = {"Result", "Identification", "Benefits and next year", "Schedules"};

// Registers form type T1Summary during static initialisation. It passes formFields as a function,
// so the table is built only when first needed.
const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1Summary, formFields, captionRows(kT1Summary), kT1SummarySections, 4},
});
} // namespace
