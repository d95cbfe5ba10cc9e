#include "taxdata_t1new.h"
#include "netfilerecords.h"
#include "taxrates2024.h"
#include "utils.h"

namespace {

constexpr int kTaxYear = 2024;

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1NEW_FIELDS)};
    return table;
}

const FieldTable &medicalFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1NEW_MEDICAL_COLUMNS)};
    return table;
}

const FieldTable &dependantMedicalFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1NEW_DEPENDANT_MEDICAL_COLUMNS)};
    return table;
}

int ageAtYearEnd(const QDate &birth)
{
    return birth.isValid() ? kTaxYear - birth.year() : 0;
}

bool inTaxYear(const QDate &d)
{
    return d.isValid() && d.year() == kTaxYear;
}

// Provinces whose residents receive the Canada carbon rebate in 2024.
bool isCarbonRebateProvince(int province)
{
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
    STRUCT_TAX_STAIRS_JURISDICTION s{};
    s.steps = fed::kBracketCount;
    for (int i = 0; i < fed::kBracketCount; ++i) {
        s.threshold[i] = fed::kBrackets[i].lower;
        s.rate[i] = fed::kBrackets[i].rate;
    }
    return s;
}();

TaxData_T1New::TaxData_T1New() : CTaxData_Form(formFields(), KindForm, 1)
{
    addRowList(medicalFields());
    for (int i = 0; i < kMedicalRows; ++i)
        rows(0).append();
    addRowList(dependantMedicalFields());
    ensureDependantMedicalRows();
}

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

void TaxData_T1New::carryForward(bool keepData)
{
    // The person, the address and the spouse stay with the return into the new year.
    static const int kKept[] = {F_FirstName, F_LastName, F_Initial, F_SIN, F_DateOfBirth, F_MaritalStatus,
                                F_Language, F_CareOf, F_AptNo, F_Street, F_POBox, F_RuralRoute, F_City,
                                F_MailProvince, F_Postcode, F_Email, F_Phone, F_ProvinceOfResidence,
                                F_ProvinceName, F_SpouseSIN, F_SpouseFirstName, F_SpouseLastName,
                                F_SpouseDateOfBirth};
    if (!keepData) {
        const FieldRecord kept = fields();
        CTaxData_Form::carryForward(false);
        for (int f : kKept)
            fields().setValueText(f, kept.valueText(f));
    } else {
        CTaxData_Form::carryForward(true);
        // A new year's return starts unfiled, and what last year brought in from the year
        // before is not what it carries on (the person's return sets that afresh).
        setReFile(false);
        setFilingStatus(0);
        setFilingTime(QString());
        setConfirmationNumber(QString());
        for (int f : {F_LYFedTuition, F_LYProvTuition, F_LYRRSPLimit, F_LYUnusedRRSP, F_HBPRepayment,
                      F_LLPRepayment, F_RRSPContribFirst60, F_RRSPContribRest, F_LYT1212Balance,
                      F_LYNetCapitalLosses, F_LYMovingExpenses})
            setAmount(f, 0.0);
    }
    while (rows(0).count() < kMedicalRows)
        rows(0).append();
    ensureDependantMedicalRows();
}

bool TaxData_T1New::medicalTypedOnPage() const
{
    if (isAmountEntered(amount(F_MedicalSelfExpenses)) || isAmountEntered(amount(F_MedicalSelfReimbursed)))
        return true;
    for (int i = 0; i < rows(kDependantMedicalList).count(); ++i) {
        const FieldRecord &kept = dependantMedical(i);
        if (isAmountEntered(kept.number(D_Expenses)) || isAmountEntered(kept.number(D_Reimbursed)))
            return true;
    }
    return false;
}

bool TaxData_T1New::rowListWorkedOut(int list) const
{
    return list == 0 && intValue(F_MedicalFromPage) > 0;
}

double TaxData_T1New::medicalAmount(int dependant, int column) const
{
    if (dependant < 0 || dependant >= rows(0).count() || column < 0 || column >= M_ColumnCount)
        return 0.0;
    return rows(0).row(dependant).number(column);
}

void TaxData_T1New::setMedicalAmount(int dependant, int column, double v)
{
    if (dependant < 0 || dependant >= rows(0).count() || column < 0 || column >= M_ColumnCount)
        return;
    rows(0).row(dependant).setNumber(column, v);
}

// ---- person queries ----

