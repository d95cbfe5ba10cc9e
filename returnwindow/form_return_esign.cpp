// The return window's requests to the e-signature service: e-delivery,
// e-signature, signature status and the client-letter template, through the
// service's client.
#include "ctaxdata_form.h"
#include "waitcursor.h"
#include "ctaxdata_rc71.h"
#include "creturnfile.h"
#include "esignatureclient.h"
#include "form_return.h"
#include "serviceswitches.h"
#include "formentry.h"
#include "formtables.h"
#include "messages.h"
#include "pdfcheck.h"
#include "privatefile.h"
#include "settingsseam.h"
#include "taxdata_t183new.h"
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QXmlStreamReader>

namespace {
const char kWebAddress[] = "https://www.vantrel.ca";
const char kOperationFailed[] = "Operation failed, check vantrel points and make sure vpn/firewall doesn't block.";
const char kNotInitiated[] = "E-Signature request has not been initiated!";
const char kQueryFailed[] = "Network query failed critically.";
const int kT183 = 96, kRC71 = 53;
const int kT183RequestId = 10002, kRC71RequestId = 10005;

QString userSetting(const char *name)
{
    return settingsSource()->userSetting(QString::fromLatin1(name));
}

bool isDecimalId(const QString &id)
{
    if (id.isEmpty())
        return false;
    for (QChar c : id)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Writes url into a temporary file beside target; the temporary's path, or
// empty (with why) when the download failed or its content is not what check
// accepts.
QString downloadChecked(const QString &url, const QString &target, bool (*check)(const QString &), QString &why)
{
    const QString temporary = target + QStringLiteral(".download");
    QFile::remove(temporary);
    QString error;
    const bool downloaded = ESignatureClient::download(url, temporary, error);
    if (downloaded && check(temporary))
        return temporary;
    why = downloaded ? QCoreApplication::translate("Form_Return", "%1 came incomplete or damaged")
                           .arg(QFileInfo(target).fileName())
                     : QCoreApplication::translate("Form_Return", "%1 could not be downloaded (%2)")
                           .arg(QFileInfo(target).fileName(), error.isEmpty() ? QStringLiteral("no answer") : error);
    QFile::remove(temporary);
    return QString();
}

bool isXml(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&f);
    bool hasElement = false;
    while (!xml.atEnd())
        hasElement = xml.readNext() == QXmlStreamReader::StartElement || hasElement;
    return hasElement && !xml.hasError();
}

// Puts the whole download in the target's place through the checked replacement
// of privatefile.h (the target stays as it was when that fails); the download is
// removed either way.
bool putInPlace(const QString &download, const QString &target)
{
    QFile file(download);
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = opened ? file.readAll() : QByteArray();
    const bool readWhole = opened && file.error() == QFileDevice::NoError && bytes.size() == file.size();
    file.close();
    QFile::remove(download);
    return readWhole && writeFileWhole(target, bytes);
}

} // namespace

bool Form_Return::hasVantrelCredentials()
{
    if (!userSetting("VantrelEmail").isEmpty() && !userSetting("VantrelPswd").isEmpty())
        return true;
    gMsgInformation(tr("Enter Vantrel points email/password in preference, they are used for Van-trel purpose."),
                    this);
    return false;
}

int Form_Return::loginVantrel(QString &accessToken)
{
    if (userSetting("VantrelEmail").isEmpty() || userSetting("VantrelPswd").isEmpty()) {
        hasVantrelCredentials();
        return 112;
    }
    int result = 99;
    {
        WaitCursor wait;
        result = ESignatureClient::fromSettings().login(accessToken);
    }
    if (result != 0)
        gMsgInformation(tr("Cannot login into vantrel, please check vantrel email/password setting in preference"));
    return result;
}

