/*
 * Shows and edits the application's stored preferences: folders for return and PDF files, business
 * details, e-filing credentials, assessment choices, representative (T1013) details and the
 * e-signature account. fillFromSettings copies the application's config into the widgets when the
 * dialog is built. Apply copies every widget back, writes the settings and closes the dialog
 * accepted, while Cancel closes it without touching the config. The points-check button asks the
 * e-signature service for the account's points and subscription, at most MaxPointsChecks times per
 * dialog, and reports the answer in a message.
 */
#include "preferencedlg.h"
#include "ui_preferencedlg.h"

#include "esignatureclient.h"
#include "serviceprogressdlg.h"
#include "serviceresult.h"
#include "tabwndapp.h"
#include "utils.h"
#include <QDir>
#include <QFileDialog>

namespace {
// The e-signature service's host name as the dialog names it.
const char kVantrelHost[] = "vantrel.ca";
// Used both as the message for a failed check and as the fallback when the service's answer holds
// nothing to show.
const char kNetworkProblem[] = "Check account points failed, maybe network problem!";

// 0 for the first button, 1 for the second, else the stored value.
int radioValue(const QAbstractButton *first, const QAbstractButton *second, int stored)
{
    // With neither button checked the stored value is returned unchanged, so Apply keeps it; for
    // example a stored 2 leaves both buttons unchecked in fillFromSettings and comes back as 2.
    if (first->isChecked())
        return 0;
    if (second->isChecked())
        return 1;
    return stored;
}
} // namespace

PreferenceDlg::PreferenceDlg(QWidget *parent) : QDialog(parent), ui(new Ui::PreferenceDlg)
{
    ui->setupUi(this);
    // The dialog opens on its fourth tab (index 3).
    ui->tabWidget->setCurrentIndex(3);
    // Counts the points checks made while this dialog is open; onBtnCheckPointsClicked stops
    // asking once the count passes MaxPointsChecks.
    m_pointsChecks = 0;
    setWindowTitle(tr("Preference"));
    fillFromSettings();
    connect(ui->btnCheckPoints, SIGNAL(clicked()), this, SLOT(onBtnCheckPointsClicked()));
}

PreferenceDlg::~PreferenceDlg()
{
    delete ui;
}

void PreferenceDlg::fillFromSettings()
{
    TabWndApp *app = TabWndApp::instance();
    // Without the application object the widgets keep the values from the form.
    if (!app)
        return;
    const CT1AppConfig &c = app->config();
    ui->edtFolderRetFiles->setText(c.RetPath);
    ui->edtFolderPdfFiles->setText(c.RetPdfPath);
    ui->chkPdfSavedWithRet->setChecked(c.PdfPathSameAsRet != 0);

    ui->edtBusiName->setText(c.BusinessName);
    ui->edtStreetAddr->setText(c.BusinessAddr);
    ui->edtCity->setText(c.BusinessCity);
    ui->edtPostcode->setText(c.BusinessPostcode);
    ui->edtProv->setText(c.BusinessProv);
    ui->edtPhone->setText(c.BusinessPhone);
    ui->chkInclClientLetter->setChecked(c.PrntClientLetter != 0);
    ui->chkSaveBakFile->setChecked(c.SaveBackup != 0);
    ui->edtEFilerID->setText(c.BusinessEFileNum);
    ui->edtEFilerPswd->setText(c.BusinessEFilePassword);
    ui->edtDiscounterID->setText(c.DiscounterCode);
    // Each radio pair reflects only 0 or 1; any other stored value leaves both buttons unchecked.
    ui->rdoPreAssessPreparer->setChecked(c.PreAssessment == 0);
    ui->rdoPreAssessTaxPayer->setChecked(c.PreAssessment == 1);
    ui->rdoPostAssessPreparer->setChecked(c.PostAssessment == 0);
    ui->rdoPostAssessTaxPayer->setChecked(c.PostAssessment == 1);

    ui->edtT1013RepID->setText(c.T1013RepID);
    ui->edtT1013FirstName->setText(c.T1013RepFirstName);
    ui->edtT1013LastName->setText(c.T1013RepLastName);
    ui->edtT1013GrpID->setText(c.T1013GroupID);
    ui->edtT1013GrpName->setText(c.T1013GroupName);
    ui->edtT1013BN->setText(c.T1013BusiNumber);
    ui->edtT1013BName->setText(c.T1013BusiName);
    ui->edtT1013Addr->setText(c.T1013MailAddr);
    ui->edtT1013Phone->setText(c.T1013Phone);
    ui->edtT1013Fax->setText(c.T1013Fax);

    ui->edtUserEmail->setText(c.VantrelEmail);
    ui->edtUserPswd->setText(c.VantrelPswd);
    ui->chkFilingReport->setChecked(c.FilingReport);
    ui->chkCustomizedClientLetter->setChecked(c.CustomizedClientLetter);
    ui->edtFromEmail->setText(c.VTFromEmail);
}

void PreferenceDlg::browseFolder(QLineEdit *field)
{
    const QString path = QFileDialog::getExistingDirectory(this, tr("Select Folder (need write access)"),
                                                           field->text(), QFileDialog::ShowDirsOnly);
    // A cancelled folder dialog gives an empty path, which leaves the field's text as it was.
    if (!path.isEmpty())
        field->setText(QDir::toNativeSeparators(path));
}

void PreferenceDlg::on_btnBrowseRetFilesFolder_clicked()
{
    browseFolder(ui->edtFolderRetFiles);
}

void PreferenceDlg::on_btnBrowsePdfFilesFolder_clicked()
{
    browseFolder(ui->edtFolderPdfFiles);
}

