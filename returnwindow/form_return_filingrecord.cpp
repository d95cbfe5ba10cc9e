/*
 * Sends a record of a finished filing to an e-signature service and reports the outcome as a
 * FilingRecorder::Result. recordFiling returns Ok without sending when there is no app, the report
 * setting is off or filingRecordAvailable is false. Missing credentials stop it with
 * NoCredentials. Otherwise it gathers taxpayer text, names the form through filingFormName and
 * posts the record through an ESignatureClient inside a progress dialog. filingRecordFailure words
 * a post that got no usable answer from the reply's status and reason.
 */
#include "form_return.h"
#include "serviceswitches.h"
#include "esignatureclient.h"
#include "serviceprogressdlg.h"
#include "formtables.h"
#include "messages.h"
#include "tabwndapp.h"
#include <QApplication>

namespace {
// Three form types have fixed names. Any other type between 1 and kFormTableSize - 1 takes its
// name from Global_Forms_Info. Type 0, an out-of-range type or an entry with no name gives an
// empty string.
QString filingFormName(int formType)
{
    switch (formType) {
    case 181: return QStringLiteral("T183PAD");
    case 117: return QStringLiteral("T1013");
    case 1: return QStringLiteral("T1");
    default:
        if (formType > 0 && formType < kFormTableSize && Global_Forms_Info[formType].name)
            return QString::fromLatin1(Global_Forms_Info[formType].name);
        return QString();
    }
}

// Why a filing record's post failed: the service's refusal of the log-in, or
// what kept the request from an answer.
QString filingRecordFailure(const ESignatureReply &reply)
{
    const int status = reply.status;
    // 401 and 403 are the HTTP codes for missing or refused authorization, so both point the user
    // at the stored credentials rather than at the connection.
    if (status == 401 || status == 403)
        return QCoreApplication::translate("Form_Return",
                                           "The filing record was not sent to the e-signature service: it refused "
                                           "the log-in. Check the e-signature (Vantrel) email and password in the "
                                           "preferences.");
    // Any other failure quotes the reply's reason, or "no answer" when the reason is empty.
    return QCoreApplication::translate("Form_Return", "The filing record was not sent to the e-signature service: %1.")
        .arg(reply.result.reason.isEmpty() ? QStringLiteral("no answer") : reply.result.reason);
}

} // namespace

FilingRecorder::Result Form_Return::recordFiling(int formType, bool accepted, const QString &confirmation,
                                                 const QString &message)
{
    TabWndApp *app = TabWndApp::instance();
    // the record is sent after the filing, unasked: a service that is off is skipped in silence
    if (!app || !app->config().FilingReport || !filingRecordAvailable)
        return FilingRecordCode::Ok;
    const QString email = app->config().VantrelEmail;
    const QString password = app->config().VantrelPswd;
    // Both values must be set. If either is empty, the user is told and the record is not sent.
    if (email.isEmpty() || password.isEmpty()) {
        gMsgInformation(tr("Enter Vantrel points email/password in preference, they are used for filing report."));
        return {FilingRecordCode::NoCredentials,
                tr("The filing record was not sent to the e-signature service: its email and password are not set "
                   "in the preferences.")};
    }

    CString sin, name, phone;
    getTaxpayerText(1, sin);
    getTaxpayerText(17, name);
    getTaxpayerText(19, phone);

    // The three taxpayer texts fill the sin, name and phone slots in the order FilingRecordRequest
    // lists them.
    const FilingRecordRequest record{sin, filingFormName(formType), name, phone, accepted, confirmation, message};
    const ESignatureClient client(QString(app->config().VantrelServer), email, password);
    ESignatureReply reply;
    const bool ran = ServiceProgressDlg::run(this, tr("Vantrel E-Signature Service"),
                                             tr("Sending the filing record to the e-signature service ..."),
                                             [&] { reply = client.recordFiling(record); });
    // An unanswered reply is reported as a cancelled send only when the dialog returned false.
    // Otherwise the failure text comes from the reply itself.
    if (!reply.answered() && !ran)
        return {FilingRecordCode::NotSent,
                tr("The filing record was not sent to the e-signature service: the sending was cancelled before the "
                   "service answered.")};
    if (!reply.answered())
        return {FilingRecordCode::NotSent, filingRecordFailure(reply)};
    // A reply can be answered and still refused; filingRecordTaken decides whether the service
    // kept the record.
    if (!ESignatureClient::filingRecordTaken(reply))
        return {FilingRecordCode::NotAccepted, tr("The e-signature service did not accept the filing record.")};
    return FilingRecordCode::Ok;
}
