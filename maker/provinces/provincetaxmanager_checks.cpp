// The province's points to confirm before filing and its checks between spouses.
#include "provincetaxmanager_checks.h"
#include "formtables.h"
#include "provincialcredits2024.h"
#include "provincetaxmanager.h"
#include "taxdata_provbenefitapp.h"
#include "taxdata_provcredits479.h"
#include "taxdata_provsch11.h"
#include "taxdata_provtax428.h"
#include "taxdata_t1new.h"
#include <QStringList>

// Takes the stored integer province id and casts it to the table's province type. It is true where
// the province gives no tuition amount for 2024, and only then does checkForFiling scan the
// Schedule 11 forms.
bool endedTuitionCredit(int province)
{
    return tax2024::tuitionAmountEnded(static_cast<tax2024::Province>(province));
}

namespace {
// A local shorthand, so that every check in this file uses isAmountEntered's test for an entered
// amount.
bool entered(double v) { return isAmountEntered(v); }

// Applying for the energy and property tax credit without any cost of the home.
bool appliesWithoutCosts(const TaxData_ProvBenefitApp &app)
{
    using B = TaxData_ProvBenefitApp;
    // Only an application for the credit can lack costs, so with no such application there is
    // nothing to warn about.
    if (!app.flag(B::F_ApplyEnergyPropertyTax))
        return false;
    // Rent, property tax or long-term care costs each count as a cost of the home on their own,
    // and any one of them stops the warning.
    if (entered(app.amount(B::F_RentPaid)) || entered(app.amount(B::F_PropertyTax))
        || entered(app.amount(B::F_LongTermCare)))
        return false;
    // Energy costs count as a cost only when F_Reserve is also set. For example, energy costs
    // entered with F_Reserve cleared still leave the application without costs, and the warning is
    // given.
    return !(app.flag(B::F_Reserve) && entered(app.amount(B::F_EnergyCosts)));
}

// Returns true only when a partner manager exists, its lookup for the code succeeds and the value
// is not zero. A null partner means there is no clash between spouses.
bool partnerApplies(CProvincialTaxManager *partner, int code)
{
    double value = 0.0;
    return partner && partner->getProvincialValue(code, value) && value != 0.0;
}

} // namespace

// Reads this spouse's side of the coupled check. Each of the two application codes maps to its
// flag on the benefit application; any other code, or a null application, reads as not applying.
bool appliesFor(const TaxData_ProvBenefitApp *application, int code)
{
    if (!application)
        return false;
    if (code == ProvinceTaxManager::kEnergyPropertyApplicationCode)
        return application->flag(TaxData_ProvBenefitApp::F_ApplyEnergyPropertyTax);
    if (code == ProvinceTaxManager::kNorthernEnergyApplicationCode)
        return application->flag(TaxData_ProvBenefitApp::F_ApplyNorthernEnergy);
    return false;
}

// Returns the first benefit application among the manager's forms and looks no further. It returns
// null when there is none, and the callers then skip their application checks.
const TaxData_ProvBenefitApp *ProvinceTaxManager::benefitApplication() const
{
    for (CTaxData_Form *f : qAsConst(m_forms))
        if (auto *app = dynamic_cast<const TaxData_ProvBenefitApp *>(f))
            return app;
    return nullptr;
}

// The benefit-application warning is checked on its own, while the four 428 checks need the last
// worked form. The unnamed form argument is not read.
void ProvinceTaxManager::collectWarnings(TaxData_T1New *t1, CTaxData_Form *, QStringList &texts)
{
    const TaxData_ProvBenefitApp *app = benefitApplication();
    if (app && appliesWithoutCosts(*app))
        texts << QStringLiteral("The energy and property tax credit is applied for on form %1 without rent, property "
                                "tax or long-term care costs for 2024. Please confirm the costs of the principal "
                                "residence.")
                     .arg(formName(app->formType()));
    // m_lastForm is the 428 last worked. Without it the line checks have no worked amounts to
    // compare with, so all four are skipped.
    if (m_lastForm) {
        typedAmountWarnings(*m_lastForm, texts);
        amountsOnTheWrongFormWarnings(*m_lastForm, texts);
        // This is the only check that is given the T1, which may be null. heldLineWarnings then
        // counts no persons for the disability supplement.
        heldLineWarnings(*m_lastForm, t1, texts);
        typedLinesNowWorkedWarnings(*m_lastForm, texts);
    }
}

