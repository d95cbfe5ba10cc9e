/*
 * Confirms one person's T1 return and sends it to the CRA by EFILE (mode 1) or NETFILE, shows the
 * outcome in a DlgFilingResult, and leaves it in the public fields filed, confirmationText,
 * messageText and answerTime. Pressing OK runs submit. submit checks the EFILE credentials, takes
 * submitLock and branches to efileReturn or netfileReturn. Each of those builds request variables
 * from the CReturnFile, sends returnXml, and hands the reply to a failure, accepted or rejected
 * step. Only the EFILE accepted and rejected steps report through recordFiling. NETFILE asks for
 * acceptance of the terms first and, after success, may show a follow-up wizard page driven by
 * netfileNotice and balance.
 */
#include "cnetfileresultdlg.h"
#include "waitcursor.h"
#include "creturnfile.h"
#include "dlgfilingresult.h"
#include "dlgfilingterm.h"
#include "filingconfig.h"
#include "filingdialogsupport.h"
#include "filingrecorder.h"
#include "filingsenders.h"
#include "messages.h"
#include "ppgafternetfile_tab1.h"
#include "replyparsers.h"
#include "tabwndapp.h"
#include "textandtime.h"
#include "ui_cnetfileresultdlg.h"
#include "utils.h"
#include "wizardbase.h"
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>

namespace {
// The leading integer of the CRA's verification indicator ("0024" is 24); 0 when none.
int leadingInteger(const QString &text)
{
    // Leading blanks are skipped and the digits stop at the first non-digit, so " 2139x" gives
    // 2139. Text with no leading digits gives 0. A digit run too long for an int also gives 0,
    // because toInt fails on it.
    static const QRegularExpression digits(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch m = digits.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString verificationNotice(const QString &cvIndicator)
{
    // Comparing the number rather than the text lets "24" and "0024" pick the same notice. Any
    // other value, including 0 for a missing indicator, gives an empty string, so nothing is added
    // to the reply's message.
    switch (leadingInteger(cvIndicator)) {
    case 2139:
        return QStringLiteral("(E) 2139 - The CRA is performing pre-assessment verification on this return. "
                              "Supporting documentation may or may not be requested. Please do not submit any "
                              "documentation unless you are asked to do so.");
    case 24:
        return QStringLiteral("(E) 24 - The CRA may perform a verification of this taxpayer's return. If so, the "
                              "processing may be delayed and supporting documentation may be requested. Please do "
                              "not submit any documentation unless you are asked to do so.");
    default:
        return QString();
    }
}
} // namespace

// The title depends only on mode: 1 means EFILE and every other value NETFILE. reFile is kept as 1
// or 0 and later passed to the NETFILE terms step as a bool.
CNetfileResultDlg::CNetfileResultDlg(int mode, CReturnFile *returnFile, bool reFile, const QString &document,
                                     QWidget *parent)
    : QDialog(parent), m_parent(parent), mode(mode), ui(new Ui::CNetfileResultDlg), returnFile(returnFile),
      reFile(reFile ? 1 : 0), returnXml(document)
{
    ui->setupUi(this);
    setWindowTitle(mode == 1 ? tr("EFile Tax Return to CRA") : tr("NetFile Tax Return to CRA"));
}

CNetfileResultDlg::~CNetfileResultDlg()
{
    delete ui;
}

void CNetfileResultDlg::setTexts(const QString &summary, const QString &name)
{
    resultSummary = summary;
    taxpayerName = name;
}

bool CNetfileResultDlg::testMode() const
{
    // Test mode follows the application's MODEDEBUG setting. Without an application instance it is
    // off, which hides the test case field and sends no test id.
    const TabWndApp *app = TabWndApp::instance();
    return app && app->config().MODEDEBUG;
}

void CNetfileResultDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui->edtTestcase->setVisible(testMode());
    QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    // Plain text, so a taxpayer name or summary containing angle brackets or ampersands is shown
    // literally rather than read as markup.
    ui->lblMsg1->setTextFormat(Qt::PlainText);
    if (mode == 1) {
        ui->lblResult->setText(tr("EFile (by Tax Professional)"));
        ok->setText(tr("EFile Return"));
        ui->lblMsg1->setText(tr("This T1 EFile filing is only for %1").arg(taxpayerName));
    } else {
        ui->lblResult->setText(tr("NetFile (for youself, family member or friend's tax return)"));
        ok->setText(tr("NetFile Return"));
        ui->lblMsg1->setText(tr("This T1 NetFile filing is only for %1").arg(taxpayerName));
    }
    ui->lblResult_2->setTextFormat(Qt::PlainText);
    ui->lblResult_2->setText(resultSummary);
}

void CNetfileResultDlg::on_buttonBox_clicked(QAbstractButton *button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Cancel:
        done(0);
        break;
    // OK closes with done(0) whatever submit did, even when it stopped for missing credentials.
    // exec therefore returns 0 in every case, and callers learn the outcome from filed, not from
    // the result code.
    case QDialogButtonBox::Ok:
        submit();
        done(0);
        break;
    default:
        break;
    }
}

