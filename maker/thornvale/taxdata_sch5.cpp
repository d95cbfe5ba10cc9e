#include "taxdata_sch5.h"
#include "dependantinfostruct.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

// Built once, on the first call, as a function-local static, so every Schedule 5 form and the
// caption registration below share the one table.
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
    // Both flags must hold; otherwise the line is set to nil, so that an amount left from an
    // earlier pass does not survive once the box is cleared.
    if (flag(F_CanClaimSpouse) && flag(F_SpouseFlag))
        setAmount(F_SpouseAmount, tax2024::federalSpouseOrEligibleDependantAmount(
                                      amount(F_OtherAmount), amount(F_SpouseNetIncome), flag(F_SpouseInfirm)));
    else
        setAmount(F_SpouseAmount, 0.0);
    if (flag(F_HasSpouse))
        setAmount(F_EligibleDependant, 0.0);
    // an infirm spouse: the caregiver amount on the spouse's net income beyond line 30300
    const bool infirmSpouse = flag(F_CanClaimSpouse) && flag(F_SpouseFlag) && flag(F_SpouseInfirm);
    // The top-up reads F_SpouseAmount before the loop below prorates it, so the caregiver amount
    // is worked from the full-year spouse amount and prorated only once.
    setAmount(F_SpouseCaregiver,
              infirmSpouse ? tax2024::canadaCaregiverTopUp(amount(F_SpouseNetIncome), amount(F_SpouseAmount)) : 0.0);
    // the worked amounts are prorated in place; the typed ones stay as typed and are
    // prorated on their way to the T1 (prorating them in place did it again each pass)
    for (int f : {F_SpouseAmount, F_SpouseCaregiver})
        setAmount(f, prorated(amount(f)));
}

double TaxData_Sch5::prorated(double value) const
{
    // A missing or non-positive day count falls back to 366. A ProratedDays of nil or less means
    // the full year, and a count above the year is capped at a ratio of 1. Example: 183 of 366
    // days gives 0.5, so 10,000 becomes 5,000.00.
    const double days = amount(F_DaysInYear) > 0 ? amount(F_DaysInYear) : 366.0;
    const double ratio = amount(F_ProratedDays) > 0 ? qMin(1.0, amount(F_ProratedDays) / days) : 1.0;
    return tax2024::cents(value * ratio);
}

// Not const, because a box that no longer matches the recorded default resets F_DefaultClaim to
// -1. From then on it returns false until setDefaultClaim records a new default.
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
    // The box and the record of what the default set are written together, so keepsDefaultClaim
    // sees them agree until the preparer changes the box.
    setFlag(F_SpouseFlag, claim);
    setIntValue(F_DefaultClaim, claim ? 1 : 0);
}

void TaxData_Sch5::setDependants(DependantInfoStruct *dependants)
{
    CTaxData_Form::setDependants(dependants);
    // A null record stores a count of nil.
    setIntValue(F_EligibleDependantCount, dependants ? dependants->count() : 0);
}