// A line typed in a file of before, where the program now works it from the return: kept in the
// file but not counted, so the preparer confirms the line as worked.
void ProvinceTaxManager::typedLinesNowWorkedWarnings(const TaxData_ProvTax428 &form, QStringList &texts) const
{
    using F = TaxData_ProvTax428;
    // provincialCaregiverLines may return null. The two caregiver rows below test for that and
    // then count as not worked.
    const auto province = static_cast<tax2024::Province>(m_provinceId);
    const tax2024::CaregiverLines *lines = tax2024::provincialCaregiverLines(province);
    const char *dependants = "the net income of each infirm dependant 18 or older in the dependants list";
    // typed is the field the preparer typed, line the field the program works, and worked whether
    // the province now works that line. The three strings fill in the message.
    struct Worked { int typed; int line; bool worked; const char *name; const char *code; const char *from; };
    // The caregiver row counts as worked only where the province's caregiver line code is 58400,
    // the line the message names. Adoption counts as worked wherever the province's adoption
    // maximum is above zero.
    const Worked kWorked[] = {
        {F::F_InfirmDependantsClaimed, F::F_InfirmDependants, lines && lines->infirm.amount > 0.0,
         "amount for infirm dependants age 18 or older", "line 58200", dependants},
        {F::F_CaregiverClaimed, F::F_CaregiverAmount,
         lines && lines->caregiver.amount > 0.0 && lines->caregiverCode == 58400, "caregiver amount", "line 58400",
         dependants},
        {F::F_AdoptionClaimed, F::F_Adoption, tax2024::provincialAdoptionMaximum(province) > 0.0,
         "amount for adoption expenses", "line 58330",
         "each child's adoption expenses on line 31300, up to the province's maximum per child"}};
    for (const Worked &w : kWorked) {
        const double typed = form.amount(w.typed);
        // An amount under half a cent is treated as not typed. A row that is not worked is skipped
        // whatever was typed.
        if (!w.worked || typed < 0.005)
            continue;
        // The message quotes both the ignored typed amount and the amount the line now holds. For
        // example, "typed … (2500.00) … it claims 1200.50".
        texts << QStringLiteral("The %1 typed on form %2 for %3 (%4) is not counted: the program works the line "
                                "from %5 (it claims %6). Please confirm the amount claimed.")
                     .arg(QLatin1String(w.name), formName(form.formType()), QLatin1String(w.code),
                          QString::number(typed, 'f', 2), QLatin1String(w.from),
                          QString::number(form.amount(w.line), 'f', 2));
    }
}

// A row typed on the 479 (files of before) that the province's 2024 form does not count there:
// kept in the file but not counted, so the preparer is told where it goes, or that no credit
// takes it.
void ProvinceTaxManager::amountsOnTheWrongFormWarnings(const TaxData_ProvTax428 &form, QStringList &texts) const
{
    using C = TaxData_ProvCredits479;
    // line holds a tax2024::TypedAmount as an int, or -1 where no 2024 line takes the amount. code
    // is the 428 line to move the amount to.
    struct Typed { int field; int line; const char *name; const char *code; };
    // The spouse-credit row has -1 and no code, so a typed spouse credit that is not counted
    // always gets the "no such credit" message.
    static constexpr Typed kTyped[] = {
        {C::F_FitnessAmount, int(tax2024::TypedAmount::Fitness), "fitness amount", "58325"},
        {C::F_ChildrenArts, int(tax2024::TypedAmount::Arts), "children's arts amount", "58326"},
        {C::F_SpouseCredit, -1, "credit for the spouse or common-law partner", nullptr}};
    const auto province = static_cast<tax2024::Province>(m_provinceId);
    // Every 479 among the forms is checked, not only the first one.
    for (const CTaxData_Form *f : qAsConst(m_forms)) {
        const auto *credits = dynamic_cast<const C *>(f);
        if (!credits)
            continue;
        const QString formOf479 = formName(credits->formType());
        for (const Typed &t : kTyped) {
            const double typed = credits->amount(t.field);
            // countsRow tells whether the province's 2024 form still counts this row on the 479.
            // Counted rows, and amounts under half a cent, get no message.
            if (typed < 0.005 || C::countsRow(m_provinceId, t.field))
                continue;
            const QString amount = QString::number(typed, 'f', 2);
            // A non-null limit means the 428 takes this amount on its own line, so the preparer is
            // pointed there. When the limit is null, or the row is -1, no credit takes the amount.
            if (t.line >= 0 && tax2024::provincialTypedAmountLimit(province, tax2024::TypedAmount(t.line)))
                texts << QStringLiteral("The %1 entered on form %2 (%3) is not counted there: enter it on line %4 of "
                                        "form %5.")
                             .arg(QLatin1String(t.name), formOf479, amount, QLatin1String(t.code),
                                  formName(form.formType()));
            else
                texts << QStringLiteral("The %1 entered on form %2 (%3) is not counted: the 2024 form has no such "
                                        "credit.")
                             .arg(QLatin1String(t.name), formOf479, amount);
        }
        // These province-specific checks run once for each 479 found, after its typed rows.
        workedElsewhereWarnings(*credits, form, texts);
    }
}

