/*
 * Builds the note that tells why the couple optimisation tries no pension split, checking in turn
 * for a T1032 missing from both returns, from one return, no pensioner named, and nothing to
 * split. The first check that fails gives the note, which says what to change before running
 * Optimize again. An empty string means that every check passed.
 */
#include "pensionsplitnote.h"
#include "creturnfile.h"
#include "individualtaxdata.h"
#include "taxdata_t1032_new.h"
#include <QCoreApplication>
#include <QLocale>

namespace {

using T1032 = TaxData_T1032_New;

// A missing person counts the same as a person whose return has no T1032.
T1032 *t1032Of(IndividualTaxData *p)
{
    return p ? p->t1032() : nullptr;
}

QString nameOf(IndividualTaxData *p)
{
    QString name;
    p->getTaxpayerText(17, name);
    return name.trimmed();
}

QString tr(const char *text)
{
    return QCoreApplication::translate("PensionSplitNote", text);
}

} // namespace

QString pensionSplitNote(CReturnFile &rf)
{
    T1032 *mine = t1032Of(rf.self());
    T1032 *theirs = t1032Of(rf.spouse());
    if (!mine && !theirs)
        return tr("No pension split is tried: a pension split needs form T1032 (Joint Election to Split Pension "
                  "Income) in the returns of both spouses, and this return has none. To add it, choose Forms > Add "
                  "a Tax Form ..., then T1032 (the spouse's return gets its copy with it); answer who is the "
                  "pensioner and run Optimize again.");
    if (!mine || !theirs) {
        // Only one form is missing here, so the note names the other person: if self has the form,
        // the spouse is the one without it.
        const QString missing = nameOf(mine ? rf.spouse() : rf.self());
        return tr("No pension split is tried: a pension split needs form T1032 (Joint Election to Split Pension "
                  "Income) in the returns of both spouses, and %1's return has none. To add it, show %1's return, "
                  "choose Forms > Add a Tax Form ..., then T1032, and run Optimize again.")
            .arg(missing);
    }
    // Self's form is checked first, so if both forms name their own person as the pensioner,
    // self's form is used.
    T1032 *pensioner = mine->intValue(T1032::F_Role) == T1032::Pensioner     ? mine
                       : theirs->intValue(T1032::F_Role) == T1032::Pensioner ? theirs
                                                                             : nullptr;
    if (!pensioner)
        return tr("No pension split is tried: neither spouse's T1032 names its person as the pensioner. Answer "
                  "who is the pensioner in form T1032 and run Optimize again.");
    // Any amount under a cent counts as nothing to split; for example, 0.004 stops here. The
    // amount is shown with two decimals in English number format.
    if (pensioner->amount(T1032::F_MaxSplit) < 0.009)
        return tr("No pension split is tried: the T1032 of %1, the pensioner, shows no pension income that can be "
                  "split (Maximum amount that can be split: %2).")
            .arg(nameOf(pensioner == mine ? rf.self() : rf.spouse()),
                 QLocale(QLocale::English).toString(pensioner->amount(T1032::F_MaxSplit), 'f', 2));
    return QString();
}
