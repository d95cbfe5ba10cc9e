/*
 * Holds the federal T1 return for the 2024 tax year: a form of named fields plus two fixed-size
 * lists of medical-expense rows, the person and filing queries other parts of the program ask of
 * it, and the calculation from total income down to the refund or balance owing. Calculate01 runs
 * the steps in a fixed order. Each step reads lines written by earlier steps or by slips and
 * forms, and writes its own lines back into the same field record, so a step run out of order sees
 * stale values. The bracket table is built once from the 2024 rate figures and shared by every
 * return. carryForward turns a saved return into next year's starting point, and the caption
 * tables at the end register the page text, sections and row-list headings for the form type.
 */
#include "taxdata_t1new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "netfilerecords.h"
#include "taxrates2024.h"
#include "utils.h"

namespace {

// Every date test in this file compares against this one year. Ages are this year less the birth
// year, and the marital-change, death, entry, departure and bankruptcy tests ask whether a date
// falls in it.
constexpr int kTaxYear = 2024;

// Built once on first use and returned by reference, so the constructor and the caption
// registration below share one table of the form's own fields, laid out from the
// TAXDATA_T1NEW_FIELDS list.
const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1NEW_FIELDS)};
    return table;
}

// Column layout of row list 0, the medical expenses by dependant. The same single table serves the
// constructor's addRowList call and the row-list captions.
const FieldTable &medicalFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1NEW_MEDICAL_COLUMNS)};
    return table;
}

// Column layout of the second row list, each dependant's medical expenses as typed on the Medical
// Expenses page. It is shared with that list's caption entry.
const FieldTable &dependantMedicalFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1NEW_DEPENDANT_MEDICAL_COLUMNS)};
    return table;
}

// Age reached by December 31 of the tax year, from the birth year alone, so births on 1959-12-31
// and on 1959-01-01 both give 65. A blank or invalid date gives 0, which is why the age tests
// below check isValid first.
int ageAtYearEnd(const QDate &birth)
{
    return birth.isValid() ? kTaxYear - birth.year() : 0;
}

// True only for a valid date in 2024. A blank date and a date in any other year both give false,
// so these queries stay false until a date of this year is entered.
bool inTaxYear(const QDate &d)
{
    return d.isValid() && d.year() == kTaxYear;
}

// Provinces whose residents receive the Canada carbon rebate in 2024.
bool isCarbonRebateProvince(int province)
{
    // The codes are the ints provinceOfResidence returns. The listed codes give true, and every
    // other code, including 0 for an unset province, gives false.
    switch (province) {
    case 1: case 3: case 4: case 5: case 7: case 9: case 10: case 12:
        return true;
    default:
        return false;
    }
}

} // namespace

// 2024 federal brackets, from the one table of 2024 figures.
const STRUCT_TAX_STAIRS_JURISDICTION TaxData_T1New::m_taxStairs = [] {
    namespace fed = tax2024::fed;
    // Value-initialised, so any entries past the bracket count stay zero. Each bracket's lower
    // bound becomes the threshold, and its rate the rate, at the same index. The lambda runs once,
    // during static initialisation, and every return shares the result.
    STRUCT_TAX_STAIRS_JURISDICTION s{};
    // steps holds how many brackets are filled; GetIncomeThresholds reads it to bound its loop.
    s.steps = fed::kBracketCount;
    for (int i = 0; i < fed::kBracketCount; ++i) {
        s.threshold[i] = fed::kBrackets[i].lower;
        s.rate[i] = fed::kBrackets[i].rate;
    }
    return s;
}();

// The field table comes first. The two row lists are then added in order, so the medical list is
// index 0 and the dependant list the next, the index its caption entry below registers as 1.
TaxData_T1New::TaxData_T1New() : CTaxData_Form(formFields(), KindForm, 1)
{
    // Row list 0 gets kMedicalRows blank rows at once, so medicalAmount and setMedicalAmount reach
    // every dependant index below that count on a new return.
    addRowList(medicalFields());
    for (int i = 0; i < kMedicalRows; ++i)
        rows(0).append();
    addRowList(dependantMedicalFields());
    // Tops the dependant list up to the same count. ensureDependantMedicalRows only appends, so
    // rows already there are kept.
    ensureDependantMedicalRows();
}

// Appends blank rows until the list holds kMedicalRows; a longer list is left as it is.
// carryForward calls it too, so a carried return also ends with at least that many rows.
void TaxData_T1New::ensureDependantMedicalRows()
{
    while (rows(kDependantMedicalList).count() < kMedicalRows)
        rows(kDependantMedicalList).append();
}

void TaxData_T1New::Calculate01()
{
    CalculateTotalIncome(true);
    CalculateNetIncomeBeforeF21700();
    CalculateNetIncomeBeforeCCT();
    CalculateNetIncomeBeforeF23500();
    CalculateNetIncomeAfterCCT(true);
    CalculateTaxableIncome(true);
    CalculateLine314ByWorkSheet();
    CalculateField338AndField410_414();
    CalculateField350();
    CalculateFedTax1stStep();
    CalculateField404();
    CalculateField429AndNonResiSurTax();
    CalculateField406();
    CalculateField417(false);
    CalculateFedTax();
    CalculateBeforeLine437(true);
    CalculateBalance(true);
}

// There are two ways to start the next year. Without keepData, the base form is cleared and only
// the listed identity, address and spouse fields are put back. With keepData, the base keeps the
// data and the filing state and last-year carryover fields are reset. Either way, both medical row
// lists end with at least kMedicalRows rows.
void TaxData_T1New::carryForward(bool keepData)
{
    // The person, the address and the spouse stay with the return into the new year.
    static const int kKept[] = {F_FirstName, F_LastName, F_Initial, F_SIN, F_DateOfBirth, F_MaritalStatus,
                                F_Language, F_CareOf, F_AptNo, F_Street, F_POBox, F_RuralRoute, F_City,
                                F_MailProvince, F_Postcode, F_Email, F_Phone, F_ProvinceOfResidence,
                                F_ProvinceName, F_SpouseSIN, F_SpouseFirstName, F_SpouseLastName,
                                F_SpouseDateOfBirth};
    if (!keepData) {
        // Taken before the base call, so the values of the listed fields survive whatever that
        // call clears. Only the kKept fields are restored from it, each from its text.
        const FieldRecord kept = fields();
        CTaxData_Form::carryForward(false);
        for (int f : kKept)
            fields().setValueText(f, kept.valueText(f));
    } else {
        // Here the base keeps the entered data, and the lines after it reset only the filing
        // answers and the carryover amounts.
        CTaxData_Form::carryForward(true);
        // A new year's return starts unfiled, and what last year brought in from the year
        // before is not what it carries on (the person's return sets that afresh).
        setReFile(false);
        setFilingStatus(0);
        setFilingTime(QString());
        setConfirmationNumber(QString());
        // Each of these last-year fields goes to 0, so figures brought in from the year before do
        // not pass on to the next one.
        for (int f : {F_LYFedTuition, F_LYProvTuition, F_LYRRSPLimit, F_LYUnusedRRSP, F_HBPRepayment,
                      F_LLPRepayment, F_RRSPContribFirst60, F_RRSPContribRest, F_LYT1212Balance,
                      F_LYNetCapitalLosses, F_LYMovingExpenses})
            setAmount(f, 0.0);
    }
    // Whatever count the base carry leaves, list 0 ends with at least kMedicalRows rows, as on a
    // new return, for the medical accessors and the FixedRows caption.
    while (rows(0).count() < kMedicalRows)
        rows(0).append();
    ensureDependantMedicalRows();
}

// True when any medical amount was typed on the Medical Expenses page: the person's own paid or
// reimbursed amount, or either amount on any dependant's row. One entered amount is enough, and
// the check returns at the first one found.
bool TaxData_T1New::medicalTypedOnPage() const
{
    if (isAmountEntered(amount(F_MedicalSelfExpenses)) || isAmountEntered(amount(F_MedicalSelfReimbursed)))
        return true;
    // Walks every row of the dependant list, not just the first kMedicalRows, so rows beyond that
    // count are checked too.
    for (int i = 0; i < rows(kDependantMedicalList).count(); ++i) {
        const FieldRecord &kept = dependantMedical(i);
        if (isAmountEntered(kept.number(D_Expenses)) || isAmountEntered(kept.number(D_Reimbursed)))
            return true;
    }
    return false;
}

// Only row list 0 can answer true, and only while F_MedicalFromPage holds a value above 0. List 1
// and any other index always give false.
bool TaxData_T1New::rowListWorkedOut(int list) const
{
    return list == 0 && intValue(F_MedicalFromPage) > 0;
}

// An out-of-range row or column reads as 0.0 instead of reaching past the list. With kMedicalRows
// rows, dependant -1 or dependant kMedicalRows gives 0.0, and so does column M_ColumnCount.
double TaxData_T1New::medicalAmount(int dependant, int column) const
{
    if (dependant < 0 || dependant >= rows(0).count() || column < 0 || column >= M_ColumnCount)
        return 0.0;
    return rows(0).row(dependant).number(column);
}

// Uses the same bounds as medicalAmount. An out-of-range row or column is ignored, and no row is
// appended to make room.
void TaxData_T1New::setMedicalAmount(int dependant, int column, double v)
{
    if (dependant < 0 || dependant >= rows(0).count() || column < 0 || column >= M_ColumnCount)
        return;
    rows(0).row(dependant).setNumber(column, v);
}

