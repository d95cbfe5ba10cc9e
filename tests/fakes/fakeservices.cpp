/*
 * Mounts canned answers on a FakeHttpsServer: the version page, the support upload, the Vantrel
 * verify call and a redirecting path, each as one route whose handler reads only the request it is
 * given. Settings are captured by value, so the caller's arguments need not outlive the call.
 */
#include "fakeservices.h"

namespace bqfakes {

void serveVersionPage(FakeHttpsServer &server, const QByteArray &reply)
{
    // Any method is accepted, and a name counts when bodyValue finds it or when any query item
    // carries it; e.g. a POST body kw1=a with query ?kw2=b passes. "400 missing" is body text sent
    // under HTTP 200, the same way reply carries its own code.
    server.route("*", VersionPagePath, [reply](const FakeRequest &request) {
        auto has = [&request](const QString &name) {
            bool found = false;
            request.bodyValue(name, &found);
            for (const auto &item : request.queryItems())
                found = found || item.first == name;
            return found;
        };
        if (!has(QStringLiteral("kw1")) || !has(QStringLiteral("kw2")))
            return FakeResponse::text("400 missing");
        return FakeResponse::text(reply);
    });
}

void serveSupportUpload(FakeHttpsServer &server)
{
    server.route("POST", SupportUploadPath, [](const FakeRequest &request) {
        // Only a part named "file" with a non-empty file name counts; a plain field called "file"
        // gets 400.
        for (const MultipartPart &part : request.parts())
            if (part.name == "file" && !part.fileName.isEmpty())
                return FakeResponse::text("OK");
        return FakeResponse::text("no file", 400);
    });
}

void serveVantrelVerify(FakeHttpsServer &server, const VantrelAccount &account)
{
    server.route("POST", VantrelVerifyPath, [account](const FakeRequest &request) {
        bool hasEmail = false;
        bool hasPassword = false;
        const QString email = request.bodyValue(QStringLiteral("email"), &hasEmail);
        const QString password = request.bodyValue(QStringLiteral("password"), &hasPassword);
        if (!hasEmail || !hasPassword)
            return FakeResponse::json({{"message", "email and password are expected in the request body"}}, 400);
        if (email != account.email || password != account.password)
            return FakeResponse::json({{"points", account.failureCode}});
        QJsonObject reply{{"points", account.points}};
        // isNull, not isEmpty: an empty but non-null string still puts the key in, with an empty
        // value.
        if (!account.subscription.isNull())
            reply.insert(QStringLiteral("subscription"), account.subscription);
        if (!account.subscriptionStatus.isNull())
            reply.insert(QStringLiteral("subscriptionStatus"), account.subscriptionStatus);
        return FakeResponse::json(reply);
    });
}

void redirectRequests(FakeHttpsServer &server, const QByteArray &path, int status, const QString &target)
{
    const QByteArray base = target.toUtf8();
    server.route("*", path, [base, status](const FakeRequest &request) {
        FakeResponse r = FakeResponse::text("moved", status);
        r.headers.append(qMakePair(QByteArray("Location"), base + request.target));
        return r;
    });
}

} // namespace bqfakes
