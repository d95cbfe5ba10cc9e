/*
 * A separate server whose two any-method routes answer with a TddServicesFake's current data
 * answer.
 */
#include "tddelsewhere.h"

namespace bqfakes {

constexpr char TddElsewhere::DataPath[];
constexpr char TddElsewhere::NoaPath[];

TddElsewhere::TddElsewhere(const TddServicesFake &service)
{
    // Only a pointer to service is kept, so service must outlive this server.
    const TddServicesFake *s = &service;
    m_server.route("*", DataPath, [s](const FakeRequest &) { return s->dataAnswerNow(false); });
    m_server.route("*", NoaPath, [s](const FakeRequest &) { return s->dataAnswerNow(true); });
}

QByteArray TddElsewhere::target(int mode) const
{
    return m_server.url(QLatin1String(mode == 1 ? DataPath : NoaPath)).toLatin1();
}

} // namespace bqfakes
