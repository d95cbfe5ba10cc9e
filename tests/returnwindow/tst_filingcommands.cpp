// The return window's Re-File, validation, filing and print commands, with the
// filing result dialog, the validation dialog and the report engine scripted.
#include "bqtest.h"
#include "canwritefolder.h"
#include "creturnfile.h"
#include "datanewreturnbasic.h"
#include "dlgfilingterm.h"
#include "cnetfileresultdlg.h"
#include "dlgmsgwithlink.h"
#include "dlgvalidationmsgs.h"
#include "dlgvantrelafterprint.h"
#include "fakehttpsserver.h"
#include "filingdocservices.h"
#include "filingseams.h"
#include "folderview.h"
#include "form_return.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "printchoices.h"
#include "tabwndapp.h"
#include "taxdata_t183new.h"
#include "taxdata_t1new.h"
#include "utils.h"
#include "qwebclient.h"
#include "vantrelfake.h"
#include "validationmessagegroup.h"
#include "formtypes.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <functional>

using namespace bqfakes;

namespace {
const QString kSeasonText =
    QStringLiteral("CRA NetFile/EFile for new tax season starts on (2025-02-24). Please try again when this day "
                   "arrives.");
const QString kAmendedText = QStringLiteral("Please note that this is an Amended Return for Re-File purpose.");
const QString kDcnText = QStringLiteral("Each return must be efiled with a unique DCN?");
const QString kMultipleYearText = QStringLiteral("EFile accepts the current year (2024)");
const QString kEmptyPdfText = QStringLiteral(
    "PDF file is created with zero content, usually it means anti-virus software blocks file generation.");

// Runs act on the next modal dialog once its exec has started (an exchange's
// progress dialog, which ends by itself, is passed over).
void onNextModal(QObject *owner, const std::function<void(QWidget *)> &act)
{
    // The timer is parented to owner, so a watch whose dialog never opens stays a child of
    // m_watches and is deleted by cleanup instead of acting on a later test's dialog.
    auto *timer = new QTimer(owner);
    // Polling is needed because the target dialog becomes the active modal widget only once the
    // command under test has entered its exec loop, and this timer fires from inside that loop.
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget *modal = QApplication::activeModalWidget();
        // A null modal means exec has not started yet. The progress dialog is passed over because
        // it closes by itself, and the dialog wanted comes after it.
        if (!modal || modal->inherits("ServiceProgressDlg"))
            return;
        // The watch is stopped and scheduled for deletion before act runs. This way act can
        // install a fresh watch for the dialog that follows, and the same dialog is never acted on
        // twice.
        timer->stop();
        timer->deleteLater();
        // act runs inside the dialog's event loop, so closing the dialog there returns control to
        // the command that opened it.
        act(modal);
    });
    timer->start();
}

// Agrees to the Re-File restrictions by ticking the agreement box and pressing Ok. A failing
// QVERIFY returns from here early and leaves the dialog open.
void agreeToTerms(QWidget *modal)
{
    auto *dlg = qobject_cast<DlgFilingTerm *>(modal);
    QVERIFY(dlg);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("ReFile Restrictions"));
    dlg->findChild<QCheckBox *>(QStringLiteral("fld_bAgree"))->setChecked(true);
    dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// Gives the whole file, or an empty array when it cannot be opened, so a missing file and an empty
// one compare the same. reFileStops relies on this for a copy that must not exist.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The report engine as a test wants it: a load code, then per run a code and
// what the run leaves in the folder.
class ScriptedBridge : public ReportBridge
{
public:
    // Written leaves a fresh PDF, Nothing leaves the folder as it was, and Stale leaves a PDF
    // dated an hour back. With Stale the command finds a file that is older than the run.
    enum Pdf { Written, Nothing, Stale };
    struct Run
    {
        int code;
        Pdf pdf;
    };
    // Returned by load; printFailures shows that a nonzero value ends the print before any job
    // runs, so folders stays empty.
    int loadCode = 0;
    // Taken one per runJob call, in order; once the list is empty, every further run returns 0 and
    // writes a fresh PDF.
    QList<Run> runs;
    // Every output folder a run was asked for, in call order; tests count it to learn whether the
    // print was retried.
    QStringList folders;
    QStringList jobs;   // "kind category formId mask"
    // Joined to the output folder to form the PDF path handed back; printRetryInApplicationData
    // gives it a space and a '#'.
    QString pdfName = QStringLiteral("Ann_Smith.pdf");

    int load() override { return loadCode; }
    // Records the call, takes the next scripted run and acts it out. For example, with runs {-5
    // Nothing, 0 Written}, the first call returns -5 and writes nothing, and the second writes the
    // PDF into its own folder and returns 0.
    int runJob(const CString &, bool, int kind, int category, int formId, int mask, const QString &outputFolder,
               CString &pdf) override
    {
        folders << outputFolder;
        jobs << QStringLiteral("%1 %2 %3 %4").arg(kind).arg(category).arg(formId).arg(mask);
        const Run run = runs.isEmpty() ? Run{0, Written} : runs.takeFirst();
        // The PDF path is set on every run, including a failing one, so the command always gets
        // back a name to inspect.
        pdf = outputFolder + QLatin1Char('/') + pdfName;
        if (run.pdf == Written) {
            QFile f(pdf);
            if (f.open(QIODevice::WriteOnly))
                f.write("%PDF-1.4 test");
        } else if (run.pdf == Stale) {
            QFile f(pdf);
            if (f.open(QIODevice::WriteOnly))
                f.write("%PDF-1.4 old");
            // The file is closed after writing and opened again before its time is set. The time
            // is set last because the write would update it, and setFileTime works on an open
            // file.
            f.close();
            f.open(QIODevice::ReadWrite);
            f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
        }
        return run.code;
    }
};
} // namespace

class TestFilingCommands : public QObject
{
    Q_OBJECT
    ScriptedMessages m_messages;
    // Holds every saved return; initTestCase also points the return folder at it.
    QTemporaryDir m_dir;
    // Parent of every onNextModal timer, so cleanup can drop the watches still waiting.
    QObject m_watches;
    // The installed report bridge; init assigns a fresh one, so scripted runs, folders and jobs do
    // not carry from test to test.
    ScriptedBridge m_bridge;
    // One entry per filing that reached the result runner; its size tells whether the gates let
    // the filing through.
    QList<NetfileRequest> m_requests;
    // What the filing result runner returns; init resets it, and outcome tests fill it in before
    // filing.
    NetfileOutcome m_outcome;
    // Laid out by init's validation runner as title A, count A, title B (empty unless both lists
    // are shown), count B, then every message of both lists.
    QStringList m_validationShown;
    // Set by the result runner, so tests can check that the test-mode document existed while the
    // result dialog ran, not only before or after it.
    bool m_debugFileDuringDialog = false;
    QByteArray m_debugDocument;   // the test-mode filing document while the dialog runs

    static CT1AppConfig &config() { return TabWndApp::instance()->config(); }

    // Builds a return from new-return wizard data. coupled sets marital status 0 and adds the
    // spouse's fields; otherwise the status is 5 and no spouse fields are set. The default S.I.N.s
    // are the ones tests expect to file.
    static std::unique_ptr<CReturnFile> newReturn(bool coupled, const char *sin = "527123459", const char *spouseSin = "712345677")
    {
        DataNewReturnBasic data;
        data.fld_FirstName = CString("Ann");
        data.fld_LastName = CString("Smith");
        data.fld_sin = CString(sin);
        data.fld_TaxPronv = 9;
        data.fld_MaritalStatus = coupled ? 0 : 5;
        data.fld_dob = QDate(1980, 1, 1);
        if (coupled) {
            data.fld_Coupled = true;
            data.fld_FirstNameSpouse = CString("Bob");
            data.fld_LastNameSpouse = CString("Smith");
            data.fld_sinSpouse = CString(spouseSin);
            data.fld_dobSpouse = QDate(1981, 2, 2);
            data.fld_TaxPronvSpouse = 9;
        }
        auto r = std::make_unique<CReturnFile>(0);
        r->applyNewReturnData(data);
        r->recalculate(0, nullptr);
        // the preparer's control number of each return, on its T183, and the
        // mailing address the wizard does not ask for
        for (IndividualTaxData *p : {r->self(), r->spouse()}) {
            // A single return has a null spouse, and a person without the form is skipped, so the
            // loop only sets fields on what exists.
            if (CTaxData_Form *t183 = p ? p->getForm(FormType::T183, 0, false) : nullptr)
                t183->setText(TaxData_T183New::F_DCN, QStringLiteral("00417"));
            if (TaxData_T1New *t1 = p ? p->t1() : nullptr) {
                t1->setText(TaxData_T1New::F_Street, QStringLiteral("12 Birch Ave"));
                t1->setText(TaxData_T1New::F_City, QStringLiteral("Ottawa"));
                t1->setText(TaxData_T1New::F_MailProvince, QStringLiteral("ON"));
                t1->setText(TaxData_T1New::F_Postcode, QStringLiteral("K1A 0B1"));
            }
        }
        return r;
    }

