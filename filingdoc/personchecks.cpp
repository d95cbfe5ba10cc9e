/*
 * Collects filing validation messages for one person as groups. Each slip's own validation becomes
 * a kind-1 group and each form's a kind-2 group. A bankrupt's selected financial data forms are
 * skipped, except the T2091 ones. The cross-form checks then read the T1, the slip sums and single
 * forms through one Context. They all append to the messages of a single kind-4 group, in the
 * order runCrossFormChecks calls them. Without a T1, that group holds only the message that no
 * filing can be made.
 */
#include "personchecks.h"
#include "barcodedata.h"
#include "cpostcodeinfo.h"
#include "dependantinfostruct.h"
#include "filingformat.h"
#include "filingeligibility.h"
#include "formtables.h"
#include "individualtaxdata.h"
#include "personchecks_p.h"
#include "settingsseam.h"
#include "sliptotals.h"
#include "t1answers.h"
#include "taxdata_sch13.h"
#include "taxdata_sch2.h"
#include "taxdata_sch5.h"
#include "taxdata_sch8_14.h"
#include "taxdata_slip_t3.h"
#include "taxdata_slip_t4.h"
#include "taxdata_slip_t5.h"
#include "taxdata_slip_t5013.h"
#include "taxdata_t1032_new.h"
#include "taxdata_t1248schd.h"
#include "taxdata_t183new.h"
#include "taxdata_t1new.h"
#include "taxdata_t2204_new.h"
#include "taxdata_t778new.h"
#include "taxdata_t90.h"
#include "validationmessagegroup.h"
#include <QStringList>

namespace personchecks {

// Returns a form only when exactly one entry of the type exists. With none or with two or more it
// gives null, so checks that use it treat duplicates as absent.
CTaxData_Form *singleForm(const IndividualTaxData &person, int type)
{
    const auto &entries = person.forms().withKey(type);
    return entries.size() == 1 ? entries.first()->object.get() : nullptr;
}

double line(const Context &c, int field)
{
    return c.t1.amount(field);
}

// Skips a message whose text is already in the list.
void appendOnce(const Context &c, const char *message)
{
    const CString text(message);
    if (!c.messages.contains(text))
        appendMessage(c.messages, message);
}

} // namespace personchecks

using namespace personchecks;

