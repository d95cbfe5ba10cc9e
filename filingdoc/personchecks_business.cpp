// Checks across forms: other income forms and slips, then the farm and business
// forms and the last checks.
#include "cpostcodeinfo.h"
#include "ctaxdata_t5013.h"
#include "filingeligibility.h"
#include "individualtaxdata.h"
#include "linecoderecords.h"
#include "personchecks_p.h"
#include "taxdata_t1163new.h"
#include "taxdata_t1172new.h"
#include "taxdata_t1new.h"
#include "taxdata_t2042new.h"
#include "taxdata_t2121new.h"
#include "taxdata_t2125_new.h"
#include "taxdata_t5004.h"
#include "taxdata_t776new.h"

namespace personchecks {
namespace {

using T = TaxData_T1New;

constexpr double kRentalLossLimit = -0.01;   // a loss counts below this by the amount tolerance
// The postcode's first three characters are the part the province lookup takes.
constexpr int kPostalAreaLength = 3;

bool isRentalLoss(double net) { return exceeds(kRentalLossLimit, net); }

void checkIncomeForms(const Context &c)
{
    // singleForm gives a form only when the person holds exactly one T1172, so with none or
    // several T1172 forms this check is skipped.
    if (const CTaxData_Form *t1172 = singleForm(c.person, T1172)) {
        using A = TaxData_T1172New;
        if (exceeds(t1172->amount(A::F_68270) + t1172->amount(A::F_68280), line(c, T::F_13000)))
            appendMessage(c.messages, "Field 68270 and field 68280 in form T1172 cannot be greater than field 13000 of "
                                      "T1.");
    }
    // The check runs only with a single T5004, and flags a T1 field 67650 that is larger than the
    // T5004's field 6765.
    if (const CTaxData_Form *t5004 = singleForm(c.person, T5004))
        if (exceeds(c.t1.amount(T::F_67650), t5004->amount(TaxData_T5004::F_6765)))
            appendMessage(c.messages, "The supporting field 67650 is claimed for box 11 of T5003 slip, or for field "
                                      "22400, 23200 of form T1, or in form T5013, T776, T1163, T2042, T2124, T2121. "
                                      "Please also enter the full amount of field 6765 in form T5004.");
}

void checkRentalLoss(const Context &c)
{
    if (!isRentalLoss(line(c, T::F_12600)))
        return;
    // Every T776 is walked in list order and null objects are skipped. The first one with both a
    // rental loss and a positive CCA gives the message, and the return keeps it to one message.
    for (const FormEntry *e : c.person.forms().withKey(T776)) {
        const CTaxData_Form *t776 = e->object.get();
        if (t776 && isRentalLoss(t776->amount(TaxData_T776New::F_NetIncome))
            && positive(t776->amount(TaxData_T776New::F_CCA))) {
            appendMessage(c.messages, "Please lower CCA claim amount (Field 9936) in Rental form T776, CCA claim "
                                      "cannot create/increase a rental loss.");
            return;
        }
    }
}

void checkFishingAndWorkForms(const Context &c)
{
    const auto &t2121s = c.person.forms().withKey(T2121);
    // The T2121 test runs only when at least one T2121 exists and the T4F slips carry tax of at
    // least 0.009.
    if (!t2121s.isEmpty() && positive(c.slips.fishingT4Tax)) {
        double withheld = 0.0;
        // Field 5345 is summed over all T2121 forms, so one form holding the amount is enough to
        // avoid the message.
        for (const FormEntry *e : t2121s)
            if (e->object)
                withheld += e->object->amount(TaxData_T2121New::F_5345);
        if (zero(withheld))
            appendMessage(c.messages, "You reported income tax deducted in T4F tax slip, however, you didn't enter box "
                                      "14 of the T4F slip as supporting field 5345 income with tax withheld at the "
                                      "bottom on page 1 of form T2121.");
    }
    // The fishing T4 flag paired with a T2121 count of 0 asks for the form.
    if (c.t1.flag(T::F_FishingT4Indicator) && c.t1.intValue(T::F_T2121Count) == 0)
        appendMessage(c.messages, "You added fishing related T4 slip in tax return, you also need to add form T2121 to "
                                  "report the details of fishing activity.");
    // Because singleForm finds a T929 only when exactly one is held, this message needs a single
    // T929 on a return with no disability claim.
    if (singleForm(c.person, T929) && !c.t1.isDisabled())
        appendMessage(c.messages, "Form T929 can be included in the tax return only when disability amount is claimed "
                                  "on field 316 of Schedule 1.");
    if ((c.person.hasForm(T777) || c.person.hasForm(T777S) || c.person.hasForm(TL2)) && zero(line(c, T::F_22900)))
        appendMessage(c.messages, "Please remove form T777/T777S or TL2 from the tax return, because there is no work "
                                  "expense claimed on line 22900 of T1.");
}

// The filing document carries the statements of a T5013's first four rows only.
void checkPartnershipStatements(const Context &c, const CTaxData_T5013 &form)
{
    const FieldRowList &rows = form.rows(0);
    // Only the rows from index kFiledPartnershipRows on are checked, since earlier rows are filed.
    // For example, with six rows and a limit of four, indexes 4 and 5 are checked and shown as
    // rows 5 and 6.
    for (int i = kFiledPartnershipRows; i < rows.count(); ++i) {
        if (!form.IsThisSFD(i))
            continue;
        const QString name = rows.row(i).text(CTaxData_T5013::C_Partnership).trimmed();
        // Rows are numbered from 1, with the trimmed partnership name added when there is one. For
        // example, index 4 named North shows as "5 (North)".
        const QString row = name.isEmpty() ? QString::number(i + 1) : QStringLiteral("%1 (%2)").arg(i + 1).arg(name);
        // The row text goes into %s as UTF-8 bytes.
        appendFormattedMessage(c.messages,
                               "Partnership row %s of the T5013 Schedule files its own statement, but only the "
                               "statements of the first four rows can be filed electronically: move it into the "
                               "first four rows, clear \"Files its own statement\" on it, or file the return on paper.",
                               row.toUtf8().constData());
    }
}

bool postCodeOutsideProvince(const Context &c, const CTaxData_Form &form, int postcodeField)
{
    // Blanks are trimmed before the first three characters are taken, so " T2P 1A1" looks up
    // "T2P". An empty postcode gives an empty area.
    const QString area = form.text(postcodeField).trimmed().left(kPostalAreaLength);
    // The result is true when the lookup says the area is not in the person's province.
    return !CPostCodeInfo::GetInstance()->IsPostCodeFromProv(area, c.person.province());
}

// Walks the farm and business forms in list order; gives the number of T2125 forms
// whose income came through a placement agency.
int checkBusinessPlaces(const Context &c)
{
    int placementForms = 0;
    // The whole form list is walked once, so messages come out in the order of the forms. Entries
    // without an object are skipped.
    for (const FormEntry *e : c.person.forms()) {
        const CTaxData_Form *form = e->object.get();
        if (!form)
            continue;
        switch (e->type) {
        case T1163:
            // The farm province is compared with the T1's main tax province, not with the
            // postcode.
            if (form->intValue(TaxData_T1163New::F_MainFarmProvince) != c.t1.getMainTaxProvince())
                appendMessage(c.messages, "The province of main farmstead is not same as residence province on Dec. 31.");
            if (postCodeOutsideProvince(c, *form, TaxData_T1163New::F_Postcode))
                appendMessage(c.messages, "Postcode in form T1163 indicates you are NOT doing business in the tax "
                                          "province. Please correct the postcode or the tax return is NOT eligible for "
                                          "NETFILE/EFILE service.");
            break;
        case T2042:
            if (postCodeOutsideProvince(c, *form, TaxData_T2042New::F_Postcode))
                appendMessage(c.messages, "Postcode in form T2042 indicates you are NOT doing business in the tax "
                                          "province. Please correct the postcode or the tax return is NOT eligible for "
                                          "NETFILE/EFILE service.");
            break;
        case T2125:
        // The commission forms share the T2125 field layout; only the message text differs.
        case T2125Commission:
            if (postCodeOutsideProvince(c, *form, TaxData_T2125_New::F_Postcode))
                appendMessage(c.messages, e->type == T2125
                                              ? "Postcode in form T2125 indicates you are NOT doing business in the tax "
                                                "province. Please correct the postcode or the tax return is NOT "
                                                "eligible for NETFILE/EFILE service."
                                              : "Postcode in Commission form indicates you are NOT doing business in the "
                                                "tax province. Please correct the postcode or the tax return is NOT "
                                                "eligible for NETFILE/EFILE service.");
            // Each flagged form counts once, whatever its amounts.
            if (form->flag(TaxData_T2125_New::F_PlacementAgency))
                ++placementForms;
            break;
        case T5013:
            // The partnership-row check is skipped for a bankrupt person. The cast lets only
            // CTaxData_T5013 objects through.
            if (!c.bankrupt)
                if (auto *t5013 = dynamic_cast<const CTaxData_T5013 *>(form))
                    checkPartnershipStatements(c, *t5013);
            break;
        default:
            break;
        }
    }
    return placementForms;
}

void checkLast(const Context &c, int placementForms)
{
    // At least one placement-agency form with no T4 slip at all asks for a T4.
    if (placementForms > 0 && !c.slips.anyT4)
        appendFormattedMessage(c.messages, "There is no [%s] tax slip in the return.", "T4");
    // The reverse case: T4 placement income entered but no form flagged for it.
    if (placementForms == 0 && nonZero(c.slips.placementAgencyIncome))
        appendMessage(c.messages, "You claimed placement agency income in T4 slip; however, you didn't report the "
                                  "income in any self-employment business form.");
    // Each of T1163 and T1273 is allowed only when it is the form type GetCAISFormTypeFromProv
    // gives for the person's province.
    const int caisForm = GetCAISFormTypeFromProv(c.person.province());
    if (c.person.hasForm(T1163) && caisForm != T1163)
        appendMessage(c.messages, "Remove form T1163 since it's not allowed in this tax province.");
    if (c.person.hasForm(T1273) && caisForm != T1273)
        appendMessage(c.messages, "Remove form T1273 since it's not allowed in this tax province.");
    // Any T1204 slip needs at least one T2125.
    if (!c.person.hasForm(T2125) && c.slips.t1204Slips > 0)
        appendFormattedMessage(c.messages, "Tax form %s is needed because %s.", "T2125",
                               "tax slip T1204 is entered into tax return");
}

} // namespace

void checkBusinessForms(const Context &c)
{
    checkIncomeForms(c);
    checkRentalLoss(c);
    checkFishingAndWorkForms(c);
    // checkBusinessPlaces runs before checkLast's body, both because checkLast needs its count and
    // because its messages come first.
    checkLast(c, checkBusinessPlaces(c));
}

} // namespace personchecks