    // A window on a saved return file of the given name in the test folder.
    Form_Return *savedWindow(const QString &name, std::unique_ptr<CReturnFile> r = nullptr)
    {
        // The window takes the given return, or a fresh single one. The caller owns it, and most
        // tests hold it in a QScopedPointer.
        auto *w = new Form_Return(nullptr, r ? std::move(r) : newReturn(false), nullptr, nullptr, 1, -1, 12);
        const QFileInfo info(m_dir.filePath(name));
        // The file info is set before save, so the return is written into m_dir under the given
        // name.
        w->setFileInfo(&info);
        // A failed save only warns. This keeps names that cannot be saved usable as fixtures;
        // reFileStops' long name still saves, and only its copy must fail.
        if (!w->save(false).ok())
            qWarning() << "fixture not saved:" << w->lastSaveError();
        return w;
    }

    static int reFileMark(Form_Return &w)
    {
        // Starts at 0, so a value that getIntValue does not fill reads as no mark.
        int mark = 0;
        w.returnFile()->getIntValue(2, mark);
        return mark;
    }

    // The messages of the event's rows.
    static QStringList history(int event)
    {
        QSqlQuery q(TabWndApp::instance()->dbManager().connection());
        q.prepare(QStringLiteral("SELECT msg FROM tb_history WHERE eventid = ? ORDER BY id"));
        q.addBindValue(event);
        QStringList messages;
        if (q.exec())
            while (q.next())
                messages << q.value(0).toString();
        return messages;
    }

    // Where test mode is expected to write the filing document for this fixture's person.
    // filingGates checks that it exists during the result dialog and is gone once the command
    // ends.
    QString debugFilePath() const
    {
        return TabWndApp::instance()->runFolder() + QStringLiteral("/Ann_Smith_2024.xml");
    }

private slots:
    // Sets up the filing services, the application, the message handler and the report bridge once
    // for the whole run; every saved return then lands in the temporary folder.
    void initTestCase()
    {
        installFilingDocServices();
        QVERIFY(m_dir.isValid());
        QCOMPARE(TabWndApp::instance()->initialize(), 0);
        setMessageHandler(&m_messages);
        setReportBridge(&m_bridge);
        config().RetPath = m_dir.path();
    }
    // Every seam is set back to null before main deletes the application, so none keeps pointing
    // at this object's members once the object is destroyed.
    void cleanupTestCase()
    {
        setReportBridge(nullptr);
        setValidationDialogRunner(nullptr);
        setNetfileResultRunner(nullptr);
        setCurTimeSource(nullptr);
        setMessageHandler(nullptr);
    }
    // Puts each test on the same footing: fresh recorders, a fixed clock, test mode on, full
    // preparer settings, the PDF folder inside m_dir and an empty history table.
    void init()
    {
        m_messages.clear();
        m_requests.clear();
        m_validationShown.clear();
        m_outcome = NetfileOutcome();
        m_debugDocument.clear();
        m_bridge = ScriptedBridge();
        // The fixed clock drives the Re-File copy's name and the filing times. seasonGate replaces
        // it with a time before the season start.
        setCurTimeSource([] { return QDateTime(QDate(2025, 3, 5), QTime(14, 7, 30)); });
        // Test mode on lets filing skip the season gate and write the debug document; seasonGate
        // turns it off for its gated row.
        config().MODEDEBUG = true;
        config().NoWarningMsg = false;
        config().SaveBackup = 0;
        // With both preparer settings filled, a fresh return validates without errors. Tests clear
        // one of them to produce an error.
        config().BusinessEFileNum = QStringLiteral("X1Y2Z");
        config().BusinessEFilePassword = QStringLiteral("secret12");
        config().RetPdfPath = m_dir.filePath(QStringLiteral("pdf"));
        config().PdfPathSameAsRet = 0;
        // Emptied so that the history counts of events 1018 and 1019 start at zero in each test.
        QSqlQuery(TabWndApp::instance()->dbManager().connection()).exec(QStringLiteral("DELETE FROM tb_history"));
        // Records what the validation dialog would show instead of opening it. Setting this runner
        // back to null brings back the real dialog.
        setValidationDialogRunner([this](QWidget *, const QString &titleA,
                                         const QList<ValidationMessageGroup> &listA, bool both,
                                         const QString &titleB, const QList<ValidationMessageGroup> &listB) {
            QStringList shown{titleA, QString::number(listA.size()), both ? titleB : QString(),
                              QString::number(listB.size())};
            for (const ValidationMessageGroup &g : listA + listB)
                for (const CString &m : g.messages)
                    shown << m;
            m_validationShown = shown;
        });
        // Stands in for the filing result dialog: it keeps the request, notes the debug document
        // as it is at that moment, and returns m_outcome without any network exchange.
        setNetfileResultRunner([this](const NetfileRequest &request) {
            m_requests << request;
            m_debugFileDuringDialog = QFile::exists(debugFilePath());
            m_debugDocument = fileBytes(debugFilePath());
            return m_outcome;
        });
    }
    // Deletes watches whose dialog never came, so a leftover timer cannot act on the next test's
    // dialog.
    void cleanup() { qDeleteAll(m_watches.findChildren<QTimer *>()); }

    // ---- folders

