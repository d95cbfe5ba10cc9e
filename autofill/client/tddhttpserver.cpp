/*
 * Runs the single local HTTP listener that the browser returns to after sign-in, and turns each
 * request into a short HTTP/1.0 answer. createTddHttpServer makes the one instance and registers
 * its deletion at application shutdown. start binds the port and routes each complete request to
 * dataReceived. dataReceived answers the non-token kinds at once and passes a token to
 * acceptToken, which uses the client's busy flag to choose between handing the token to a new data
 * worker, queuing it behind a running worker, or refusing it. The worker starts only after the
 * browser has been answered.
 */
#include "tddhttpserver.h"
#include "qserversocket.h"
#include "tddconfig.h"
#include "tddlistenerrequest.h"
#include "tddlogfile.h"
#include "tddprogresssink.h"
#include "templatefiller.h"
#include "threadtddgetdata.h"

#include <QCoreApplication>
#include <QTcpSocket>

namespace {
// Set by createTddHttpServer and reset by deleteListener, so instance() is null before creation
// and after shutdown.
TddHttpServer *gListener = nullptr;

const char kHello[] = "Hello from Brackenquill 2024";
const char kLoggedOut[] = "You have logged out of CRA secure session!";

// Runs while the application object is destroyed; the destructor closes the socket through stop.
void deleteListener()
{
    delete gListener;
    gListener = nullptr;
}

// Only the statuses that answer() is given here have their own phrase; any other number gets
// "Error".
const char *reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    default: return "Error";
    }
}
} // namespace

TddHttpServer *TddHttpServer::instance()
{
    return gListener;
}

TddHttpServer *createTddHttpServer(TddProgressSink *dialog)
{
    if (!gListener) {
        gListener = new TddHttpServer();
        // Registered only on the first call, so the listener is deleted once however often this is
        // called.
        qAddPostRoutine(deleteListener);
    }
    gListener->setProgressDialog(dialog);
    return gListener;
}

TddHttpServer::TddHttpServer()
{
    m_logPath = currentTddConfig().listenerLogPath();
}

TddHttpServer::~TddHttpServer()
{
    stop();
}

void TddHttpServer::setProgressDialog(TddProgressSink *dialog)
{
    m_dialog = dialog;
    m_client.setProgressDialog(dialog);
}

void TddHttpServer::log(const char *text) const
{
    appendTddLogLine(currentTddConfig().listenerLogPath(), text);
}

TddResult TddHttpServer::start(int port)
{
    // A socket that is already listening is closed and deleted first, so calling start twice
    // rebinds instead of keeping two sockets.
    if (m_socket) {
        m_socket->close();
        delete m_socket;
        m_socket = nullptr;
    }
    auto socket = new QServerSocket(quint16(port), this);
    if (!socket->isListening()) {
        log("http server cannot bind its port");
        const TddResult refused{TddCode::ListenerPort,
                                QStringLiteral("the local port %1, where the browser comes back from the CRA sign-in, "
                                               "cannot be opened (%2); another program may be using it")
                                    .arg(port)
                                    .arg(socket->errorString())};
        // The failed socket is deleted and m_socket stays null, so isRunning is false and port()
        // returns 0 after a refused bind.
        delete socket;
        return refused;
    }
    socket->setMaxRequestBytes(TddListenerRequest::MaxHeaderBytes);
    m_socket = socket;
    connect(m_socket, &QServerSocket::dataReceived, this, &TddHttpServer::dataReceived);
    connect(m_socket, &QServerSocket::requestTooLarge, this, [this](QTcpSocket *socket) {
        log("request refused: too large");
        answer(socket, 400, "text/plain", kHello);
    });
    log("http server up");
    return TddCode::Ok;
}

void TddHttpServer::stop()
{
    if (!m_socket)
        return;
    log("http server down");
    m_socket->close();
    delete m_socket;
    m_socket = nullptr;
}