namespace {

// Keeps only the digits, so "123 456 789" and "123-456-789" compare equal when the S.I.N.s are
// matched.
QString digitsOf(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

struct TypedLine
{
    int field;
    const char *code;
    const char *name;
};
// The four typed lines that collectWarnings checks, with the line code and name its messages
// quote. The code given for F_DependantCaregiver is 30425, as its caption shows.
const TypedLine kTypedLines[] = {
    {TaxData_Sch5::F_EligibleDependant, "30400", "amount for an eligible dependant"},
    {TaxData_Sch5::F_DependantCaregiver, "30425", "Canada caregiver amount for an infirm eligible dependant age 18 or "
                                                  "older"},
    {TaxData_Sch5::F_CaregiverAmount, "30450", "Canada caregiver amount for other infirm dependants age 18 or older"},
    {TaxData_Sch5::F_CaregiverChild, "30500", "Canada caregiver amount for infirm children under 18"},
};

// A typed amount as the checks see it: rounded to cents, and nil when negative.
double typedAmount(const TaxData_Sch5 &s, int field)
{
    return qMax(0.0, tax2024::cents(s.amount(field)));
}

} // namespace

QVector<int> TaxData_Sch5::eligibleDependantSlots() const
{
    QVector<int> slots;
    const DependantInfoStruct *deps = dependants();
    if (!deps)
        return slots;
    // A typed S.I.N. that matches a listed dependant picks that one slot only. An empty S.I.N. or
    // no match falls through to every dependant with a relation.
    const QString sin = digitsOf(text(F_DependantSIN));
    for (int i = 0; !sin.isEmpty() && i < deps->count(); ++i)
        if (deps->at(i).relation != DependantInfo::None && digitsOf(deps->at(i).sin) == sin)
            return {i};
    for (int i = 0; i < deps->count(); ++i)
        if (deps->at(i).relation != DependantInfo::None)
            slots.append(i);
    return slots;
}

double TaxData_Sch5::eligibleDependantAmountFor(int slot) const
{
    // The record must be set and the slot valid; callers pass only slots from
    // eligibleDependantSlots.
    const DependantInfo &d = dependants()->at(slot);
    return tax2024::federalSpouseOrEligibleDependantAmount(amount(F_OtherAmount), d.netIncome, d.infirm);
}

bool TaxData_Sch5::dependantsListed() const
{
    const DependantInfoStruct *deps = dependants();
    for (int i = 0; deps && i < deps->count(); ++i)
        if (deps->at(i).relation != DependantInfo::None)
            return true;
    return false;
}

// With no dependant on the Dependants page, lines 30400 to 30450 are held to the most the
// form gives for one dependant (infirm, without income); line 30500 counts the children listed.
double TaxData_Sch5::formMaximum(int field) const
{
    const DependantInfoStruct *deps = dependants();
    const bool listed = dependantsListed();
    double most = 0.0;
    switch (field) {
    case F_EligibleDependant:
        // With no dependant listed, the most for one dependant is taken as an infirm dependant
        // without income.
        if (!listed)
            return tax2024::federalSpouseOrEligibleDependantAmount(amount(F_OtherAmount), 0.0, true);
        for (int slot : eligibleDependantSlots())
            most = qMax(most, eligibleDependantAmountFor(slot));
        return most;
    case F_DependantCaregiver:
        if (!listed)
            return tax2024::canadaCaregiverTopUp(0.0, heldEligibleDependant());
        for (int slot : eligibleDependantSlots())
            if (deps->at(slot).infirm && deps->at(slot).ageAtYearEnd() >= 18)
                most = qMax(most, tax2024::canadaCaregiverTopUp(deps->at(slot).netIncome, heldEligibleDependant()));
        return most;
    case F_CaregiverAmount: {
        if (!listed)
            return tax2024::canadaCaregiverInfirmDependantAmount(0.0);
        // the eligible dependant of the S.I.N. typed is claimed on lines 30400 and 30425 instead
        const QVector<int> eligible = eligibleDependantSlots();
        const int claimed = eligible.size() == 1 && !digitsOf(text(F_DependantSIN)).isEmpty()
                                && isAmountEntered(amount(F_EligibleDependant))
                            ? eligible.first()
                            : -1;
        for (int i = 0; deps && i < deps->count(); ++i) {
            const DependantInfo &d = deps->at(i);
            if (i != claimed && d.relation != DependantInfo::None && d.infirm && d.ageAtYearEnd() >= 18)
                most += tax2024::canadaCaregiverInfirmDependantAmount(d.netIncome);
        }
        return tax2024::cents(most);
    }
    case F_CaregiverChild:
        return deps ? tax2024::fed::kCaregiverInfirmAddOn * deps->GetInfirmDependentNumberUnderAge18() : 0.0;
    default:
        // -1 marks a field that is no typed line; fieldNote tests for it.
        return -1.0;
    }
}

// Without a dependants record (a form on its own) the typed amounts stand.
double TaxData_Sch5::heldEligibleDependant() const
{
    // Without a dependants record there is nothing to cap against, so the typed amount stands as
    // it is.
    const double typed = typedAmount(*this, F_EligibleDependant);
    return dependants() ? qMin(typed, formMaximum(F_EligibleDependant)) : typed;
}

double TaxData_Sch5::heldDependantCaregiver() const
{
    const double typed = typedAmount(*this, F_DependantCaregiver);
    return dependants() ? qMin(typed, formMaximum(F_DependantCaregiver)) : typed;
}

double TaxData_Sch5::heldCaregiverAmount() const
{
    const double typed = typedAmount(*this, F_CaregiverAmount);
    return dependants() ? qMin(typed, formMaximum(F_CaregiverAmount)) : typed;
}

double TaxData_Sch5::heldCaregiverChild() const
{
    const double typed = typedAmount(*this, F_CaregiverChild);
    return dependants() ? qMin(typed, formMaximum(F_CaregiverChild)) : typed;
}

QString TaxData_Sch5::fieldNote(int field) const
{
    const double most = formMaximum(field);
    // The 0.005 margin ignores differences below half a cent. Example: a typed 8,375.00 against a
    // most of 8,374.996 gives no note, because the gap is 0.004.
    if (!dependants() || most < 0.0 || typedAmount(*this, field) - most < 0.005)
        return QString();
    return QStringLiteral("The form gives at most %1 for the dependants on the Dependants page: the line claims it.")
        .arg(QString::number(most, 'f', 2));
}

void TaxData_Sch5::collectWarnings(QList<CString> &warnings) const
{
    // A form on its own, with no dependants record, raises no warnings.
    if (!dependants())
        return;
    const bool listed = dependantsListed();
    for (const TypedLine &t : kTypedLines) {
        const double most = formMaximum(t.field);
        const double typed = typedAmount(*this, t.field);
        if (!listed && t.field != F_CaregiverChild && isAmountEntered(typed))
            warnings.append(CString(QStringLiteral("Schedule 5, line %1 (%2) is claimed, but no dependant is on the "
                                                   "Dependants page: the line is held to the most the form gives "
                                                   "for one dependant. Please enter the dependant on the Dependants "
                                                   "page.")
                                        .arg(QLatin1String(t.code), QLatin1String(t.name))));
        // This check is separate from the one above, so a single line can add both warnings.
        if (typed - most >= 0.005)
            warnings.append(CString(QStringLiteral("Schedule 5, line %1 (%2): %3 is typed, the form gives at most %4 "
                                                   "for the dependants on the Dependants page, and the line claims "
                                                   "%4. Please confirm the amount and the Dependants page.")
                                        .arg(QLatin1String(t.code), QLatin1String(t.name),
                                             QString::number(typed, 'f', 2), QString::number(most, 'f', 2))));
    }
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
    {Sch5::F_EligibleDependant, "Amount for an eligible dependant (at most 15,705, 18,321 for an infirm dependant, "
                                "less the dependant's net income on the Dependants page)", 0, nullptr, 0},
    {Sch5::F_SpouseCaregiver, "Canada caregiver amount for an infirm spouse or common-law partner",
     0, nullptr, FieldCaption::Calculated},
    {Sch5::F_DependantCaregiver, "Canada caregiver amount for an infirm eligible dependant age 18 or older (at most "
                                 "8,375, less the dependant's net income over 19,666, less line 30400)",
     0, nullptr, 0, "30425"},
    {Sch5::F_CaregiverAmount, "Canada caregiver amount for other infirm dependants age 18 or older (at most 8,375 "
                              "each, less the dependant's net income over 19,666)", 0, nullptr, 0},
    {Sch5::F_CaregiverChild, "Canada caregiver amount for infirm children under 18 (2,616 for each infirm child "
                             "under 18 on the Dependants page)", 0, nullptr, 0},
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

// Built during static initialisation, registering Schedule 5's captions together with its field
// table.
const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule5, formFields, captionRows(kSch5)},
});
} // namespace