// ---- person queries ----

int TaxData_T1New::GetAge() const { return ageAtYearEnd(dateOfBirth()); }
// A blank birth date never counts as 65 or older, even though GetAge gives 0 for it.
bool TaxData_T1New::IsAgeNotUnder65() const { return dateOfBirth().isValid() && GetAge() >= 65; }
// Guarded the same way. GetAge's 0 for a blank date is below 18, so without the isValid test a
// blank birth date would count as under 18; with it, the answer is false.
bool TaxData_T1New::IsAgeUnder18() const { return dateOfBirth().isValid() && GetAge() < 18; }

bool TaxData_T1New::HasSpouse() const
{
    // Marital status values 0 and 1 count as having a spouse; every other value, 2 included, does
    // not.
    const int s = maritalStatus();
    return s == 0 || s == 1;
}

// A spouse who is present is still kept out of the claim while the F_LeaveSpouseOut flag is set.
bool TaxData_T1New::CanClaimSpouse() const { return HasSpouse() && !flag(F_LeaveSpouseOut); }
// Unlike CanClaimSpouse, Schedule 2 ignores F_LeaveSpouseOut and needs only a spouse present.
bool TaxData_T1New::canClaimSch2() const { return HasSpouse(); }
// Status 2 also qualifies, but only with a marital change dated in 2024, the same pair
// IsWidowedInTaxYear tests.
bool TaxData_T1New::canClaimT1032() const { return HasSpouse() || (maritalStatus() == 2 && HasMaritalChange()); }
// True exactly when the spouse's birth date is blank or invalid.
bool TaxData_T1New::canNotOverwriteSpouseAgeAmount() const { return !spouseDateOfBirth().isValid(); }

// Both spouse age tests need a valid birth date. A blank one gives false for each, so a spouse
// with no date is neither 65 or older nor 18 or older.
bool TaxData_T1New::IsSpouseAgeNotUnder65() const
{
    return spouseDateOfBirth().isValid() && ageAtYearEnd(spouseDateOfBirth()) >= 65;
}

bool TaxData_T1New::IsSpouseAgeNotUnder18() const
{
    return spouseDateOfBirth().isValid() && ageAtYearEnd(spouseDateOfBirth()) >= 18;
}

// Only a change dated in 2024 counts; one in an earlier year gives false.
bool TaxData_T1New::HasMaritalChange() const { return inTaxYear(date(F_MaritalChangeDate)); }
bool TaxData_T1New::IsWidowedInTaxYear() const { return maritalStatus() == 2 && HasMaritalChange(); }
bool TaxData_T1New::IsDeceased() const { return inTaxYear(date(F_DeceasedDate)); }
// Unlike IsDeceased, any valid date counts, whatever its year.
bool TaxData_T1New::KnowDeceasedDate() const { return date(F_DeceasedDate).isValid(); }

// A death after the year but before filing is reported too.
bool TaxData_T1New::IsDeceasedForEfileReporting() const
{
    // A death in 2024 or any later year counts: 2025-02-10 gives true here while IsDeceased gives
    // false. A death before 2024 or a blank date gives false.
    const QDate d = date(F_DeceasedDate);
    return d.isValid() && d.year() >= kTaxYear;
}

// Entry or departure counts only when dated in 2024; a date in another year gives false.
bool TaxData_T1New::IsImmigrant() const { return inTaxYear(date(F_EntryDate)); }
bool TaxData_T1New::IsEmmigrant() const { return inTaxYear(date(F_DepartureDate)); }
// Either event in the year prorates the personal amounts through residenceShare and fails the
// training-credit test in isClaimAllowed.
bool TaxData_T1New::shouldProrateAsImmigrant() const { return IsImmigrant() || IsEmmigrant(); }
// Both bankruptcy queries need the date in 2024. F_PostBankrupt decides which of the two returns
// this is, so at most one of them is true.
bool TaxData_T1New::IsBankrupt() const { return inTaxYear(date(F_BankruptDate)) && !flag(F_PostBankrupt); }
bool TaxData_T1New::IsPostBankrupt() const { return inTaxYear(date(F_BankruptDate)) && flag(F_PostBankrupt); }

// Days of the year that the return covers: before the bankruptcy for the
// pre-bankruptcy return, from it for the post-bankruptcy return.
int TaxData_T1New::GetBankruptDaysInTaxYear() const
{
    // Example with the bankruptcy on 2024-03-15: daysTo from January 1 gives 74. The
    // pre-bankruptcy return covers those 74 days (January 1 to March 14), and the post-bankruptcy
    // one covers the year's days less 74. Without a 2024 date, the whole year is returned.
    const QDate d = date(F_BankruptDate);
    const int year = GetDaysInYear(kTaxYear);
    if (!inTaxYear(d))
        return year;
    const int before = QDate(kTaxYear, 1, 1).daysTo(d);
    return flag(F_PostBankrupt) ? year - before : before;
}

bool TaxData_T1New::HasSelfEmploymentIncome() const
{
    // Any one of the five self-employment lines with an amount entered is enough. isAmountEntered
    // decides what counts, so the sign of the amount is not tested here.
    for (int f : {F_13500, F_13700, F_13900, F_14100, F_14300})
        if (isAmountEntered(amount(f)))
            return true;
    return false;
}

// Adds the second set of five fields to the test, so it is true whenever HasSelfEmploymentIncome
// is.
bool TaxData_T1New::HasSelfEmploymentIncome2() const
{
    if (HasSelfEmploymentIncome())
        return true;
    for (int f : {F_13499, F_13699, F_13899, F_14099, F_14299})
        if (isAmountEntered(amount(f)))
            return true;
    return false;
}

// Same rule as GetAge: 2024 less the birth year, or 0 for a blank date.
int TaxData_T1New::GetSpouseAge() const { return ageAtYearEnd(date(F_SpouseDateOfBirth)); }

double TaxData_T1New::getNetIncForCredit() const
{
    return IsPostBankrupt() ? amount(F_PostBankruptNetIncome) : amount(F_23600);
}

int TaxData_T1New::GetBankruptMonthsInTaxYear() const
{
    // Example with 2024-03-15: the pre-bankruptcy return gets 3 months and the post one 13 - 3 =
    // 10. On 2024-03-01 the pre return gets 2, because a bankruptcy on the first leaves that month
    // whole to the post return, which still gets 10. Without a 2024 date the answer is 12.
    const QDate d = date(F_BankruptDate);
    if (!inTaxYear(d))
        return 12;
    return flag(F_PostBankrupt) ? 13 - d.month() : d.month() - (d.day() == 1 ? 1 : 0);
}

bool TaxData_T1New::IsNonRefTaxCreditAllUsed() const { return amount(F_35000) >= amount(F_40400); }

bool TaxData_T1New::isProvEligibleForCAI() const { return isCarbonRebateProvince(provinceOfResidence()); }
// The province test must pass, and the person must be neither deceased nor emigrated in 2024.
bool TaxData_T1New::isEligibleForCAI() const { return isProvEligibleForCAI() && !IsDeceased() && !IsEmmigrant(); }
// Only province code 9 asks for the donor information.
bool TaxData_T1New::isDonorInfoNeeded() const { return provinceOfResidence() == 9; }

// The Canada training credit (45350) needs an age from 26 to 65 and residence all year.
bool TaxData_T1New::isClaimAllowed(int, int code) const
{
    // The age comes from GetAge, so a blank birth date (age 0) fails, while 26 and 65 both pass.
    // The first argument is not used, and every code other than 45350 is allowed.
    if (code == 45350)
        return GetAge() >= 26 && GetAge() <= 65 && !shouldProrateAsImmigrant();
    return true;
}

// The election to stop contributing is open from 65 to 69, outside Quebec.
bool TaxData_T1New::isCPT30AnswerNeeded(int province) const
{
    // GetAge gives 0 for a blank birth date, so the answer is not asked then. Age 70 fails, and
    // province code 11 always fails.
    return province != 11 && GetAge() >= 65 && GetAge() < 70;
}

bool TaxData_T1New::isField372Allowed(int province) const { return province != 11; }
// Field 374 follows the election-answer rule; field 372 needs only a province other than 11.
bool TaxData_T1New::isField374Allowed(int province) const { return isCPT30AnswerNeeded(province); }

double TaxData_T1New::getSpouseNetIncForSpouseCredit(bool forSpouseAmount) const
{
    // For the spouse amount, the spouse's net income is used whole. Otherwise F_SpouseUCCB comes
    // off: 30,000 with 1,200 of UCCB gives 28,800.
    const double net = amount(F_SpouseNetIncome);
    return forSpouseAmount ? net : net - amount(F_SpouseUCCB);
}

double TaxData_T1New::getBill51AmountK() const { return amount(F_Bill51K); }

void TaxData_T1New::getSelfEmploymentIncomeForCPP(double &cppEarnings, double &qppEarnings) const
{
    double total = 0.0;
    for (int f : {F_13500, F_13700, F_13900, F_14100, F_14300})
        total += amount(f);
    total = qMax(0.0, total);
    const bool quebec = provinceOfResidence() == 11;
    cppEarnings = quebec ? 0.0 : total;
    qppEarnings = quebec ? total : 0.0;
}

