/*
 * Posts a file for support to a fixed upload script on a server, as the form item "file". The
 * sender's email, message and the file's local path go along as query items, and the outcome is
 * turned into a SupportUploadResult. addressFor builds the URL the client is constructed with.
 */
#include "supportupload.h"
#include "qwebclient.h"
#include "serverdefaults.h"
#include "utils.h"
#include <QFileInfo>

namespace {
const char kSupportUploadPath[] = "/php/fileupload2.php";
}

QString SupportUploadClient::addressFor(const QString &uploadServer)
{
    // An empty server falls back to the production print server (serverDefaults(false)), even in
    // test mode.
    const QString host = uploadServer.isEmpty() ? QString::fromLatin1(serverDefaults(false).printServer) : uploadServer;
    return QStringLiteral("https://%1%2").arg(host, QLatin1String(kSupportUploadPath));
}

SupportUploadResult SupportUploadClient::send(const QString &path, const QString &email, const QString &message,
                                              const QString &uploaded) const
{
    // The upload name is the current month, day, hour and minute as two digits each, a dash, then
    // the file's own name, e.g. "MMddHHmm-log.txt" with those digits filled in.
    const QString uploadName = GetCurTime().toString(QStringLiteral("MMddHHmm-")) + QFileInfo(path).fileName();
    QWebClient client(m_url, path, uploadName, QStringLiteral("file"));
    client.addQueryItem(QStringLiteral("email"), email);
    client.addQueryItem(QStringLiteral("msg"), message);
    client.addQueryItem(QStringLiteral("path"), path);
    if (!uploaded.isEmpty())
        client.addQueryItem(QStringLiteral("uploaded"), uploaded);
    QString reply;
    if (client.post(reply))
        return SupportUploadCode::Ok;
    // The client's own error text wins. Only when it has none does the reason come from the HTTP
    // status code and reason phrase.
    const QString why = client.errorText();
    return {SupportUploadCode::NotSent,
            why.isEmpty() ? httpStatusText(client.responseCode(), client.reasonPhrase()) : why};
}
