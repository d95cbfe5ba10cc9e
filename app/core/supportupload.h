#pragma once
#include "serviceresult.h"
#include <QString>

// How a support upload ended.
enum class SupportUploadCode {
    Ok = 0,        // sent: the service took the file
    NotSent = 1,   // the post failed or the service refused it
};
using SupportUploadResult = ServiceResult<SupportUploadCode>;

// The client of the support upload (the upload server of the configuration):
// a return or log file sent for help with the sender's email and message.
class SupportUploadClient
{
public:
    explicit SupportUploadClient(const QString &url) : m_url(url) {}
    // The upload's address on the configured upload server (the default one when empty).
    static QString addressFor(const QString &uploadServer);

    // Posts the file: Ok when the service took it, else NotSent with why.
    // uploaded: the further "uploaded" item, sent when not empty.
    SupportUploadResult send(const QString &path, const QString &email, const QString &message,
                             const QString &uploaded = QString()) const;

private:
    QString m_url;
};
