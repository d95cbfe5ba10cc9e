#pragma once
#include <QString>
#include <utility>

// The outcome of one request of a service client or one write of a store: a
// named code (the service's own number where it gives one) and, when it did
// not succeed, why, in words for the log or the preparer. Every result is
// made with its code: none is a success by default.
template <typename Code>
struct ServiceResult
{
    Code code;
    QString reason;

    ServiceResult(Code c, QString why = QString()) : code(c), reason(std::move(why)) {}

    // The one success test: every code enum names its success Ok.
    bool ok() const { return code == Code::Ok; }
    bool is(Code c) const { return code == c; }
    // The code's number, as the logs and the messages show it.
    int number() const { return static_cast<int>(code); }
};

// A sender's result with the reply it read (or the part of it it filled
// before it failed) in it.
template <typename Code, typename Reply>
struct ServiceReply : ServiceResult<Code>
{
    Reply reply;

    ServiceReply(ServiceResult<Code> result, Reply read)
        : ServiceResult<Code>(std::move(result)), reply(std::move(read))
    {
    }
};

// A failure message, and below it "Reason: " and why it failed, when that is known.
QString withReason(const QString &text, const QString &reason);