void CNetfileResultDlg::submit()
{
    QString efilerId;
    if (mode == 1) {
        const TabWndApp *app = TabWndApp::instance();
        efilerId = app ? QString(app->config().BusinessEFileNum) : QString();
        const QString password = app ? QString(app->config().BusinessEFilePassword) : QString();
        // EFILE needs both the business EFILE number and the password from the preferences. If
        // either is empty the user is told where to enter them and nothing is sent.
        if (efilerId.isEmpty() || password.isEmpty()) {
            gMsgInformation(tr("Please enter EFiler ID/password and RepID into preference from menu Start | Preference."),
                            this);
            return;
        }
    }
    // tryLock(0) does not wait. While one submission holds the lock, and the wait cursor and modal
    // result dialogs keep events flowing, a second request returns at once instead of sending the
    // return twice. A null returnFile also sends nothing.
    if (!returnFile || !submitLock.tryLock(0))
        return;
    if (mode == 1)
        efileReturn(efilerId);
    else
        netfileReturn();
    submitLock.unlock();
}

void CNetfileResultDlg::showResult(const QString &title, const QString &overview, const QString &details,
                                   const QString &bottom, const QString &file)
{
    // The result dialog is modal, so showResult returns only after the user closes it. Fields the
    // callers set after it change only once the result has been seen.
    DlgFilingResult dlg(title, this);
    dlg.setResult(overview, details, bottom, file);
    dlg.exec();
}

// Reports the filing through the parent's FilingRecorder; gives the result's
// bottom line: "Check filing log file (n)", and what kept the filing record
// from the e-signature service when it was not sent.
QString CNetfileResultDlg::recordFiling(bool accepted, const QString &confirmation, const QString &message)
{
    // When the parent is not a FilingRecorder, the filing counts as recorded with
    // FilingRecordCode::Ok and only the bottom line is built.
    auto *recorder = dynamic_cast<FilingRecorder *>(m_parent);
    const FilingRecorder::Result recorded =
        recorder ? recorder->recordFiling(1, accepted, confirmation, message) : FilingRecordCode::Ok;
    return FilingRecorder::belowLine(recorded, tr("Check filing log file (%1)").arg(recorded.number()));
}

void CNetfileResultDlg::efileReturn(const QString &efilerId)
{
    QMap<QString, QString> vars;
    // The request carries a "testid" variable only in test mode, and only when the test case field
    // is non-empty.
    if (testMode()) {
        testCase = ui->edtTestcase->text();
        if (!testCase.isEmpty())
            vars.insert(QStringLiteral("testid"), testCase);
    }
    returnFile->fillEfileHeaderVars(vars, 1);
    // The document control number shown on a rejection is the EFILE number followed by the "dcn"
    // value that fillEfileHeaderVars put in vars. With an EFILE number "A1234" and a dcn of "0567"
    // it reads "A12340567".
    const QString dcn = efilerId + vars.value(QStringLiteral("dcn"));

    TemplateVars envelope = toTemplateVars(vars);
    // The lambda scopes the WaitCursor to the send alone, so the normal cursor is back before any
    // result dialog opens.
    EfileSent sent = [&] {
        WaitCursor wait;
        return sendEfileRequest(envelope, returnXml.toUtf8());
    }();
    FilingResult &result = sent.reply;
    const CString exchangeLog = efileLogPath(true);
    // The time is taken once here, so the shown text and answerTime carry the same moment.
    const CString now = GetCurTime(0);
    if (!sent.ok())
        showEfileFailure(sent, result, exchangeLog);
    else if (result.confirmed && isConfirmationNumber(result.confirmation))
        efileAccepted(result, now);
    else
        efileRejected(result, dcn, now, exchangeLog);
}