void TaxData_T1New::GetIncomeThresholds(QList<double> &amounts) const
{
    // Starts at index 1, leaving out the lower bound of the first bracket, so the list gets one
    // entry per boundary between brackets. It appends to whatever the caller's list already holds.
    for (int i = 1; i < m_taxStairs.steps; ++i)
        amounts.append(m_taxStairs.threshold[i]);
}

CString TaxData_T1New::ConstructFullName() const
{
    // Both names are trimmed and joined by a space, and the whole is trimmed again so a blank name
    // leaves no stray space. " Ann " and "Lee" give "Ann Lee"; "" and "Lee" give "Lee"; two blanks
    // give an empty name.
    return CString((firstName().trimmed() + QLatin1Char(' ') + lastName().trimmed()).trimmed());
}

// Builds the mailing address without the postal code, its parts joined by ", ". For example,
// apartment "4", street "12 Main St" and city "Town" give "4-12 Main St, Town" for any kind other
// than 10 or 11.
void TaxData_T1New::GetFullAddressWithoutPostcode(int kind, CString &out) const
{
    QString street = text(F_Street).trimmed();
    // An apartment number goes in front of the street, joined by a hyphen. With a blank street the
    // street part is just "4-".
    if (!text(F_AptNo).trimmed().isEmpty())
        street = text(F_AptNo).trimmed() + QLatin1Char('-') + street;
    QStringList parts;
    // Kind 11 returns before any other part is gathered, so care-of, PO box, rural route, city and
    // province never appear for it, even when the street is blank.
    if (kind == 11) {
        out = CString(street);
        return;
    }
    // The care-of line is added only for kind 0, and always as the first part.
    if (!text(F_CareOf).trimmed().isEmpty() && kind == 0)
        parts << QStringLiteral("c/o ") + text(F_CareOf).trimmed();
    if (!street.isEmpty())
        parts << street;
    if (!text(F_POBox).trimmed().isEmpty())
        parts << QStringLiteral("PO Box ") + text(F_POBox).trimmed();
    if (!text(F_RuralRoute).trimmed().isEmpty())
        parts << QStringLiteral("RR ") + text(F_RuralRoute).trimmed();
    // Kind 10 stops after the street, PO box and rural route parts.
    if (kind != 10) {
        if (!text(F_City).trimmed().isEmpty())
            parts << text(F_City).trimmed();
        if (!text(F_MailProvince).trimmed().isEmpty())
            parts << text(F_MailProvince).trimmed();
    }
    // Blank parts were never added, so no empty piece sits between separators, and an address with
    // no parts at all comes out empty.
    out = CString(parts.join(QStringLiteral(", ")));
}

// Copies the eight mailing fields from the other return and reports whether any of them differed.
// The comparison is on the text, so a field whose text already matches is left untouched.
bool TaxData_T1New::SyncWithSpouseMailingAddr(const TaxData_T1New &other)
{
    bool changed = false;
    for (int f : {F_CareOf, F_AptNo, F_Street, F_POBox, F_RuralRoute, F_City, F_MailProvince, F_Postcode}) {
        if (text(f) != other.text(f)) {
            setText(f, other.text(f));
            changed = true;
        }
    }
    return changed;
}

// Clears the spouse's identity, birth date, income figures and flags. F_SpouseNetIncomeTyped goes
// back to false, so the net income no longer counts as typed.
void TaxData_T1New::clearSpouseInfo()
{
    for (int f : {F_SpouseSIN, F_SpouseFirstName, F_SpouseLastName})
        setText(f, QString());
    setDate(F_SpouseDateOfBirth, QDate());
    setAmount(F_SpouseNetIncome, 0.0);
    setFlag(F_SpouseNetIncomeTyped, false);
    setAmount(F_SpouseUCCB, 0.0);
    setFlag(F_SpouseSelfEmployed, false);
}

bool TaxData_T1New::isLeftBlank(int field) const
{
    // Only the spouse net income field can be left blank, and only when this is not a coupled
    // return and no spouse net income has been given. Every other field gives false.
    return field == F_SpouseNetIncome && !isCoupledReturn() && !spouseNetIncomeGiven();
}

// Records whether the spouse net income was typed (cleared false) or cleared (cleared true).
bool TaxData_T1New::noteTyped(int field, bool cleared)
{
    // The flag already equals !cleared when it is in the wanted state: typing while it is set, or
    // clearing while it is clear, returns false and writes nothing. So true means the flag
    // actually changed.
    if (field != F_SpouseNetIncome || flag(F_SpouseNetIncomeTyped) == !cleared)
        return false;
    setFlag(F_SpouseNetIncomeTyped, !cleared);
    return true;
}

// ---- calculation steps ----
// Each step works the lines named in it from lines the earlier steps or the
// calculation stages filled; money is rounded to the cent where the forms round.

namespace {

// Adds the amounts as they stand and rounds to the cent once at the end, not term by term. Three
// amounts of 0.004 give 0.012, which rounds to 0.01.
double sumOf(const TaxData_T1New &t, std::initializer_list<int> fields)
{
    double s = 0.0;
    for (int f : fields)
        s += t.amount(f);
    return tax2024::cents(s);
}


} // namespace

void TaxData_T1New::CalculateTotalIncome(bool)
{
    setAmount(F_14700, sumOf(*this, {F_14400, F_14500, F_14600}));
    // F_PlanIncome is summed with the listed T1 income lines into total income.
    setAmount(F_15000, sumOf(*this, {F_10100, F_10400, F_11300, F_11400, F_11500, F_11600, F_11700, F_11900,
                                     F_12000, F_12100, F_12200, F_12500, F_12600, F_12700, F_12800, F_12900,
                                     F_12905, F_12906, F_13000, F_13010, F_13500, F_13700, F_13900, F_14100,
                                     F_14300, F_14700, F_PlanIncome}));
}

// The UCCB repayment worksheet: the line keeps what was entered, never below nil.
void TaxData_T1New::CalculateLine213ByWorkSheet()
{
    // A negative entry becomes 0; any positive amount stays as entered.
    setAmount(F_21300, qMax(0.0, amount(F_21300)));
}

void TaxData_T1New::CalculateNetIncomeBeforeF21700()
{
    // line 20810 (the employer's PRPP contributions) is a memo: Schedule 7 counts it
    setAmount(F_23300, sumOf(*this, {F_20700, F_20800, F_20805, F_21000, F_21200, F_21300, F_21400, F_21500,
                                     F_PlanDeduction}));
}

void TaxData_T1New::CalculateNetIncomeBeforeCCT()
{
    setAmount(F_23300, tax2024::cents(amount(F_23300) + sumOf(*this, {F_21700, F_21900, F_22000, F_22100, F_22200,
                                                                      F_22215, F_22300, F_22400})));
}

void TaxData_T1New::CalculateNetIncomeBeforeF23500()
{
    // Rebuilding from the first group makes this step give the same total however often the two
    // steps before it have run.
    CalculateNetIncomeBeforeF21700();
    CalculateNetIncomeBeforeCCT();
    setAmount(F_23300, tax2024::cents(amount(F_23300) + sumOf(*this, {F_22900, F_23100, F_23200})));
    // Net income before adjustments is total income less total deductions, never below 0. Total
    // income of 60,000 with deductions of 8,500 gives 51,500; deductions above income give 0.
    setAmount(F_23400, qMax(0.0, tax2024::cents(amount(F_15000) - amount(F_23300))));
}

// Line 23500: the EI benefits repayment (T4E boxes 7 and 15), then the OAS recovery on the net income
// that remains (without the UCCB and RDSP income, with their repayment).
double TaxData_T1New::socialBenefitsRepaymentOn(double beforeAdjustments) const
{
    // m_eiRepaymentBase and the income before adjustments feed the EI repayment.
    const double eiRepayment = tax2024::eiBenefitsRepayment(m_eiRepaymentBase, beforeAdjustments);
    // Signs of the OAS base: UCCB (11700) and RDSP income (12500) are subtracted, the UCCB
    // repayment (21300) is added back, and the EI repayment just found is subtracted.
    const double oasBase = beforeAdjustments - amount(F_11700) - amount(F_12500) + amount(F_21300) - eiRepayment;
    const double oasRecovery = tax2024::oasRecovery(oasBase, amount(F_11300));
    return tax2024::cents(eiRepayment + oasRecovery);
}

void TaxData_T1New::CalculateNetIncomeAfterCCT(bool)
{
    const double beforeAdjustments = amount(F_23400);
    setAmount(F_23500, socialBenefitsRepaymentOn(beforeAdjustments));
    setAmount(F_23600, qMax(0.0, tax2024::cents(beforeAdjustments - amount(F_23500))));
}

// The income the child care rules compare: each spouse's without the deduction and without
// the social benefits repayment (s. 63(2): paragraphs 60(v.1) and 60(w) left out).
double TaxData_T1New::netIncomeBeforeChildCare() const
{
    const double deductions = amount(F_23300) - amount(F_21400);
    return qMax(0.0, tax2024::cents(amount(F_15000) - deductions));
}

