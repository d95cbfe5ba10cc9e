#pragma once
#include "cstring.h"
#include "tddresult.h"
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

class AutoFillStorage;
class NOATaxDataOnePerson;
class QThread;
class TddProgressSink;
struct TddConfig;

// One reply of the two services, read by parseSoapResponse.
struct TddServiceReply
{
    CString returnCode;   // ReturnCode
    std::string value;    // the requested element's text (TokenIdentifier)
    CString faultCode;    // the fault's faultcode
    bool fault = false;   // NoResponse with a SOAP fault (else the reply holds neither)
};

// How parseSoapResponse read a reply; the reason is the parse or fault message.
enum class TddReplyCode {
    Ok = 0,
    NotXml = 1,
    NoResponse = 10,      // no such response: a fault, or neither
};
using TddReplyResult = ServiceResult<TddReplyCode>;

// What one SOAP post brought: the reply's body, its HTTP status (0 when none
// came) and its reason phrase.
struct TddPosted
{
    QByteArray body;
    int status = 0;
    QString reasonPhrase;
};
using TddPost = ServiceReply<TddCode, TddPosted>;

// True when a SOAP fault is the service's refusal of the browser's token: its
// code or text names the token, and it is no WS-Security fault (those are of
// the program's own user-name token).
bool faultRefusesToken(const TddReplyResult &read, const TddServiceReply &reply);
// A fault's text to show: markup left out, on one line, printable, cut to a
// readable length.
QString plainFaultText(const QString &text);

// The request documents. Each request carries 16 fresh bytes of the system
// random generator as its nonce. 0 built; else the template filler's result.
int buildStageRequest(const CString &taxYear, int mode, QByteArray &out);
int buildGetRequest(const CString &taxYear, int mode, const QByteArray &token, QByteArray &out);
// Base64(SHA-1(nonce + created + secret)), 28 characters.
void passwordDigest(const QByteArray &secret, const QByteArray &created, const QByteArray &nonce, QByteArray &out);
// Ok read; NotXml (why: what the reply is instead: empty, a refused
// <!DOCTYPE>, text without XML and that text, what the XML reader rejected;
// else "response parse error"); NoResponse (why: the fault string, or
// "Error: no response and Fault").
TddReplyResult parseSoapResponse(const QByteArray &reply, const char *responseElement, const char *valueElement,
                      TddServiceReply &out);
// spID ("095J" Auto-fill, "095T" NOA) and the service secret of the software code.
void selectServiceCredentials(int mode, CString &spID, CString &secret);
void selectServiceCredentials(const TddConfig &config, int mode, CString &spID, CString &secret);
// The sign-in key (HMAC-SHA256 of the address's values under the secret,
// Base64, percent-coded).
void authUrlKey(int mode, CString &key, const QString &timeStamp, const QByteArray &encodedPath,
                const QString &language, const QByteArray &encodedTokenAndYear);

// The client of the CRA's tax data delivery (Auto-fill, mode 1) and notice of
// assessment (Express NOA, any other mode) services.
class TddWebService
{
public:
    TddWebService();
    virtual ~TddWebService();
    TddWebService(const TddWebService &) = delete;
    TddWebService &operator=(const TddWebService &) = delete;

    // A new run: year, mode; clears the cancel of the last run.
    void setRequest(const CString &taxYear, short mode);
    short mode() const { return m_mode; }
    const CString &taxYear() const { return m_taxYear; }

    // Takes the busy flag when it is free; false when another worker holds it.
    bool setBusy();
    void clearBusy();
    bool isBusy() const;

    // The progress dialog (not owned); null detaches it. Detaching waits for a
    // hand-over in progress, so nothing reaches a dialog after this returns.
    void setProgressDialog(TddProgressSink *sink);
    bool hasProgressDialog();
    // 1 when no dialog takes progress; else hands (step, code) over and 0.
    int reportProgress(int step, int code);

    // Ok, or the failure it has reported.
    TddResult stageRequest();
    // Builds the signed sign-in address, reports step 20 and has the GUI thread
    // open it; Ok when asked. A browser that does not start reports BrowserRefused.
    TddResult openAuthPage();
    // The browser's token, percent-decoded; true when it is shorter than 6
    // characters (then not kept).
    bool takeToken(const QByteArray &rawToken);
    void fetchData();
    // The imports: the rows stored and the items skipped, or why nothing was
    // (NotXml, NoData, TwoItemsForOneSin).
    TddImport parseTaxDataResponse(FILE *log, const std::string &reply);
    TddImport parseNoaResponse(FILE *log, const std::string &reply);
    // One SOAP post: Ok, PostFailed with why (none when cancelled),
    // PostException; the reply in it.
    TddPost postSoap(const QByteArray &request);

