// The return window's requests to the e-signature service: e-delivery,
// e-signature, signature status and the client-letter template, through the
// service's client. Each exchange runs under a progress dialog with a Cancel
// button while the window keeps painting.
#include "ctaxdata_form.h"
#include "ctaxdata_rc71.h"
#include "creturnfile.h"
#include "esignatureclient.h"
#include "filingdialogsupport.h"
#include "form_return.h"
#include "serviceswitches.h"
#include "formentry.h"
#include "formtables.h"
#include "messages.h"
#include "pdfcheck.h"
#include "serviceprogressdlg.h"
#include "settingsseam.h"
#include "taxdata_t183new.h"
#include <QCoreApplication>
#include <QDateTime>

namespace {
const char kWebAddress[] = "https://www.vantrel.ca";
const char kOperationFailed[] = "Operation failed, check vantrel points and make sure vpn/firewall doesn't block.";
const char kNotInitiated[] = "E-Signature request has not been initiated!";
const char kQueryFailed[] = "Network query failed critically.";
// Only these two form types carry a service request id; the matching pair names the return text
// codes where sendForESignature stores it for each of them.
const int kT183 = 96, kRC71 = 53;
const int kT183RequestId = 10002, kRC71RequestId = 10005;

QString userSetting(const char *name)
{
    return settingsSource()->userSetting(QString::fromLatin1(name));
}

// True only for a non-empty run of ASCII digits: after the spaces are removed, "12 34" becomes
// "1234" and passes, while "" and "12a" fail. querySignatureStatus treats a failing id as a
// request never sent.
bool isDecimalId(const QString &id)
{
    if (id.isEmpty())
        return false;
    for (QChar c : id)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

const char kCannotLogin[] =
    "Cannot login into vantrel, please check vantrel email/password setting in preference";
const char kSentUnanswered[] = "The request was cancelled before the e-signature service answered: the document "
                               "may not have been sent, and nothing was stored.";

// Runs exchange with the e-signature service under a progress dialog over
// window; false when the user cancelled it.
bool runExchange(QWidget *window, const QString &text, const std::function<void()> &exchange)
{
    // The dialog title is translated in the Form_Return context, like the window's own texts. Its
    // result is what run reports, so a caller can tell a cancel from a finished exchange.
    return ServiceProgressDlg::run(window, QCoreApplication::translate("Form_Return", "Vantrel E-Signature Service"),
                                   text, exchange);
}

// Puts why after the general failure text, which names the service points and a blocking VPN or
// firewall as things to check.
QString operationFailed(const QString &why)
{
    return withReason(QCoreApplication::translate("Form_Return", kOperationFailed), why);
}

} // namespace

bool Form_Return::hasVantrelCredentials()
{
    // Both the email and the password setting must be non-empty; otherwise the preparer is told
    // where to enter them, and every service command stops before any exchange.
    if (!userSetting("VantrelEmail").isEmpty() && !userSetting("VantrelPswd").isEmpty())
        return true;
    gMsgInformation(tr("Enter Vantrel points email/password in preference, they are used for Van-trel purpose."),
                    this);
    return false;
}

ESignLogin Form_Return::loginVantrel(const ESignatureClient &client)
{
    // Only forwards to the client, so that the log-in can run inside an exchange's lambda without
    // touching the window.
    return client.login();
}

bool Form_Return::tellLoginFailure(const ESignResult &login)
{
    // Returns false for a good log-in so that callers go on; only a failed one is told, with its
    // reason appended.
    if (login.ok())
        return false;
    gMsgInformation(withReason(tr(kCannotLogin), login.reason));
    return true;
}

// Sends the document under the progress dialog: the text to show.
QString Form_Return::sendDocument(const SignatureDocument &document, const QString &doing, ESignatureReply &reply)
{
    // reply is filled by reference inside the exchange. The caller inspects it afterwards, for
    // example for the request id.
    const ESignatureClient client = ESignatureClient::fromSettings();
    const bool ran = runExchange(this, doing, [&] { reply = client.sendDocument(document); });
    // An answered reply always shows the service's message. An unanswered one shows the failure
    // and its reason when the dialog ran to its end, or the cancelled-before-answer text, which
    // warns that the document may have been sent.
    if (reply.answered())
        return reply.message();
    return ran ? operationFailed(reply.result.reason) : tr(kSentUnanswered);
}

void Form_Return::sendForEDelivery(int formType, const QString &receiverEmail, const QString &sin,
                                   const QString &firstName, const QString &pdfFile)
{
    if (!serviceAvailable(eDeliveryAvailable, this) || !hasVantrelCredentials())
        return;
    // The last four characters of the S.I.N. are only shown to the preparer here, as the password
    // the client will use; a S.I.N. of fewer than four characters is shown whole.
    const QString password = sin.right(4);
    const QString text = tr("An E-Delivery link email will be sent to %1. Client can download file using %2 (last 4 "
                            "digits of the S.I.N.) as password.")
                             .arg(receiverEmail, password);
    if (!CYesNoContinueDlg::warnYesNoMsg(this, tr("Send Document for E-Delivery through") + QLatin1Char(' ')
                                                   + QLatin1String(kWebAddress),
                                         text))
        return;
    // Both flags are false for e-delivery; sendForESignature passes true and its withDatePosition
    // in the same places.
    const SignatureDocument document{pdfFile, receiverEmail, sin, firstName,
                                     ESignatureClient::deliveryFormCode(formType), false, false};
    ESignatureReply reply;
    gMsgInformation(sendDocument(document, tr("Sending the document for e-delivery ..."), reply));
}

void Form_Return::sendForESignature(int formType, bool withDatePosition, const QString &receiverEmail,
                                    const QString &sin, const QString &firstName, const QString &pdfFile)
{
    if (!serviceAvailable(eSignatureAvailable, this) || !hasVantrelCredentials())
        return;
    const QString password = sin.right(4);
    const QString text = tr("An E-Signature link email will be sent to %1. Client can access to sign the file using "
                            "%2 (last 4 digits of the S.I.N.) as password.")
                             .arg(receiverEmail, password);
    if (!CYesNoContinueDlg::warnYesNoMsg(this, tr("Send Document for E-Signature through") + QLatin1Char(' ')
                                                   + QLatin1String(kWebAddress),
                                         text))
        return;
    const SignatureDocument document{pdfFile, receiverEmail, sin, firstName,
                                     ESignatureClient::signatureFormCode(formType), true, withDatePosition};
    ESignatureReply reply;
    QString shown = sendDocument(document, tr("Sending the document for e-signature ..."), reply);
    // An answer without "sr_id" is shown as an invalid result instead of the service's message.
    // The id is read with toInt(0), so a value that is not a number is stored as "0".
    if (reply.answered() && !reply.object.contains(QStringLiteral("sr_id"))) {
        shown = reply.invalidResult();
    } else if (reply.answered()) {
        const int id = reply.object.value(QStringLiteral("sr_id")).toInt(0);
        qInfo().noquote() << "send esign, returns srcID: " << id;
        // For example, form type 96 stores the id under 10002 and 53 under 10005; any other type
        // maps to 0 and nothing is stored.
        const int code = formType == kT183 ? kT183RequestId : formType == kRC71 ? kRC71RequestId : 0;
        if (code && m_return) {
            m_return->setText(code, QString::number(id));
            // The stored text changes the return, so the modified state is brought up to date
            // after the pages.
            refreshPages();   // an open T183 or RC71 page shows the new request
            modifiedChanged();
        }
    }
    gMsgInformation(shown);
}

void Form_Return::querySignatureStatus(int formType)
{
    if (formType != kT183 && formType != kRC71)
        return;
    if (!serviceAvailable(eSignatureAvailable, this) || !hasVantrelCredentials())
        return;
    // A missing form leaves id empty, which isDecimalId rejects, so the preparer hears that no
    // request was initiated.
    CTaxData_Form *form = m_return ? m_return->getForm(formType, 0, false) : nullptr;
    QString id;
    if (form)
        id = form->text(formType == kT183 ? int(TaxData_T183New::F_Text) : int(CTaxData_RC71::F_Text));
    id.remove(QLatin1Char(' '));
    if (!isDecimalId(id)) {
        gMsgInformation(tr(kNotInitiated), this);
        return;
    }
    const ESignatureClient client = ESignatureClient::fromSettings();
    // Starts as a failed log-in with no reason, so an exchange that never reached the log-in is
    // not taken for a good one.
    ESignLogin login{ESignCode::LoginFailed, QString()};
    SignatureStatus status;
    const bool ran = runExchange(this, tr("Asking the e-signature service for the signature status ..."), [&] {
        login = loginVantrel(client);
        if (login.ok())
            status = client.signatureStatus(id, login.reply);
    });
    // Only a cancel with no answer stops here; when the answer came in before the cancel took
    // effect, it is still shown below.
    if (!ran && status.result.is(ESignCode::NoAnswer)) {
        gMsgInformation(tr("The signature status was not checked: the query was cancelled. Nothing was stored."),
                        this);
        return;
    }
    if (tellLoginFailure(login))
        return;
    QString shown = QStringLiteral("Status: ");
    // The checks run in order: no answer, then an unreadable reply, then a reply that is not a
    // status. Only after all three does the status text itself count, which is shown without a
    // time, without a signed time, or with it.
    if (status.result.is(ESignCode::NoAnswer)) {
        shown = operationFailed(status.result.reason);
    } else if (status.result.is(ESignCode::Unreadable)) {
        shown = tr(kQueryFailed);   // a reply that cannot be read as a status
    } else if (status.result.is(ESignCode::NotAStatus)) {
        shown = ESignatureReply::invalidResultOf(status.replyText);
    } else if (!status.completed) {
        shown += status.status + tr(" Signature time is not available.");
    } else if (!status.hasSignedTime) {
        shown += status.status + tr(" No signed time is returned.");
    } else {
        shown += status.status + tr(" Signed time: %1").arg(status.signedTimeText);
        // The signed time is shown as the service wrote it, but a time that does not parse is
        // never stored.
        if (!status.signedUtc.isValid()) {
            shown += QLatin1Char('\n') + tr("The signed time could not be read; nothing was stored.");
        } else {
            // Only a T183 stores the signing date, the local time as HH:mm:ss and the e-signed
            // flag. For an RC71 the pages are still refreshed and the modified state updated,
            // though nothing was set.
            if (auto *t183 = dynamic_cast<TaxData_T183New *>(form)) {
                const QDateTime local = status.signedUtc.toLocalTime();
                t183->setDate(TaxData_T183New::F_SignDate, local.date());
                t183->setText(TaxData_T183New::F_SignTime, local.time().toString(QStringLiteral("HH:mm:ss")));
                t183->setFlag(TaxData_T183New::F_ESigned, true);
            }
            refreshPages();
            modifiedChanged();
        }
    }
    gMsgInformation(shown, this);
}

void Form_Return::sendFormForESignature(int formType)
{
    // The entry's id selects the form to print; without an entry nothing is printed.
    FormEntry *entry = m_return ? m_return->findFormEntry(formType, 0, false) : nullptr;
    if (!entry) {
        gMsgInformation(tr("Form[%1] is not in the tax return.").arg(formName(formType)));
        return;
    }
    // the print offers the signature request once the PDF is written
    CString path;
    printReturn(0, 0, formType, entry->id, 0, &path);
}

void Form_Return::removeClientLetterLeftovers(const QString &pdfFolder, const QString &xmlFolder)
{
    ClientLetter::removeLeftovers(pdfFolder, xmlFolder);
}

Form_Return::ClientLetterResult Form_Return::fetchCustomizedClientLetter(const QString &pdfFolder,
                                                                         const QString &xmlFolder)
{
    qInfo("fetchCustomizedClientLetter");
    // Leftovers go before the credential check, so a fetch that stops early still clears what an
    // earlier one left.
    removeClientLetterLeftovers(pdfFolder, xmlFolder);
    if (!hasVantrelCredentials()) {
        qInfo().noquote() << "cannot get vantrel token:" << 112;
        return ClientLetterCode::NoCredentials;
    }
    const QString pdfPath = ClientLetter::pdfPath(pdfFolder);
    const QString xmlPath = ClientLetter::xmlPath(xmlFolder);
    // The version last downloaded; an empty or non-numeric setting reads as 0.
    const int stored = userSetting("CustomizedClientLetter_Ver").toInt();
    // a template on disk that is not whole is fetched again, whatever its version
    const bool wholeOnDisk = isWholePdfFile(pdfPath);
    const ESignatureClient client = ESignatureClient::fromSettings();
    ClientLetter::Fetched fetched;
    // A cancelled download returns NotFetched with its reason and skips the log-in check and the
    // settle, so nothing on disk changes.
    if (!runExchange(this, tr("Fetching the customized client letter from the e-signature service ..."),
                     [&] { fetched = ClientLetter::fetch(client, loginVantrel(client), stored, wholeOnDisk); }))
        return {ClientLetterCode::NotFetched,
                tr("the download was cancelled; the client letter on disk was not changed")};
    // LoginFailed carries no reason, since tellLoginFailure has already told it.
    if (tellLoginFailure(fetched.login)) {
        qInfo().noquote() << "cannot get vantrel token:" << fetched.login.number();
        return ClientLetterCode::LoginFailed;
    }
    if (fetched.wanted)
        qInfo().noquote() << "tempVer:" << fetched.offered.version;
    const ClientLetterResult result = ClientLetter::settle(fetched, pdfPath, xmlPath);
    // The stored version moves only on Downloaded, so after any other outcome the next fetch
    // compares against the version last downloaded whole.
    if (result.is(ClientLetterCode::Downloaded))
        settingsSource()->setUserInt(QStringLiteral("CustomizedClientLetter_Ver"), fetched.offered.version);
    return result;
}