// Line 25300: the net capital losses of other years claimed, up to the taxable capital
// gains of the year (against any income in the year of death). A return saved before the
// claim had its own field keeps the amount its line 25300 held.
void TaxData_T1New::CalculateNetCapitalLosses()
{
    if (!flag(F_NetCapitalLossClaimTaken)) {
        if (!isAmountEntered(amount(F_NetCapitalLossClaim)))
            setAmount(F_NetCapitalLossClaim, amount(F_25300));
        setFlag(F_NetCapitalLossClaimTaken, true);
    }
    // A negative claim counts as 0.
    const double claim = qMax(0.0, amount(F_NetCapitalLossClaim));
    setAmount(F_25300, IsDeceased() ? claim : qMin(claim, qMax(0.0, amount(F_12700))));
}

void TaxData_T1New::CalculateTaxableIncome(bool)
{
    CalculateNetCapitalLosses();
    // line 25000: workers' compensation, social assistance and net federal supplements
    setAmount(F_25000, tax2024::cents(qMax(0.0, amount(F_14400)) + qMax(0.0, amount(F_14500)) + qMax(0.0, amount(F_14600))));
    setAmount(F_25700, sumOf(*this, {F_24400, F_24900, F_25000, F_25100, F_25200, F_25300, F_25395, F_25400,
                                     F_25500, F_25600}));
    // Taxable income is net income less these deductions, floored at 0.
    setAmount(F_26000, qMax(0.0, tax2024::cents(amount(F_23600) - amount(F_25700))));
}

// An amount reduced by rate times the income over the threshold, prorated by days.
double TaxData_T1New::CalculateAgeAmount(bool eligible, double netIncome, int days, int daysInYear,
                                         double maxAmount, double threshold, double rate) const
{
    // An ineligible person or a year of zero or fewer days gives 0, which also keeps the division
    // below from dividing by zero.
    if (!eligible || daysInYear <= 0)
        return 0.0;
    // Example: maximum 8,000, threshold 40,000, rate 0.15 and net income 50,000 give a reduction
    // of 1,500 and a reduced amount of 6,500; over 183 of 366 days that becomes 3,250. Days are
    // clamped to 0..daysInYear, so the proration can neither exceed the reduced amount nor turn
    // negative.
    const double reduction = tax2024::cents(qMax(0.0, netIncome - threshold) * rate);
    const double reduced = qMax(0.0, maxAmount - reduction);
    return tax2024::cents(reduced * qBound(0, days, daysInYear) / daysInYear);
}

// Line 31400: eligible pension income (line 11500, the split pension of line 11600
// and, at 65 or older, RRSP annuity payments), at most the federal maximum.
void TaxData_T1New::CalculateLine314ByWorkSheet()
{
    // The three sources are added before federalPensionAmount applies its limit, so the limit
    // works on their total.
    setAmount(F_31400, tax2024::federalPensionAmount(amount(F_11500) + amount(F_11600) + amount(F_AnnuityPensionIncome)));
}

double TaxData_T1New::residenceShare() const
{
    // The personal amounts are cut only for a newcomer or emigrant of the year, and only when both
    // day counts are positive and the resident days fall short of the year. Example: 100 of 366
    // days gives about 0.273. Any other case gives 1.0, leaving the amounts whole.
    const double days = amount(F_DaysInYear);
    const double resident = amount(F_ResidenceDays);
    return shouldProrateAsImmigrant() && days > 0 && resident > 0 && resident < days ? resident / days : 1.0;
}

// Schedule 1 Part B: the amounts worked out from the return (basic personal
// amount with its reduction, age, Canada employment, disability, medical
// expenses), the total 33500 and its credit 33800; and the political
// contribution credit 41000: 75 % of the first 400, 50 % of the next 350 and
// one third of the rest, at most 650.
void TaxData_T1New::CalculateField338AndField410_414()
{
    const double net = amount(F_23600);
    // a newcomer or emigrant claims the personal amounts for the days resident
    const double share = residenceShare();
    // The basic personal amount and the age amount are both scaled by the share. The age amount is
    // 0 under 65 or with a blank birth date.
    setAmount(F_30000, tax2024::cents(tax2024::federalBasicPersonalAmount(net) * share));
    setAmount(F_30100, IsAgeNotUnder65() ? tax2024::cents(tax2024::federalAgeAmount(net) * share) : 0.0);
    setAmount(F_31260, tax2024::canadaEmploymentAmount(amount(F_10100) + amount(F_10400)));
    holdTypedLines();
    holdDisabilityAmount();

    // medical expenses: row 0 the person, the spouse and children under 18; the
    // other rows one other dependant each (M_Other1 the dependant's net income)
    double own = 0.0;
    double others = 0.0;
    bool anyRow = false;
    // Each row's allowable amount is what was paid less what was reimbursed, floored at 0. Rows
    // after the first also lose the threshold worked from that dependant's net income in M_Other1.
    for (int i = 0; i < rows(0).count(); ++i) {
        FieldRecord &r = rows(0).row(i);
        const double paid = qMax(0.0, r.number(M_Expenses) - r.number(M_Reimbursed));
        // anyRow turns on only when some row has an expenses amount entered; a reimbursement alone
        // does not turn it on.
        anyRow = anyRow || isAmountEntered(r.number(M_Expenses));
        if (i == 0) {
            r.setNumber(M_Allowable, paid);
            own += paid;
        } else {
            const double allowable = qMax(0.0, tax2024::cents(paid - tax2024::medicalExpenseThreshold(r.number(M_Other1))));
            r.setNumber(M_Allowable, allowable);
            others += allowable;
        }
    }
    if (anyRow) {
        // with the premiums of the slips (T4 box 85, T4A box 135)
        setAmount(F_33099, tax2024::cents(own + amount(F_SlipPart33099)));
        setAmount(F_33199, tax2024::cents(others));
    }
    const double medical = qMax(0.0, tax2024::cents(amount(F_33099) - tax2024::medicalExpenseThreshold(net)));
    setAmount(F_33200, tax2024::cents(medical + qMax(0.0, amount(F_33199))));

    const double credits = sumOf(*this, {F_30000, F_30100, F_30300, F_30400, F_30425, F_30450, F_30500, F_30800,
                                         F_31000, F_31200, F_31205, F_31210, F_31215, F_31217, F_31220, F_31240, F_31260, F_31270,
                                         F_31285, F_31300, F_31350, F_31400, F_31600, F_31800, F_31900, F_32300,
                                         F_32400, F_32600, F_33200, F_ForeignSocialSecurity});
    setAmount(F_33500, credits);
    // The credit is the total times the lowest federal rate, rounded to the cent.
    setAmount(F_33800, tax2024::cents(credits * tax2024::fed::kLowestRate));

    const double c = qMax(0.0, amount(F_40900));
    // Example: contributions of 1,000 give 300 + 175 + 83.33 = 558.33. The 650 limit is first
    // reached at 1,275 (300 + 175 + 175). A negative entry counts as 0.
    const double political = qMin(c, 400.0) * 0.75 + qBound(0.0, c - 400.0, 350.0) * 0.5 + qMax(0.0, c - 750.0) / 3.0;
    setAmount(F_41000, qMin(650.0, tax2024::cents(political)));
}

// Line 35000: the credits of Part B plus the donations credit of Schedule 9.
void TaxData_T1New::CalculateField350()
{
    setAmount(F_35000, tax2024::cents(amount(F_33800) + amount(F_34900)));
}

// Line 40400 on taxable income and the dividend tax credit (line 40425) on the
// grossed-up dividends of lines 12000 and 12010.
void TaxData_T1New::CalculateFedTax1stStep()
{
    setAmount(F_40400, tax2024::federalTaxOnIncome(amount(F_26000)));
    const double other = qMax(0.0, amount(F_12010));
    const double eligible = qMax(0.0, amount(F_12000) - other);
    setAmount(F_40425, tax2024::cents(tax2024::federalEligibleDividendCredit(eligible)
                                      + tax2024::federalOtherDividendCredit(other)));
}

// Line 40400: the tax on taxable income (which the split income deducted at line 23200
// has left) plus the tax on split income (line 40424).
void TaxData_T1New::CalculateField404()
{
    const double taxable = qMax(0.0, amount(F_26000));
    setAmount(F_40400, tax2024::cents(tax2024::federalTaxOnIncome(taxable) + amount(F_40424)));
}

// Line 40600: federal tax after the foreign tax credit (line 40500).
void TaxData_T1New::CalculateField406()
{
    setAmount(F_40600, qMax(0.0, tax2024::cents(amount(F_42900) - amount(F_40500))));
}

// Line 41600: federal tax less the political contribution, investment and
// labour-sponsored funds credits; line 41700 adds the minimum tax over the
// regular tax when minimum tax applies.
void TaxData_T1New::CalculateField417(bool minimumTax)
{
    // Example: federal tax of 5,000 less credits of 300, 0 and 750 gives 3,950. Credits larger
    // than the tax give 0, never a negative line.
    const double after = qMax(0.0, tax2024::cents(amount(F_40600) - amount(F_41000) - amount(F_41200) - amount(F_41400)));
    setAmount(F_41600, after);
    setAmount(F_41700, tax2024::cents(after + (minimumTax ? qMax(0.0, amount(F_MinimumTaxExcess)) : 0.0)));
}

// Line 42900: basic federal tax, line 40400 less the non-refundable credits
// (line 35000), the dividend tax credit and the minimum tax carryover. The
// non-resident surtax does not arise: the return is of a resident.
void TaxData_T1New::CalculateField429AndNonResiSurTax()
{
    setAmount(F_42900, qMax(0.0, tax2024::cents(amount(F_40400) - amount(F_35000) - amount(F_40425)
                                               - amount(F_40427))));
}