int TaxData_T1New::GetAge() const { return ageAtYearEnd(dateOfBirth()); }
bool TaxData_T1New::IsAgeNotUnder65() const { return dateOfBirth().isValid() && GetAge() >= 65; }
bool TaxData_T1New::IsAgeUnder18() const { return dateOfBirth().isValid() && GetAge() < 18; }

bool TaxData_T1New::HasSpouse() const
{
    const int s = maritalStatus();
    return s == 0 || s == 1;
}

bool TaxData_T1New::CanClaimSpouse() const { return HasSpouse() && !flag(F_LeaveSpouseOut); }
bool TaxData_T1New::canClaimSch2() const { return HasSpouse(); }
bool TaxData_T1New::canClaimT1032() const { return HasSpouse() || (maritalStatus() == 2 && HasMaritalChange()); }
bool TaxData_T1New::canNotOverwriteSpouseAgeAmount() const { return !spouseDateOfBirth().isValid(); }

bool TaxData_T1New::IsSpouseAgeNotUnder65() const
{
    return spouseDateOfBirth().isValid() && ageAtYearEnd(spouseDateOfBirth()) >= 65;
}

bool TaxData_T1New::IsSpouseAgeNotUnder18() const
{
    return spouseDateOfBirth().isValid() && ageAtYearEnd(spouseDateOfBirth()) >= 18;
}

bool TaxData_T1New::HasMaritalChange() const { return inTaxYear(date(F_MaritalChangeDate)); }
bool TaxData_T1New::IsWidowedInTaxYear() const { return maritalStatus() == 2 && HasMaritalChange(); }
bool TaxData_T1New::IsDeceased() const { return inTaxYear(date(F_DeceasedDate)); }
bool TaxData_T1New::KnowDeceasedDate() const { return date(F_DeceasedDate).isValid(); }

// A death after the year but before filing is reported too.
bool TaxData_T1New::IsDeceasedForEfileReporting() const
{
    const QDate d = date(F_DeceasedDate);
    return d.isValid() && d.year() >= kTaxYear;
}

bool TaxData_T1New::IsImmigrant() const { return inTaxYear(date(F_EntryDate)); }
bool TaxData_T1New::IsEmmigrant() const { return inTaxYear(date(F_DepartureDate)); }
bool TaxData_T1New::shouldProrateAsImmigrant() const { return IsImmigrant() || IsEmmigrant(); }
bool TaxData_T1New::IsBankrupt() const { return inTaxYear(date(F_BankruptDate)) && !flag(F_PostBankrupt); }
bool TaxData_T1New::IsPostBankrupt() const { return inTaxYear(date(F_BankruptDate)) && flag(F_PostBankrupt); }

// Days of the year that the return covers: before the bankruptcy for the
// pre-bankruptcy return, from it for the post-bankruptcy return.
int TaxData_T1New::GetBankruptDaysInTaxYear() const
{
    const QDate d = date(F_BankruptDate);
    const int year = GetDaysInYear(kTaxYear);
    if (!inTaxYear(d))
        return year;
    const int before = QDate(kTaxYear, 1, 1).daysTo(d);
    return flag(F_PostBankrupt) ? year - before : before;
}

bool TaxData_T1New::HasSelfEmploymentIncome() const
{
    for (int f : {F_13500, F_13700, F_13900, F_14100, F_14300})
        if (isAmountEntered(amount(f)))
            return true;
    return false;
}

bool TaxData_T1New::HasSelfEmploymentIncome2() const
{
    if (HasSelfEmploymentIncome())
        return true;
    for (int f : {F_13499, F_13699, F_13899, F_14099, F_14299})
        if (isAmountEntered(amount(f)))
            return true;
    return false;
}

int TaxData_T1New::GetSpouseAge() const { return ageAtYearEnd(date(F_SpouseDateOfBirth)); }

double TaxData_T1New::getNetIncForCredit() const
{
    return IsPostBankrupt() ? amount(F_PostBankruptNetIncome) : amount(F_23600);
}

int TaxData_T1New::GetBankruptMonthsInTaxYear() const
{
    const QDate d = date(F_BankruptDate);
    if (!inTaxYear(d))
        return 12;
    return flag(F_PostBankrupt) ? 13 - d.month() : d.month() - (d.day() == 1 ? 1 : 0);
}

bool TaxData_T1New::IsNonRefTaxCreditAllUsed() const { return amount(F_35000) >= amount(F_40400); }