    // A sign-in of this run waits for the browser's return.
    bool isSignInPending() const { return m_signInPending.load(); }
    void setSignInPending(bool pending) { m_signInPending = pending; }

    // Any local process can send the listener a token. A token that comes while
    // a worker checks another is kept (oldest first, a few at most) and tried
    // when the web service refuses the one in hand; false when it is not kept.
    bool offerToken(const QByteArray &rawToken);
    // How long a worker whose token was refused waits for another (scaled
    // like every wait); tests shorten it.
    static void setTokenGraceMs(int ms);
    static constexpr int DefaultTokenGraceMs = 5 * 60 * 1000;
    static constexpr size_t MaxOfferedTokens = 16;

    // Stops the run: waits return at once, later posts fail, no progress.
    void cancel();
    bool isCancelled() const { return m_cancelled.load(); }
    // Waits ms (scaled); false when cancelled before or during the wait.
    bool waitFor(int ms);
    // Tests scale every wait of the road (percent of the full time,
    // 1..MaxWaitPercent): shorter for speed, far longer to show a wait is cut.
    static void setWaitPercent(int percent);
    static constexpr int MaxWaitPercent = 10000;
    static int scaledMs(int ms);

    QString signInAddress() const;
    QByteArray stageToken() const;
    QByteArray browserToken() const;

    // How the sign-in address reaches the browser (on the GUI thread); the
    // progress dialog opens it unless replaced.
    using BrowserOpener = std::function<bool(const QUrl &)>;
    static void setBrowserOpener(BrowserOpener opener);

    // Opens the store of the downloaded data for one import, on the import's
    // thread (called there, at most once an import). Without one nothing is stored.
    using StorageOpener = std::function<std::unique_ptr<AutoFillStorage>()>;
    void setStorageOpener(StorageOpener opener);
    StorageOpener storageOpener() const;

private:
    // Ends the run by a failure: hands it (its code and why) to the dialog,
    // then reports step 1000 with its code.
    void reportFailure(const TddResult &failure);
    enum class GetAnswer { Imported, Again, Stop, TokenRefused };
    bool nextOfferedToken(QByteArray &token);
    GetAnswer refuseToken(const TddResult &failure, FILE *log);
    GetAnswer getDataTries(QByteArray token, FILE *log);
    GetAnswer getDataOnce(int tryIndex, QByteArray &token, FILE *log);
    QByteArray buildSignInAddress(const TddConfig &config, QByteArray &timeStampOut) const;
    // Has the progress dialog open the address; false without one.
    bool openInBrowser(const QUrl &url);
    int logPostStart(const TddConfig &config, const QByteArray &request);
    void storeDigestMap(std::vector<std::pair<std::string, std::string>> &map) const;
    // The steps both imports share: the reply read, its items found and the
    // asked S.I.N.s' digests made; false when the import ends there (imported
    // then says why, or the run was cancelled).
    struct ReplyShape;
    struct OpenedReply;
    static const ReplyShape TaxDataReply;
    static const ReplyShape NoticeReply;
    bool openReply(FILE *log, const std::string &reply, const ReplyShape &shape, OpenedReply &opened,
                   TddImport &imported);
    // A notice item without a notice: its summary goes to the progress dialog.
    void tellNoNotice(const std::string &sin, const NOATaxDataOnePerson &record);

    // std locks, so that thread checkers see them (the system's Qt is not instrumented)
    mutable std::mutex m_dataMutex;  // the texts below
    CString m_signInAddress;
    QByteArray m_stageToken;
    QByteArray m_browserToken;
    StorageOpener m_storageOpener;

    mutable std::mutex m_sinkMutex;
    TddProgressSink *m_sink = nullptr;

    std::mutex m_cancelMutex;
    std::condition_variable m_cancelWake;
    std::atomic<bool> m_cancelled{false};
    QThread *m_postThread = nullptr;  // the worker posting now, under m_cancelMutex
    std::deque<QByteArray> m_offeredTokens;   // decoded, under m_cancelMutex

    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_signInPending{false};
    short m_mode = 1;
    CString m_taxYear;
    int m_taxYearNumber = 0;
    TddResult m_refusedFailure{TddCode::NotAuthorised};   // worker thread only
};