// The amounts of the 479 that the 2024 form works from other lines: Ontario's seniors care at home
// credit from the ON428's medical expenses, Manitoba's credits of a home from its school taxes; and
// the activity fees that give nothing for want of a child in the dependants list.
void ProvinceTaxManager::workedElsewhereWarnings(const TaxData_ProvCredits479 &credits, const TaxData_ProvTax428 &form,
                                                 QStringList &texts) const
{
    using C = TaxData_ProvCredits479;
    const QString formOf479 = formName(credits.formType());
    const double care = credits.amount(C::F_CareExpenses);
    if (care >= 0.005 && !C::countsRow(m_provinceId, C::F_CareExpenses))
        texts << QStringLiteral("The medical expenses typed on form %1 for the Ontario seniors care at home tax credit "
                                "(%2) are not counted: the credit is worked from the allowable medical expenses of "
                                "form %3 (line 58769: %4). Please confirm the medical expenses on the return.")
                     .arg(formOf479, QString::number(care, 'f', 2), formName(form.formType()),
                          QString::number(credits.amount(C::F_CareMedicalExpenses), 'f', 2));
    const double propertyTax = credits.amount(C::F_PropertyTax);
    // This applies to Manitoba only. The check does not consult countsRow, so any property tax
    // entered there is reported.
    if (m_provinceId == static_cast<int>(tax2024::Province::MB) && propertyTax >= 0.005)
        texts << QStringLiteral("The property tax entered on form %1 (%2) is not counted: its 2024 credits are worked "
                                "from the school taxes of the property tax statement (line 61120).")
                     .arg(formOf479, QString::number(propertyTax, 'f', 2));
    const double fees = credits.amount(C::F_FitnessAmount) + credits.amount(C::F_ChildrenArts);
    // Saskatchewan sums the fitness and arts fees. An activity-children count of zero or less
    // means no benefit. For example, 300 plus 200 with a count of 0 gives a warning quoting
    // 500.00.
    if (m_provinceId == static_cast<int>(tax2024::Province::SK) && fees >= 0.005 &&
        credits.intValue(C::F_ActivityChildren) <= 0)
        texts << QStringLiteral("The active families benefit fees entered on form %1 (%2) give no benefit: the "
                                "dependants list has no child under 18.")
                     .arg(formOf479, QString::number(fees, 'f', 2));
    const double venture = credits.amount(C::F_VentureCapitalCredit) + credits.amount(C::F_VentureCapitalCredit2025);
    // Both venture capital fields are summed and compared with BC's maximum. A sum above the
    // maximum by less than half a cent passes, and one above it by a cent or more is reported.
    if (m_provinceId == static_cast<int>(tax2024::Province::BC) && venture - tax2024::kBcVentureCapitalMax >= 0.005)
        texts << QStringLiteral("The venture capital tax credit typed on form %1 (%2) is more than its 2024 maximum "
                                "of %3: at most %3 is claimed.")
                     .arg(formOf479, QString::number(venture, 'f', 2),
                          QString::number(tax2024::kBcVentureCapitalMax, 'f', 2));
}