namespace {

// The bit of the edition that marks an EFILE return.
constexpr int kEFileBit = 1;
constexpr int kEFilerIdLength = 5;
constexpr int kEFilerPasswordMinLength = 7;
constexpr int kPartnershipIdMinLength = 9;
constexpr int kTaxShelterIdMinLength = 6;
constexpr double kBeneficiaryAmountFloor = 1.5;   // field 52080 of a tax beneficiary's return
constexpr int kSpouseAmountFlag = 303;                  // the Schedule 5 spouse amount is claimed
constexpr double kSchedule2Maximum36100 = 57552.0;
constexpr double kQuebecTaxTransferShare = 0.45;        // of the tax deducted on non-Quebec T4 slips
constexpr int kTrainingCreditMinAge = 26;
constexpr int kTrainingCreditMaxAge = 65;
constexpr int kAdultAge = 18;
constexpr int kEmploymentCodePlacementAgency = 11;
constexpr int kEmploymentCodeFisher = 17;
// Slots read from the slip totals.
constexpr int kSlotT4Box55 = 63;
constexpr int kSlotT1204Slips = 308;

// The only cross-form message when the person has no T1.
const char *const kCannotCreate = "Brackenquill cannot create NETFILE/EFILE for this return file.";
const char *const kSpouseNetIncomeNeeded =
    "The net income of your spouse or common-law partner is needed (the CRA asks for it) and was never entered: "
    "enter it on the Identification page of the T1, at \"Spouse or common-law partner: net income\" (0 when the "
    "spouse had no income).";

// ---- the frame

void addOwnGroups(const EntryList<FormEntry> &entries, int kind, int edition, bool skipSfd,
                  QList<ValidationMessageGroup> &groups)
{
    for (const FormEntry *e : entries) {
        // Entries without an object are skipped.
        if (!e->object)
            continue;
        // When skipSfd is set, SFD forms are left out, except the two T2091 types.
        if (skipSfd && IsFilingSFDForm(e->type) && e->type != T2091Designation && e->type != T2091)
            continue;
        ValidationMessageGroup group(kind, e->type);
        // A group is added only when the form's validation returns non-zero.
        if (e->object->validate(edition, group.messages) != 0)
            appendGroup(groups, std::move(group));
    }
}

SlipSums sumSlips(const IndividualTaxData &person)
{
    SlipTotals totals;
    person.addSlipsToTotals(totals);
    SlipSums sums;
    // Both sums come from the slip totals; the loop below adds the per-slip T4 figures.
    sums.ppipPremiums = totals.amount(kSlotT4Box55);
    sums.t1204Slips = totals.counter(kSlotT1204Slips);
    using S = TaxData_Slip_T4;
    for (const FormEntry *e : person.slips().withKey(SlipT4)) {
        if (!e->object)
            continue;
        // Any T4 entry with an object sets this, whatever its amounts.
        sums.anyT4 = true;
        const CTaxData_Form &slip = *e->object;
        if (slip.intValue(S::F_Province) != prov::Quebec)
            sums.nonQuebecT4Tax += slip.amount(S::F_Box22);
        const int code = slip.intValue(S::F_EmploymentCode);
        // Employment code 11 adds box 14 to the placement agency income, and code 17 adds box 22
        // to the fishing tax; other codes add nothing.
        if (code == kEmploymentCodePlacementAgency)
            sums.placementAgencyIncome += slip.amount(S::F_Box14);
        else if (code == kEmploymentCodeFisher)
            sums.fishingT4Tax += slip.amount(S::F_Box22);
    }
    return sums;
}

// ---- the slips

void checkSharedSlips(const Context &c)
{
    // The T3 and T5 messages are each given once, however many slips have a zero share.
    bool t3Reported = false, t5Reported = false;
    for (const FormEntry *e : c.person.slips()) {
        if (!e->object)
            continue;
        if (e->type == SlipT3 && !t3Reported && zero(e->object->amount(TaxData_Slip_T3::F_SharePercent))) {
            t3Reported = true;
            appendMessage(c.messages, "There is a T3 slip which has sharing percentage set to 0. Please correct the "
                                      "sharing percentage or remove the T3 slip.");
        } else if (e->type == SlipT5 && !t5Reported && zero(e->object->amount(TaxData_Slip_T5::F_SharePercent))) {
            t5Reported = true;
            appendMessage(c.messages, "There is a T5 slip which has sharing percentage set to 0. Please correct the "
                                      "sharing percentage or remove the T5 slip.");
        } else if (e->type == SlipT5013
                   && e->object->text(TaxData_Slip_T5013::F_PartnershipId).size() < kPartnershipIdMinLength
                   && e->object->text(TaxData_Slip_T5013::F_TaxShelterId).size() < kTaxShelterIdMinLength) {
            appendMessage(c.messages, "Please complete partnership ID and/or tax shelter ID in T5013 slip.");
        }
    }
}

// ---- the prerequisites of EFILE

void checkEFilePrerequisites(const Context &c)
{
    // These checks run only for EFILE editions.
    if (!(c.edition & kEFileBit))
        return;
    // A missing T183 and a duplicated one both give the message to add it, since singleForm
    // returns null for both.
    const CTaxData_Form *t183 = singleForm(c.person, T183);
    if (!t183)
        appendMessage(c.messages, "Add form T183 - Information Return of Electronic Filing, to the tax return.");
    else if (t183->text(TaxData_T183New::F_DCN).trimmed().isEmpty())
        appendMessage(c.messages, "Enter the document control number (DCN) of this return in form T183.");
    // named here as the EFILE eligibility check names it: such a return is not filed, nor has it barcodes
    if (c.t1.sin().remove(QLatin1Char(' ')).startsWith(QLatin1Char('0')))
        appendMessage(c.messages, kSinStartsWithZero);
    const SettingsSource *settings = settingsSource();
    // The EFILER ID must be exactly 5 characters after trimming; the password must be at least 7.
    if (settings->userSetting(QStringLiteral("BusinessEFileNum")).trimmed().size() != kEFilerIdLength)
        appendMessage(c.messages, "EFILER ID is missing or invalid in preference settings by menu Start | Preference.");
    if (settings->userSetting(QStringLiteral("BusinessEFilePassword")).trimmed().size() < kEFilerPasswordMinLength)
        appendMessage(c.messages,
                      "EFILER password is missing or invalid in preference settings by menu Start | Preference.");
}

// ---- identity, residence and the deceased person

void checkResidence(const Context &c)
{
    using T = TaxData_T1New;
    if (const auto *schD = single<TaxData_T1248SchD>(c.person, T1248ScheduleD)) {
        CString text;
        // The Schedule D check writes its own text, which is appended only when it returns a
        // positive result.
        if (schD->ValidateWithT1(c.edition, text, c.t1.flag(T::F_ForeignMailing), c.t1.flag(T::F_FactualResident),
                                 c.t1.IsImmigrant(), c.t1.IsEmmigrant())
            > 0)
            c.messages.append(text);
    }
    if (c.t1.flag(T::F_TaxBeneficiaryElection)) {
        const bool hasT3 = !c.person.slips().withKey(SlipT3).isEmpty();
        // The T3 message is given when there are no slips at all, no T3 slip, or the person is not
        // deceased.
        if (c.person.slips().isEmpty() || !hasT3 || !c.t1.IsDeceased())
            appendMessage(c.messages, "Tax beneficiary for deceased person requires a T3 slip in the return.");
        // below $1.50 by the amount tolerance (1.49 fires, 1.50 does not)
        if (exceeds(kBeneficiaryAmountFloor, c.t1.amount(T::F_52080)))
            appendMessage(c.messages, "Tax beneficiary amount (Field 52080) must be more than $1.");
    }
    // A province code of 0 means none was chosen.
    if (c.person.hasSelfEmploymentForms() && c.t1.intValue(T::F_ProvinceOfBusiness) == 0)
        appendMessage(c.messages, "Self-employment activity is claimed, please enter the province for self-employment "
                                  "on page 1 of form T1.");
    // only a province's two-letter code is filed
    const QString mailing = c.t1.text(T::F_MailProvince).trimmed();
    // Only a domestic address with a typed province that mailingProvince maps to 0 is reported.
    if (!c.t1.flag(T::F_ForeignMailing) && !mailing.isEmpty() && t1answers::mailingProvince(c.t1) == 0)
        appendFormattedMessage(c.messages,
                               "The province or territory of the mailing address on page 1 of T1 is \"%s\": enter "
                               "its two-letter code (AB, BC, MB, NB, NL, NS, NT, NU, ON, PE, QC, SK or YT).",
                               mailing.toUtf8().constData());
}

// "a", "a and b", "a, b and c"
QString spokenList(const QStringList &parts)
{
    // Fewer than two parts give "" or the single part unchanged; ["street", "city", "postal code"]
    // gives "street, city and postal code".
    if (parts.size() < 2)
        return parts.join(QString());
    return QStringList(parts.mid(0, parts.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ")
        + parts.last();
}

bool blank(const TaxData_T1New &t1, int field)
{
    return t1.text(field).trimmed().isEmpty();
}

// What the filed mailing address lacks: the street line (or a PO box or rural
// route), the city, and the province and postal code of a Canadian address or
// the country (and a US state and ZIP code) of a foreign one.
void checkMailingAddress(const Context &c)
{
    using T = TaxData_T1New;
    QStringList missing;
    // The street is missing only when the street, PO box and rural route are all blank.
    if (blank(c.t1, T::F_Street) && blank(c.t1, T::F_POBox) && blank(c.t1, T::F_RuralRoute))
        missing << QStringLiteral("street");
    if (blank(c.t1, T::F_City))
        missing << QStringLiteral("city");
    const bool foreign = c.t1.flag(T::F_ForeignMailing);
    if (!foreign) {
        // a province typed but not a code is named by its own message above
        if (blank(c.t1, T::F_MailProvince))
            missing << QStringLiteral("province");
        // The postal code counts as missing when GetRawPostcode gives nothing for it.
        if (GetRawPostcode(c.t1.text(T::F_Postcode)).isEmpty())
            missing << QStringLiteral("postal code");
    } else {
        const QString country = c.t1.text(T::F_ForeignCountry).trimmed();
        if (country.isEmpty())
            missing << QStringLiteral("country");
        // State and ZIP are required only when the country is "USA", in any case; other spellings
        // skip both.
        if (country.compare(QLatin1String("USA"), Qt::CaseInsensitive) == 0) {
            if (blank(c.t1, T::F_ForeignState))
                missing << QStringLiteral("state");
            if (blank(c.t1, T::F_Postcode))
                missing << QStringLiteral("ZIP code");
        }
    }
    if (missing.isEmpty())
        return;
    // All missing parts go into one message, with wording chosen for a domestic or foreign
    // address.
    appendFormattedMessage(c.messages,
                           foreign ? "The foreign mailing address on page 1 of T1 has no %s: enter the whole address "
                                     "before filing."
                                   : "The mailing address on page 1 of T1 has no %s: enter the whole address before "
                                     "filing.",
                           spokenList(missing).toUtf8().constData());
}

// ---- the CPP and QPP contribution forms the T1 calls for

void checkCppForms(const Context &c)
{
    const int code = c.t1.cppFormSelector();
    // Selectors other than no form, Schedule 8 or RC381 skip these checks.
    if (code != NoCppForm && code != CppSchedule8 && code != CppRC381)
        return;
    const bool hasSchedule8 = singleForm(c.person, Schedule8) != nullptr;
    const bool hasRC381 = singleForm(c.person, RC381) != nullptr;
    // For example, an RC381 selector with a Schedule 8 on file and no RC381 gives both "Schedule 8
    // is not needed" and "add form RC381".
    if (code != CppSchedule8 && hasSchedule8)
        appendMessage(c.messages, "Schedule 8 is not needed, please remove it.");
    if (code == CppRC381 && !hasRC381)
        appendMessage(c.messages, "Please add form RC381 to tax return to calculate CPP/QPP contribution.");
    if (code == CppSchedule8 && !hasSchedule8)
        appendMessage(c.messages, "Please add schedule 8 into tax return to calculate CPP contribution.");
    if (code != CppRC381 && hasRC381)
        appendMessage(c.messages, "Please remove form RC381, it's not needed.");
}

// ---- spouse, dependants and pension amounts

bool sameSin(const QString &a, const QString &b)
{
    // Only b is trimmed here; the caller passes a already trimmed. The comparison ignores case.
    return a.compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

const char *const kMarkDisabledChildren =
    "Line 31800 claims the disability amount of a dependant, but no dependant is marked infirm on the Dependants "
    "page. Please mark each child (or other dependant) whose disability amount is claimed: the child care "
    "expenses limit (form T778), the provincial amount of line 58480 and the child disability benefit count "
    "them.";

void checkSpouseAndDependants(const Context &c)
{
    using T = TaxData_T1New;
    int spouseClaimed = 0;
    // getFlagValue must report the flag as found, and the claim must be non-zero, before
    // CanClaimSpouse is tested.
    if (c.person.getFlagValue(kSpouseAmountFlag, spouseClaimed) && spouseClaimed != 0 && !c.t1.CanClaimSpouse())
        appendMessage(c.messages, "Spouse amount can be claimed if the marital status changed during the tax year. "
                                  "Marital status change is claimed on page 1 of form T1.");
    // a blank is not a typed 0: without the spouse's return in the file, the figure is typed
    if (c.t1.HasSpouse() && !c.person.isCoupled() && !c.t1.spouseNetIncomeGiven())
        appendMessage(c.messages, kSpouseNetIncomeNeeded);
    if (const CTaxData_Form *sch5 = singleForm(c.person, Schedule5)) {
        using S = TaxData_Sch5;
        // The dependant message needs an eligible dependant claim with the Schedule 5 checkbox
        // unchecked, on a return with a spouse and no marital change.
        if (sch5->intValue(S::F_EligibleDependantClaims) > 0 && !sch5->flag(S::F_DependantCheckbox) && c.t1.HasSpouse()
            && !c.t1.HasMaritalChange())
            appendMessage(c.messages,
                          "Tax payer was married or living with common-law partner, to claim eligible dependant amount "
                          "on line 30400 on Schedule 5, either (1)Tax payer's marital status changed during the tax "
                          "year. Claim marital status change on page 1 of T1; or (2) Read the checkbox condition on top "
                          "of Schedule 5.");
        const QString sin = sch5->text(S::F_DependantSIN).trimmed();
        // A blank SIN or the all-zero one is not compared.
        if (!sin.isEmpty() && sin != QLatin1String("000000000")
            && (sameSin(sin, c.t1.sin()) || sameSin(sin, c.t1.spouseSin())))
            appendMessage(c.messages, "S.I.N. entered in field 55295 of schedule 5 cannot be identical to tax payer's "
                                      "or the spouse's S.I.N.");
    }
    const DependantInfoStruct *dependants = c.person.dependants();
    // Children aged 0 to 17 by the dependant rows; 0 when there is no dependant information.
    const int children = dependants ? dependants->GetDepChildrenNumberBetweenAges(0, 17) : 0;
    if (c.t1.intValue(T::F_Children30500) > children)
        appendMessage(c.messages, "According to dependant information, you entered more children for field 30500.");
    // which children line 31800 is for decides the child care limit, line 58480 and the benefits
    if (nonZero(line(c, T::F_31800)) && children > 0 && !dependants->HasInfirmDependant())
        appendMessage(c.messages, kMarkDisabledChildren);
}

// A date of birth after the tax year: the taxpayer's, the spouse's and each dependant's.
void checkBirthDates(const Context &c)
{
    // The tax year is fixed here, and the messages name the same year; invalid dates are never
    // reported.
    const int taxYear = 2024;
    auto late = [taxYear](const QDate &d) { return d.isValid() && d.year() > taxYear; };
    auto text = [](const QDate &d) { return d.toString(Qt::ISODate).toUtf8(); };
    if (late(c.t1.dateOfBirth()))
        appendFormattedMessage(c.messages,
                               "Your date of birth on page 1 of T1, %s, is after 2024, the tax year of this return: "
                               "correct it.",
                               text(c.t1.dateOfBirth()).constData());
    if (c.t1.HasSpouse() && late(c.t1.spouseDateOfBirth()))
        appendFormattedMessage(c.messages,
                               "The date of birth of your spouse or common-law partner on page 1 of T1, %s, is after "
                               "2024, the tax year of this return: correct it.",
                               text(c.t1.spouseDateOfBirth()).constData());
    const DependantInfoStruct *dependants = c.person.dependants();
    for (int i = 0; dependants && i < dependants->count(); ++i) {
        const DependantInfo &d = dependants->at(i);
        // Unused rows are skipped.
        if (!d.isUsed() || !late(d.birthDate))
            continue;
        QString name = (d.firstName.trimmed() + QLatin1Char(' ') + d.lastName.trimmed()).trimmed();
        // A dependant without a name is named by its 1-based row: index 2 becomes "in row 3".
        if (name.isEmpty())
            name = QStringLiteral("in row %1").arg(i + 1);
        appendFormattedMessage(c.messages,
                               "The date of birth of dependant %s, %s, is after 2024, the tax year of this return: "
                               "correct it on the Dependants page of the Express Wizard.",
                               name.toUtf8().constData(), text(d.birthDate).constData());
    }
}

// Line 31400 against the pension income it may rest on.
void checkPensionAmount(const Context &c)
{
    using T = TaxData_T1New;
    double base = line(c, T::F_11500) + line(c, T::F_11600) + line(c, T::F_12900);
    if (const CTaxData_Form *t1032 = singleForm(c.person, T1032))
        if (t1032->intValue(TaxData_T1032_New::F_Role) == 0)
            base -= t1032->amount(TaxData_T1032_New::F_SplitDeducted);
    // the further deduction: other deductions at line 23200
    base -= line(c, T::F_23200);
    base -= c.t1.amount(T::F_HBP12900) + c.t1.amount(T::F_LLP12900);
    const double claimed = line(c, T::F_31400);
    if (positive(claimed) && exceeds(claimed, base))
        appendMessage(c.messages, "Field 31400 of T1 is too much according to other entries in tax return.");
}

void checkSchedule2And8(const Context &c)
{
    if (const CTaxData_Form *sch2 = singleForm(c.person, Schedule2)) {
        if (!c.t1.canClaimSch2())
            appendMessage(c.messages, "Please remove Schedule 2 because tax payer is not married or living with "
                                      "common-law partner or widowed in tax year. You may need to claim a marital "
                                      "status change on page 1 of T1.");
        // 36100 on Schedule 2 is capped at 57552.
        if (exceeds(sch2->amount(TaxData_Sch2::F_36100), kSchedule2Maximum36100))
            appendMessage(c.messages, "Field 36100 of Schedule 2 exceeds maximum amount allowed.");
    }
    if (const CTaxData_Form *sch8 = singleForm(c.person, Schedule8)) {
        using S = TaxData_Sch8_14;
        // Either Schedule 8 field being positive is reported only when no CPP pension was received
        // on the T1.
        if ((positive(sch8->amount(S::F_50372)) || positive(sch8->amount(S::F_50374)))
            && zero(c.t1.amount(TaxData_T1New::F_CppPensionReceived)))
            appendMessage(c.messages, "Remove field 50372 or 50374 in schedule 8 since there is no CPP/QPP "
                                      "retirement benefit reported in T4A(P) slip.");
    }
}

// ---- Schedule 13 and PPIP

void checkSchedule13(const Context &c)
{
    using T = TaxData_T1New;
    using S = TaxData_Sch13;
    const CTaxData_Form *sch13 = singleForm(c.person, Schedule13);
    if (positive(line(c, T::F_31217))) {
        const bool enhanced = sch13 && (nonZero(sch13->amount(S::F_54493)) || nonZero(sch13->amount(S::F_54494)));
        if (!enhanced && !c.t1.HasSelfEmploymentIncome())
            appendMessage(c.messages, "Field 31217 requires an amount in Field 54493, or 54494 of Schedule 13 or a "
                                      "self-employment income.");
    }
    if (sch13) {
        if (exceeds(sch13->amount(S::F_54493), line(c, T::F_10100)))
            appendMessage(c.messages, "Field 54493 of Schedule 13 cannot be greater than field 10100 of T1.");
        const CTaxData_Form *t90 = singleForm(c.person, T90);
        const double f54494 = sch13->amount(S::F_54494);
        // A non-zero 54494 with no single T90 is always reported, since there is no figure to
        // compare it with.
        if (nonZero(f54494) && (!t90 || exceeds(f54494, t90->amount(TaxData_T90::F_EmploymentIncome))))
            appendMessage(c.messages, "Field 54494 of Schedule 13 cannot be greater than field 10000 of form T90.");
        const CTaxData_Form *t2204 = singleForm(c.person, T2204);
        // 53550 is reported when there is no single T2204, when its insurable earnings are under
        // 1, or when HasSelfEmploymentIncome2 is false.
        if (nonZero(sch13->amount(S::F_53550))
            && (!t2204 || exceeds(1.0, t2204->amount(TaxData_T2204_New::F_InsurableEarnings))
                || !c.t1.HasSelfEmploymentIncome2()))
            appendMessage(c.messages, "Field 53550 in Schedule 13 requires at least one self-employment form and a T4 "
                                      "tax slip showing EI insurable earning.");
    }
    // The PPIP premiums summed from box 55 of the T4 slips need 54493 on a Schedule 13.
    if (nonZero(c.slips.ppipPremiums) && (!sch13 || zero(sch13->amount(S::F_54493))))
        appendMessage(c.messages, "PPIP amount in box 55 of T4 slip requires an amount in field 54493 of Schedule 13.");
}

// ---- credits with age and residence conditions

bool isNewImmigrant(const TaxData_T1New &t1)
{
    // An immigrant whose entry date is exactly 2024-01-01 does not count as new.
    return t1.IsImmigrant() && t1.date(TaxData_T1New::F_EntryDate) != QDate(2024, 1, 1);
}

void checkAgeAndResidenceCredits(const Context &c)
{
    using T = TaxData_T1New;
    if (c.person.province() == prov::Quebec
        && exceeds(line(c, T::F_43800), kQuebecTaxTransferShare * c.slips.nonQuebecT4Tax))
        appendMessage(c.messages, "Line 438 on page 4 of T1 cannot exceed 45 percent of the income tax deducted on "
                                  "Non-Quebec T4 slips.");
    const int age = c.t1.GetAge();
    const bool newImmigrant = isNewImmigrant(c.t1);
    if (nonZero(line(c, T::F_45350))) {
        // Both ends are allowed: ages 26 and 65 pass.
        if (age < kTrainingCreditMinAge || age > kTrainingCreditMaxAge)
            appendMessage(c.messages, "Canada training credit (Field 45350) cannot be claimed if tax payer's age is "
                                      "not between 26 and 65.");
        if (newImmigrant)
            appendMessage(c.messages, "Canada training credit (Field 45350) cannot be claimed by a new immigrant tax "
                                      "payer.");
    }
    // the multigenerational home renovation credit that Schedule 12 gives the T1
    if (nonZero(line(c, T::F_45355))) {
        // With a spouse, Schedule 12 is reported only when both are under 18; the next check
        // covers a minor without a spouse.
        if (age < kAdultAge && c.t1.HasSpouse() && c.t1.GetSpouseAge() < kAdultAge)
            appendMessage(c.messages, "Schedule 12 cannot be claimed if tax payer and spouse are both younger than 18.");
        if (age < kAdultAge && !c.t1.HasSpouse())
            appendMessage(c.messages, "Schedule 12 cannot be claimed if tax payer's age is younger than 18 and doesn't "
                                      "have a spouse.");
        if (newImmigrant)
            appendMessage(c.messages, "Schedule 12 cannot be claimed by a new immigrant tax payer.");
    }
}

// The incomes compared are those before the child care deduction. A coupled return
// places the claim itself: there the claim on the higher income is the fault.
void checkChildCareSelection(const Context &c)
{
    using S = TaxData_T778New;
    const CTaxData_Form *t778 = singleForm(c.person, T778);
    // Skipped without a single T778, without a spouse, or when the T778 is marked exempt.
    if (!t778 || !c.t1.HasSpouse() || t778->flag(S::F_Exempt))
        return;
    const double deduction = line(c, TaxData_T1New::F_21400);
    bool wrong;
    if (c.person.isCoupled()) {
        // On a coupled return, the claim is wrong when a deduction was taken and this person's net
        // income on the T778 exceeds the partner's.
        wrong = positive(deduction) && exceeds(t778->amount(S::F_NetIncome), t778->amount(S::F_PartnerNetIncome));
    } else {
        // The deduction is added back to give the income before it. For example, 40000 after a
        // 5000 deduction is 45000; against a spouse's 50000 with the flag unset, nothing is
        // reported.
        const double own = c.t1.getNetIncForCredit() + deduction;
        const double spouse = c.t1.getSpouseNetIncForSpouseCredit(false);
        // With the higher-income box set, the claim is wrong only when the spouse exceeds this
        // person's income plus the selection amount.
        wrong = t778->flag(S::F_HigherIncomeSelected) ? exceeds(spouse, own + t778->amount(S::F_SelectionAmount))
                                                      : exceeds(own, spouse);
    }
    if (wrong)
        appendMessage(c.messages,
                      "The checkbox selection for who has higher net income in form T778 is wrongfully selected.");
}

// The printed return's barcode holds some of the T1's amounts in nine characters: one
// too large for its item is named, the figure to verify.
void checkBarcodeItems(const Context &c)
{
    const QStringList items = barcodeItemsThatDoNotFit(c.person);
    // All items that do not fit are named in one message, joined by commas.
    if (!items.isEmpty())
        c.messages.append(CString(QStringLiteral("These amounts are too large for the barcode of the printed return, "
                                                 "which holds at most 999,999,999 for each: %1. Please verify them.")
                                      .arg(items.join(QStringLiteral(", ")))));
}

// ---- the provinces' own checks

void checkProvinces(const Context &c)
{
    ProvStageForms forms;
    forms.t1 = &c.t1;
    // Each form is null when it is absent or duplicated.
    forms.sch2 = singleForm(c.person, Schedule2);
    forms.sch5 = singleForm(c.person, Schedule5);
    forms.sch9 = singleForm(c.person, Schedule9);
    forms.sch11 = singleForm(c.person, Schedule11);
    forms.t691 = singleForm(c.person, T691);
    forms.t1206 = singleForm(c.person, T1206);
    QStringList texts;
    // The province manager adds its own texts, and each one becomes a cross-form message.
    c.person.provinceManager().checkForFiling(texts, &c.t1, forms);
    for (const QString &text : qAsConst(texts))
        c.messages.append(CString(text));
}

// The call order here is the order in which the messages appear in the group.
void runCrossFormChecks(const Context &c)
{
    checkSharedSlips(c);
    checkEFilePrerequisites(c);
    checkResidence(c);
    checkMailingAddress(c);
    checkCppForms(c);
    checkSpouseAndDependants(c);
    checkBirthDates(c);
    checkPensionAmount(c);
    checkSchedule2And8(c);
    checkSchedule13(c);
    checkAgeAndResidenceCredits(c);
    checkChildCareSelection(c);
    checkBarcodeItems(c);
    checkProvinces(c);
    checkInvestmentForms(c);
    checkBenefitsAndPlans(c);
    checkPensionAndMinimumTax(c);
    checkBusinessForms(c);
    checkTransferredAmounts(c);
    checkClergyResidence(c);
}

} // namespace

int checkPersonForFiling(IndividualTaxData &person, int edition, QList<ValidationMessageGroup> &groups)
{
    TaxData_T1New *t1 = person.t1();
    // Without a T1 the person is not treated as bankrupt.
    const bool bankrupt = t1 && t1->IsBankrupt();
    // Slips never skip SFD forms; for forms, skipping SFD forms depends on bankruptcy.
    addOwnGroups(person.slips(), 1, edition, false, groups);
    addOwnGroups(person.forms(), 2, edition, bankrupt, groups);

    ValidationMessageGroup crossForm(4, 0);
    if (!t1) {
        appendMessage(crossForm.messages, kCannotCreate);
    } else {
        const SlipSums sums = sumSlips(person);
        runCrossFormChecks(Context{person, *t1, sums, edition, bankrupt, crossForm.messages});
    }
    // The cross-form group is appended on every call, with true as the last argument.
    appendGroup(groups, std::move(crossForm), true);
    // This is the size of the whole list, so groups the caller already had are counted too.
    return groups.size();
}
