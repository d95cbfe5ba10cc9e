// The main window's commands that reach outside the return: the support upload,
// Auto-fill and the notice of assessment, and the information boxes.
#include "autofillstore.h"
#include "dlgmsgwithlink.h"
#include "dlgsendfileforhelp.h"
#include "dlgtddmain.h"
#include "returndocument.h"
#include "mainwindow.h"
#include "serviceswitches.h"
#include "serverdefaults.h"
#include "supportupload.h"
#include "tabwndapp.h"
#include "utils.h"
#include <QFileInfo>

namespace {
// The release stamp is shown only in the About box, after " - r".
const char kReleaseStamp[] = "20260525";

// Edition 2 gets the first name and any other edition value gets the second. The About and Update
// boxes both take their titles from this, and the Update box also uses it in its download line.
QString editionName()
{
    return appEdition == 2 ? QStringLiteral("Brackenquill 2024 for NetFile")
                           : QStringLiteral("Brackenquill 2024 for EFile");
}

QString makerPage(const char *path)
{
    return QStringLiteral("https://%1%2").arg(QLatin1String(kBrackenquillWebServer), QLatin1String(path));
}

// The program's own build stamp, e.g. "May 25 2026" and "16:30:40".
QString buildDate()
{
    // __DATE__ puts two spaces before a one-digit day; simplified() collapses them so the About
    // box shows single spacing.
    return QString::fromLatin1(__DATE__).simplified();
}

// __TIME__ is always "hh:mm:ss", so unlike the date it needs no trimming.
QString buildTime()
{
    return QString::fromLatin1(__TIME__);
}
} // namespace

// exec() blocks until the box is closed. The About box passes an empty second line and link.
void MainWindow::showMessageWithLink(const QString &title, const QString &msg1, const QString &msg2,
                                     const QString &link)
{
    DlgMsgWithLink dlg(title, this);
    dlg.setMsg1(msg1);
    dlg.setMsg2(msg2);
    dlg.setLink(link);
    dlg.exec();
}

// ---- support upload

QString MainWindow::supportUploadUrl() const
{
    // The upload address is derived from the configured PrintServer entry; without the application
    // object an empty name is passed.
    return SupportUploadClient::addressFor(m_app ? QString(m_app->config().PrintServer) : QString());
}

SupportUploadResult MainWindow::uploadFileForHelp(const QString &url, const QString &path, const QString &email,
                                                  const QString &message, const QString &uploaded)
{
    // A client is built for each upload from the given address, and send() returns only once the
    // service has answered or failed.
    return SupportUploadClient(url).send(path, email, message, uploaded);
}

// Says whether the file went; why it did not (a refused redirect, the service's status) goes to the log.
void MainWindow::reportUpload(const SupportUploadResult &sent, const QString &email)
{
    if (sent.ok()) {
        showInformation(tr("file is sent successfully, we will contact you at ") + email, this);
        return;
    }
    // The log entry needs the application object; the user sees the same failure text either way.
    if (m_app)
        m_app->log(qPrintable(QStringLiteral("The file for help was not sent: %1").arg(sent.reason)));
    showInformation(tr("file is NOT sent, please contact us for solution."), this);
}

void MainWindow::onSendReturnFile()
{
    ReturnDocument *page = committedReturn();
    // Nothing happens without a committed return or while the upload service is switched off.
    if (!page || !serviceAvailable(supportUploadAvailable, this))
        return;
    // The upload sends the file at the return's path, so a return never saved has nothing to send.
    if (!page->hasFile()) {
        showInformation(tr("Please save return to a file first."), this);
        return;
    }
    DlgSendFileForHelp dlg(this);
    dlg.setWindowTitle(tr("Send Return File for Help"));
    // The email address is required because the success message promises contact at it.
    if (dlg.exec() != QDialog::Accepted || dlg.email().isEmpty())
        return;

    beginWaitCursor();
    // The message sent is the app title on its first line, then the user's text.
    const SupportUploadResult sent = uploadFileForHelp(supportUploadUrl(), page->fullPath(), dlg.email(),
                                                       QStringLiteral("%1\n%2").arg(appTitle, dlg.message()));
    endWaitCursor();
    reportUpload(sent, dlg.email());
}

