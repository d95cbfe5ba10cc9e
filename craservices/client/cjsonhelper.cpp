/*
 * Parses a JSON reply text into a held object and reads its members by name, with each read
 * setting the shared error code to 0 or 99. parse must run first, because every getter looks only
 * in the object that parse filled. A text that fails to parse leaves the previous object in place,
 * and a valid array leaves it unchanged too.
 */
#include "cjsonhelper.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace {
constexpr int kFailed = 99;
}

int CJsonHelper::parse(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (doc.isNull()) {
        // A text that is not JSON at all leaves object untouched, so reads after a failed parse
        // still see the former reply.
        lastError = kFailed;
        return lastError;
    }
    lastError = 0;
    if (doc.isObject())
        object = doc.object();
    return lastError;
}

int CJsonHelper::getString(const QString &name, QString &value)
{
    const auto it = object.constFind(name);
    if (it == object.constEnd()) {
        lastError = kFailed;
        return lastError;
    }
    // A member that is present but not a string gives an empty value and still reports 0.
    value = it.value().toString(QString());
    lastError = 0;
    return lastError;
}

int CJsonHelper::getInt(const QString &name, int &value)
{
    const auto it = object.constFind(name);
    if (it == object.constEnd()) {
        lastError = kFailed;
        return lastError;
    }
    // A member holding a string gives 0 and still reports success, so a 0 return alone does not
    // prove the member was a number.
    value = it.value().toInt(0);
    lastError = 0;
    return lastError;
}

bool CJsonHelper::getBool(const QString &name)
{
    const auto it = object.constFind(name);
    if (it == object.constEnd()) {
        lastError = kFailed;
        return false;
    }
    return it.value().toBool(false);
}

QJsonArray CJsonHelper::getArray(const QString &name) const
{
    return object.value(name).toArray();
}