// The CRA's end-of-line notice, a request without a complete reply and a
// reply that is no filing result are failures told in their own words (the
// reason says the HTTP status and the fault's text); nothing is recorded.
void CNetfileResultDlg::showEfileFailure(const EfileResult &sent, const FilingResult &result,
                                         const CString &exchangeLog)
{
    QString why;
    if (sent.is(EfileCode::ServiceUnavailable))
        why = result.message;
    else if (sent.is(EfileCode::SentNoReply))
        why = result.detail;
    else if (sent.is(EfileCode::Fault))
        why = QStringLiteral("the CRA's filing service refused the request");
    else if (sent.is(EfileCode::NoFilingResult) || sent.is(EfileCode::NotXml))
        why = QStringLiteral("the reply to the filing is not the CRA's filing result");
    else
        why = QStringLiteral("efile failed, check firewall and write file access");
    // a request sent without a complete reply names why (too large, timed
    // out, cut off) beside the advice to check the filing status
    const QString text =
        withReason(QStringLiteral("Msg: %1; Code: %2.").arg(why, QString::number(sent.number())), sent.reason);
    // The reason is escaped by plainToHtml because DlgFilingResult renders details as HTML. The
    // link points at the exchange log rather than the filing log.
    showResult(tr("Efile Filing Result"), tr("EFile Filing Failed"), plainToHtml(text), tr("Check filing result file"),
               exchangeLog);
}

void CNetfileResultDlg::efileAccepted(FilingResult &result, const CString &now)
{
    // The filing record is appended before the result is shown, so it is written before the user
    // sees or closes the dialog.
    appendFilingRecord(taxpayerName, resultSummary, result.confirmation, result.message);
    const CString filingLog = efileLogPath(false);
    const QString text = QStringLiteral("Efile is submitted successfully. Result code is [%1]. The confirmation number "
                                        "is [%2].\n%3")
                             .arg(result.resultCode, result.confirmation, now);
    // The notice is appended to result.message before recordFiling runs, so the recorder, the
    // details shown and messageText all carry it.
    const QString notice = verificationNotice(result.cvIndicator);
    if (!notice.isEmpty())
        result.message += QStringLiteral("\n\n") + notice;
    const QString bottom = recordFiling(true, result.confirmation, result.message);
    QString details = result.message;
    // Line breaks become <br/> because the details are rendered as HTML.
    details.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    showResult(tr("Efile Filing Result"), text, details, bottom, filingLog);
    // These fields are set only after the user closes the result dialog, with filed set last.
    confirmationText = result.confirmation;
    messageText = result.message;
    answerTime = now;
    filed = true;
}

void CNetfileResultDlg::efileRejected(const FilingResult &result, const QString &dcn, const CString &now,
                                      const CString &exchangeLog)
{
    // Clearing first means a rejection never leaves behind a confirmation number from an earlier
    // accepted submission in this dialog.
    filed = false;
    confirmationText.clear();
    QString text;
    // For this reply kind the shown text and confirmationText also carry the error clue codes from
    // result.detail, beside the result code.
    if (result.isCode184()) {
        text = QStringLiteral("Efile submission for [%1] failed. Document Control Number is [%2].\nEFile result code "
                              "is [%3], Error clue codes are [%4]. ")
                   .arg(taxpayerName, dcn, result.resultCode, result.detail);
        confirmationText = QStringLiteral("code=%1, clue=%2").arg(result.resultCode, result.detail);
    } else {
        text = QStringLiteral("Efile submission for [%1] failed. Document Control Number is [%2].\nEFile result code "
                              "is [%3]. ")
                   .arg(taxpayerName, dcn, result.resultCode);
        confirmationText = QStringLiteral("code=%1").arg(result.resultCode);
    }
    text += now;
    answerTime = now;
    // A rejection is reported as not accepted, with the code text in place of a confirmation and
    // the full failure text as the message.
    const QString bottom = recordFiling(false, confirmationText, text);
    // a reply that confirms without one confirmation number says so
    QString details = result.message;
    if (!result.note.isEmpty())
        details += QStringLiteral("<br/><br/>") + plainToHtml(QStringLiteral("Reason: ") + result.note);
    showResult(tr("Efile Filing Result"), text, details, bottom, exchangeLog);
}

