// The main window's save commands and title, and the not-filed report, over the real return window.
#include "bqtest.h"
#include "creturnfile.h"
#include "filesizelimit.h"
#include "datanewreturnbasic.h"
#include "form_return.h"
#include "mainwindow.h"
#include "mainwindow_returnfiles.h"
#include "individualtaxdata.h"
#include "lockingstatements.h"
#include "messages.h"
#include "returnfileentriesmodel.h"
#include "tabwndapp.h"
#include "viewintroduction.h"
#include "formtypes.h"
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTimer>
#include <QSqlDriver>
#include <dlfcn.h>
#include <memory>

class TestMainWindowSave : public QObject
{
    Q_OBJECT

    ScriptedMessages m_messages;
    QTemporaryDir m_dir;

    static std::unique_ptr<CReturnFile> newReturn(const QString &last = QStringLiteral("Smith"), const char *sin = "")
    {
        DataNewReturnBasic data;
        data.fld_FirstName = CString("Ann");
        data.fld_LastName = CString(last);
        data.fld_sin = CString(sin);
        data.fld_TaxPronv = 9;
        data.fld_MaritalStatus = 5;
        data.fld_dob = QDate(1980, 1, 1);
        auto r = std::make_unique<CReturnFile>(0);
        r->applyNewReturnData(data);
        return r;
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    static void setFile(Form_Return &w, const QString &p)
    {
        const QFileInfo info(p);
        w.setFileInfo(&info);
    }
    // A change the saved copy does not hold.
    static void edit(Form_Return &w) { w.returnFile()->addSlip(SlipType::T4, 0, 0); }
    // Accepts the next file dialog with the given name.
    // Accepts the next file dialog with the given name; waits for it to come up
    // (a loaded machine may take longer than one timer tick).
    static void answerFileDialog(const QString &name, int triesLeft = 400)
    {
        QTimer::singleShot(25, [name, triesLeft] {
            auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dlg) {
                if (triesLeft > 0)
                    answerFileDialog(name, triesLeft - 1);
                return;
            }
            if (auto *edit = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                edit->setText(name);
            else
                dlg->selectFile(name);
            QMetaObject::invokeMethod(dlg, "accept");
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(TabWndApp::instance()->initialize(), 0);
        setMessageHandler(&m_messages);
        TabWndApp::instance()->config().RetPath = m_dir.path();
    }
    void init()
    {
        m_messages.clear();
        TabWndApp::instance()->config().SaveBackup = 0;
    }

    // ---- the main window's save commands

    void mainWindowSave()
    {
        MainWindow main(TabWndApp::instance());
        main.openReturnPage(-1, nullptr, newReturn(QStringLiteral("Jones")));
        Form_Return *page = qobject_cast<Form_Return *>(main.currentDocument());
        QVERIFY(page);
        // Save on a return without a file asks for a name; the dialog adds ".r24".
        answerFileDialog(path(QStringLiteral("jones")));
        QVERIFY(main.returnFiles().saveReturn(page, false).ok());
        QCOMPARE(QFileInfo(page->fullPath()).fileName(), QStringLiteral("jones.r24"));
        QVERIFY(QFile::exists(path(QStringLiteral("jones.r24"))));
        QCOMPARE(main.statusBar()->currentMessage(), QStringLiteral("File saved"));
        QVERIFY(main.windowTitle().endsWith(page->returnTitle() + QStringLiteral("[*]")));

        // Save As always asks, and the title follows the new path.
        answerFileDialog(path(QStringLiteral("jones2.r24")));
        QVERIFY(main.returnFiles().saveReturn(page, true).ok());
        QVERIFY(main.windowTitle().endsWith(QDir::toNativeSeparators(path(QStringLiteral("jones2.r24"))) + "[*]"));

        // A failed save says so, names the file and keeps the return modified.
        const QString bad = path(QStringLiteral("nowhere/jones.r24"));
        const QFileInfo info(bad);
        page->setFileInfo(&info);
        edit(*page);
        m_messages.clear();
        QVERIFY(!main.returnFiles().saveReturn(page, false).ok());
        QVERIFY(main.statusBar()->currentMessage() != QStringLiteral("File saved"));
        QVERIFY(m_messages.texts().join("|").contains(QDir::toNativeSeparators(bad)));
        QVERIFY(page->isModified());
    }

    // ---- a database another program holds locked

    // Save writes the return, meets the lock once (one statement waits for it,
    // not each statement of the recording) and tells the preparer what was not
    // recorded; once the lock is gone the next save records it all.
    void lockedDatabase()
    {
        TabWndApp *app = TabWndApp::instance();
        MainWindow main(app);
        main.openReturnPage(-1, nullptr, newReturn(QStringLiteral("Held"), "046454286"));
        Form_Return *page = qobject_cast<Form_Return *>(main.currentDocument());
        QVERIFY(page);
        QCOMPARE(page->returnFile()->self()->sin(), QStringLiteral("046454286"));
        const QString file = path(QStringLiteral("held.r24"));
        setFile(*page, file);
        {
            // a second connection's exclusive lock stands for another process's
            QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
            locker.setDatabaseName(app->databasePath());
            QVERIFY(locker.open());
            QSqlQuery lock(locker);
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(lock.exec(QStringLiteral("insert into tb_config (name, value) values ('held', '1')")));
            m_messages.clear();
            ReturnFileResult status(ReturnFileCode::NotDone);
            QStringList waited;
            {
                LockingStatements statements(QSqlDatabase::database());
                QVERIFY(statements.installed());
                status = main.returnFiles().saveReturn(page, false);
                waited = statements.statements();
            }
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            locker.close();

            QVERIFY(status.ok());
            QVERIFY2(waited.size() == 1, qPrintable(waited.join(QLatin1Char('|'))));
            QCOMPARE(main.statusBar()->currentMessage(), QStringLiteral("File saved"));
            QVERIFY(!page->isModified());
            int code = -1;
            std::unique_ptr<CReturnFile> back(CReturnFile::load(file, code, 1));
            QCOMPARE(code, 0);
            QVERIFY(back && !back->differsFrom(*page->returnFile()));
            const QString told = m_messages.texts().join(QLatin1Char('|'));
            QCOMPARE(m_messages.shown().size(), 1);
            QVERIFY2(told.contains(QDir::toNativeSeparators(file) + QStringLiteral(" was saved"))
                         && told.contains(QStringLiteral("not recorded in the list of return files"))
                         && told.contains(QStringLiteral("locked by another program")),
                     qPrintable(told));
            QCOMPARE(app->reloadReturnList(QStringLiteral("046454286"))->rowCount(), 0);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));

        m_messages.clear();
        edit(*page);
        QVERIFY(main.returnFiles().saveReturn(page, false).ok());
        QVERIFY2(m_messages.shown().isEmpty(), qPrintable(m_messages.texts().join(QLatin1Char('|'))));
        ReturnFileEntriesModel *list = app->reloadReturnList(QStringLiteral("046454286"));
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->pathAt(0), file);
    }

    // ---- the title's modified mark and the save key

    void modifiedMarkAndSaveKey()
    {
        MainWindow main(TabWndApp::instance());
        main.openReturnPage(-1, nullptr, newReturn(QStringLiteral("Mark")));
        Form_Return *page = qobject_cast<Form_Return *>(main.currentDocument());
        setFile(*page, path(QStringLiteral("mark.r24")));
        QVERIFY(main.returnFiles().saveReturn(page, false).ok());
        QVERIFY(main.windowTitle().contains(QStringLiteral("[*]")));
        QVERIFY(!main.isWindowModified());

        edit(*page);
        page->onSignalCalc(nullptr, -1);
        QVERIFY(main.isWindowModified());

        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keySequence(&main, QKeySequence::Save);
        QCoreApplication::processEvents();
        QVERIFY(!page->isModified());
        QVERIFY(!main.isWindowModified());
        QCOMPARE(main.statusBar()->currentMessage(), QStringLiteral("File saved"));
    }

    // ---- a Save As that fails

    // The window stays on the file it had (or on none) until a Save As has
    // written the new file whole: its title, and the recovery copy that ending
    // the program writes, stay with the return's own file.
    void failedSaveAsKeepsTheFile_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("hadFile");
        QTest::newRow("full disk") << "new.r24" << true << true;
        QTest::newRow("folder missing") << "nowhere/new.r24" << false << true;
        QTest::newRow("never saved, full disk") << "new.r24" << true << false;
    }
    void failedSaveAsKeepsTheFile()
    {
        QFETCH(QString, newName);
        QFETCH(bool, fullDisk);
        QFETCH(bool, hadFile);
        QTemporaryDir folder(path(QStringLiteral("saveas-XXXXXX")));
        QVERIFY(folder.isValid());
        MainWindow main(TabWndApp::instance());
        main.openReturnPage(-1, nullptr, newReturn(QStringLiteral("Kept")));
        Form_Return *page = qobject_cast<Form_Return *>(main.currentDocument());
        const QString original = folder.filePath(QStringLiteral("kept.r24"));
        if (hadFile) {
            setFile(*page, original);
            QVERIFY(main.returnFiles().saveReturn(page, false).ok());
        }
        edit(*page);
        const QString title = page->returnTitle();
        const QString target = folder.filePath(newName);
        m_messages.clear();
        answerFileDialog(target);
        ReturnFileResult status(ReturnFileCode::NotDone);
        {
            std::unique_ptr<FileSizeLimit> full(fullDisk ? new FileSizeLimit(512) : nullptr);
            QVERIFY(!full || full->ok());
            status = main.returnFiles().saveReturn(page, true);
        }
        QVERIFY(!status.ok());
        QVERIFY2(m_messages.texts().join("|").contains(QDir::toNativeSeparators(target)),
                 qPrintable(m_messages.texts().join("|")));
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(page->hasFile(), hadFile);
        QCOMPARE(page->returnTitle(), title);
        QVERIFY(main.windowTitle().contains(title));
        QVERIFY(page->hasUnsavedWork());

        // the program ended now: the changes are kept for the return's own file
        QCOMPARE(main.keepUnsavedWork(), 1);
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".recovered")));
        if (hadFile) {
            int code = -1;
            std::unique_ptr<CReturnFile> kept(CReturnFile::load(original + QStringLiteral(".recovered"), code, 1));
            QCOMPARE(code, 0);
            QVERIFY(kept && !kept->differsFrom(*page->returnFile()));
        }
    }

    // ---- the way out with the database held by another program

    // Closing a changed return with Save, the start page's list and the settings
    // stored on closing wait for another program's lock once in all: the first
    // statement that meets the lock waits it out, the others do not run. The
    // start page says its list cannot be read; the return is saved.
    void closingWithTheDatabaseHeld()
    {
        TabWndApp *app = TabWndApp::instance();
        const QString file = path(QStringLiteral("leaving.r24"));
        QStringList waited;
        QString pageSays;
        CReturnFile edited(0);
        {
            MainWindow main(app);
            main.openReturnPage(-1, nullptr, newReturn(QStringLiteral("Leaving"), "130692544"));
            Form_Return *page = qobject_cast<Form_Return *>(main.currentDocument());
            QVERIFY(page);
            setFile(*page, file);
            QVERIFY(main.returnFiles().saveReturn(page, false).ok());
            edit(*page);
            edited.assign(*page->returnFile());
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            m_messages.clear();
            m_messages.scriptAnswer(MsgButton::Yes); // save the changes before closing
            {
                QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
                locker.setDatabaseName(app->databasePath());
                QVERIFY(locker.open());
                QSqlQuery lock(locker);
                QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
                // the start page's list on its own: not read, and it says why
                QCOMPARE(app->reloadReturnList(QString())->rowCount(), 0);
                QCOMPARE(app->returnListFailure(), QStringLiteral("the program's database is locked by another program"));
                {
                    LockingStatements statements(QSqlDatabase::database());
                    QVERIFY(statements.installed());
                    QVERIFY(main.close());
                    pageSays = main.startPage()->listFailureText();
                    app->saveOnClose();
                    waited = statements.statements();
                }
                QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
                locker.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("locker"));
            QCOMPARE(qobject_cast<Form_Return *>(main.currentDocument()), static_cast<Form_Return *>(nullptr));
        }
        QVERIFY2(waited.size() == 1, qPrintable(waited.join(QLatin1Char('|'))));
        QVERIFY2(pageSays.contains(QStringLiteral("The list of return files cannot be read: the program's database "
                                                  "is locked by another program")),
                 qPrintable(pageSays));
        int code = -1;
        std::unique_ptr<CReturnFile> saved(CReturnFile::load(file, code, 1));
        QCOMPARE(code, 0);
        QVERIFY(saved && !saved->differsFrom(edited));
        QFile log(app->logPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("Settings not recorded on closing (the program's database is locked by another program)"));

        // the program goes on with its database once the lock is gone
        CString folder = app->systemFolder();
        QCOMPARE(app->dbManager().open(folder).number(), 0);
        QVERIFY(app->dbManager().recordRetFile(file, QStringLiteral("Ann Leaving"), QStringLiteral("130692544"),
                                               QString(), QString()).is(DbCode::Ok));
        QCOMPARE(app->reloadReturnList(QStringLiteral("130692544"))->rowCount(), 1);
        QVERIFY(app->returnListFailure().isEmpty());
    }

    // ---- the not-filed report

    void notFiledReport()
    {
        const QString good = path(QStringLiteral("good.r24"));
        const QString filed = path(QStringLiteral("filed.r24"));
        const QString damaged = path(QStringLiteral("damaged.r24"));
        const QString locked = path(QStringLiteral("locked.r24"));
        const QString missing = path(QStringLiteral("missing.r24"));
        {
            std::unique_ptr<CReturnFile> r(newReturn(QStringLiteral("Good")));
            QCOMPARE(r->save(good, 1), 0);
            r->markFilingStatus(FormType::T1, 1, QStringLiteral("ABC123"));
            QCOMPARE(r->save(filed, 1), 0);
            std::unique_ptr<CReturnFile> p(newReturn(QStringLiteral("Locked")));
            p->self()->setPassword(QStringLiteral("secret"));
            QCOMPARE(p->save(locked, 1), 0);
            QFile f(damaged);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(64, '\x07'));
        }
        const QString report = path(QStringLiteral("report.txt"));
        int unreadable = -1;
        m_messages.clear();
        const int notFiled =
            MainWindowReturnFiles::writeNotFiledReport({good, filed, damaged, locked, missing}, report, unreadable);
        QCOMPARE(notFiled, 1);
        QCOMPARE(unreadable, 3);
        QVERIFY(m_messages.shown().isEmpty());   // never asks for the password, shows nothing
        QFile f(report);
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY(text.contains(QStringLiteral("0000 %1\n===> ").arg(good)));
        QVERIFY(text.contains(QStringLiteral(": (not filed/unknown)")));
        QVERIFY(!text.contains(QStringLiteral("0001 ")));
        QVERIFY(text.contains(QStringLiteral("0002 %1\n===> file cannot be read: file damaged").arg(damaged)));
        QVERIFY(text.contains(QStringLiteral("0003 %1\n===> file cannot be read: protected by a password").arg(locked)));
        QVERIFY(text.contains(QStringLiteral("0004 %1\n===> file open failed\n\n").arg(missing)));
        QVERIFY(text.contains(QStringLiteral("Summary: Total files scaned: 5;  Not-filed files: 1\n\n")));
        QVERIFY(text.contains(QStringLiteral("Files that cannot be read: 3")));
    }
};

int main(int argc, char **argv)
{
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        TestMainWindowSave tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_mainwindowsave.moc"