// A typed amount over its limit (for the persons the dependants list, where the limit is per
// person): the claim is the limit.
void ProvinceTaxManager::typedAmountWarnings(const TaxData_ProvTax428 &form, QStringList &texts)
{
    using F = TaxData_ProvTax428;
    // perPerson marks a limit that depends on the persons in the dependants list. It adds that
    // phrase and the request to confirm birth dates and disabilities.
    struct Typed { int typed; int line; const char *name; bool perPerson; };
    static constexpr Typed kTyped[] = {{F::F_FitnessFees, F::F_Fitness, "fitness amount", true},
                                       {F::F_ArtsFees, F::F_ChildrenArts, "children's arts amount", true},
                                       {F::F_WellnessFees, F::F_Wellness, "children's wellness amount", true},
                                       {F::F_TeacherSupplyExpenses, F::F_TeacherSupplies,
                                        "teacher school supply amount", false}};
    for (const Typed &t : kTyped) {
        const double typed = form.amount(t.typed), claimed = form.amount(t.line);
        // The typed amount is compared with what the worked line already holds, so the worked line
        // must be filled first. A typed amount not above the claim by half a cent gives no
        // warning.
        if (typed - claimed < 0.005)
            continue;
        QString text = QStringLiteral("The %1 entered on form %2 (%3) is more than its limit")
                           .arg(QLatin1String(t.name), formName(form.formType()), QString::number(typed, 'f', 2));
        if (t.perPerson)
            text += QStringLiteral(" for the persons in the dependants list");
        // The message reads, for example, "… is more than its limit for the persons in the
        // dependants list: 150.00 is claimed."
        text += QStringLiteral(": %1 is claimed.").arg(QString::number(claimed, 'f', 2));
        if (t.perPerson)
            text += QStringLiteral(" Please confirm the dependants' birth dates and disabilities.");
        texts << text;
    }
    int count = 0;
    // typedCreditLines returns a table and sets its length through count. Rows are read by index
    // up to that count.
    const F::TypedCreditLine *lines = F::typedCreditLines(count);
    for (int i = 0; i < count; ++i) {
        const F::TypedCreditLine &l = lines[i];
        const double typed = form.amount(l.field);
        // Rows of another province, rows with no positive maximum, and typed amounts not above the
        // maximum by half a cent are skipped. The province here is the form's main tax province,
        // not m_provinceId.
        if (l.province != form.getMainTaxProvince() || l.maximum <= 0.0 || typed - l.maximum < 0.005)
            continue;
        texts << QStringLiteral("The %1 typed on form %2 (%3) is more than its 2024 maximum of %4: %4 is claimed.")
                     .arg(QLatin1String(l.name), formName(form.formType()), QString::number(typed, 'f', 2),
                          QString::number(l.maximum, 'f', 2));
    }
}

// One application per couple: only one spouse applies for each credit.
void ProvinceTaxManager::checkCoupledReturns(QStringList &messages, CProvincialTaxManager *partner)
{
    // Without a benefit application this spouse applies for nothing, so there is nothing to clash
    // with.
    const TaxData_ProvBenefitApp *app = benefitApplication();
    if (!app)
        return;
    // The partner is asked about the same code this spouse applies for. The two credits are
    // checked separately, so both messages may be added.
    if (appliesFor(app, kEnergyPropertyApplicationCode) && partnerApplies(partner, kEnergyPropertyApplicationCode))
        messages << QStringLiteral("Only one of you and your spouse can apply for the energy and property tax "
                                   "credit on form %1.")
                        .arg(formName(app->formType()));
    if (appliesFor(app, kNorthernEnergyApplicationCode) && partnerApplies(partner, kNorthernEnergyApplicationCode))
        messages << QStringLiteral("Only one of you and your spouse can apply for the northern energy credit on "
                                   "form %1.")
                        .arg(formName(app->formType()));
}

// The renter's checks run every time; the tuition check runs only where the tuition amount has
// ended.
void ProvinceTaxManager::checkForFiling(QStringList &messages, CTaxData_Form *, const ProvStageForms &)
{
    rentersCreditChecks(messages);
    if (!endedTuitionCredit(m_provinceId))
        return;
    for (const CTaxData_Form *form : qAsConst(m_forms)) {
        const auto *s11 = dynamic_cast<const TaxData_ProvSch11 *>(form);
        // The first Schedule 11 with a tuition amount entered adds the message. The return that
        // follows keeps it to one message, however many Schedule 11 forms hold tuition.
        if (s11 && isAmountEntered(s11->amount(TaxData_ProvSch11::F_Tuition))) {
            messages << QStringLiteral("%1 allows no tuition amount for 2024: remove the tuition amount of the year "
                                       "from its Schedule 11 and claim only the unused amounts carried forward.")
                            .arg(provinceName(m_provinceId));
            return;
        }
    }
}