    void canWriteFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("writable");
        QTest::newRow("folder") << m_dir.path() << true;
        QTest::newRow("missing folder") << m_dir.filePath(QStringLiteral("missing")) << false;
        QTest::newRow("a file") << m_dir.filePath(QStringLiteral("plain.txt")) << false;
        QTest::newRow("empty") << QString() << false;
    }
    void canWriteFolder()
    {
        QFETCH(QString, folder);
        QFETCH(bool, writable);
        // plain.txt is made for every row, so the "a file" row has a real file and the listing
        // below includes it each time.
        QFile plain(m_dir.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // Hidden entries are listed too, so a probe the check leaves behind is caught even if its
        // name starts with a dot.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
        QCOMPARE(::canWriteFolder(folder), writable);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);   // the probe is gone
    }

    // ---- Re-File

    void reFileCopyPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("copy");
        // The stamp is the fixed clock to the minute, with its 30 seconds dropped. An upper-case
        // suffix is replaced by ".r24", and only the last suffix of the file name counts, so
        // folder names and inner ".r24" text stay as they are.
        QTest::newRow("suffix in capitals") << "/r/Smith.R24" << "/r/Smith_RF2503051407.r24";
        QTest::newRow("folder named like a return") << "/r/x.r24.d/Smith.r24" << "/r/x.r24.d/Smith_RF2503051407.r24";
        QTest::newRow("no suffix") << "/r/Smith" << "/r/Smith_RF2503051407.r24";
        QTest::newRow("suffix inside the name") << "/r/a.r24.b.r24" << "/r/a.r24.b_RF2503051407.r24";
    }
    void reFileCopyPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, copy);
        QCOMPARE(Form_Return::reFileCopyPath(path, GetCurTime()), copy);
        // The copy's path never equals the source, so a Re-File cannot write over the return it
        // starts from.
        QVERIFY(Form_Return::reFileCopyPath(path, GetCurTime()) != path);
    }

    // The copy is written and shown; the original's bytes stay.
    void reFileMakesCopy()
    {
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("Smith.R24")));
        const QString original = w->fullPath();
        const QByteArray before = fileBytes(original);
        // The watch is set before the call because reFileReturn blocks in the terms dialog's exec
        // until the dialog is answered.
        onNextModal(&m_watches, agreeToTerms);
        w->reFileReturn();
        // The original name's capital suffix comes out in lower case on the copy.
        const QString copy = m_dir.filePath(QStringLiteral("Smith_RF2503051407.r24"));
        QCOMPARE(w->fullPath(), copy);
        QVERIFY(QFileInfo(copy).size() > 0);
        QCOMPARE(fileBytes(original), before);
        QVERIFY(reFileMark(*w) != 0);
        // The copy is saved with its mark, so the window has nothing unsaved straight after
        // Re-File.
        QVERIFY(!w->isModified());
        QCOMPARE(m_messages.texts().last(),
                 QStringLiteral("ReFile copied a new file named [%1] to handle amendment. Original file is untouched.")
                     .arg(QDir::toNativeSeparators(copy)));
        // Clearing the mark brings the value read back at index 2 to 0 again.
        w->unsetReFile();
        QCOMPARE(reFileMark(*w), 0);
    }

    // The copy is saved as the Re-File mark makes it: validating it and closing it
    // without an edit finds nothing changed, and the file holds what the window shows.
    void reFileCopyUnchangedUntilEdited()
    {
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("Lee.r24")));
        onNextModal(&m_watches, agreeToTerms);
        w->reFileReturn();
        const QString copy = m_dir.filePath(QStringLiteral("Lee_RF2503051407.r24"));
        QCOMPARE(w->fullPath(), copy);
        QVERIFY(!w->isModified());
        // Validate as the main window runs it: the page committed, then the checks
        m_messages.clear();
        // No answers the question that validateReturn asks when askWarnings is set;
        // validateQuestions' declined row shows that No skips the confirmations.
        m_messages.scriptAnswer(MsgButton::No);
        w->commitCurrentPage();
        w->validateReturn(1, true, false);
        QVERIFY(!w->isModified());
        QString path;
        // confirmClose returns true without asking to save, which the text check below confirms.
        QVERIFY(w->confirmClose(path));
        QVERIFY(!m_messages.texts().join(QLatin1Char('\n')).contains(QStringLiteral("save changed data")));
        // the file read back and recalculated is the return the window held
        int code = 0;
        // load returns an owned return or null, with its status in code.
        QScopedPointer<CReturnFile> read(CReturnFile::load(copy, code));
        QVERIFY(read);
        // The copy read back is recalculated the same way before it is compared, so calculated
        // fields line up with those in the window.
        read->recalculate(-1, nullptr);
        QVERIFY(!read->differsFrom(*w->returnFile()));
    }

    // An existing copy of the same minute, or a copy that cannot be written:
    // a message, the old path, no mark, nothing overwritten.
    void reFileStops_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("copyExists");
        QTest::addColumn<bool>("withResult");
        QTest::addColumn<QString>("message");
        // The stamp is taken to the minute, so a second Re-File within the same minute meets the
        // copy of the first.
        QTest::newRow("copy exists") << "Jones.r24" << true << true << "a file of that name exists already";
        // the copy's name fits, its save's temporary name is too long for the file system
        QTest::newRow("copy cannot be saved") << QString(233, QLatin1Char('n')) + QStringLiteral(".r24") << false
                                              << true << "ReFile could not write the new file";
        // Without the result form the Re-File snapshot cannot be taken, so the command stops
        // before any copy is made.
        QTest::newRow("no result to keep") << "Brown.r24" << false << false << "cannot be set for ReFile";
    }
    void reFileStops()
    {
        QFETCH(QString, name);
        QFETCH(bool, copyExists);
        QFETCH(bool, withResult);
        QFETCH(QString, message);
        QScopedPointer<Form_Return> w(savedWindow(name));
        if (!withResult) {
            // the snapshot compares against the result form: without it the snapshot fails
            const int resultForm = FormType::T1Summary;
            w->returnFile()->removeForm(w->returnFile()->getForm(resultForm, 0, false), false);
            QVERIFY(!w->returnFile()->hasForm(resultForm));
        }
        const QString original = w->fullPath();
        const QString copy = Form_Return::reFileCopyPath(original, GetCurTime());
        // The existing copy gets known bytes, so the check below shows it was not overwritten.
        if (copyExists) {
            QFile f(copy);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("first copy");
        }
        onNextModal(&m_watches, agreeToTerms);
        w->reFileReturn();
        // On failure the last message is printed, which shows which stop was taken.
        QVERIFY2(m_messages.texts().last().contains(message), qPrintable(m_messages.texts().last()));
        QCOMPARE(w->fullPath(), original);
        QCOMPARE(reFileMark(*w), 0);
        // For the rows without an existing copy, fileBytes is empty and the file is absent, so a
        // failed save leaves nothing behind.
        QCOMPARE(fileBytes(copy), copyExists ? QByteArray("first copy") : QByteArray());
        QCOMPARE(QFile::exists(copy), copyExists);
    }

    void reFileNeedsFileAndTerms()
    {
        // A window on a return that was never saved, so it has no file path.
        Form_Return w(nullptr, newReturn(false), nullptr, nullptr, 1, -1, 12);
        // Rejecting the terms ends the command silently. This shows that the terms are asked
        // before the file check, which would otherwise have spoken.
        onNextModal(&m_watches, [](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
        w.reFileReturn();
        QVERIFY(m_messages.texts().isEmpty());
        onNextModal(&m_watches, agreeToTerms);
        w.reFileReturn();
        QCOMPARE(m_messages.texts(), QStringList{QStringLiteral("Please save current return to a file first!")});
        QCOMPARE(reFileMark(w), 0);
    }

    // ---- validation

    // With the spouse current, the spouse is checked first with the couple
    // checks; the result is the sum of both counts, the couple's group (here
    // without a message: one spouse claims the spouse amount) counting its messages.
    void validateCoupleSpouseFirst()
    {
        config().BusinessEFileNum = QString();   // an error on each person
        Form_Return w(nullptr, newReturn(true), nullptr, nullptr, 1, -1, 12);
        // With the spouse current, the spouse's list becomes list A and the taxpayer's list
        // becomes list B.
        w.returnFile()->setCurrentPerson(CReturnFile::kSpouse);
        const int count = w.validateReturn(1, true, false);
        QCOMPARE(m_validationShown.value(0), QStringLiteral("Bob Smith"));
        QCOMPARE(m_validationShown.value(2), QStringLiteral("Ann Smith"));
        // The couple's group is counted by its messages, and it has none here, so one group is
        // taken off list A's size. For example, 3 groups in A and 1 in B give 3.
        QCOMPARE(count, m_validationShown.value(1).toInt() - 1 + m_validationShown.value(3).toInt());
        QVERIFY(count >= 2);
        QVERIFY(m_validationShown.contains(
            QStringLiteral("EFILER ID is missing or invalid in preference settings by menu Start | Preference.")));
    }

    // Validate names a S.I.N. starting with 0 in the EFILE check's words; a S.I.N. of
    // another start is not named.
    void validateNamesSinStartingWithZero_data()
    {
        QTest::addColumn<QString>("sin");
        QTest::addColumn<bool>("named");
        // Only the first digit matters to the check; the other row's S.I.N. starts with 5.
        QTest::newRow("starts with 0") << "046454286" << true;
        QTest::newRow("starts with 5") << "527123459" << false;
    }
    void validateNamesSinStartingWithZero()
    {
        QFETCH(QString, sin);
        QFETCH(bool, named);
        Form_Return w(nullptr, newReturn(false, qPrintable(sin)), nullptr, nullptr, 1, -1, 12);
        w.validateReturn(1, true, false);
        const QString text = QStringLiteral("Tax return which has SIN number starting with '0' is not eligible for EFILE.");
        QCOMPARE(m_validationShown.contains(text), named);
        QList<CString> eligibility;
        // The eligibility check alone gives the same words, so Validate and filing share one text.
        w.returnFile()->checkNetfileEligibility(1, eligibility);
        QCOMPARE(eligibility.contains(CString(text)), named);
    }

    // A S.I.N. starting with 0 stops the filing of its own person's return only: the
    // other person of the couple files, while Validate names it for that person.
    void coupleWithSinStartingWithZero_data()
    {
        QTest::addColumn<QString>("selfSin");
        QTest::addColumn<QString>("spouseSin");
        QTest::addColumn<bool>("spouseFiles");
        QTest::addColumn<bool>("reaches");
        QTest::addColumn<QString>("namedFor");   // Validate's list holding the message
        // Each row names the person who files and whether the filing reaches the result runner. A
        // zero-led S.I.N. stops only its own person's filing, while Validate names it in the list
        // of the person it belongs to.
        QTest::newRow("taxpayer files, spouse's starts with 0") << "527123459" << "046454286" << false << true
                                                               << "Bob Smith";
        QTest::newRow("spouse files, spouse's starts with 0") << "527123459" << "046454286" << true << false
                                                             << "Bob Smith";
        QTest::newRow("spouse files, taxpayer's starts with 0") << "046454286" << "712345677" << true << true
                                                               << "Ann Smith";
        QTest::newRow("taxpayer files, both valid") << "527123459" << "712345677" << false << true << "";
    }
    void coupleWithSinStartingWithZero()
    {
        QFETCH(QString, selfSin);
        QFETCH(QString, spouseSin);
        QFETCH(bool, spouseFiles);
        QFETCH(bool, reaches);
        QFETCH(QString, namedFor);
        const QString text = QStringLiteral("Tax return which has SIN number starting with '0' is not eligible for EFILE.");
        QScopedPointer<Form_Return> w(
            savedWindow(QStringLiteral("couple.r24"), newReturn(true, qPrintable(selfSin), qPrintable(spouseSin))));
        // With the spouse current, netfileReturn files the spouse's return.
        if (spouseFiles)
            w->returnFile()->setCurrentPerson(CReturnFile::kSpouse);
        m_messages.scriptAnswer(MsgButton::No);   // not a multiple-year filing
        w->netfileReturn();
        QCOMPARE(m_requests.size(), reaches ? 1 : 0);
        // Filing never shows the validation dialog in these rows, even in the one that stops.
        QVERIFY2(m_validationShown.isEmpty(), qPrintable(m_validationShown.join(QLatin1Char('\n'))));
        if (!reaches)
            QCOMPARE(m_messages.texts(), QStringList{text});
        else
            QVERIFY(m_requests.first().document.contains(spouseFiles ? spouseSin : selfSin));
        // Validate: the persons whose list names it
        QStringList named;
        // The runner is replaced to collect the title of each list holding the text. The locals it
        // captures live past validateReturn, and init installs a new runner for the next test.
        setValidationDialogRunner([&named, &text](QWidget *, const QString &titleA,
                                                  const QList<ValidationMessageGroup> &listA, bool both,
                                                  const QString &titleB, const QList<ValidationMessageGroup> &listB) {
            const auto collect = [&named, &text](const QString &title, const QList<ValidationMessageGroup> &list) {
                for (const ValidationMessageGroup &g : list)
                    if (g.messages.contains(CString(text)))
                        named << title;
            };
            collect(titleA, listA);
            if (both)
                collect(titleB, listB);
        });
        w->validateReturn(1, true, false);
        QCOMPARE(named, namedFor.isEmpty() ? QStringList() : QStringList{namedFor});
    }

    // The validation dialog itself, at its size; the window frees the groups after it.
    void validationDialog()
    {
        // Null brings back the real dialog, so its size can be measured.
        setValidationDialogRunner(nullptr);
        // A missing EFILER ID produces an error, so the dialog is certain to open.
        config().BusinessEFileNum = QString();
        Form_Return w(nullptr, newReturn(false), nullptr, nullptr, 1, -1, 12);
        QSize size;
        onNextModal(&m_watches, [&size](QWidget *modal) {
            QVERIFY(qobject_cast<DlgValidationMsgs *>(modal));
            size = modal->size();
            qobject_cast<QDialog *>(modal)->reject();
        });
        // The count is at least one, and the watch has read the size of the dialog that was
        // opened.
        QVERIFY(w.validateReturn(1, true, false) >= 1);
        QCOMPARE(size, QSize(750, 650));
    }

    void validateQuestions_data()
    {
        QTest::addColumn<bool>("clean");
        QTest::addColumn<bool>("askWarnings");
        QTest::addColumn<bool>("askErrors");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("dialogShown");
        QTest::addColumn<bool>("confirmationsRun");
        // Clean rows: askWarnings asks whether to run the confirmations, and only Yes reaches the
        // DCN question. Error rows: without askErrors the dialog opens at once, and with askErrors
        // it opens only on Yes.
        QTest::newRow("clean, warnings wanted") << true << true << false << int(MsgButton::Yes) << false << true;
        QTest::newRow("clean, warnings declined") << true << true << false << int(MsgButton::No) << false << false;
        QTest::newRow("clean, no question") << true << false << false << 0 << false << false;
        QTest::newRow("errors, shown at once") << false << false << false << 0 << true << false;
        QTest::newRow("errors, declined") << false << false << true << int(MsgButton::No) << false << false;
        QTest::newRow("errors, wanted") << false << false << true << int(MsgButton::Yes) << true << false;
    }
    void validateQuestions()
    {
        QFETCH(bool, clean);
        QFETCH(bool, askWarnings);
        QFETCH(bool, askErrors);
        QFETCH(int, answer);
        QFETCH(bool, dialogShown);
        QFETCH(bool, confirmationsRun);
        // Clearing the preparer password turns a clean return into one with errors.
        if (!clean)
            config().BusinessEFilePassword = QString();
        // An answer of 0 queues nothing: either no question is expected, or its default is taken.
        if (answer)
            m_messages.scriptAnswer(answer);
        Form_Return w(nullptr, newReturn(false), nullptr, nullptr, 1, -1, 12);
        const int count = w.validateReturn(1, askWarnings, askErrors);
        QCOMPARE(count == 0, clean);
        QCOMPARE(!m_validationShown.isEmpty(), dialogShown);
        bool dcnAsked = false;
        for (const QString &t : m_messages.texts())
            dcnAsked = dcnAsked || t.startsWith(kDcnText);
        QCOMPARE(dcnAsked, confirmationsRun);
    }

    // ---- filing

    void seasonGate_data()
    {
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<bool>("gateShown");
        QTest::newRow("test mode skips the gate") << true << false;
        QTest::newRow("outside test mode") << false << true;
    }
    void seasonGate()
    {
        QFETCH(bool, testMode);
        QFETCH(bool, gateShown);
        config().MODEDEBUG = testMode;
        // The clock stands one minute before the day the season starts, so outside test mode the
        // gate stops the filing.
        setCurTimeSource([] { return QDateTime(QDate(2025, 2, 23), QTime(23, 59)); });
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("season.r24")));
        QString shown;
        onNextModal(&m_watches, [&shown](QWidget *modal) {
            if (auto *dlg = qobject_cast<DlgMsgWithLink *>(modal)) {
                // Title, first message and link are joined by '|', so one string carries what the
                // gate showed.
                shown = dlg->windowTitle() + QLatin1Char('|') + dlg->msg1() + QLatin1Char('|') + dlg->link();
                dlg->accept();
            }
        });
        w->netfileReturn();
        // Test mode skips the gate and the filing reaches the runner; outside it, nothing is sent.
        QCOMPARE(m_requests.size(), gateShown ? 0 : 1);
        if (!gateShown)
            return;
        QVERIFY2(shown.startsWith(QStringLiteral("Brackenquill 2024|") + kSeasonText), qPrintable(shown));
        // Only the tail of the link is compared, so the check does not depend on the server part.
        QVERIFY(shown.endsWith(QStringLiteral("/faq/index.php?action=artikel&cat=6&id=16&artlang=en")));
    }

    // The gates in order; the first that fails ends the command with nothing stored.
    void filingGates_data()
    {
        QTest::addColumn<QString>("sin");
        QTest::addColumn<bool>("withEfilerId");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("reaches");
        QTest::addColumn<QString>("message");
        const QList<int> none;
        // Rows follow the gate order: eligibility, then validation errors, then the confirmations,
        // then a filing that reaches the runner.
        QTest::newRow("not eligible") << "046454286" << true << none << false
                                      << "Tax return which has SIN number starting with '0' is not eligible for EFILE.";
        QTest::newRow("validation errors") << "527123459" << false << none << false << QString();
        // One No more than the passing row; the extra No ends the command before anything is sent.
        QTest::newRow("confirmation declined")
            << "527123459" << true << QList<int>{MsgButton::No, MsgButton::No} << false << QString();
        QTest::newRow("all passed") << "527123459" << true << QList<int>{MsgButton::No} << true << QString();
    }
    void filingGates()
    {
        QFETCH(QString, sin);
        QFETCH(bool, withEfilerId);
        QFETCH(QList<int>, answers);
        QFETCH(bool, reaches);
        QFETCH(QString, message);
        if (!withEfilerId)
            config().BusinessEFileNum = QString();
        for (int a : answers)
            m_messages.scriptAnswer(a);
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("gates.r24"), newReturn(false, qPrintable(sin))));
        w->netfileReturn();
        QCOMPARE(m_requests.size(), reaches ? 1 : 0);
        // Event 1018 gets one history row per filing that reached the runner, and none when a gate
        // stops it.
        QCOMPARE(history(1018).size(), reaches ? 1 : 0);
        // The validation dialog shows only in the row with errors.
        QCOMPARE(!m_validationShown.isEmpty(), !withEfilerId);
        if (!message.isEmpty())
            QCOMPARE(m_messages.texts(), QStringList{message});
        // The test-mode document is gone once the command ends in every row, although it existed
        // while the runner ran.
        QVERIFY(!QFile::exists(debugFilePath()));
        if (!reaches)
            return;
        const NetfileRequest &r = m_requests.first();
        QCOMPARE(r.mode, 1);
        QVERIFY(!r.reFile);
        QCOMPARE(r.name, QStringLiteral("Ann Smith"));
        QCOMPARE(r.summary, QString(w->returnFile()->resultSummaryLine(0)));
        // The history row holds the summary line sent with the request.
        QCOMPARE(history(1018), QStringList{r.summary});
        QVERIFY(r.document.contains(QStringLiteral("527123459")));
        QVERIFY(m_debugFileDuringDialog);
    }

    // Yes to the multiple-year question marks the return, No (also Enter) clears a mark
    // left by an earlier Yes; the Re-File mark skips the question and, with NoWarningMsg, the
    // confirmations but not the amended question.
    void filingQuestions_data()
    {
        QTest::addColumn<bool>("markedBefore");
        QTest::addColumn<bool>("reFile");
        QTest::addColumn<bool>("noWarning");
        QTest::addColumn<int>("firstAnswer");
        QTest::addColumn<bool>("multipleYear");
        QTest::addColumn<bool>("dcnAsked");
        QTest::addColumn<bool>("amendedAsked");
        // Each row gives the mark before filing, Re-File, NoWarningMsg and the first answer, then
        // whether the return ends marked and which questions were asked.
        QTest::newRow("multiple years, yes") << false << false << false << int(MsgButton::Yes) << true << true << false;
        QTest::newRow("multiple years, no") << false << false << false << int(MsgButton::No) << false << true << false;
        // Answer 0 queues nothing, so the question takes its default button, which leaves no mark.
        QTest::newRow("multiple years, Enter") << false << false << false << 0 << false << true << false;
        QTest::newRow("no after an earlier yes")
            << true << false << false << int(MsgButton::No) << false << true << false;
        QTest::newRow("yes again") << true << false << false << int(MsgButton::Yes) << true << true << false;
        QTest::newRow("re-file, no warnings") << false << true << true << int(MsgButton::Yes) << false << false << true;
        QTest::newRow("re-file") << false << true << false << int(MsgButton::Yes) << false << false << true;
    }
    void filingQuestions()
    {
        QFETCH(bool, markedBefore);
        QFETCH(bool, reFile);
        QFETCH(bool, noWarning);
        QFETCH(int, firstAnswer);
        QFETCH(bool, multipleYear);
        QFETCH(bool, dcnAsked);
        QFETCH(bool, amendedAsked);
        config().NoWarningMsg = noWarning;
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("questions.r24")));
        if (markedBefore)   // as an earlier filing answered Yes
            QVERIFY(w->returnFile()->self()->setValue(3, true, 0));
        if (reFile)
            QCOMPARE(w->returnFile()->takeReFileSnapshot(), 0);
        if (firstAnswer)   // else the question's default button, as Enter gives
            m_messages.scriptAnswer(firstAnswer);
        w->netfileReturn();
        QCOMPARE(m_requests.size(), 1);
        QCOMPARE(m_requests.first().reFile, reFile);
        // The flag on the return follows this filing's answer, whatever it was before.
        QCOMPARE(w->returnFile()->self()->t1()->isMultipleYearFiling(), multipleYear);
        // the document sent carries the answer, and it is the one written in test mode
        const QString sent = m_requests.first().document;
        QCOMPARE(sent.contains(QStringLiteral(
                     "<t1:MultipleTaxYearReturnIndicator>1</t1:MultipleTaxYearReturnIndicator>")),
                 multipleYear);
        // The test-mode document is the sent document's bytes in UTF-8.
        QCOMPARE(m_debugDocument, sent.toUtf8());
        const QStringList texts = m_messages.texts();
        const auto asked = [&texts](const QString &text) {
            return std::any_of(texts.begin(), texts.end(), [&text](const QString &t) { return t.contains(text); });
        };
        // The multiple-year question is skipped only for a Re-File.
        QCOMPARE(asked(kMultipleYearText), !reFile);
        QCOMPARE(asked(kDcnText), dcnAsked);
        QCOMPARE(asked(kAmendedText), amendedAsked);
    }

    // A success is stored and saved with event 1019; a failure marks -1 in memory
    // only; a success whose save fails is told with its number and stays modified.
    void filingOutcome_data()
    {
        QTest::addColumn<bool>("filed");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("modified");
        QTest::newRow("accepted") << true << false << false;
        QTest::newRow("rejected") << false << false << true;
        QTest::newRow("accepted, save fails") << true << true << true;
    }
    void filingOutcome()
    {
        QFETCH(bool, filed);
        QFETCH(bool, saveFails);
        QFETCH(bool, modified);
        // A filed outcome carries confirmation number CN12345 and result text; the last field is
        // left empty.
        m_outcome = {true, filed, filed ? QStringLiteral("CN12345") : QString(), QStringLiteral("result text"), QString()};
        // No answers the multiple-year question.
        m_messages.scriptAnswer(MsgButton::No);
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("outcome.r24")));
        const QString path = w->fullPath();
        const QByteArray before = fileBytes(path);
        // Moving the window's file into a missing folder makes the save after the filing fail,
        // while the file on disk stays as it was.
        if (saveFails) {
            // the window's file lies in a folder that is not there
            const QFileInfo gone(m_dir.filePath(QStringLiteral("gone/outcome.r24")));
            w->setFileInfo(&gone);
        }
        w->netfileReturn();
        TaxData_T1New *t1 = w->returnFile()->self()->t1();
        // Only an accepted filing gives status 1; the rejected row checks only that it is not 1.
        QCOMPARE(t1->filingStatus() == 1, filed);
        QCOMPARE(t1->confirmationNumber(), filed ? QStringLiteral("CN12345") : QString());
        QCOMPARE(w->isModified(), modified);
        // Event 1019 records the result text on acceptance, even when the save then fails.
        QCOMPARE(history(1019), filed ? QStringList{QStringLiteral("result text")} : QStringList());
        // A rejected filing and a failed save both leave the saved bytes untouched.
        if (!filed || saveFails)
            QCOMPARE(fileBytes(path), before);
        if (saveFails) {
            // The failure message names both the confirmation number and the file, so the user can
            // record the number by hand.
            QVERIFY(m_messages.texts().last().contains(QStringLiteral("CN12345")));
            QVERIFY(m_messages.texts().last().contains(QStringLiteral("outcome.r24")));
        }
        if (!filed || saveFails)
            return;
        // the file saved is the return recalculated: an edit committed at once
        // changes nothing, and closing asks nothing
        w->commitCurrentPage();
        QVERIFY(!w->isModified());
        const QString again = m_dir.filePath(QStringLiteral("outcome-recalculated.r24"));
        QCOMPARE(w->returnFile()->save(again, 1), 0);
        // Saving the same return again to another name gives identical bytes.
        QCOMPARE(fileBytes(path), fileBytes(again));
        const int asked = m_messages.texts().size();
        QString closed;
        QVERIFY(w->confirmClose(closed));
        // confirmClose adds no message, because nothing is left unsaved.
        QCOMPARE(m_messages.texts().size(), asked);
    }

    // An accepted return that was never saved is told so, not that a save failed.
    void filingOutcomeNeverSaved()
    {
        m_outcome = {true, true, QStringLiteral("CN12345"), QStringLiteral("result text"), QString()};
        m_messages.scriptAnswer(MsgButton::No);
        // A window without a file, so there is nowhere to save the accepted filing.
        QScopedPointer<Form_Return> w(new Form_Return(nullptr, newReturn(false), nullptr, nullptr, 1, -1, 12));
        QVERIFY(!w->hasFile());
        w->netfileReturn();
        QCOMPARE(w->returnFile()->self()->t1()->filingStatus(), 1);
        QCOMPARE(m_messages.texts().last(),
                 QStringLiteral("The return was filed, confirmation number CN12345. It has not been saved to a file "
                                "yet: save it now, so that the filing is kept."));
        // It stays modified, so closing it will still ask to save.
        QVERIFY(w->isModified());
        QCOMPARE(history(1019), QStringList{QStringLiteral("result text")});
    }

    // The File command opens the submission dialog; cancelled there, nothing is marked.
    void resultDialogCancelled()
    {
        // Null brings back the real result dialog, so the watch can read and cancel it.
        setNetfileResultRunner(nullptr);
        m_messages.scriptAnswer(MsgButton::No);
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("least.r24")));
        QStringList shown;
        onNextModal(&m_watches, [&shown](QWidget *modal) {
            QVERIFY(qobject_cast<CNetfileResultDlg *>(modal));
            // Every label's text is gathered, so the check below finds the person's name wherever
            // it is shown.
            for (QLabel *label : modal->findChildren<QLabel *>())
                shown << label->text();
            qobject_cast<QDialog *>(modal)->reject();
        });
        w->netfileReturn();
        QVERIFY(shown.join(QLatin1Char('\n')).contains(QStringLiteral("Ann Smith")));
        QVERIFY(!w->isModified());
        // Status 0 shows that cancelling marks nothing and leaves nothing to save.
        QCOMPARE(w->returnFile()->self()->t1()->filingStatus(), 0);
    }

    // An accepted return shows its filed state; filing it again as an original
    // first warns, and only Yes sends it. A Re-File is not asked.
    void filingAnAcceptedReturnAgain_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("reFile");
        QTest::addColumn<int>("sent");
        QTest::newRow("No: nothing sent") << int(MsgButton::No) << false << 0;
        QTest::newRow("Yes: sent again") << int(MsgButton::Yes) << false << 1;
        QTest::newRow("set for ReFile: not asked") << int(MsgButton::Yes) << true << 1;
    }
    void filingAnAcceptedReturnAgain()
    {
        QFETCH(int, answer);
        QFETCH(bool, reFile);
        QFETCH(int, sent);
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("filed.r24")));
        // A return never filed shows no filing state, and its label stays hidden after
        // updateSummary.
        QVERIFY(w->filingStateText().isEmpty());
        QString summary;
        w->updateSummary(summary);
        QVERIFY(w->filingStateLabel()->isHidden());
        // the CRA answered at 14:05:10, as the result showed; the clock reads 14:07:30 when it is closed
        m_outcome = {true, true, QStringLiteral("CN777"), QStringLiteral("accepted"), QStringLiteral("2025-03-05 14:05:10")};
        m_messages.scriptAnswer(MsgButton::No);   // not a multiple-year filing
        w->netfileReturn();
        QCOMPARE(m_requests.size(), 1);
        const QString state = QStringLiteral("EFiled and accepted by the CRA on 2025-03-05 14:05:10, confirmation number CN777");
        QCOMPARE(w->filingStateText(), state);
        QCOMPARE(w->filingStateLabel()->text(), state);
        QVERIFY(!w->filingStateLabel()->isHidden());

        if (reFile) {
            QCOMPARE(w->returnFile()->takeReFileSnapshot(), 0);
            QCOMPARE(w->filingStateText(), QStringLiteral("Set for ReFile: an amended return, not sent yet"));
        }
        // The first answer meets the already-filed warning when it is asked, and Yes is queued for
        // the question after it.
        m_messages.clear();
        m_messages.scriptAnswer(answer);
        m_messages.scriptAnswer(MsgButton::Yes);
        w->netfileReturn();
        // No sends nothing more; Yes, or a return set for Re-File, sends a second request.
        QCOMPARE(m_requests.size(), 1 + sent);
        const bool asked = !m_messages.texts().isEmpty()
            && m_messages.texts().first().startsWith(
                QStringLiteral("This return was already filed and accepted by the CRA on 2025-03-05 14:05:10 "
                               "(confirmation number CN777)."));
        // The warning must be the first message, and it is absent for a Re-File.
        QCOMPARE(asked, !reFile);
    }

    // ---- printing

    void printFailures_data()
    {
        QTest::addColumn<int>("loadCode");
        QTest::addColumn<int>("runCode");
        QTest::addColumn<int>("pdf");
        QTest::addColumn<QString>("message");
        // A load code ends the print at once. Each run code has its own message, with the code
        // appended. Code 0 without a fresh PDF gives the empty-PDF message.
        QTest::newRow("no report engine") << -21 << 0 << int(ScriptedBridge::Written)
                                          << "Print environment error, error code is -21.";
        QTest::newRow("-116") << 0 << -116 << int(ScriptedBridge::Nothing)
                              << "Brackenquill cannot generate .pdf file, check if output folder pathname contains "
                                 "non-English characters., error code is -116.";
        QTest::newRow("-117") << 0 << -117 << int(ScriptedBridge::Nothing)
                              << "The output PDF file is now opened by another application, e.g. Acrobat Reader. "
                                 "Please close the PDF file and try generate PDF file again.\nor anti-virus software "
                                 "blocks pdf file generation., error code is -117.";
        QTest::newRow("other code") << 0 << -3 << int(ScriptedBridge::Nothing)
                                    << "Print error happend, error code is -3.";
        QTest::newRow("nothing written") << 0 << 0 << int(ScriptedBridge::Nothing) << kEmptyPdfText;
        QTest::newRow("stale pdf") << 0 << 0 << int(ScriptedBridge::Stale) << kEmptyPdfText;
    }
    void printFailures()
    {
        QFETCH(int, loadCode);
        QFETCH(int, runCode);
        QFETCH(int, pdf);
        QFETCH(QString, message);
        m_bridge.loadCode = loadCode;
        const ScriptedBridge::Run run{runCode, ScriptedBridge::Pdf(pdf)};
        // Two runs are scripted because a failing run is retried once in the application-data
        // folder.
        m_bridge.runs = {run, run};
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("print.r24")));
        bool afterPrintShown = false;
        // The after-print dialog must not open. If it never does, cleanup deletes this watch.
        onNextModal(&m_watches, [&afterPrintShown](QWidget *modal) {
            afterPrintShown = true;
            qobject_cast<QDialog *>(modal)->reject();
        });
        CString path;
        // The print returns nonzero and leaves the path empty on every failure.
        QVERIFY(w->printReturn(0, 0, 0, 0, 0, &path) != 0);
        QCOMPARE(m_messages.texts(), QStringList{message});
        QVERIFY(!afterPrintShown);
        QVERIFY(path.isEmpty());
        // A load failure runs nothing, a failing code runs twice (first folder, then retry), and
        // code 0 without a fresh PDF runs once with no retry.
        QCOMPARE(m_bridge.folders.size(), loadCode ? 0 : runCode ? 2 : 1);
    }

    // A failing save stops the print: the engine would read the old file.
    void printStopsOnFailedSave()
    {
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("unsaved.r24")));
        // A path in a missing folder makes the save before printing fail.
        const QFileInfo gone(m_dir.filePath(QStringLiteral("gone/unsaved.r24")));
        w->setFileInfo(&gone);
        QVERIFY(w->printReturn(0, 0, 0, 0, 0, nullptr) != 0);
        // No engine run took place, so the engine was never handed the file from before the failed
        // save.
        QVERIFY(m_bridge.folders.isEmpty());
        QVERIFY(m_messages.texts().last().startsWith(QStringLiteral("Saving return file")));
        QVERIFY(m_messages.texts().last().contains(QStringLiteral("Nothing was printed.")));
    }

    // The retry in the application-data folder ends with the after-print dialog
    // for that PDF, whose link (space and '#') names the file.
    void printRetryInApplicationData()
    {
        // The first run fails and writes nothing, so the print retries in the application-data
        // folder, where the second run writes the PDF.
        m_bridge.runs = {{-5, ScriptedBridge::Nothing}, {0, ScriptedBridge::Written}};
        // A space and a '#' in the name test the link's encoding; an unencoded '#' would start a
        // URL fragment.
        m_bridge.pdfName = QStringLiteral("Ann Smith #1.pdf");
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("retry.r24")));
        QString link;
        bool delivery = false;
        onNextModal(&m_watches, [&link, &delivery](QWidget *modal) {
            auto *dlg = qobject_cast<DlgVantrelAfterPrint *>(modal);
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Generate Printable Return File"));
            link = dlg->findChild<QLabel *>(QStringLiteral("lblFileLink"))->text();
            delivery = dlg->eDeliveryMode;
            dlg->reject();
        });
        CString path;
        QCOMPARE(w->printReturn(0, 0, 0, 0, 0, &path), 0);
        const QString appData = TabWndApp::instance()->localFolder();
        // The PDF folder from the settings is tried first, then the application-data folder.
        QCOMPARE(m_bridge.folders, (QStringList{config().RetPdfPath, appData}));
        const QString pdf = appData + QStringLiteral("/Ann Smith #1.pdf");
        QCOMPARE(QString(path), QDir::toNativeSeparators(pdf));
        QVERIFY(delivery);
        // The fully encoded URL appears HTML-escaped in the label, and both it and pathOfLink lead
        // back to the same file.
        const QString href = QUrl::fromLocalFile(pdf).toString(QUrl::FullyEncoded);
        QVERIFY2(link.contains(href.toHtmlEscaped()), qPrintable(link));
        QCOMPARE(QUrl(href).toLocalFile(), pdf);
        QCOMPARE(DlgVantrelAfterPrint::pathOfLink(href), pdf);
        // written by the engine with the usual mode, left private to the owner
        QCOMPARE(QFile::permissions(pdf) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        // Removed because the application-data folder lies outside m_dir and would keep the file.
        QFile::remove(pdf);
    }

    // The condensed print of a person who cannot have barcode data: the word after
    // the print says it holds none, and why. One whose statement forms are left out
    // of the barcode (three or more) says they go on paper. A client copy, or a
    // person whose barcodes hold everything, has no such word.
    void condensedPrintWithoutBarcode_data()
    {
        QTest::addColumn<QString>("sin");
        QTest::addColumn<QString>("departure");
        QTest::addColumn<QList<int>>("forms");   // statement forms added, by type
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("note");
        // Kind 1 is the condensed print and kind 0 the client copy. A zero-led S.I.N. and a
        // departure in the tax year each rule out barcodes; a departure in the year before does
        // not.
        QTest::newRow("S.I.N. starting with 0") << "046454286" << "" << QList<int>() << 1
                                                << "This condensed print holds no barcode, because the S.I.N. starts with 0.";
        QTest::newRow("emigrant") << "527123459" << "2024-08-31" << QList<int>() << 1
                                  << "This condensed print holds no barcode, because the taxpayer emigrated from "
                                     "Canada in 2024.";
        QTest::newRow("emigrated in 2023") << "527123459" << "2023-08-31" << QList<int>() << 1 << "";
        QTest::newRow("with barcodes") << "527123459" << "" << QList<int>() << 1 << "";
        QTest::newRow("client copy") << "046454286" << "" << QList<int>() << 0 << "";
        // Two statement forms fit in the barcode, so there is no note; three give the note with
        // their count.
        QTest::newRow("two statement forms in the barcode") << "527123459" << "" << QList<int>{FormType::T2125, FormType::T776} << 1 << "";
        QTest::newRow("two T2125 and a T776 left out")
            << "527123459" << "" << QList<int>{FormType::T2125, FormType::T2125, FormType::T776} << 1
            << "The barcode does not hold the data of this return's 3 statement forms: print them and send them on "
               "paper with this return.";
        QTest::newRow("three statement forms, client copy") << "527123459" << "" << QList<int>{FormType::T2125, FormType::T2125, FormType::T776} << 0
                                                            << "";
    }
    void condensedPrintWithoutBarcode()
    {
        QFETCH(QString, sin);
        QFETCH(QString, departure);
        QFETCH(QList<int>, forms);
        QFETCH(int, kind);
        QFETCH(QString, note);
        auto r = newReturn(false, qPrintable(sin));
        if (!departure.isEmpty())
            r->self()->t1()->setDate(TaxData_T1New::F_DepartureDate, QDate::fromString(departure, Qt::ISODate));
        for (int type : forms)
            QVERIFY(r->self()->addForm(type, 0, true, 0, true));
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("nobarcode.r24"), std::move(r)));
        // The starting value tells a dialog that never opened apart from one whose note is hidden,
        // which reads as an empty string.
        QString shown = QStringLiteral("(no dialog)");
        onNextModal(&m_watches, [&shown](QWidget *modal) {
            auto *dlg = qobject_cast<DlgVantrelAfterPrint *>(modal);
            QVERIFY(dlg);
            const auto *label = dlg->findChild<QLabel *>(QStringLiteral("lblPrintNote"));
            // A hidden or missing note label reads as empty, which matches the rows that expect no
            // note.
            shown = label && !label->isHidden() ? label->text() : QString();
            dlg->reject();
        });
        QCOMPARE(w->printReturn(kind, 0, 0, 0, 0, nullptr), 0);
        QCOMPARE(shown, note);
    }

    // A folder that cannot be made is told, and the print goes on in the application-data folder.
    void printFolderFallback()
    {
        // A plain file named blocker makes the PDF folder below it impossible to create.
        QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        config().RetPdfPath = blocker.fileName() + QStringLiteral("/pdf");
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("fallback.r24")));
        onNextModal(&m_watches, [](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
        QCOMPARE(w->printReturn(0, 0, 0, 0, 0, nullptr), 0);
        QCOMPARE(m_messages.texts().first(),
                 QStringLiteral("Brackenquill cannot write .pdf file in output folder set from preference."));
        // Only the application-data folder was used, and the print still returned 0.
        QCOMPARE(m_bridge.folders, QStringList{TabWndApp::instance()->localFolder()});
    }

    // The options chosen reach the engine; validation errors ask before printing.
    void printWithOptions_data()
    {
        QTest::addColumn<bool>("withErrors");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QStringList>("jobs");
        // Jobs read "kind category formId mask". The client copy row gives mask 44, which is 0x24
        // for the letter plus 0x08 for the invoice. The condensed row ticks the invoice but still
        // gets mask 0.
        QTest::newRow("condensed") << false << 0 << QStringList{"fld_PrintOption_1", "fld_Invoice"}
                                   << QStringList{"1 0 0 0"};
        QTest::newRow("client copy with letter and invoice")
            << false << 0 << QStringList{"fld_ClientLetter", "fld_Invoice"} << QStringList{"0 0 0 44"};
        QTest::newRow("errors, printed anyway")
            << true << int(MsgButton::Yes) << QStringList() << QStringList{"0 0 0 0"};
        // Declining to print after the errors leaves no job at all.
        QTest::newRow("errors, not printed") << true << int(MsgButton::No) << QStringList() << QStringList();
    }
    void printWithOptions()
    {
        QFETCH(bool, withErrors);
        QFETCH(int, answer);
        QFETCH(QStringList, ticked);
        QFETCH(QStringList, jobs);
        if (withErrors) {
            // The missing EFILER ID gives errors. The first No declines viewing them, and the
            // second answer decides whether to print anyway.
            config().BusinessEFileNum = QString();
            m_messages.scriptAnswer(MsgButton::No);   // the errors are not viewed
            m_messages.scriptAnswer(answer);
        }
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("options.r24")));
        onNextModal(&m_watches, [this, ticked](QWidget *modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("DlgPrintOption_Info"));
            // Every checkable box except fld_PrintOption_0 is set to whether the row ticks it, so
            // settings left from earlier prints do not reach the job.
            for (QAbstractButton *box : modal->findChildren<QAbstractButton *>())
                if (box->isCheckable() && box->objectName() != QLatin1String("fld_PrintOption_0"))
                    box->setChecked(ticked.contains(box->objectName()));
            // The row's boxes are then ticked by name, so each of them ends up checked.
            for (const QString &name : ticked)
                modal->findChild<QAbstractButton *>(name)->setChecked(true);
            // The after-print watch is set before Print is clicked, because the click starts the
            // print that opens that dialog.
            onNextModal(&m_watches, [](QWidget *after) { qobject_cast<QDialog *>(after)->reject(); });
            modal->findChild<QAbstractButton *>(QStringLiteral("btnPrint"))->click();
        });
        w->printWithOptions();
        QCOMPARE(m_bridge.jobs, jobs);
        if (withErrors)
            QVERIFY(m_messages.texts().contains(QStringLiteral(
                "Do you still want to generate the printable file? Click 'Yes' button to continue print.")));
    }

    // "Print currently selected form only" hands the engine what the tree has
    // selected: a form or a slip by its entry's id, the result page by its category.
    void currentFormOnly_data()
    {
        QTest::addColumn<int>("category");
        QTest::newRow("a form (T183)") << 0;
        QTest::newRow("a slip (T4)") << 1;
        QTest::newRow("the result page") << 99;
    }
    void currentFormOnly()
    {
        QFETCH(int, category);
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("selected.r24")));
        int id = 0;
        if (category == 0) {
            // The T183 entry's id is what the job must carry as its form id.
            id = w->returnFile()->findFormEntry(FormType::T183, 0, false)->id;
            w->folderView()->selectItem(category, id);
        } else if (category == 1) {
            // addSlip selects the new slip, so the selection read back gives category 1 and the
            // slip's id.
            w->addSlip(SlipType::T4);   // selects the new slip
            int c = 0, type = 0;
            w->folderView()->getSelection(c, type, id);
            QVERIFY(c == 1 && id > 0);
        } else {
            // Selecting the result root leaves id 0, so the job carries only category 99.
            w->folderView()->setCurrentItem(w->folderView()->root(FolderView::Result));
        }
        onNextModal(&m_watches, [this](QWidget *modal) {
            modal->findChild<QAbstractButton *>(QStringLiteral("fld_CurFormOnly"))->setChecked(true);
            onNextModal(&m_watches, [](QWidget *after) { qobject_cast<QDialog *>(after)->reject(); });
            modal->findChild<QAbstractButton *>(QStringLiteral("btnPrint"))->click();
        });
        w->printWithOptions();
        // Kind 0 and mask 0 with the selection's category and id. For example, the result page
        // gives "0 99 0 0".
        QCOMPARE(m_bridge.jobs, QStringList{QStringLiteral("0 %1 %2 0").arg(category).arg(id)});
    }

    // Prints the return with the client letter ticked, the after-print dialog closed.
    void printWithClientLetter(Form_Return &w)
    {
        // The client letter box is ticked and Print is clicked; the after-print dialog that
        // follows is rejected.
        onNextModal(&m_watches, [this](QWidget *modal) {
            modal->findChild<QAbstractButton *>(QStringLiteral("fld_ClientLetter"))->setChecked(true);
            onNextModal(&m_watches, [](QWidget *after) { qobject_cast<QDialog *>(after)->reject(); });
            modal->findChild<QAbstractButton *>(QStringLiteral("btnPrint"))->click();
        });
        w.printWithOptions();
    }

    // A customised letter on disk that is not whole: the print says so, and the
    // engine (asked for the letter as before) prints the standard one.
    void damagedClientLetter_data()
    {
        QTest::addColumn<bool>("customized");
        QTest::addColumn<QString>("said");
        QTest::newRow("customized letter off")
            << false << "The customized client letter %1 is damaged: the standard client letter is printed.";
        QTest::newRow("customized letter on")
            << true << "The customized client letter %1 is damaged: the standard client letter is printed, and the "
                       "customized one will be downloaded again at the next print.";
    }
    void damagedClientLetter()
    {
        QFETCH(bool, customized);
        QFETCH(QString, said);
        QTemporaryDir pdfDir;
        const QString letter = pdfDir.filePath(QStringLiteral("t1_clientletter_own.pdf"));
        QFile f(letter);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A 47-byte file whose startxref points to offset 999, past its end, so the letter is not
        // whole.
        f.write("%PDF-1.4\n1 0 obj<<>>endobj\nstartxref\n999\n%%EOF\n");
        f.close();
        // The PDF folder setting is saved here and restored once the print is done, so later tests
        // see the usual folder.
        const CString pdfPath = config().PDFPATH;
        config().PDFPATH = pdfDir.path();
        config().CustomizedClientLetter = customized;
        config().VantrelEmail = CString();   // the fetch stops at the log-in
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("letter.r24")));
        printWithClientLetter(*w);
        config().PDFPATH = pdfPath;
        config().CustomizedClientLetter = false;
        // The job still asks for the letter: 36 is 0x24, the client letter mask.
        QCOMPARE(m_bridge.jobs, QStringList{"0 0 0 36"});
        QVERIFY2(m_messages.texts().contains(said.arg(QDir::toNativeSeparators(letter))),
                 qPrintable(m_messages.texts().join(QLatin1Char('|'))));
        // Kept as it is until a whole one replaces it.
        QVERIFY(QFile::exists(letter));   // kept as it is until a whole one replaces it
    }

    // A template that cannot be downloaded is not passed over in silence.
    void failedClientLetterDownloadSaysWhy()
    {
        // A local HTTPS server plays the remote service and is scripted to fail the PDF download.
        FakeHttpsServer server;
        VantrelFake fake(server);
        QVERIFY(server.start());
        // The fake server's certificate authority is trusted for the print, then reset so later
        // clients use the default.
        QWebClient::setDefaultCaFile(server.caFile());
        fake.setPdfDownload(VantrelFake::Download::Fail);
        QTemporaryDir folders;
        const CString pdfPath = config().PDFPATH, xmlPath = config().XMLPATH;
        config().PDFPATH = folders.filePath(QStringLiteral("pdf"));
        config().XMLPATH = folders.filePath(QStringLiteral("xml"));
        config().CustomizedClientLetter = true;
        config().VantrelServer = server.baseUrl();
        // With credentials set, the fetch gets past the log-in and fails at the download itself.
        config().VantrelEmail = CString("preparer@example.com");
        config().VantrelPswd = CString("s3cret");
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("download.r24")));
        printWithClientLetter(*w);
        QWebClient::setDefaultCaFile(QString());
        config().PDFPATH = pdfPath;
        config().XMLPATH = xmlPath;
        config().CustomizedClientLetter = false;
        // The standard letter is printed anyway, with the same job as a damaged letter.
        QCOMPARE(m_bridge.jobs, QStringList{"0 0 0 36"});
        // The first message explains the failed download and names the template file.
        const QString said = m_messages.texts().value(0);
        QVERIFY2(said.startsWith(QStringLiteral("The customized client letter was not downloaded: "
                                                "t1_clientletter_own.pdf could not be downloaded (")),
                 qPrintable(said));
        // The PDF folder is created even though nothing was downloaded into it.
        QVERIFY(QFileInfo(folders.filePath(QStringLiteral("pdf"))).isDir());
    }

    void printMask_data()
    {
        QTest::addColumn<int>("clientLetter");
        QTest::addColumn<bool>("invoice");
        QTest::addColumn<bool>("fullSin");
        QTest::addColumn<int>("mask");
        // The masks add up bit by bit: the client letter gives 0x24, the invoice 0x08 and the full
        // S.I.N. 0x10. So 0x24 + 0x18 gives 0x3c, and the invoice with the full S.I.N. alone gives
        // 0x18.
        QTest::newRow("nothing") << 0 << false << false << 0;
        QTest::newRow("client letter") << 1 << false << false << 0x24;
        QTest::newRow("all") << 1 << true << true << 0x3c;
        QTest::newRow("invoice and full SIN") << 0 << true << true << 0x18;
    }
    void printMask()
    {
        QFETCH(int, clientLetter);
        QFETCH(bool, invoice);
        QFETCH(bool, fullSin);
        QFETCH(int, mask);
        PrintChoices choices;
        choices.clientLetter = clientLetter;
        choices.invoice = invoice;
        choices.fullSin = fullSin;
        QCOMPARE(Form_Return::printMask(choices), mask);
    }

    void sendFormForESignature()
    {
        QScopedPointer<Form_Return> w(savedWindow(QStringLiteral("esign.r24")));
        // For form 53, which this return lacks, the command says so and never calls the engine.
        w->sendFormForESignature(53);
        QCOMPARE(m_messages.texts().value(0), QStringLiteral("Form[RC71] is not in the tax return."));
        QVERIFY(m_bridge.folders.isEmpty());
        bool signatureMode = false;
        onNextModal(&m_watches, [&signatureMode](QWidget *modal) {
            if (auto *dlg = qobject_cast<DlgVantrelAfterPrint *>(modal))
                signatureMode = !dlg->eDeliveryMode;
            qobject_cast<QDialog *>(modal)->reject();
        });
        // Form 96 is in the return, so one engine run follows. Its after-print dialog opens
        // outside e-delivery mode, which the test reads as signature mode.
        w->sendFormForESignature(96);
        QCOMPARE(m_bridge.folders.size(), 1);
        QVERIFY(signatureMode);
    }
};

int main(int argc, char **argv)
{
    // The test is isolated before the application is created, so the application starts from that
    // isolated setup.
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        TestFilingCommands tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_filingcommands.moc"
