/*
 * Runs one web-auth attempt on a worker thread. It claims the client's busy flag, stages the
 * request, releases the flag, and opens the auth page only when staging succeeded and nothing was
 * cancelled. m_ran is set on every path out.
 */
#include "threadtddgetwebauth.h"
#include "tddwebservice.h"

ThreadTDDGetWebAuth::ThreadTDDGetWebAuth(TddWebService *client, QObject *parent)
    : MyWorkerThread(parent), m_client(client)
{
}

ThreadTDDGetWebAuth::~ThreadTDDGetWebAuth()
{
    wait();
    m_ran.load(std::memory_order_acquire);
}

void ThreadTDDGetWebAuth::run()
{
    setTerminationEnabled(true);
    if (!m_client->setBusy()) {
        m_ran.store(true, std::memory_order_release);
        return;
    }
    // A stageRequest that throws leaves this failing result, so no page opens.
    TddResult staged = TddCode::PostException;
    try {
        staged = m_client->stageRequest();
    } catch (...) {
    }
    // idle again before the browser can come back with its token
    m_client->clearBusy();
    if (staged.ok() && !m_client->isCancelled())
        m_client->openAuthPage();
    m_ran.store(true, std::memory_order_release);
}