void MainWindow::onSendLogFile()
{
    if (!serviceAvailable(supportUploadAvailable, this))
        return;
    DlgSendFileForHelp dlg(this);
    dlg.setWindowTitle(tr("Send Log File for Help"));
    if (dlg.exec() != QDialog::Accepted || dlg.email().isEmpty())
        return;
    const QString product = QStringLiteral("Brackenquill 2024");
    // The log path comes from the application object and is empty when there is none.
    const QString logPath = m_app ? QString(m_app->logPath()) : QString();
    beginWaitCursor();
    // The product name both heads the message and goes as the fourth upload argument.
    const SupportUploadResult sent = uploadFileForHelp(supportUploadUrl(), logPath, dlg.email(),
                                                       product + QLatin1Char('\n') + dlg.message(), product);
    endWaitCursor();
    reportUpload(sent, dlg.email());
}

// ---- Auto-fill and the notice of assessment

void MainWindow::startAutoFill(int kind)
{
    // Kind 1 is Auto-fill and checks its own switch; any other kind is the notice of assessment
    // and checks that one.
    if (!serviceAvailable(kind == 1 ? autoFillAvailable : expressNoaAvailable, this))
        return;
    CString sin;
    ReturnDocument *page = currentDocument();
    // With no current document, sin stays empty and the dialog gets a null page.
    if (page)
        page->getTaxpayerText(1, sin);
    // The store is declared before the dialog, so it is destroyed after it; without the
    // application object the dialog gets a null store.
    std::unique_ptr<AutoFillStore> store;
    if (m_app)
        store = std::make_unique<AutoFillStore>(m_app->dbManager().connection());
    // Kind 1 opens the dialog in mode 1, every other kind in mode 2, so the notice of assessment,
    // called with 0, opens mode 2.
    DlgTDDMain dlg(kind == 1 ? 1 : 2, store.get(), &sin, page, this);
    dlg.exec();
}

void MainWindow::on_actionAuto_Fill_AFR_triggered()
{
    startAutoFill(1);
    // The title is refreshed only after the Auto-fill dialog has closed, since exec() blocks until
    // then.
    updateWindowTitle();
}

void MainWindow::on_actionExpress_NOA_triggered()
{
    startAutoFill(0);
}

// ---- information boxes

void MainWindow::actionAbout()
{
    // The version line reads "Build date: <date> <time> - r<stamp>".
    const QString build = tr("Build date: %1 %2").arg(buildDate(), buildTime());
    showMessageWithLink(tr("About ") + editionName(),
                        QStringLiteral("%1 - r%2.\n").arg(build, QLatin1String(kReleaseStamp)), QString(), QString());
}

void MainWindow::on_actionAdd_T5008_slip_triggered()
{
    showMessageWithLink(tr("T5008 Tax Slip Information"), tr("T5008 tax slip is NOT used directly in tax return."),
                        tr("Capital gain is calculated from Schedule 3, you need to enter T5008 data into schedule "
                           "3.\nRead the following FAQ link:"),
                        makerPage("/faq/index.php?action=artikel&cat=3&id=28&artlang=en"));
}

void MainWindow::on_actionFind_Industry_Code_triggered()
{
    showMessageWithLink(tr("Find Industry Code"), tr("Industry code is a 6-digit code."),
                        tr("Find a industry code from the following web link:"),
                        QStringLiteral("https://www.statcan.gc.ca/en/subjects/standard/naics/2022/v1/index"));
}

void MainWindow::on_actionDirect_deposit_form_triggered()
{
    showMessageWithLink(tr("Direct Deposit Form"), tr("Canada direct deposit enrolment form"),
                        tr("Please print a direct deposit from the following web link:"),
                        QStringLiteral("https://www.tpsgc-pwgsc.gc.ca/recgen/txt/depot-deposit-eng.html"));
}

void MainWindow::on_actionUpdate_Brackenquill_triggered()
{
    // The download page follows the same edition test as editionName(), so name and page always
    // match.
    showMessageWithLink(tr("Update ") + editionName(),
                        tr("To update the program, download it and install it again; a new installation keeps "
                           "your existing return files."),
                        tr("You can download %1 from the following link").arg(editionName()),
                        makerPage(appEdition == 2 ? "/download/netfile2024.html" : "/download/efile2024.html"));
}