void PreferenceDlg::on_btnApply_clicked()
{
    TabWndApp *app = TabWndApp::instance();
    if (app) {
        CT1AppConfig &c = app->config();
        c.RetPath = ui->edtFolderRetFiles->text();
        c.RetPdfPath = ui->edtFolderPdfFiles->text();
        // Flags are stored as 1 or 0, matching the != 0 tests in fillFromSettings.
        c.PdfPathSameAsRet = ui->chkPdfSavedWithRet->isChecked() ? 1 : 0;
        c.BusinessName = ui->edtBusiName->text();
        c.BusinessAddr = ui->edtStreetAddr->text();
        c.BusinessCity = ui->edtCity->text();
        c.BusinessProv = ui->edtProv->text();
        c.BusinessPostcode = ui->edtPostcode->text();
        c.BusinessPhone = ui->edtPhone->text();
        // the application object picks the plain or the test-mode keys
        c.BusinessEFileNum = ui->edtEFilerID->text();
        c.BusinessEFilePassword = ui->edtEFilerPswd->text();
        c.DiscounterCode = ui->edtDiscounterID->text();
        c.PreAssessment = radioValue(ui->rdoPreAssessPreparer, ui->rdoPreAssessTaxPayer, c.PreAssessment);
        c.PostAssessment = radioValue(ui->rdoPostAssessPreparer, ui->rdoPostAssessTaxPayer, c.PostAssessment);
        c.PrntClientLetter = ui->chkInclClientLetter->isChecked() ? 1 : 0;
        c.SaveBackup = ui->chkSaveBakFile->isChecked() ? 1 : 0;
        c.T1013RepID = ui->edtT1013RepID->text();
        c.T1013RepFirstName = ui->edtT1013FirstName->text();
        c.T1013RepLastName = ui->edtT1013LastName->text();
        c.T1013GroupID = ui->edtT1013GrpID->text();
        c.T1013GroupName = ui->edtT1013GrpName->text();
        c.T1013BusiNumber = ui->edtT1013BN->text();
        c.T1013BusiName = ui->edtT1013BName->text();
        c.T1013Phone = ui->edtT1013Phone->text();
        c.T1013Fax = ui->edtT1013Fax->text();
        c.T1013MailAddr = ui->edtT1013Addr->text();
        c.FilingReport = ui->chkFilingReport->isChecked();
        c.CustomizedClientLetter = ui->chkCustomizedClientLetter->isChecked();
        c.VantrelEmail = ui->edtUserEmail->text();
        c.VantrelPswd = ui->edtUserPswd->text();
        c.VTFromEmail = ui->edtFromEmail->text();
        // The config is changed in memory first and then written by writeSettings in one step;
        // without the application object nothing is saved, but the dialog still closes accepted.
        app->writeSettings();
    }
    accept();
}

void PreferenceDlg::on_btnCancel_clicked()
{
    reject();
}

void PreferenceDlg::onBtnCheckPointsClicked()
{
    const QString email = ui->edtUserEmail->text();
    const QString password = ui->edtUserPswd->text();
    // Empty fields or an address that checkEmail rejects stop here, before any request and before
    // the check counts against the limit.
    if (email.isEmpty() || password.isEmpty() || !checkEmail(email)) {
        showInformation(tr("Please enter valid email address and password for user points."), nullptr);
        return;
    }
    // The counter rises before the test, so MaxPointsChecks checks run and every later click
    // returns without a message.
    if (++m_pointsChecks > MaxPointsChecks)
        return;

    TabWndApp *app = TabWndApp::instance();
    // Without the application object the client is given an empty server.
    const QString server = app ? QString(app->config().VantrelServer) : QString();
    const QString title = appTitle;

    const ESignatureClient client(server, email, password);
    PointsCheck reply;
    // The request runs inside a progress dialog; ran is false when the user cancelled that dialog.
    const bool ran = ServiceProgressDlg::run(this, tr("Vantrel E-Signature Service"),
                                             tr("Checking the account's points with the e-signature service ..."),
                                             [&] { reply = client.checkPoints(title, PointsCheckTimeoutMs); });
    const bool answered = reply.result.ok();
    // The failure reason is kept on the dialog and is cleared whenever the service answered.
    m_pointsCheckFailure = answered ? QString() : reply.result.reason;
    // A cancelled run that got no answer gets its own message instead of the network one.
    if (!answered && !ran) {
        showInformation(tr("The points check was cancelled: the account's points were not checked."), nullptr);
        return;
    }
    if (!answered) {
        showInformation(withReason(tr(kNetworkProblem), reply.result.reason), nullptr);
        return;
    }

    QString message;
    if (reply.hasPoints) {
        // A negative points value is shown as a login failure code, together with the service's
        // host name.
        if (reply.points < 0)
            message = tr("Login to %1 failed, code=%2!").arg(QLatin1String(kVantrelHost)).arg(reply.points);
        else
            message = tr("Your account has %1 points available. [%2]").arg(reply.points).arg(server);
    }
    // Each subscription part goes on a line of its own after the points text, which may be empty.
    if (reply.hasSubscription)
        message += QLatin1Char('\n') + tr("Active subscription ends %1.").arg(reply.subscription);
    if (reply.hasSubscriptionStatus)
        message += QLatin1Char('\n') + tr("Status: %1").arg(reply.subscriptionStatus);
    // An answer that has none of the three parts still gets the network message, so the box is
    // never shown empty.
    showInformation(message.isEmpty() ? tr(kNetworkProblem) : message, nullptr);
}
