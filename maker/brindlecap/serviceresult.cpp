/*
 * Joins a failure message with its reason for logs and messages.
 */
#include "serviceresult.h"

QString withReason(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text : text + QStringLiteral("\nReason: ") + reason;
}