void CNetfileResultDlg::netfileReturn()
{
    int agreement = 0;
    // The user must accept the NETFILE terms, or the ReFILE terms when reFile is set, before
    // anything is sent. When the terms step does not end ok, the method returns. The agreement
    // value it fills goes into the request.
    if (!askNetfileTerms(agreement, reFile != 0, this).ok())
        return;
    const NetfileSent sent = [&] {
        WaitCursor wait;
        QMap<QString, QString> vars;
        int testCaseNumber = 0;
        if (testMode()) {
            testCase = ui->edtTestcase->text();
            // A test case that is not a whole number after trimming gives 0.
            testCaseNumber = testCase.trimmed().toInt();
        }
        // Besides the request variables, this fills netfileNotice and balance, which
        // netfileAccepted later reads to decide on the follow-up page.
        returnFile->fillNetfileRequestVars(vars, agreement, &netfileNotice, &balance, testCaseNumber);
        TemplateVars envelope = toTemplateVars(vars);
        return sendNetfileRequest(envelope, returnXml.toUtf8());
    }();
    const FilingResult &result = sent.reply;
    const CString exchangeLog = efileLogPath(true);
    const QString title = tr("Netfile Filing Result");
    if (!sent.ok()) {
        QString why;
        // Each failure code maps to its own advice, and the code's number and sent.reason are
        // added to it.
        switch (sent.code) {
        case NetfileCode::RequestNotBuilt: why = QStringLiteral("compose NetFile failed"); break;
        case NetfileCode::NoReply:
            why = QStringLiteral("cannot connect to CRA server, check firewall and CRA system status");
            break;
        case NetfileCode::Unreadable:
            why = QStringLiteral("CRA system returns invalid response, please retry later.");
            break;
        default:
            why = QStringLiteral("An unexpected error happened inside software. Please contact Brackenquill software "
                                 "support.");
            break;
        }
        const QString text = withReason(QStringLiteral("Msg: %1; Code: %2.").arg(why, QString::number(sent.number())),
                                        sent.reason);
        showResult(title, tr("NetFile Filing Failed"), plainToHtml(text), tr("Check filing result file"), exchangeLog);
        return;
    }
    // NETFILE outcomes are never passed to recordFiling. Only an accepted return appends a filing
    // record.
    if (result.confirmed) {
        netfileAccepted(result);
        return;
    }
    // the reason: a fault or a reply that is no filing result
    const QString text = withReason(
        QStringLiteral("Netfile submission is NOT successful!\nResult code is [%1]").arg(result.detail), result.note);
    showResult(title, text, result.message, tr("Check filing result file"), exchangeLog);
    confirmationText.clear();
    filed = false;
}

void CNetfileResultDlg::netfileAccepted(const FilingResult &result)
{
    appendFilingRecord(taxpayerName, resultSummary, result.confirmation, result.message);
    const CString filingLog = efileLogPath(false);
    // Unlike EFILE, the time here is the current time formatted as local "yyyy-MM-dd HH:mm:ss".
    const QString now = GetCurTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString text = QStringLiteral("Netfile is submitted successfully. The confirmation code is [%1].\nResult code "
                                        "is [%2]\nTime: %3")
                             .arg(result.confirmation, result.detail, now);
    QString details = result.message;
    // Only CR-LF pairs become <br/> here, whereas the EFILE path converts each bare line feed.
    details.replace(QLatin1String("\r\n"), QLatin1String("<br/>"));
    showResult(tr("Netfile Filing Result"), text, details, tr("Check filing log file"), filingLog);
    confirmationText = result.confirmation;
    messageText = result.message;
    answerTime = now;
    filed = true;
    // The follow-up page appears when the request step left a notice, or when the balance is more
    // than one cent either way. A balance of 0.005 shows nothing, while -12.50 or 40.00 shows the
    // page.
    if (!netfileNotice.isEmpty() || balance > 0.01 || balance < -0.01)
        showAfterNetfilePage();
}

void CNetfileResultDlg::showAfterNetfilePage()
{
    WizardBase wizard(this, tr("CRA Online Service"));
    // The page is told whether a notice is waiting and gets the balance. The wizard runs modal
    // over this dialog.
    wizard.addPage(new PpgAfterNetfile_tab1(!netfileNotice.isEmpty(), balance, &wizard));
    wizard.initUI(770, 540);
    wizard.exec();
}