void Form_Return::sendForEDelivery(int formType, const QString &receiverEmail, const QString &sin,
                                   const QString &firstName, const QString &pdfFile)
{
    if (!serviceAvailable(eDeliveryAvailable, this) || !hasVantrelCredentials())
        return;
    const QString password = sin.right(4);
    const QString text = tr("An E-Delivery link email will be sent to %1. Client can download file using %2 (last 4 "
                            "digits of the S.I.N.) as password.")
                             .arg(receiverEmail, password);
    if (!CYesNoContinueDlg::warnYesNoMsg(this, tr("Send Document for E-Delivery through") + QLatin1Char(' ')
                                                   + QLatin1String(kWebAddress),
                                         text))
        return;
    QString shown;
    {
        WaitCursor wait;
        const SignatureDocument document{pdfFile, receiverEmail, sin, firstName,
                                         ESignatureClient::deliveryFormCode(formType), false, false};
        const ESignatureReply reply = ESignatureClient::fromSettings().sendDocument(document);
        shown = reply.answered ? reply.message() : tr(kOperationFailed);
    }
    gMsgInformation(shown);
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
    QString shown;
    {
        WaitCursor wait;
        const SignatureDocument document{pdfFile, receiverEmail, sin, firstName,
                                         ESignatureClient::signatureFormCode(formType), true, withDatePosition};
        const ESignatureReply reply = ESignatureClient::fromSettings().sendDocument(document);
        if (!reply.answered) {
            shown = tr(kOperationFailed);
        } else {
            shown = reply.message();
            if (!reply.object.contains(QStringLiteral("sr_id"))) {
                shown = reply.invalidResult();
            } else {
                const int id = reply.object.value(QStringLiteral("sr_id")).toInt(0);
                qInfo().noquote() << "send esign, returns srcID: " << id;
                const int code = formType == kT183 ? kT183RequestId : formType == kRC71 ? kRC71RequestId : 0;
                if (code && m_return) {
                    m_return->setText(code, QString::number(id));
                    refreshPages();   // an open T183 or RC71 page shows the new request
                    modifiedChanged();
                }
            }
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
    CTaxData_Form *form = m_return ? m_return->getForm(formType, 0, false) : nullptr;
    QString id;
    if (form)
        id = form->text(formType == kT183 ? int(TaxData_T183New::F_Text) : int(CTaxData_RC71::F_Text));
    id.remove(QLatin1Char(' '));
    if (!isDecimalId(id)) {
        gMsgInformation(tr(kNotInitiated), this);
        return;
    }
    WaitCursor wait;
    QString token;
    if (loginVantrel(token) != 0)
        return;
    const SignatureStatus status = ESignatureClient::fromSettings().signatureStatus(id, token);
    QString shown = QStringLiteral("Status: ");
    if (status.kind == SignatureStatus::Unanswered) {
        shown = tr(kOperationFailed);
    } else if (status.kind == SignatureStatus::Unreadable) {
        shown = tr(kQueryFailed);   // a reply that cannot be read as a status
    } else if (status.kind == SignatureStatus::Invalid) {
        shown = ESignatureReply::invalidResultOf(status.replyText);
    } else if (!status.completed) {
        shown += status.status + tr(" Signature time is not available.");
    } else if (!status.hasSignedTime) {
        shown += status.status + tr(" No signed time is returned.");
    } else {
        shown += status.status + tr(" Signed time: %1").arg(status.signedTimeText);
        if (!status.signedUtc.isValid()) {
            shown += QLatin1Char('\n') + tr("The signed time could not be read; nothing was stored.");
        } else {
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
    wait.release();
    gMsgInformation(shown, this);
}

void Form_Return::sendFormForESignature(int formType)
{
    FormEntry *entry = m_return ? m_return->findFormEntry(formType, 0, false) : nullptr;
    if (!entry) {
        gMsgInformation(tr("Form[%1] is not in the tax return.").arg(formName(formType)));
        return;
    }
    // the print offers the signature request once the PDF is written
    CString path;
    printReturn(0, 0, formType, entry->id, 0, &path);
}

int Form_Return::fetchCustomizedClientLetter(const QString &pdfFolder, const QString &xmlFolder)
{
    qInfo("fetchCustomizedClientLetter");
    m_clientLetterFailure.clear();
    QString token;
    const int login = loginVantrel(token);
    if (login != 0) {
        qInfo().noquote() << "cannot get vantrel token:" << login;
        return login;
    }
    const ClientLetterTemplate offered = ESignatureClient::fromSettings().latestClientLetter(token);
    if (offered.result == 106) {
        m_clientLetterFailure = tr("the service did not answer the request for it (%1)")
                                    .arg(offered.error.isEmpty() ? QStringLiteral("no answer") : offered.error);
        return 106;
    }
    if (offered.result == 111) {
        m_clientLetterFailure = tr("the service's answer could not be read");
        return 111;
    }
    if (!offered.offered)
        return 0;
    const int version = offered.version;
    const QString pdfPath = pdfFolder + QDir::separator() + QStringLiteral("t1_clientletter_own.pdf");
    const QString xmlPath = xmlFolder + QDir::separator() + QStringLiteral("t1_clientletter_own.xml");
    const int stored = userSetting("CustomizedClientLetter_Ver").toInt();
    // a template on disk that is not whole is fetched again, whatever its version
    if (stored >= version && isWholePdfFile(pdfPath))
        return 0;
    qInfo().noquote() << "tempVer:" << version;
    const int result = storeClientLetter(offered, pdfPath, xmlPath);
    if (result == 100)
        settingsSource()->setUserInt(QStringLiteral("CustomizedClientLetter_Ver"), version);
    return result;
}

// Downloads the template's PDF and XML beside their places and puts them in
// place only when both came whole: 100, or 106 with why.
int Form_Return::storeClientLetter(const ClientLetterTemplate &offered, const QString &pdfPath,
                                   const QString &xmlPath)
{
    for (const QString &folder : {QFileInfo(pdfPath).path(), QFileInfo(xmlPath).path()}) {
        if (!makePrivateFolder(folder)) {
            m_clientLetterFailure = tr("the folder %1 cannot be created").arg(QDir::toNativeSeparators(folder));
            return 106;
        }
    }
    const QString pdfTemp = downloadChecked(offered.pdfUrl, pdfPath, isWholePdfFile, m_clientLetterFailure);
    if (pdfTemp.isEmpty())
        return 106;
    const QString xmlTemp = downloadChecked(offered.xmlUrl, xmlPath, isXml, m_clientLetterFailure);
    if (xmlTemp.isEmpty()) {
        QFile::remove(pdfTemp);
        return 106;
    }
    if (!putInPlace(pdfTemp, pdfPath)) {
        QFile::remove(xmlTemp);
        m_clientLetterFailure = tr("%1 cannot be replaced").arg(QDir::toNativeSeparators(pdfPath));
        return 106;
    }
    if (!putInPlace(xmlTemp, xmlPath)) {
        m_clientLetterFailure = tr("%1 cannot be replaced").arg(QDir::toNativeSeparators(xmlPath));
        return 106;
    }
    return 100;
}