quint16 TddHttpServer::port() const
{
    return m_socket ? m_socket->serverPort() : 0;
}

TddHttpServer::TokenTaken TddHttpServer::acceptToken(const QByteArray &rawToken, const QByteArray &decoded)
{
    if (decoded.size() < 6) {
        log("token refused: too short");
        return TokenTaken::No;
    }
    // A stray request gets 400 unless a sign-in of this run is waiting for the browser and a
    // dialog exists to report to.
    if (!m_dialog || !m_client.isSignInPending()) {
        log("token refused: no sign-in pending");
        return TokenTaken::No;
    }
    // setBusy succeeds for only one caller. When a worker already holds the flag, the token is
    // queued with the client for a retry if the current one is refused, unless the queue is full
    // or the token is under 6 bytes once URL-decoded.
    if (!m_client.setBusy()) {
        if (m_client.offerToken(rawToken)) {
            log("token kept: a worker checks another");
            return TokenTaken::Kept;
        }
        log("token refused: a worker is running");
        return TokenTaken::No;
    }
    // takeToken returns true when it refuses the token; the busy flag won just above must then be
    // released, or no later token could start a worker.
    if (m_client.takeToken(rawToken)) {
        m_client.clearBusy();
        return TokenTaken::No;
    }
    return TokenTaken::StartWorker;
}

void TddHttpServer::startDataWorker()
{
    // The worker is parented to the dialog's worker owner, which waits for it when the run ends;
    // without a dialog it has no parent.
    auto worker = new ThreadTDDGetData(&m_client, m_dialog ? m_dialog->workerOwner() : nullptr);
    ++m_workersStarted;
    worker->start(QThread::InheritPriority);
}

void TddHttpServer::answer(QTcpSocket *socket, int status, const QByteArray &contentType, const QByteArray &body)
{
    // Status line, type and length, then a blank line before the body; the connection is closed
    // once the bytes are flushed.
    QByteArray head = "HTTP/1.0 " + QByteArray::number(status) + " " + reason(status) + "\n";
    head += "Content-Type: " + contentType + "\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\n\n";
    socket->write(head + body);
    socket->flush();
    socket->disconnectFromHost();
}

void TddHttpServer::dataReceived(QTcpSocket *socket, QByteArray data)
{
    try {
        m_client.reportProgress(25, 0);
        const TddListenerRequest request = parseTddListenerRequest(data);
        switch (request.kind) {
        case TddListenerRequest::Silent:
            socket->disconnectFromHost();
            return;
        case TddListenerRequest::Malformed:
            log("request refused: malformed");
            answer(socket, 400, "text/plain", kHello);
            return;
        case TddListenerRequest::UnknownPath:
            answer(socket, 404, "text/plain", kHello);
            return;
        case TddListenerRequest::Logout:
            answer(socket, 200, "text/plain", kLoggedOut);
            return;
        default:
            break;
        }
        m_client.reportProgress(30, 0);
        const TokenTaken taken = acceptToken(request.rawToken, request.token);
        // Both refusals get 400 with the same body. A Kept token still gets the sign-out page
        // below but starts no worker, since the running worker can pick it up.
        if (taken == TokenTaken::No) {
            answer(socket, 400, "text/plain", kHello);
            return;
        }
        m_client.reportProgress(40, 0);
        TemplateVars vars;
        vars.insert("crajsurl", CString(currentTddConfig().scriptUrl));
        QByteArray page;
        processTemplatePartInString(page, QStringLiteral(":/tdd/tdd/tdd_logouthtml.xmt"), vars, TemplateUtf8);
        // The browser is answered before the worker starts, so its page does not wait on the
        // service calls.
        answer(socket, 200, "text/html", page);
        if (taken == TokenTaken::StartWorker)
            startDataWorker();
    } catch (...) {
        // An exception from parsing or templating is logged and reported as step 1000 with code 0.
        log("svr accept exception");
        m_client.reportProgress(1000, 0);
    }
}
