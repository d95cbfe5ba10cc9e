// The return window's commands as the main window offers them.
#include "returncommand.h"
#include "form_return.h"
#include "formtypes.h"
#include "tabwndapp.h"
#include <QtGlobal>

namespace {
using C = ReturnCommand;
using G = MenuGroup;
using T = TreeMenu;

// One function per slip type, made at compile time, so each slip row can give run a plain function
// pointer; the other rows' lambdas capture nothing, which lets them convert to that pointer as
// well.
template <int slipType>
void addSlip(Form_Return &w)
{
    // Each SlipType value named in the table must be a constant usable as this int template
    // argument.
    w.addSlip(slipType);
}
} // namespace

// QT_TRANSLATE_NOOP leaves the plain literal in the table and only marks it for the translation
// tools under "MainWindow"; the text is translated where it is shown, so that lookup must use the
// same context.
#define TEXT(text) QT_TRANSLATE_NOOP("MainWindow", text)

// Each row ends with the command's places: its group in the main window's menus
// and its places in the tree's context menus. The main window's own actions
// stand in the same groups (MainWindow::placedActions): the T5008 slip's
// information, for one, between the T5007 and T5013 slips.

const std::vector<ReturnCommand> &returnCommands()
{
    // Built once on the first call and kept for the program's life. Menu and tree positions are
    // set apart: T4A(OAS) is 40 in SlipsListed and T4A(P) 50, but in the slips root's tree menu
    // they are 50 and 40, so the tree lists T4A(P) first. The gaps leave room for the main
    // window's actions, e.g. SlipsListed jumps from T5007 at 170 to T5013 at 190, leaving 180 for
    // the T5008 information. One remove command stands in both the Slip and Note tree menus.
    static const std::vector<ReturnCommand> commands = {
        {"actionGenerate_Print_pdf_Files", TEXT("Generate Print (.pdf) Files"), C::WhileShown, C::PdfFolder,
         [](Form_Return &w) { w.printWithOptions(); },
         {{G::FilingReturn, 40}}},
        // both remove commands remove what the tree has selected
        {"actionRemove_Selected_Slip", TEXT("Remove Selected Tax Slip/Note"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.removeSelected(); },
         {{G::SlipsRemove, 10}, {{T::Slip, 10}, {T::Note, 10}}}},
        {"actionRemove_Selected_Form_Schedule", TEXT("Remove Selected Form/Schedule"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.removeSelected(); },
         {{G::FormsEdit, 10}, {{T::Form, 10}}}},
        {"actionInternetFiling", TEXT("NetFile to CRA"), C::WhileShown, C::RunFolder,
         [](Form_Return &w) { w.netfileReturn(); },
         {{G::FilingReturn, 20}}},
        {"actionAdd_a_Tax_Form", TEXT("Add a Tax Form ..."), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.addForm(); },
         {{G::FormsEdit, 20}, {{T::FormsRoot, 10}}}},
        // warnings offered when there are no errors; errors shown without a question first
        {"actionValidate_Return", TEXT("Validate Return"), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.validateReturn(appEdition, true, false); },
         {{G::FilingReturn, 10}}},
        {"actionSlip_summary", TEXT("Slip Summary"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.showSlipSummary(); },
         {{G::SlipsNotes, 20}}},
        {"actionShare_slip_with_spouse", TEXT("Share slip with spouse"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.shareSlip(); },
         {{G::SlipsShare, 10}, {{T::Slip, 20}}}},
        {"actionUn_share_slip_with_spouse", TEXT("Un-share slip with spouse"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.unshareSlip(); },
         {{G::SlipsShare, 20}, {{T::Slip, 30}}}},
        {"actionAdd_PRPP_slip", TEXT("Add PRPP slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::PRPP>,
         {{G::SlipsPlans, 10}, {{T::SlipsRoot, 210}}}},
        {"actionAdd_RC62_slip", TEXT("Add RC62 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::RC62>,
         {{G::SlipsPlans, 20}, {{T::SlipsRoot, 180}}}},
        {"actionAdd_RC210_slip", TEXT("Add RC210 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::RC210>,
         {{G::SlipsPlans, 30}, {{T::SlipsRoot, 190}}}},
        {"actionAdd_Manitoba_shelter_benefit_slip", TEXT("Add Manitoba shelter benefit slip"), C::WhileOpen,
         C::NoFolder, addSlip<SlipType::MBRentAssist>,
         {{G::SlipsPlans, 40}, {{T::SlipsRoot, 240}}}},
        {"actionAdd_T3_slip", TEXT("Add T3 slip"), C::WhileShown, C::NoFolder, addSlip<SlipType::T3>,
         {{G::SlipsListed, 10}, {{T::SlipsRoot, 10}}}},
        {"actionAdd_T4_slip", TEXT("Add T4 slip"), C::WhileShown, C::NoFolder, addSlip<SlipType::T4>,
         {{G::SlipsListed, 20}, {{T::SlipsRoot, 20}}}},
        {"actionAdd_T4A_slip", TEXT("Add T4A slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4A>,
         {{G::SlipsListed, 30}, {{T::SlipsRoot, 30}}}},
        {"actionAdd_T4A_OAS_slip", TEXT("Add T4A(OAS) slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4AOAS>,
         {{G::SlipsListed, 40}, {{T::SlipsRoot, 50}}}},
        {"actionAdd_T4A_P_slip", TEXT("Add T4A(P) slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4AP>,
         {{G::SlipsListed, 50}, {{T::SlipsRoot, 40}}}},
        {"actionAdd_T4A_RCA_slip", TEXT("Add T4A-RCA slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4A_RCA>,
         {{G::SlipsListed, 60}, {{T::SlipsRoot, 60}}}},
        {"actionAdd_T4E_slip", TEXT("Add T4E slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4E>,
         {{G::SlipsListed, 70}, {{T::SlipsRoot, 70}}}},
        {"actionAdd_T4FHSA_slip", TEXT("Add T4FHSA slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4FHSA>,
         {{G::SlipsListed, 80}, {{T::SlipsRoot, 80}}}},
        {"actionAdd_T4PS_slip", TEXT("Add T4PS slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4PS>,
         {{G::SlipsListed, 90}, {{T::SlipsRoot, 90}}}},
        {"actionAdd_T4RIF_slip", TEXT("Add T4RIF slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4RIF>,
         {{G::SlipsListed, 100}, {{T::SlipsRoot, 100}}}},
        {"actionAdd_T4RSP_slip", TEXT("Add T4RSP slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4RSP>,
         {{G::SlipsListed, 110}, {{T::SlipsRoot, 110}}}},
        {"actionAdd_T5_slip", TEXT("Add T5 slip"), C::WhileShown, C::NoFolder, addSlip<SlipType::T5>,
         {{G::SlipsListed, 120}, {{T::SlipsRoot, 120}}}},
        {"actionAdd_T1204_slip", TEXT("Add T1204 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T1204>,
         {{G::SlipsListed, 130}, {{T::SlipsRoot, 220}}}},
        {"actionAdd_T2202_slip", TEXT("Add T2202 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T2202>,
         {{G::SlipsListed, 140}, {{T::SlipsRoot, 230}}}},
        {"actionAdd_T5003_slip", TEXT("Add T5003 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T5003>,
         {{G::SlipsListed, 150}, {{T::SlipsRoot, 130}}}},
        {"actionAdd_T5006_slip", TEXT("Add T5006 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T5006>,
         {{G::SlipsListed, 160}, {{T::SlipsRoot, 140}}}},
        {"actionAdd_T5007", TEXT("Add T5007"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T5007>,
         {{G::SlipsListed, 170}, {{T::SlipsRoot, 150}}}},
        {"actionAdd_T5013_slip", TEXT("Add T5013 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T5013>,
         {{G::SlipsListed, 190}, {{T::SlipsRoot, 170}}}},
        {"actionAdd_NR4_slip", TEXT("Add NR4 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::NR4>,
         {{G::SlipsListed, 200}, {{T::SlipsRoot, 200}}}},
        {"actionAdd_a_tax_note", TEXT("Add a tax note"), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.addTaxNote(); },
         {{G::SlipsNotes, 10}, {{T::NotesRoot, 10}}}},
        {"actionSubmit_E_Auth_former_T1013", TEXT("EFile E-Auth (former T1013)"), C::WhileShown, C::RunFolder,
         [](Form_Return &w) { w.fileT1013Online(); },
         {{G::FilingForms, 10}}},
        {"actionSubmit_PAD_Pre_authorized_Debit", TEXT("EFile PAD (Pre-authorized Debit)"), C::WhileShown,
         C::RunFolder, [](Form_Return &w) { w.fileT183Pad(); },
         {{G::FilingForms, 20}}},
        {"actionChange_Tax_Province", TEXT("Change Tax Province"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.changeProvince(); },
         {{G::StartCouple, 10}}},
        {"actionDe_Couple_Return_1to2", TEXT("De-Couple Return"), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.deCoupleReturn(); },
         {{G::StartCouple, 30}}},
        {"actionSend_T183_for_E_Signature", TEXT("Send T183 for E-Signature"), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.sendFormForESignature(FormType::T183); },
         {{G::FilingESignature, 10}}},
        {"actionSend_E_Auth_for_E_Signature", TEXT("Send E-Auth for E-Signature"), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.sendFormForESignature(FormType::T1013); },
         {{G::FilingESignature, 20}}},
        {"actionShare_Form_to_Spouse", TEXT("Share form to spouse's return"), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.shareForm(); },
         {{G::FormsShare, 10}, {{T::Form, 20}}}},
        {"actionUn_share_form_with_spouse", TEXT("Un-share form with spouse's return"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.unshareForm(); },
         {{G::FormsShare, 20}, {{T::Form, 30}}}},
        {"actionOptimize", TEXT("Optimize"), C::WhileShown, C::NoFolder, [](Form_Return &w) { w.optimizeReturn(); },
         {{G::Planning, 20}}},
        {"actionSet_Return_for_ReFile", TEXT("Set Return for ReFile"), C::WhileShown, C::RunFolder,
         [](Form_Return &w) { w.reFileReturn(); },
         {{G::StartReFile, 10}}},
        {"actionArrange_Order_of_Tax_Forms", TEXT("Arrange Order of Tax Forms ..."), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.changeFormOrder(); },
         {{G::FormsEdit, 30}}},
        {"actionFile_T1135_Online", TEXT("File T1135 Online"), C::WhileOpen, C::RunFolder,
         [](Form_Return &w) { w.fileT1135Online(); },
         {{G::FilingForms, 30}}},
        {"actionTax_Planning", TEXT("Tax Planning"), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.taxPlanning(); },
         {{G::Planning, 10}}},
        {"actionUn_set_Return_for_ReFile", TEXT("Un-set Return for ReFile"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.unsetReFile(); },
         {{G::StartReFile, 20}}},
    };
    // The reference stays valid after return because the vector is static; callers may hold
    // pointers to its rows.
    return commands;
}
#undef TEXT

// Neither offered nor folder is looked at here; the row's function is called on this window as it
// is.
void Form_Return::runCommand(const ReturnCommand &command)
{
    command.run(*this);
}

// Follows the enum's own order: every group belongs to exactly one menu, e.g. FilingESignature,
// where both e-signature commands stand, lands in Filing.
MainMenu menuOf(MenuGroup group)
{
    // Every group is listed and there is no default, so adding a group to MenuGroup calls for a
    // choice of its menu here.
    switch (group) {
    case MenuGroup::StartFiles:
    case MenuGroup::StartPreference:
    case MenuGroup::StartReFile:
    case MenuGroup::StartDownloads:
    case MenuGroup::StartCouple:
    case MenuGroup::StartQuit:
        return MainMenu::Start;
    case MenuGroup::SlipsRemove:
    case MenuGroup::SlipsShare:
    case MenuGroup::SlipsNotes:
    case MenuGroup::SlipsPlans:
    case MenuGroup::SlipsListed:
        return MainMenu::Slips;
    case MenuGroup::FormsEdit:
    case MenuGroup::FormsShare:
        return MainMenu::Forms;
    case MenuGroup::ViewLook:
    case MenuGroup::ViewMaximize:
        return MainMenu::View;
    case MenuGroup::Windows:
        return MainMenu::Windows;
    case MenuGroup::Planning:
        return MainMenu::Planning;
    case MenuGroup::FilingReturn:
    case MenuGroup::FilingForms:
    case MenuGroup::FilingESignature:
        return MainMenu::Filing;
    case MenuGroup::HelpLinks:
    case MenuGroup::HelpAbout:
        return MainMenu::Help;
    }
    // Reached only for a value matching no case, such as an integer cast into MenuGroup outside
    // its listed groups; such a value is put in Help.
    return MainMenu::Help;
}