// Line 42000: net federal tax (with the special taxes of line 41800). A resident
// of Quebec gets the refundable abatement (line 44000) on the basic federal tax.
void TaxData_T1New::CalculateFedTax()
{
    setAmount(F_42000, tax2024::cents(amount(F_41700) + amount(F_41800)));
    if (getMainTaxProvince() == 11) {
        const double base = isAmountEntered(amount(F_AbatementBase)) ? amount(F_AbatementBase) : amount(F_42900);
        setAmount(F_44000, tax2024::quebecAbatement(base));
    } else {
        // For any other province the abatement is set back to 0, so an amount from an earlier run
        // does not linger after the province changes.
        setAmount(F_44000, 0.0);
    }
}

// Line 43500: total payable, with the social benefits repayment of line 23500
// carried to line 42200.
void TaxData_T1New::CalculateBeforeLine437(bool)
{
    setAmount(F_42200, amount(F_23500));
    setAmount(F_43500, sumOf(*this, {F_42000, F_42100, F_42120, F_42200, F_42800, F_43200}));
}

// Line 48200: total credits; the difference with line 43500 is the refund
// (48400) or the balance owing (48500).
void TaxData_T1New::CalculateBalance(bool)
{
    // line 46900: 25 % of the eligible educator school supplies, at most 1,000 of them
    setAmount(F_46900, tax2024::cents(qBound(0.0, amount(F_46800), tax2024::fed::kEducatorSuppliesMax)
                                      * tax2024::fed::kEducatorSuppliesRate));
    const double credits = sumOf(*this, {F_43700, F_44000, F_44100, F_44800, F_45000, F_45200, F_45300, F_45350,
                                         F_45355, F_45400, F_45600, F_45700, F_46900, F_47555, F_47556, F_47557,
                                         F_47600, F_47900});
    setAmount(F_48200, credits);
    const double net = tax2024::cents(amount(F_43500) - credits);
    setAmount(F_NetBalance, net);
    setAmount(F_48500, net > 0 ? net : 0.0);
    setAmount(F_48400, net < 0 ? -net : 0.0);
}

