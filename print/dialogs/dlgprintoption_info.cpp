/*
 * Collects print options for a return and copies them into the shared PrintChoices record when
 * Print is pressed, then accepts. Cancel only rejects, but the constructor has already written
 * clientLetter from the PrntClientLetter user setting, so that one field changes even when the
 * dialog is cancelled.
 */
#include "dlgprintoption_info.h"
#include "printchoices.h"
#include "settingsseam.h"
#include "ui_dlgprintoption_info.h"

DlgPrintOption_Info::DlgPrintOption_Info(bool barcodeAllowed, QWidget *parent)
    : QDialog(parent), m_barcodeAllowed(barcodeAllowed), ui(new Ui::DlgPrintOption_Info)
{
    ui->setupUi(this);
    ui->fld_EngagementCover->hide();
    ui->fld_PrintOption_0->setChecked(true);
    // Option 0 starts checked, and option 1 is greyed out with a changed caption when barcodes
    // aren't allowed, so the condensed print can't be picked.
    if (!m_barcodeAllowed) {
        ui->fld_PrintOption_1->setEnabled(false);
        ui->fld_PrintOption_1->setText(tr("Condensed print, not applicable"));
    }
    PrintChoices &choices = PrintChoices::current();
    choices.clientLetter = settingsSource()->userSetting(QStringLiteral("PrntClientLetter")).toInt();
    ui->fld_ClientLetter->setChecked(choices.clientLetter != 0);
}

DlgPrintOption_Info::~DlgPrintOption_Info()
{
    delete ui;
}

void DlgPrintOption_Info::on_btnPrint_clicked()
{
    PrintChoices &choices = PrintChoices::current();
    choices.condensedBarcode = ui->fld_PrintOption_1->isChecked();
    choices.currentFormOnly = ui->fld_CurFormOnly->isChecked();
    // Stored as 1 or 0. This replaces both the -1 default and the value the constructor read from
    // the setting.
    choices.clientLetter = ui->fld_ClientLetter->isChecked() ? 1 : 0;
    choices.fullSin = ui->fld_FullSIN->isChecked();
    choices.invoice = ui->fld_Invoice->isChecked();
    accept();
}

void DlgPrintOption_Info::on_btnCancel_clicked()
{
    reject();
}