bool TaxData_T1New::isProvEligibleForCAI() const { return isCarbonRebateProvince(provinceOfResidence()); }
bool TaxData_T1New::isEligibleForCAI() const { return isProvEligibleForCAI() && !IsDeceased() && !IsEmmigrant(); }
bool TaxData_T1New::isDonorInfoNeeded() const { return provinceOfResidence() == 9; }

// The Canada training credit (45350) needs an age from 26 to 65 and residence all year.
bool TaxData_T1New::isClaimAllowed(int, int code) const
{
    if (code == 45350)
        return GetAge() >= 26 && GetAge() <= 65 && !shouldProrateAsImmigrant();
    return true;
}

// The election to stop contributing is open from 65 to 69, outside Quebec.
bool TaxData_T1New::isCPT30AnswerNeeded(int province) const
{
    return province != 11 && GetAge() >= 65 && GetAge() < 70;
}

bool TaxData_T1New::isField372Allowed(int province) const { return province != 11; }
bool TaxData_T1New::isField374Allowed(int province) const { return isCPT30AnswerNeeded(province); }

double TaxData_T1New::getSpouseNetIncForSpouseCredit(bool forSpouseAmount) const
{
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
    for (int i = 1; i < m_taxStairs.steps; ++i)
        amounts.append(m_taxStairs.threshold[i]);
}

CString TaxData_T1New::ConstructFullName() const
{
    return CString((firstName().trimmed() + QLatin1Char(' ') + lastName().trimmed()).trimmed());
}

void TaxData_T1New::GetFullAddressWithoutPostcode(int kind, CString &out) const
{
    QString street = text(F_Street).trimmed();
    if (!text(F_AptNo).trimmed().isEmpty())
        street = text(F_AptNo).trimmed() + QLatin1Char('-') + street;
    QStringList parts;
    if (kind == 11) {
        out = CString(street);
        return;
    }
    if (!text(F_CareOf).trimmed().isEmpty() && kind == 0)
        parts << QStringLiteral("c/o ") + text(F_CareOf).trimmed();
    if (!street.isEmpty())
        parts << street;
    if (!text(F_POBox).trimmed().isEmpty())
        parts << QStringLiteral("PO Box ") + text(F_POBox).trimmed();
    if (!text(F_RuralRoute).trimmed().isEmpty())
        parts << QStringLiteral("RR ") + text(F_RuralRoute).trimmed();
    if (kind != 10) {
        if (!text(F_City).trimmed().isEmpty())
            parts << text(F_City).trimmed();
        if (!text(F_MailProvince).trimmed().isEmpty())
            parts << text(F_MailProvince).trimmed();
    }
    out = CString(parts.join(QStringLiteral(", ")));
}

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
    return field == F_SpouseNetIncome && !isCoupledReturn() && !spouseNetIncomeGiven();
}

bool TaxData_T1New::noteTyped(int field, bool cleared)
{
    if (field != F_SpouseNetIncome || flag(F_SpouseNetIncomeTyped) == !cleared)
        return false;
    setFlag(F_SpouseNetIncomeTyped, !cleared);
    return true;
}

// ---- calculation steps ----
// Each step works the lines named in it from lines the earlier steps or the
// calculation stages filled; money is rounded to the cent where the forms round.

namespace {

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
    setAmount(F_15000, sumOf(*this, {F_10100, F_10400, F_11300, F_11400, F_11500, F_11600, F_11700, F_11900,
                                     F_12000, F_12100, F_12200, F_12500, F_12600, F_12700, F_12800, F_12900,
                                     F_12905, F_12906, F_13000, F_13010, F_13500, F_13700, F_13900, F_14100,
                                     F_14300, F_14700, F_PlanIncome}));
}

// The UCCB repayment worksheet: the line keeps what was entered, never below nil.
void TaxData_T1New::CalculateLine213ByWorkSheet()
{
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
    CalculateNetIncomeBeforeF21700();
    CalculateNetIncomeBeforeCCT();
    setAmount(F_23300, tax2024::cents(amount(F_23300) + sumOf(*this, {F_22900, F_23100, F_23200})));
    setAmount(F_23400, qMax(0.0, tax2024::cents(amount(F_15000) - amount(F_23300))));
}

// Line 23500: the EI benefits repayment (T4E boxes 7 and 15), then the OAS recovery on the net income
// that remains (without the UCCB and RDSP income, with their repayment).
double TaxData_T1New::socialBenefitsRepaymentOn(double beforeAdjustments) const
{
    const double eiRepayment = tax2024::eiBenefitsRepayment(m_eiRepaymentBase, beforeAdjustments);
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
    setAmount(F_26000, qMax(0.0, tax2024::cents(amount(F_23600) - amount(F_25700))));
}

