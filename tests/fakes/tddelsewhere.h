#pragma once
#include "fakehttpsserver.h"
#include "tddservicesfake.h"

namespace bqfakes {

// Another server, on a port of its own, where a redirect of the Auto-fill or
// NOA service points: it answers any request with the data of the S.I.N.s
// staged last at the service (NOA data on a path that names NOA), as if it
// were the service, and keeps every request it read (reached()).
class TddElsewhere
{
public:
    static constexpr char DataPath[] = "/elsewhere/TaxDataDeliveryService";
    static constexpr char NoaPath[] = "/elsewhere/NoticeOfAssessmentService";

    explicit TddElsewhere(const TddServicesFake &service);
    bool start() { return m_server.start(); }
    // Where a redirect of the mode's service points (1 Auto-fill, else NOA).
    QByteArray target(int mode) const;
    bool reached() const { return m_server.requestCount() > 0; }
    QList<FakeRequest> requests() const { return m_server.requests(); }
    void clear() { m_server.clearRequests(); }

private:
    FakeHttpsServer m_server;
};

} // namespace bqfakes
