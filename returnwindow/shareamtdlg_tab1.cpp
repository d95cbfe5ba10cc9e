/*
 * Makes a wizard page whose rows of bank interest, donations, capital gains and pension amounts
 * are bound to fields of a DataShareAmtDlg record; the third column of the first three rows and
 * their unclaimed amounts are editable, the claimed amounts and all pension amounts only shown.
 * Each time the page is shown it fills in the names of the return's self and spouse and a pension
 * note from the return file.
 */
#include "shareamtdlg_tab1.h"
#include "ui_shareamtdlg_tab1.h"
#include "creturnfile.h"
#include "datashareamtdlg.h"
#include "individualtaxdata.h"
#include "pensionsplitnote.h"

// setupUi must run first because bindFields takes the ui's editors; GetDataFromDoc runs only once
// those bindings exist.
ShareAmtDlg_tab1::ShareAmtDlg_tab1(CWSBaseData *data, CReturnFile *returnFile, QWidget *parent)
    : PpgWizardPage(data, nullptr, parent), ui(new Ui::ShareAmtDlg_tab1), m_returnFile(returnFile)
{
    ui->setupUi(this);
    bindFields(data);
    GetDataFromDoc();
}

ShareAmtDlg_tab1::~ShareAmtDlg_tab1()
{
    delete ui;
}

void ShareAmtDlg_tab1::bindFields(CWSBaseData *data)
{
    // The cast is unchecked, so data must be a DataShareAmtDlg.
    auto *d = static_cast<DataShareAmtDlg *>(data);
    bindFloatDisplay(ui->fld_BankInterest_1_Claimed, &d->fld_BankInterest_1_Claimed);
    bindFloat(ui->fld_BankInterest_1, &d->fld_BankInterest_1);
    bindFloatDisplay(ui->fld_BankInterest_2_Claimed, &d->fld_BankInterest_2_Claimed);
    bindFloat(ui->fld_BankInterest_2, &d->fld_BankInterest_2);
    bindFloat(ui->fld_BankInterest_3, &d->fld_BankInterest_3);
    bindFloatDisplay(ui->fld_Donation_1_Claimed, &d->fld_Donation_1_Claimed);
    bindFloat(ui->fld_Donation_1, &d->fld_Donation_1);
    bindFloatDisplay(ui->fld_Donation_2_Claimed, &d->fld_Donation_2_Claimed);
    bindFloat(ui->fld_Donation_2, &d->fld_Donation_2);
    bindFloat(ui->fld_Donation_3, &d->fld_Donation_3);
    bindFloatDisplay(ui->fld_CapGain_1_Claimed, &d->fld_CapGain_1_Claimed);
    bindFloat(ui->fld_CapGain_1, &d->fld_CapGain_1);
    bindFloatDisplay(ui->fld_CapGain_2_Claimed, &d->fld_CapGain_2_Claimed);
    bindFloat(ui->fld_CapGain_2, &d->fld_CapGain_2);
    bindFloat(ui->fld_CapGain_3, &d->fld_CapGain_3);
    bindFloatDisplay(ui->fld_Pension_1_Claimed, &d->fld_Pension_1_Claimed);
    bindFloatDisplay(ui->fld_Pension_1, &d->fld_Pension_1);
    bindFloatDisplay(ui->fld_Pension_2_Claimed, &d->fld_Pension_2_Claimed);
    bindFloatDisplay(ui->fld_Pension_2, &d->fld_Pension_2);
}

void ShareAmtDlg_tab1::showEvent(QShowEvent *event)
{
    PpgWizardPage::showEvent(event);
    QString name;
    // Names are read on every show rather than once, so a change made to the return since the last
    // showing appears.
    m_returnFile->self()->getTaxpayerText(17, name);
    ui->FullName1->setText(name);
    name.clear();
    m_returnFile->spouse()->getTaxpayerText(17, name);
    ui->FullName2->setText(name);
    // a pension row of 0 says why
    const QString note = pensionSplitNote(*m_returnFile);
    ui->lblPensionNote->setText(note);
    // An empty note hides the label, leaving no blank line on the page.
    ui->lblPensionNote->setVisible(!note.isEmpty());
}

// Values reach the record as each editor's editing finishes.
bool ShareAmtDlg_tab1::validatePage()
{
    // No check is made here, so this page never stops the wizard from moving on.
    return true;
}