// An amount reduced by rate times the income over the threshold, prorated by days.
double TaxData_T1New::CalculateAgeAmount(bool eligible, double netIncome, int days, int daysInYear,
                                         double maxAmount, double threshold, double rate) const
{
    if (!eligible || daysInYear <= 0)
        return 0.0;
    const double reduction = tax2024::cents(qMax(0.0, netIncome - threshold) * rate);
    const double reduced = qMax(0.0, maxAmount - reduction);
    return tax2024::cents(reduced * qBound(0, days, daysInYear) / daysInYear);
}

// Line 31400: eligible pension income (line 11500, the split pension of line 11600
// and, at 65 or older, RRSP annuity payments), at most the federal maximum.
void TaxData_T1New::CalculateLine314ByWorkSheet()
{
    setAmount(F_31400, tax2024::federalPensionAmount(amount(F_11500) + amount(F_11600) + amount(F_AnnuityPensionIncome)));
}

double TaxData_T1New::residenceShare() const
{
    const double days = amount(F_DaysInYear);
    const double resident = amount(F_ResidenceDays);
    return shouldProrateAsImmigrant() && days > 0 && resident > 0 && resident < days ? resident / days : 1.0;
}

// The typed credit amounts that have a fixed maximum are held to it.
void TaxData_T1New::limitTypedAmounts()
{
    namespace fed = tax2024::fed;
    const struct { int field; double max; } limits[] = {
        {F_31220, fed::kVolunteerAmount}, {F_31240, fed::kVolunteerAmount},
        {F_31270, fed::kHomeBuyersAmount}, {F_31350, fed::kDigitalNewsMax},
        {F_46800, fed::kEducatorSuppliesMax}};
    for (const auto &l : limits)
        setAmount(l.field, qBound(0.0, amount(l.field), l.max));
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
    setAmount(F_30000, tax2024::cents(tax2024::federalBasicPersonalAmount(net) * share));
    setAmount(F_30100, IsAgeNotUnder65() ? tax2024::cents(tax2024::federalAgeAmount(net) * share) : 0.0);
    setAmount(F_31260, tax2024::canadaEmploymentAmount(amount(F_10100) + amount(F_10400)));
    limitTypedAmounts();
    if (isDisabled())
        // under 18: the supplement is reduced by the disability supports claimed (line 21500)
        setAmount(F_31600, tax2024::cents(tax2024::federalDisabilityAmount(IsAgeUnder18(), amount(F_21500)) * share));

    // medical expenses: row 0 the person, the spouse and children under 18; the
    // other rows one other dependant each (M_Other1 the dependant's net income)
    double own = 0.0;
    double others = 0.0;
    bool anyRow = false;
    for (int i = 0; i < rows(0).count(); ++i) {
        FieldRecord &r = rows(0).row(i);
        const double paid = qMax(0.0, r.number(M_Expenses) - r.number(M_Reimbursed));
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
        setAmount(F_33099, tax2024::cents(own));
        setAmount(F_33199, tax2024::cents(others));
    }
    const double medical = qMax(0.0, tax2024::cents(amount(F_33099) - tax2024::medicalExpenseThreshold(net)));
    setAmount(F_33200, tax2024::cents(medical + qMax(0.0, amount(F_33199))));

    const double credits = sumOf(*this, {F_30000, F_30100, F_30300, F_30400, F_30425, F_30450, F_30500, F_30800,
                                         F_31000, F_31200, F_31205, F_31210, F_31215, F_31217, F_31220, F_31240, F_31260, F_31270,
                                         F_31285, F_31300, F_31350, F_31400, F_31600, F_31800, F_31900, F_32300,
                                         F_32400, F_32600, F_33200});
    setAmount(F_33500, credits);
    setAmount(F_33800, tax2024::cents(credits * tax2024::fed::kLowestRate));

    const double c = qMax(0.0, amount(F_40900));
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

// Line 40400 without the split income deducted at line 23200, plus the tax on
// split income (line 40424).
void TaxData_T1New::CalculateField404()
{
    const double ordinary = qMax(0.0, amount(F_26000) - (flag(F_SplitIncomeFlag) ? amount(F_23200) : 0.0));
    setAmount(F_40400, tax2024::cents(tax2024::federalTaxOnIncome(ordinary) + amount(F_40424)));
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
