// The return window's commands as the main window offers them.
#include "returncommand.h"
#include "form_return.h"
#include "formtypes.h"
#include "tabwndapp.h"
#include <QtGlobal>

namespace {
using C = ReturnCommand;

template <int slipType>
void addSlip(Form_Return &w)
{
    w.addSlip(slipType);
}
} // namespace

#define TEXT(text) QT_TRANSLATE_NOOP("MainWindow", text)

const std::vector<ReturnCommand> &returnCommands()
{
    static const std::vector<ReturnCommand> commands = {
        {"actionGenerate_Print_pdf_Files", TEXT("Generate Print (.pdf) Files"), C::WhileShown, C::PdfFolder,
         [](Form_Return &w) { w.printWithOptions(); }},
        // both remove commands remove what the tree has selected
        {"actionRemove_Selected_Slip", TEXT("Remove Selected Tax Slip/Note"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.removeSelected(); }},
        {"actionRemove_Selected_Form_Schedule", TEXT("Remove Selected Form/Schedule"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.removeSelected(); }},
        {"actionInternetFiling", TEXT("NetFile to CRA"), C::WhileShown, C::RunFolder,
         [](Form_Return &w) { w.netfileReturn(); }},
        {"actionAdd_a_Tax_Form", TEXT("Add a Tax Form ..."), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.addForm(); }},
        // warnings offered when there are no errors; errors shown without a question first
        {"actionValidate_Return", TEXT("Validate Return"), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.validateReturn(appEdition, true, false); }},
        {"actionSlip_summary", TEXT("Slip Summary"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.showSlipSummary(); }},
        {"actionShare_slip_with_spouse", TEXT("Share slip with spouse"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.shareSlip(); }},
        {"actionUn_share_slip_with_spouse", TEXT("Un-share slip with spouse"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.unshareSlip(); }},
        {"actionAdd_PRPP_slip", TEXT("Add PRPP slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::PRPP>},
        {"actionAdd_RC62_slip", TEXT("Add RC62 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::RC62>},
        {"actionAdd_RC210_slip", TEXT("Add RC210 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::RC210>},
        {"actionAdd_Manitoba_shelter_benefit_slip", TEXT("Add Manitoba shelter benefit slip"), C::WhileOpen,
         C::NoFolder, addSlip<SlipType::MBRentAssist>},
        {"actionAdd_T3_slip", TEXT("Add T3 slip"), C::WhileShown, C::NoFolder, addSlip<SlipType::T3>},
        {"actionAdd_T4_slip", TEXT("Add T4 slip"), C::WhileShown, C::NoFolder, addSlip<SlipType::T4>},
        {"actionAdd_T4A_slip", TEXT("Add T4A slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4A>},
        {"actionAdd_T4A_OAS_slip", TEXT("Add T4A(OAS) slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4AOAS>},
        {"actionAdd_T4A_P_slip", TEXT("Add T4A(P) slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4AP>},
        {"actionAdd_T4A_RCA_slip", TEXT("Add T4A-RCA slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4A_RCA>},
        {"actionAdd_T4E_slip", TEXT("Add T4E slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4E>},
        {"actionAdd_T4FHSA_slip", TEXT("Add T4FHSA slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4FHSA>},
        {"actionAdd_T4PS_slip", TEXT("Add T4PS slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4PS>},
        {"actionAdd_T4RIF_slip", TEXT("Add T4RIF slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4RIF>},
        {"actionAdd_T4RSP_slip", TEXT("Add T4RSP slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T4RSP>},
        {"actionAdd_T5_slip", TEXT("Add T5 slip"), C::WhileShown, C::NoFolder, addSlip<SlipType::T5>},
        {"actionAdd_T1204_slip", TEXT("Add T1204 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T1204>},
        {"actionAdd_T2202_slip", TEXT("Add T2202 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T2202>},
        {"actionAdd_T5003_slip", TEXT("Add T5003 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T5003>},
        {"actionAdd_T5006_slip", TEXT("Add T5006 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T5006>},
        {"actionAdd_T5007", TEXT("Add T5007"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T5007>},
        {"actionAdd_T5013_slip", TEXT("Add T5013 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::T5013>},
        {"actionAdd_NR4_slip", TEXT("Add NR4 slip"), C::WhileOpen, C::NoFolder, addSlip<SlipType::NR4>},
        {"actionAdd_a_tax_note", TEXT("Add a tax note"), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.addTaxNote(); }},
        {"actionSubmit_E_Auth_former_T1013", TEXT("EFile E-Auth (former T1013)"), C::WhileShown, C::RunFolder,
         [](Form_Return &w) { w.fileT1013Online(); }},
        {"actionSubmit_PAD_Pre_authorized_Debit", TEXT("EFile PAD (Pre-authorized Debit)"), C::WhileShown,
         C::RunFolder, [](Form_Return &w) { w.fileT183Pad(); }},
        {"actionChange_Tax_Province", TEXT("Change Tax Province"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.changeProvince(); }},
        {"actionDe_Couple_Return_1to2", TEXT("De-Couple Return"), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.deCoupleReturn(); }},
        {"actionSend_T183_for_E_Signature", TEXT("Send T183 for E-Signature"), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.sendFormForESignature(FormType::T183); }},
        {"actionSend_E_Auth_for_E_Signature", TEXT("Send E-Auth for E-Signature"), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.sendFormForESignature(FormType::T1013); }},
        {"actionShare_Form_to_Spouse", TEXT("Share form to spouse's return"), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.shareForm(); }},
        {"actionUn_share_form_with_spouse", TEXT("Un-share form with spouse's return"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.unshareForm(); }},
        {"actionOptimize", TEXT("Optimize"), C::WhileShown, C::NoFolder, [](Form_Return &w) { w.optimizeReturn(); }},
        {"actionSet_Return_for_ReFile", TEXT("Set Return for ReFile"), C::WhileShown, C::RunFolder,
         [](Form_Return &w) { w.reFileReturn(); }},
        {"actionArrange_Order_of_Tax_Forms", TEXT("Arrange Order of Tax Forms ..."), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.changeFormOrder(); }},
        {"actionFile_T1135_Online", TEXT("File T1135 Online"), C::WhileOpen, C::RunFolder,
         [](Form_Return &w) { w.fileT1135Online(); }},
        {"actionTax_Planning", TEXT("Tax Planning"), C::WhileShown, C::NoFolder,
         [](Form_Return &w) { w.taxPlanning(); }},
        {"actionUn_set_Return_for_ReFile", TEXT("Un-set Return for ReFile"), C::WhileOpen, C::NoFolder,
         [](Form_Return &w) { w.unsetReFile(); }},
    };
    return commands;
}
#undef TEXT

void Form_Return::runCommand(const ReturnCommand &command)
{
    command.run(*this);
}