// Line 26600 is a question: 1 when the box is ticked (foreign property costing more
// than CAN$100,000), 2 when it is not.
int TaxData_T1New::ConvertToNetfile(int mode, NetfileGenObjParamStru &context)
{
    const int written = CTaxData_Form::ConvertToNetfile(mode, context);
    return written + NETFILE_NUMERIC_VALUE_Func(26600, flag(F_ForeignPropertyOver100K) ? 1 : 2, context);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1 = TaxData_T1New;

// The T1's page rows (2024 line numbers). Section 0 identification, 1 income, 2
// deductions, 3 credits, 4 refund. A line the recalculation writes (from slips, forms,
// wizard entries or other lines) is calculated: typed into, it would be overwritten at once.
const Caption<T1::Field> kT1Rows[] = {
    {T1::F_FirstName, "First name", 0, nullptr, 0},
    {T1::F_Initial, "Initial", 0, nullptr, 0},
    {T1::F_LastName, "Last name", 0, nullptr, 0},
    {T1::F_SIN, "Social insurance number (S.I.N.)", 0, nullptr, FieldCaption::Sin},
    {T1::F_DateOfBirth, "Date of birth (YYYY-MM-DD)", 0, nullptr, FieldCaption::BirthDate},
    {T1::F_MaritalStatus, "Marital status on December 31, 2024", 0, "marital", 0},
    {T1::F_Language, "Language of correspondence", 0, "language", 0},
    {T1::F_CareOf, "Mailing address: in care of", 0, nullptr, 0},
    {T1::F_AptNo, "Apartment number", 0, nullptr, 0},
    {T1::F_Street, "Street number and name", 0, nullptr, 0},
    {T1::F_POBox, "PO box", 0, nullptr, 0},
    {T1::F_RuralRoute, "Rural route", 0, nullptr, 0},
    {T1::F_City, "City", 0, nullptr, 0},
    {T1::F_MailProvince, "Province or territory (mailing), two-letter code", 0, nullptr, 0},
    {T1::F_Postcode, "Postal code", 0, nullptr, 0},
    {T1::F_Email, "Email address", 0, nullptr, FieldCaption::NoLine},
    {T1::F_Phone, "Telephone number", 0, nullptr, 0},
    {T1::F_ProvinceOfBusiness, "Province or territory of self-employment", 0, "province", 0},
    {T1::F_EntryDate, "Date of entry into Canada", 0, nullptr, 0},
    {T1::F_DepartureDate, "Date of departure from Canada", 0, nullptr, 0},
    {T1::F_DeceasedDate, "Date of death", 0, nullptr, 0},
    {T1::F_BankruptDate, "Date of bankruptcy", 0, nullptr, 0},
    {T1::F_MaritalChangeDate, "Date the marital status changed", 0, nullptr, 0},
    {T1::F_ElectionsCanada, "Authorize the CRA to give your information to Elections Canada", 0, nullptr, 0},
    {T1::F_OrganDonor, "Register as an organ and tissue donor", 0, nullptr, 0},
    {T1::F_ForeignPropertyOver100K, "Foreign property costing more than CAN$100,000 at any time in 2024",
     0, nullptr, 0, "26600"},
    {T1::F_SpouseSIN, "Spouse or common-law partner: S.I.N.", 0, nullptr, FieldCaption::Sin},
    {T1::F_SpouseFirstName, "Spouse or common-law partner: first name", 0, nullptr, 0},
    {T1::F_SpouseLastName, "Spouse or common-law partner: last name", 0, nullptr, 0},
    {T1::F_SpouseDateOfBirth, "Spouse or common-law partner: date of birth", 0, nullptr, FieldCaption::BirthDate},
    {T1::F_SpouseNetIncome, "Spouse or common-law partner: net income", 0, nullptr, 0, "23600"},
    {T1::F_SpouseNetIncomeTyped, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SpouseSelfEmployed, "Spouse or common-law partner self-employed in 2024", 0, nullptr, 0},
    {T1::F_PreparerName, "Preparer: name", 0, nullptr, FieldCaption::Calculated},
    {T1::F_PreparerAddress, "Preparer: address", 0, nullptr, FieldCaption::Calculated},
    {T1::F_PreparerCityLine, "Preparer: city, province, postal code", 0, nullptr, FieldCaption::Calculated},
    {T1::F_PreparerPhone, "Preparer: telephone", 0, nullptr, FieldCaption::Calculated},
    {T1::F_EFileNumber, "EFILE number", 0, nullptr, FieldCaption::Calculated},
    {T1::F_DDInstitution, "Direct deposit: institution number", 4, nullptr, 0},
    {T1::F_DDBranch, "Direct deposit: branch number", 4, nullptr, 0},
    {T1::F_DDAccount, "Direct deposit: account number", 4, nullptr, 0},
    {T1::F_10100, "Employment income", 1, nullptr, FieldCaption::Calculated},
    {T1::F_10105, "Tax-exempt income for emergency services volunteers (with T4 box 87)", 1, nullptr, 0},
    {T1::F_10120, "Commissions included on line 10100", 1, nullptr, FieldCaption::Calculated},
    {T1::F_10130, "Wage-loss replacement contributions", 1, nullptr, 0},
    {T1::F_10400, "Other employment income", 1, nullptr, FieldCaption::Calculated},
    {T1::F_11300, "Old age security (OAS) pension", 1, nullptr, FieldCaption::Calculated},
    {T1::F_11400, "CPP or QPP benefits", 1, nullptr, FieldCaption::Calculated},
    {T1::F_11410, "Disability benefits included on line 11400", 1, nullptr, FieldCaption::Calculated},
    {T1::F_11500, "Other pensions and superannuation", 1, nullptr, FieldCaption::Calculated},
    {T1::F_11600, "Elected split-pension amount", 1, nullptr, FieldCaption::Calculated},
    {T1::F_11700, "Universal child care benefit (UCCB)", 1, nullptr, FieldCaption::Calculated},
    {T1::F_11900, "Employment insurance (EI) and other benefits", 1, nullptr, FieldCaption::Calculated},
    {T1::F_11905, "EI maternity and parental benefits, and PPIP benefits (with T4E box 37)", 1, nullptr, 0},
    {T1::F_12000, "Taxable amount of dividends (eligible and other than eligible)",
     1, nullptr, FieldCaption::Calculated},
    {T1::F_12010, "Taxable amount of dividends other than eligible", 1, nullptr, FieldCaption::Calculated},
    {T1::F_12100, "Interest and other investment income", 1, nullptr, FieldCaption::Calculated},
    {T1::F_12200, "Net partnership income (limited or non-active partners only)",
     1, nullptr, FieldCaption::Calculated},
    {T1::F_12500, "Registered disability savings plan (RDSP) income", 1, nullptr, FieldCaption::Calculated},
    {T1::F_12600, "Rental income - net", 1, nullptr, FieldCaption::Calculated},
    {T1::F_12700, "Taxable capital gains", 1, nullptr, FieldCaption::Calculated},
    {T1::F_12799, "Support payments received - total", 1, nullptr, 0},
    {T1::F_12900, "Registered retirement savings plan (RRSP) income", 1, nullptr, FieldCaption::Calculated},
    {T1::F_12905, "Taxable first home savings account (FHSA) income", 1, nullptr, FieldCaption::Calculated},
    {T1::F_12906, "Taxable FHSA income - other", 1, nullptr, FieldCaption::Calculated},
    {T1::F_OtherIncome, "Other income not on a slip (General Information page; line 13000 adds it)", 1, nullptr, 0},
    {T1::F_13000, "Other income (specify)", 1, nullptr, FieldCaption::Calculated},
    {T1::F_13010, "Taxable scholarships, fellowships, bursaries and artists' project grants",
     1, nullptr, FieldCaption::Calculated},
    {T1::F_13500, "Business income - net", 1, nullptr, FieldCaption::Calculated},
    {T1::F_13700, "Professional income - net", 1, nullptr, FieldCaption::Calculated},
    {T1::F_13900, "Commission income - net", 1, nullptr, FieldCaption::Calculated},
    {T1::F_14100, "Farming income - net", 1, nullptr, FieldCaption::Calculated},
    {T1::F_14300, "Fishing income - net", 1, nullptr, FieldCaption::Calculated},
    {T1::F_14400, "Workers' compensation benefits", 1, nullptr, FieldCaption::Calculated},
    {T1::F_14500, "Social assistance payments", 1, nullptr, FieldCaption::Calculated},
    {T1::F_14600, "Net federal supplements paid", 1, nullptr, FieldCaption::Calculated},
    {T1::F_14700, "Total of lines 14400 to 14600", 1, nullptr, FieldCaption::Calculated},
    {T1::F_15000, "Total income", 1, nullptr, FieldCaption::Calculated},
    {T1::F_20600, "Pension adjustment", 2, nullptr, FieldCaption::Calculated},
    {T1::F_20700, "Registered pension plan (RPP) deduction", 2, nullptr, FieldCaption::Calculated},
    {T1::F_20800, "RRSP deduction", 2, nullptr, FieldCaption::Calculated},
    {T1::F_20805, "FHSA deduction", 2, nullptr, FieldCaption::Calculated},
    {T1::F_20810, "PRPP employer contributions", 2, nullptr, FieldCaption::Calculated},
    {T1::F_21000, "Deduction for elected split-pension amount", 2, nullptr, FieldCaption::Calculated},
    {T1::F_DuesPaid, "Union, professional or like dues paid by receipt (not on a T4 slip)", 2, nullptr, 0},
    {T1::F_21200, "Annual union, professional, or like dues", 2, nullptr, FieldCaption::Calculated},
    {T1::F_21300, "UCCB repayment", 2, nullptr, FieldCaption::Calculated},
    {T1::F_21400, "Child care expenses", 2, nullptr, FieldCaption::Calculated},
    {T1::F_21500, "Disability supports deduction", 2, nullptr, FieldCaption::Calculated},
    {T1::F_21700, "Allowable business investment loss deduction", 2, nullptr, 0},
    {T1::F_21900, "Moving expenses", 2, nullptr, FieldCaption::Calculated},
    {T1::F_22000, "Support payments made - allowable deduction", 2, nullptr, 0},
    {T1::F_CarryingCharges, "Carrying charges and interest expenses paid to earn investment income (other than "
                            "on T5013 slips)", 2, nullptr, 0},
    {T1::F_22100, "Carrying charges, interest expenses and other expenses", 2, nullptr, FieldCaption::Calculated},
    {T1::F_22200, "Deduction for CPP or QPP contributions on self-employment income and other earnings",
     2, nullptr, FieldCaption::Calculated},
    {T1::F_22215, "Deduction for CPP or QPP enhanced contributions on employment income",
     2, nullptr, FieldCaption::Calculated},
    {T1::F_22300, "Deduction for PPIP premiums on self-employment income", 2, nullptr, 0},
    {T1::F_22400, "Exploration and development expenses", 2, nullptr, FieldCaption::Calculated},
    {T1::F_22900, "Other employment expenses", 2, nullptr, FieldCaption::Calculated},
    {T1::F_23100, "Clergy residence deduction", 2, nullptr, FieldCaption::Calculated},
    {T1::F_OtherDeductions, "Other deductions typed (line 23200 adds those the forms give)", 2, nullptr, 0, "23200"},
    {T1::F_OtherDeductionsText, "Other deductions typed: their description (specify)", 2, nullptr, 0, "23200"},
    {T1::F_RdspRepayment, "Repayment of RDSP income included in income (line 23200 adds it)", 2, nullptr, 0,
     "23200"},
    {T1::F_23200, "Other deductions (specify)", 2, nullptr, FieldCaption::Calculated},
    {T1::F_23300, "Total deductions", 2, nullptr, FieldCaption::Calculated},
    {T1::F_23400, "Net income before adjustments", 2, nullptr, FieldCaption::Calculated},
    {T1::F_23500, "Social benefits repayment", 2, nullptr, FieldCaption::Calculated},
    {T1::F_23600, "Net income", 2, nullptr, FieldCaption::Calculated},
    {T1::F_24400, "Canadian Armed Forces personnel and police deduction (with T4 box 43)", 2, nullptr, 0},
    {T1::F_24900, "Security options deductions", 2, nullptr, FieldCaption::Calculated},
    {T1::F_25000, "Other payments deduction", 2, nullptr, FieldCaption::Calculated},
    {T1::F_25100, "Limited partnership losses of other years", 2, nullptr, 0},
    {T1::F_25200, "Non-capital losses of other years", 2, nullptr, 0},
    {T1::F_NetCapitalLossClaim, "Net capital losses of other years claimed, each year's loss as adjusted to the 2024 "
                                "inclusion rate (a loss of before 2001 multiplied by its adjustment factor; up to the "
                                "taxable capital gains of 2024)",
     2, nullptr, 0},
    {T1::F_25300, "Net capital losses of other years", 2, nullptr, FieldCaption::Calculated},
    {T1::F_NetCapitalLossClaimTaken, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_ClaimsTaken, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_25395, "Capital gains deduction for qualifying business transfer", 2, nullptr, FieldCaption::Calculated},
    {T1::F_25400, "Capital gains deduction", 2, nullptr, FieldCaption::Calculated},
    {T1::F_25500, "Northern residents deductions", 2, nullptr, FieldCaption::Calculated},
    {T1::F_25600, "Additional deductions (specify; with T4E box 21)", 2, nullptr, 0},
    {T1::F_25700, "Total of lines 24400 to 25600", 2, nullptr, FieldCaption::Calculated},
    {T1::F_26000, "Taxable income", 2, nullptr, FieldCaption::Calculated},
    {T1::F_30000, "Basic personal amount", 3, nullptr, FieldCaption::Calculated},
    {T1::F_30100, "Age amount", 3, nullptr, FieldCaption::Calculated},
    {T1::F_30300, "Spouse or common-law partner amount", 3, nullptr, FieldCaption::Calculated},
    {T1::F_30400, "Amount for an eligible dependant", 3, nullptr, FieldCaption::Calculated},
    {T1::F_30425,
     "Canada caregiver amount for spouse or common-law partner, or eligible dependant age 18 or older",
     3, nullptr, FieldCaption::Calculated},
    {T1::F_30450, "Canada caregiver amount for other infirm dependants age 18 or older",
     3, nullptr, FieldCaption::Calculated},
    {T1::F_30500, "Canada caregiver amount for infirm children under 18", 3, nullptr, FieldCaption::Calculated},
    {T1::F_30800, "Base CPP or QPP contributions through employment income", 3, nullptr, FieldCaption::Calculated},
    {T1::F_31000, "Base CPP or QPP contributions on self-employment income and other earnings",
     3, nullptr, FieldCaption::Calculated},
    {T1::F_31200, "EI premiums through employment", 3, nullptr, FieldCaption::Calculated},
    {T1::F_31217, "EI premiums on self-employment and other eligible earnings",
     3, nullptr, FieldCaption::Calculated},
    {T1::F_Claim31220, "Volunteer firefighters' amount claimed (at most 6,000; not beside line 31240 or the "
                       "exemption of honoraria of line 10105)", 3, nullptr, 0, "31220"},
    {T1::F_31220, "Volunteer firefighters' amount (VFA)", 3, nullptr, FieldCaption::Calculated},
    {T1::F_Claim31240, "Search and rescue volunteers' amount claimed (at most 6,000; not beside line 31220 or the "
                       "exemption of honoraria of line 10105)", 3, nullptr, 0, "31240"},
    {T1::F_31240, "Search and rescue volunteers' amount (SRVA)", 3, nullptr, FieldCaption::Calculated},
    {T1::F_31260, "Canada employment amount", 3, nullptr, FieldCaption::Calculated},
    {T1::F_Claim31270, "Home buyers' amount claimed (at most 10,000)", 3, nullptr, 0, "31270"},
    {T1::F_31270, "Home buyers' amount", 3, nullptr, FieldCaption::Calculated},
    {T1::F_31285, "Home accessibility expenses", 3, nullptr, FieldCaption::Calculated},
    {T1::F_31300, "Adoption expenses", 3, nullptr, FieldCaption::Calculated},
    {T1::F_Claim31350, "Digital news subscription expenses claimed (at most 500)", 3, nullptr, 0, "31350"},
    {T1::F_31350, "Digital news subscription expenses", 3, nullptr, FieldCaption::Calculated},
    {T1::F_31400, "Pension income amount", 3, nullptr, FieldCaption::Calculated},
    {T1::F_Claim31600, "Disability amount for self claimed without the disability mark (at most 9,872, with the "
                       "supplement under 18; with the mark the line is worked out)", 3, nullptr, 0, "31600"},
    {T1::F_31600, "Disability amount for self", 3, nullptr, FieldCaption::Calculated},
    {T1::F_31800, "Disability amount transferred from a dependant", 3, nullptr, 0},
    {T1::F_31900, "Interest paid on your student loans", 3, nullptr, 0},
    {T1::F_32300, "Your tuition, education, and textbook amounts", 3, nullptr, FieldCaption::Calculated},
    {T1::F_32400, "Tuition amount transferred from a child or grandchild", 3, nullptr, 0},
    {T1::F_32600, "Amounts transferred from your spouse or common-law partner",
     3, nullptr, FieldCaption::Calculated},
    {T1::F_33099, "Medical expenses for self, spouse or common-law partner and dependent children under 18 (with "
     "T4 box 85 and T4A box 135)",
     3, nullptr, 0},
    {T1::F_33199, "Allowable medical expenses for other dependants", 3, nullptr, 0},
    {T1::F_33200, "Allowable medical expenses", 3, nullptr, FieldCaption::Calculated},
    {T1::F_33500, "Total federal credit amounts", 3, nullptr, FieldCaption::Calculated},
    {T1::F_33800, "Federal credit amounts × 15%", 3, nullptr, FieldCaption::Calculated},
    {T1::F_34900, "Donations and gifts", 3, nullptr, FieldCaption::Calculated},
    {T1::F_35000, "Total federal non-refundable tax credits", 3, nullptr, FieldCaption::Calculated},
    {T1::F_40400, "Federal tax on taxable income plus TOSI", 3, nullptr, FieldCaption::Calculated},
    {T1::F_40424, "Federal tax on split income (TOSI)", 3, nullptr, FieldCaption::Calculated},
    {T1::F_40425, "Federal dividend tax credit", 3, nullptr, FieldCaption::Calculated},
    {T1::F_40427, "Minimum tax carryover", 3, nullptr, FieldCaption::Calculated},
    {T1::F_40500, "Federal foreign tax credit", 3, nullptr, FieldCaption::Calculated},
    {T1::F_40600, "Federal tax", 3, nullptr, FieldCaption::Calculated},
    {T1::F_40900, "Total federal political contributions", 3, nullptr, 0},
    {T1::F_41000, "Federal political contribution tax credit", 3, nullptr, FieldCaption::Calculated},
    {T1::F_41200, "Investment tax credit", 3, nullptr, FieldCaption::Calculated},
    {T1::F_41300, "Net cost of shares of a provincially registered labour-sponsored fund", 3, nullptr, 0},
    {T1::F_41400, "Labour-sponsored funds tax credit - allowable credit (15 % of line 41300, at most 750)",
     3, nullptr, FieldCaption::Calculated},
    {T1::F_41600, "Total of lines 41000 to 41400", 3, nullptr, FieldCaption::Calculated},
    {T1::F_41700, "Federal tax less those credits", 3, nullptr, FieldCaption::Calculated},
    {T1::F_41500, "Advanced Canada workers benefit (ACWB)", 3, nullptr, FieldCaption::Calculated},
    {T1::F_41800, "Special taxes", 3, nullptr, 0},
    {T1::F_42900, "Basic federal tax", 3, nullptr, FieldCaption::Calculated},
    {T1::F_42000, "Net federal tax", 3, nullptr, FieldCaption::Calculated},
    {T1::F_42100, "CPP contributions payable on self-employment income and other earnings",
     4, nullptr, FieldCaption::Calculated},
    {T1::F_42120, "EI premiums payable on self-employment and other eligible earnings",
     4, nullptr, FieldCaption::Calculated},
    {T1::F_42200, "Social benefits repayment", 4, nullptr, FieldCaption::Calculated},
    {T1::F_42800, "Provincial or territorial tax", 4, nullptr, FieldCaption::Calculated},
    {T1::F_43500, "Total payable", 4, nullptr, FieldCaption::Calculated},
    {T1::F_43700, "Total income tax deducted", 4, nullptr, FieldCaption::Calculated},
    {T1::F_43800, "Tax transfer for residents of Quebec", 4, nullptr, 0},
    {T1::F_44000, "Refundable Quebec abatement", 4, nullptr, FieldCaption::Calculated},
    {T1::F_44800, "CPP or QPP overpayment", 4, nullptr, FieldCaption::Calculated},
    {T1::F_45000, "Employment insurance (EI) overpayment", 4, nullptr, FieldCaption::Calculated},
    {T1::F_45200, "Refundable medical expense supplement", 4, nullptr, FieldCaption::Calculated},
    {T1::F_45300, "Canada workers benefit (CWB)", 4, nullptr, FieldCaption::Calculated},
    {T1::F_45350, "Canada training credit (CTC)", 4, nullptr, FieldCaption::Calculated},
    {T1::F_45355, "Multigenerational home renovation tax credit (MHRTC)", 4, nullptr, FieldCaption::Calculated},
    {T1::F_45400, "Refund of investment tax credit", 4, nullptr, FieldCaption::Calculated},
    {T1::F_45600, "Part XII.2 tax credit (with T3 box 38)", 4, nullptr, 0},
    {T1::F_45700, "Employee and partner GST/HST rebate", 4, nullptr, FieldCaption::Calculated},
    {T1::F_AnnuityPensionIncome, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_Claim46800, "Eligible educator school supply expenses claimed (at most 1,000)", 4, nullptr, 0, "46800"},
    {T1::F_46800, "Eligible educator school supply expenses", 4, nullptr, FieldCaption::Calculated},
    {T1::F_46900, "Eligible educator school supply tax credit", 4, nullptr, FieldCaption::Calculated},
    {T1::F_47555, "Canadian journalism labour tax credit", 4, nullptr, 0},
    {T1::F_47556, "Return of fuel charge proceeds to farmers tax credit", 4, nullptr, 0},
    {T1::F_47600, "Tax paid by instalments", 4, nullptr, 0},
    {T1::F_47900, "Provincial or territorial credits", 4, nullptr, FieldCaption::Calculated},
    {T1::F_48200, "Total credits", 4, nullptr, FieldCaption::Calculated},
    {T1::F_48400, "Refund", 4, nullptr, FieldCaption::Calculated},
    {T1::F_48500, "Balance owing", 4, nullptr, FieldCaption::Calculated},
    {T1::F_31205, "PPIP premiums paid", 3, nullptr, FieldCaption::Calculated},
    {T1::F_43200, "Yukon First Nations tax", 4, nullptr, FieldCaption::Calculated},
    {T1::F_44100, "Federal refundable First Nations abatement", 4, nullptr, FieldCaption::Calculated},
    {T1::F_12800, "Support payments received - taxable amount", 1, nullptr, 0},
    // the filing answers of the identification page
    {T1::F_PriorFiler, "Filed a return with the CRA before", 0, nullptr, 0},
    {T1::F_NetfileAccessCode, "NETFILE access code (from last year's notice of assessment)", 0, nullptr,
     FieldCaption::NoPrint},
    {T1::F_CurrentProvince, "Province or territory of residence today", 0, "province", 0},
    {T1::F_DateOfMove, "Date of the move to that province or territory", 0, nullptr, 0},
    {T1::F_HomeAddressSame, "Home address the same as the mailing address", 0, "yesno", 0},
    {T1::F_ForeignCountry, "Mailing address outside Canada: country", 0, nullptr, 0},
    {T1::F_ForeignState, "Mailing address outside Canada: state or region", 0, nullptr, 0},
    {T1::F_Citizenship, "Canadian citizen", 0, "yesno", 0},
    {T1::F_SurnameChange, "Last name changed since the last return", 0, "yesno", 0},
    {T1::F_YukonFirstNation, "Yukon First Nation: its five-digit code (blank: none)", 0, nullptr, 0},
    {T1::F_YukonSettlementNumber, "Yukon First Nation settlement number", 0, nullptr, 0},
    {T1::F_FirstNationIdentification, "Citizen of a Yukon First Nation", 0, "yesno", 0},
    {T1::F_SettlementLand, "Resided on Yukon First Nation settlement land", 0, "yesno", 0},
    {T1::F_Tlicho, "Resided on Tlicho lands (Northwest Territories)", 0, "yesno", 0},
    {T1::F_Deline, "Resided in Deline (Northwest Territories)", 0, "yesno", 0},
    {T1::F_DelineFirstNation, "Citizen of the Deline First Nation", 0, "yesno", 0},
    {T1::F_LabradorInuit, "Resided in the Labrador Inuit Settlement Area", 0, "yesno", 0},
    {T1::F_PostBankruptNetIncome, "Net income after the date of bankruptcy", 0, nullptr, 0},
    {T1::F_PostBankruptAdjNetIncome, "Adjusted net income after the date of bankruptcy", 0, nullptr, 0},
    {T1::F_NoFeeCharged, "No fee was charged for preparing this return", 0, nullptr, 0},
    // Schedule 10 (Quebec parental insurance) premiums
    {T1::F_31210, "PPIP premiums payable on employment income", 3, nullptr, FieldCaption::Calculated},
    {T1::F_31215, "PPIP premiums payable on self-employment income", 3, nullptr, FieldCaption::Calculated},
    // the bankruptcy and deceased person's elections
    {T1::F_PostBankrupt, "This is the post-bankruptcy return", 0, nullptr, 0},
    {T1::F_ManitobaBankruptAmount, "Manitoba: amount for the bankruptcy period", 0, nullptr, 0},
    {T1::F_TaxBeneficiaryElection, "Deceased: election to tax a beneficiary on T3 income", 0, nullptr, 0},
    {T1::F_52080, "Deceased: amount of T3 income taxed in the deceased's return", 0, nullptr, 0, "52080"},
    // supporting amounts of the minimum tax (T691), tax shelter (T5004) and
    // investment loss (T936) lines, for a return without those forms
    {T1::F_67650, "Supporting amount: tax shelter loss or deduction (Form T5004)", 2, nullptr, 0, "67650"},
    {T1::F_TaxShelterCount, "Number of tax shelters claimed", 2, nullptr, 0},
    {T1::F_67820, "Supporting amount: carrying charges for minimum tax (Form T691)", 2, nullptr, 0, "67820"},
    {T1::F_67830, "Supporting amount: resource and exploration expenses for minimum tax (Form T691)",
     2, nullptr, 0, "67830"},
    {T1::F_67840, "Supporting amount: tax shelter losses for minimum tax (Form T691)", 2, nullptr, 0, "67840"},
    {T1::F_67860, "Supporting amount: limited partnership losses for minimum tax (Form T691)", 2, nullptr, 0, "67860"},
    {T1::F_67910Part1,
     "Supporting amount: deferred security option benefits for minimum tax, part 1 (Form T691)",
     2, nullptr, 0, "67910"},
    {T1::F_67910Part2,
     "Supporting amount: deferred security option benefits for minimum tax, part 2 (Form T691)",
     2, nullptr, 0, "67910"},
    {T1::F_68080, "Supporting amount: investment expenses claimed (Form T936)", 2, nullptr, 0, "68080"},
    {T1::F_68100, "Supporting amount: investment income reported (Form T936)", 2, nullptr, 0, "68100"},
    {T1::F_68110, "Supporting amount: other investment income (Form T936)", 2, nullptr, 0, "68110"},
    {T1::F_68150, "Supporting amount: Chart A amount from T3 slips (Form T936)", 2, nullptr, 0, "68150"},
    // kept by the program: set by the wizards, the filing and the calculation
    {T1::F_ProvinceOfResidence, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_ProvinceName, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_Sch5Date, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_RevokeFiscalPeriod, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SelfEmployedJune15, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_FactualResident, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_RuralSupplement, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SpouseUCCB, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_LeaveSpouseOut, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_ReFile, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_MultipleYearFiling, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_FilingStatus, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_FilingTime, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_ConfirmationNumber, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_AutoFill, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_AutoFillDate, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_47557, "Air quality improvement tax credit", 4, nullptr, 0},
    {T1::F_NetBalance, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_LYFedTuition, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_LYProvTuition, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_LYRRSPLimit, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_LYUnusedRRSP, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_HBPRepayment, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_LLPRepayment, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_RRSPContribFirst60, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_RRSPContribRest, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_LYT1212Balance, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_LYNetCapitalLosses, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_LYNonCapitalLosses, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_LYTrainingCreditLimit, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_MedicalSelfExpenses, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_MedicalSelfReimbursed, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_MedicalFromPage, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SlipPart10105, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SlipPart11905, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SlipPart24400, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SlipPart25600, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SlipPart33099, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SlipPart45600, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_DaysInYear, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_DaysBeforeBankruptcy, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_ResidenceDays, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_ResidenceDays2, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_ProratedDays, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SelfEmploymentTotal, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SelfEmploymentRemainder, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SplitIncomeFlag, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_T90Flag, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_DeceasedFlag, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_Under18Flag, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SpouseInfoFlag, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_AllCreditsUsed, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_Bill51K, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_CppFormSelector, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_Disabled, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_ForeignTaxAdjusted, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_FtcNonBusIncome, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_FtcNonBusTax, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_FtcBusIncome, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_FtcBusTax, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_FtcCreditTotal, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SplitPensionTax, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SplitPensionAmount, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SplitPensionAdjust, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_DividendAnswer, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_LYMovingExpenses, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_InfirmDependants18, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_ChildrenUnder18, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_InfirmDependants, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_RentalSources, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_BusinessSources, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_ProfessionalSources, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_FarmingSources, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_CommissionSources, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_FishingSources, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_RestrictedFarmLoss, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_OverwriteStatus, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_DiscounterNote, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SecurityOptions, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_CppMonths, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_CppPensionReceived, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_NoSelfEmployedCpp, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_NoCppBenefits, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_T1170Amount, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_MortgageForeclosure, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_QuebecPlans, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_InclusionRate, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_RppFromSlips, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SpousalTransfer, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_OnlineMail, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_ElectronicReturn, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_OwnPreparerData, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SpouseRDSPIncome, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SpouseUCCBRepayment, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SpouseOtherDeductions, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SpouseTaxableIncome, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_T1212Deferred, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_BasicFedTaxCopy, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_AbatementBase, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_MinimumTaxExcess, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_T1172Tax, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_EpspTax, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_ForeignSocialSecurity, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_ForeignMailing, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SharedInterest, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SharedCapitalGain, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_PlanIncome, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_PlanDeduction, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_12599, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_13499, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_13699, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_13899, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_14099, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_14299, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_CppElectionFirstPair, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_FarmingLossReported, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_55320, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_SpecialRecordMarker, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_MultiJurisdiction440, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_HBP12900, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_LLP12900, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_LYHBPMinimum, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_LYLLPMinimum, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_TaxExemptIndicator, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_TaxExemptIncome, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_FishingT4Indicator, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_T2121Count, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_ContributionIndicator, "", 0, nullptr, FieldCaption::Internal},
    {T1::F_Children30500, "Number of infirm children under 18 claimed on line 30500", 3, nullptr, 0},
    {T1::F_31300Child1, "Adoption expenses: child 1", 3, nullptr, 0},
    {T1::F_31300Child2, "Adoption expenses: child 2", 3, nullptr, 0},
    {T1::F_31300Child3, "Adoption expenses: child 3", 3, nullptr, 0},
    {T1::F_31300Child4, "Adoption expenses: child 4", 3, nullptr, 0},
    {T1::F_31300Child5, "Adoption expenses: child 5", 3, nullptr, 0},
    {T1::F_31300Child6, "Adoption expenses: child 6", 3, nullptr, 0},
    {T1::F_InfoChanged, "Your name, address, telephone or direct deposit information changed", 0, nullptr, 0},
    {T1::F_UCCBDesignated, "UCCB designated to a dependant", 1, nullptr, 0},
    {T1::F_5354, "Limited partnership losses carried forward from earlier years (field 5354)", 2, nullptr, 0},
    {T1::F_FarmingLoss, "", 0, nullptr, FieldCaption::Internal},
};
// Section names by index, 0 to 4, matching the section numbers the rows above give. The
// registration passes 5 as their count.
const char *const kT1Sections[] = {"Identification", "Income", "Deductions", "Credits", "Refund"};
// The medical expenses by dependant: row 1 you, your spouse or common-law
// partner and your children under 18; each further row one other dependant.
const Caption<T1::MedicalColumn> kT1Medical[] = {
    {T1::M_Expenses, "Medical expenses paid", 0, nullptr, 0},
    {T1::M_Reimbursed, "Amount reimbursed", 0, nullptr, 0},
    {T1::M_Other1, "Net income of the dependant (rows 2 and after)", 0, nullptr, 0},
    {T1::M_Other2, "", 0, nullptr, FieldCaption::Internal},
    {T1::M_Allowable, "Allowable amount", 0, nullptr, FieldCaption::Calculated},
};
// Each dependant's medical expenses as typed on the Medical Expenses page.
const Caption<T1::DependantMedicalColumn> kT1DependantMedical[] = {
    {T1::D_Name, "Dependant", 0, nullptr, FieldCaption::Calculated},
    {T1::D_Expenses, "Medical expenses paid", 0, nullptr, FieldCaption::Calculated},
    {T1::D_Reimbursed, "Part reimbursed", 0, nullptr, FieldCaption::Calculated},
    {T1::D_Other2, "", 0, nullptr, FieldCaption::Internal},
    {T1::D_DependantId, "", 0, nullptr, FieldCaption::Internal},
};

// Registers the T1 captions for this form type: the field rows with the five sections, then row
// list 0 for the medical expenses by dependant and row list 1 for each dependant's typed expenses.
// Both lists are marked FixedRows, and the second also NamedRows. Each entry pairs its captions
// with the same field-table function the constructor uses.
const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::T1, formFields, captionRows(kT1Rows), kT1Sections, 5},
    },
    {
        {CTaxData_Form::KindForm, FormType::T1, 0,
         "Medical expenses (row 1: you, your spouse or common-law partner and your children under 18; each further "
         "row: one other dependant)", 3, medicalFields, captionRows(kT1Medical), RowListCaptions::FixedRows},
        {CTaxData_Form::KindForm, FormType::T1, 1,
         "Medical expenses of each dependant (typed on the Medical Expenses page)", 3, dependantMedicalFields,
         captionRows(kT1DependantMedical), RowListCaptions::FixedRows | RowListCaptions::NamedRows},
    });
} // namespace
