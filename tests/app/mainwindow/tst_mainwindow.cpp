/*
 * Tests the main window on its own: its menus, toolbar and shortcuts, which commands are enabled,
 * the Windows menu, closing with save questions, font size, placement and the deferred on-screen
 * step. init builds a fresh MainWindow for each case and gives it FakeReturnFiles as its
 * return-file service, so pages it opens record their calls in fakeCalls() and read their state
 * from dynamic properties. cleanup deletes the window and resets appEdition. ScriptedMessages
 * stands in for message boxes, recording their texts and giving scripted answers. Qt warnings
 * raised while the window is built are collected for slotsConnectByName.
 */
#include "bqtest.h"
#include "creturnfile.h"
#include "fakereturndocument.h"
#include "mainwindow.h"
#include "messages.h"
#include "tabwndapp.h"
#include "viewintroduction.h"
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QToolBar>
#include <QWindow>

namespace {
// Flattens a menu to its entry texts, with "-" for each separator, which is the same form split()
// builds from the expected lists.
QStringList menuEntries(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Splits only on a comma followed by a space, e.g. "Welcome, -, Quit" gives {"Welcome", "-",
// "Quit"}, so an expected entry must not contain ", " itself.
QStringList split(const char *entries)
{
    return QString::fromUtf8(entries).split(QStringLiteral(", "));
}

// Warnings seen while init builds the window; init clears it at the start of each case.
QStringList g_warnings;
// The handler that was active before collectWarnings; init puts it back right after the window is
// built.
QtMessageHandler g_previous = nullptr;
// Keeps each warning's text, then hands every message on to the previous handler so normal output
// still appears; g_previous must be set before this runs.
void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (type == QtWarningMsg)
        g_warnings << msg;
    g_previous(type, context, msg);
}
} // namespace

// Each case gets its own window through init and cleanup, while m_files, a member, outlives every
// window made from it.
class TestMainWindow : public QObject
{
    Q_OBJECT
    ScriptedMessages m_messages;
    // Return-file service given to each window init builds; the windows that netfileEdition and
    // fontSizeRead build themselves are not given it.
    FakeReturnFiles m_files;
    // Owned by the test: cleanup deletes it, and some cases call cleanup themselves before
    // building their own window.
    MainWindow *m_window = nullptr;
    TabWndApp *app() const { return TabWndApp::instance(); }
    // Finds an action by object name, giving null when the window has no action of that name.
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    QStackedWidget *stack() const { return m_window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget")); }

    // A return page whose window has a file (or not) and is modified (or not).
    ReturnDocument *openReturn(bool hasFile = true, bool modified = false)
    {
        // Numbers the file after the returns already open, e.g. with one open the new page gets
        // /data/returns/r2.r24, in step with the "Return N" entries of the Windows menu.
        QFileInfo info(QStringLiteral("/data/returns/r%1.r24").arg(m_window->openReturnCount() + 1));
        // A null file info gives a window with no file, which closeSkipsSavedReturns uses to test
        // a never-saved return.
        m_window->openReturnPage(-1, hasFile ? &info : nullptr, nullptr);
        auto *page = m_window->currentDocument();
        // The page reports unsaved work from this "modified" property, so each test picks the
        // state the close questions see.
        page->setProperty("modified", modified);
        return page;
    }

    // Hands back the recorded calls and empties the list, so later checks start from nothing.
    QStringList callsAfterClear()
    {
        QStringList calls = fakeCalls();
        fakeCalls().clear();
        return calls;
    }

private slots:
    void initTestCase()
    {
        setMessageHandler(&m_messages);
        QCOMPARE(app()->initialize(), 0);
    }

    void init()
    {
        // Every window starts from size 12, whatever a previous case stored through the font
        // commands.
        app()->config().FontSize = "12";
        g_warnings.clear();
        // The collecting handler is active only while the constructor runs, so slotsConnectByName
        // sees just the warnings from building the window.
        g_previous = qInstallMessageHandler(collectWarnings);
        m_window = new MainWindow(app());
        // Set before any return opens, so every page this window makes comes from m_files.
        m_window->setReturnFiles(&m_files);
        qInstallMessageHandler(g_previous);
        app()->setMainWindow(m_window);
        // Messages and calls from construction are dropped, so each case starts with empty lists.
        m_messages.clear();
        fakeCalls().clear();
    }

    void cleanup()
    {
        app()->setMainWindow<QWidget>(nullptr);
        delete m_window;
        m_window = nullptr;
        // Undoes netfileEdition's change, so windows in later cases are built for edition 1.
        appEdition = 1;
    }

    // Every slot named after a widget finds its signal.
    void slotsConnectByName()
    {
        // connectSlotsByName warns about each slot named on_<object>_<signal> that matches no
        // child or signal; no such warning means every one was connected.
        QVERIFY2(g_warnings.filter(QStringLiteral("connectSlotsByName")).isEmpty(), qPrintable(g_warnings.join('\n')));
    }

    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        // Each row names a menu by object name, then its title and its entries in order, "-"
        // marking separators.
        QTest::newRow("Start") << "menuBrackenquill" << "Start"
                               << split("New Return, Open Return, Import Prior Year's Return, Save Return, Save Return "
                                        "As, Find Return Files, Close Return, -, Preference, -, Set Return for ReFile, "
                                        "Un-set Return for ReFile, -, Auto-Fill (AFR), View NOA, -, Change Tax "
                                        "Province, Couple Returns (2to1), De-Couple Return, -, Quit");
        QTest::newRow("Slips/Notes")
            << "menuSlips" << "Slips/Notes"
            << split("Remove Selected Tax Slip/Note, -, Share slip with spouse, Un-share slip with spouse, -, Add a tax "
                     "note, Slip Summary, -, Add PRPP slip, Add RC62 slip, Add RC210 slip, Add Manitoba shelter benefit "
                     "slip, -, Add T3 slip, Add T4 slip, Add T4A slip, Add T4A(OAS) slip, Add T4A(P) slip, Add T4A-RCA "
                     "slip, Add T4E slip, Add T4FHSA slip, Add T4PS slip, Add T4RIF slip, Add T4RSP slip, Add T5 slip, "
                     "Add T1204 slip, Add T2202 slip, Add T5003 slip, Add T5006 slip, Add T5007, Add T5008 slip, Add "
                     "T5013 slip, Add NR4 slip");
        QTest::newRow("Forms") << "menuForms" << "Forms"
                               << split("Remove Selected Form/Schedule, Add a Tax Form ..., Arrange Order of Tax Forms "
                                        "..., -, Share form to spouse's return, Un-share form with spouse's return");
        QTest::newRow("View") << "menuView" << "View"
                              << split("Background Color ..., Make Font Smaller, Make Font Larger, -, Maximize View");
        QTest::newRow("Windows") << "menuWindows" << "Windows" << split("Welcome");
        QTest::newRow("Planning") << "menuPlanning_Optimize" << "Planning/Optimize" << split("Tax Planning, Optimize");
        QTest::newRow("Filing") << "menuFiling_Print" << "Filing/Print"
                                << split("Validate Return, EFile to CRA, Find Returns Not-Filed-Online, Generate Print "
                                         "(.pdf) Files, -, EFile E-Auth (former T1013), EFile PAD (Pre-authorized "
                                         "Debit), File T1135 Online, -, Send T183 for E-Signature, Send E-Auth for "
                                         "E-Signature");
        QTest::newRow("Help") << "menuHelp" << "Help"
                              << split("Find Industry Code, Direct deposit form, Send Return File to Brackenquill, "
                                       "Send Log File for Help, -, About Brackenquill, Update Brackenquill");
    }
    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        const auto *m = m_window->findChild<QMenu *>(menu);
        QVERIFY(m);
        QCOMPARE(m->title(), title);
        QCOMPARE(menuEntries(m), entries);
    }

    void menuBarOrder()
    {
        QStringList titles;
        for (QAction *a : m_window->menuBar()->actions())
            titles << a->text();
        // The menu bar's top-level titles in the order the bar holds them.
        QCOMPARE(titles, split("Start, Slips/Notes, Forms, View, Windows, Planning/Optimize, Filing/Print, Help"));
    }

    void actionsWithoutMenu()
    {
        // These two actions exist and have texts but must belong to no menu, checked against every
        // menu of the window.
        QCOMPARE(action("actionMedium")->text(), QStringLiteral("Medium Font"));
        QCOMPARE(action("actionSubmit_T1135")->text(), QStringLiteral("File T1135 Online"));
        for (QMenu *m : m_window->findChildren<QMenu *>()) {
            QVERIFY(!m->actions().contains(action("actionMedium")));
            QVERIFY(!m->actions().contains(action("actionSubmit_T1135")));
        }
        // only the file commands carry keys, the platform's standard ones
        const QHash<QString, QKeySequence::StandardKey> keys{
            {"actionNew", QKeySequence::New},          {"actionOpen_File", QKeySequence::Open},
            {"actionSave_Return", QKeySequence::Save}, {"actionSave_Return_As", QKeySequence::SaveAs},
            {"actionClose_Return", QKeySequence::Close}, {"actionQuit", QKeySequence::Quit}};
        // Every action is checked: those listed in keys must carry their standard key, and every
        // other action must have no shortcut at all.
        for (QAction *a : m_window->findChildren<QAction *>()) {
            // keyBindings may give several sequences for the platform; value(0) takes the first,
            // or an empty sequence if the platform has none.
            const QKeySequence expected = keys.contains(a->objectName())
                ? QKeySequence(QKeySequence::keyBindings(keys.value(a->objectName())).value(0))
                : QKeySequence();
            QVERIFY2(a->shortcut() == expected, qPrintable(a->objectName()));
        }
    }

    void toolBar()
    {
        auto *bar = m_window->findChild<QToolBar *>(QStringLiteral("toolBar"));
        QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QStringList texts;
        for (QAction *a : bar->actions()) {
            texts << (a->isSeparator() ? QStringLiteral("-") : a->iconText());
            // Each button that isn't a separator must have an icon that renders at 32 pixels.
            QVERIFY2(a->isSeparator() || !a->icon().pixmap(32).isNull(), qPrintable(a->objectName()));
        }
        // Icon texts are compared as they stand, so the & mnemonic markers belong in the expected
        // list.
        QCOMPARE(texts, split("&New, &Open, &Import, &Find Return, &Save, &Close, &Toggle, &Optimize, -, +&Form, "
                              "&Validate, EFile Return, Generate &Print, -, &Preference, &About"));
    }

    void netfileEdition()
    {
        // Edition 2 is set before the new window is built; this window is not given m_files and is
        // deleted by the case's own cleanup.
        cleanup();
        appEdition = 2;
        m_window = new MainWindow(app());
        QCOMPARE(action("actionInternetFiling")->text(), QStringLiteral("NetFile to CRA"));
        QCOMPARE(action("actionInternetFiling")->iconText(), QStringLiteral("NetFile Return"));
        const QStringList filing = menuEntries(m_window->findChild<QMenu *>(QStringLiteral("menuFiling_Print")));
        QVERIFY(!filing.contains(QStringLiteral("EFile E-Auth (former T1013)")));
        QVERIFY(!filing.contains(QStringLiteral("EFile PAD (Pre-authorized Debit)")));
        QVERIFY(filing.contains(QStringLiteral("NetFile to CRA")));
    }

    void returnPageActions()
    {
        const char *const names[] = {
            "actionSave_Return", "actionClose_Return", "actionDe_Couple_Return_1to2", "actionSet_Return_for_ReFile",
            "actionAdd_T3_slip", "actionAdd_T4_slip", "actionAdd_T5_slip", "actionShare_Form_to_Spouse",
            "actionAdd_a_Tax_Form", "actionAdd_a_tax_note", "actionArrange_Order_of_Tax_Forms", "actionTax_Planning",
            "actionOptimize", "actionValidate_Return", "actionGenerate_Print_pdf_Files", "actionInternetFiling",
            "actionSubmit_T1135", "actionSubmit_E_Auth_former_T1013", "actionSubmit_PAD_Pre_authorized_Debit",
            "actionSend_T183_for_E_Signature", "actionSend_E_Auth_for_E_Signature",
            "actionSend_Return_File_to_Corvadine"};
        // the further commands that act on an open return (each forwards to it)
        const char *const openReturnNames[] = {
            "actionSave_Return_As", "actionRemove_Selected_Slip", "actionRemove_Selected_Form_Schedule", "actionSlip_summary",
            "actionShare_slip_with_spouse", "actionUn_share_slip_with_spouse", "actionChange_Tax_Province",
            "actionUn_share_form_with_spouse", "actionUn_set_Return_for_ReFile", "actionFile_T1135_Online",
            "actionAdd_PRPP_slip", "actionAdd_RC62_slip", "actionAdd_RC210_slip",
            "actionAdd_Manitoba_shelter_benefit_slip", "actionAdd_T4A_slip", "actionAdd_T4A_OAS_slip",
            "actionAdd_T4A_P_slip", "actionAdd_T4A_RCA_slip", "actionAdd_T4E_slip", "actionAdd_T4FHSA_slip",
            "actionAdd_T4PS_slip", "actionAdd_T4RIF_slip", "actionAdd_T4RSP_slip", "actionAdd_T1204_slip",
            "actionAdd_T2202_slip", "actionAdd_T5003_slip", "actionAdd_T5006_slip", "actionAdd_T5007",
            "actionAdd_T5013_slip", "actionAdd_NR4_slip"};
        // Commands that are enabled only while a return page is current.
        QSet<QAction *> returnActions;
        for (const char *n : names)
            returnActions << action(n);
        QCOMPARE(returnActions.size(), 22);
        // Commands that stay enabled while any return is open, even with the start page current;
        // each name must resolve to an action.
        QSet<QAction *> openReturnActions;
        for (const char *n : openReturnNames)
            openReturnActions << action(n);
        QVERIFY(!openReturnActions.contains(nullptr));
        QCOMPARE(openReturnActions.size(), 30);
        // Walks every named action not parented by a menu and returns the name of the first whose
        // enabled state breaks its group's rule, or an empty string when all match, so a failure
        // names the action.
        auto check = [&](bool returnCurrent) {
            const bool anyOpen = m_window->openReturnCount() > 0;
            for (QAction *a : m_window->findChildren<QAction *>()) {
                if (a->objectName().isEmpty() || qobject_cast<QMenu *>(a->parent()))
                    continue;
                // Return-page commands follow returnCurrent, open-return commands follow whether
                // any return is open, and every other action must be enabled.
                const bool expected = returnActions.contains(a) ? returnCurrent
                                      : openReturnActions.contains(a) ? anyOpen : true;
                if (a->isEnabled() != expected)
                    return a->objectName();
            }
            return QString();
        };
        // No return open: no command that acts on one is offered.
        QCOMPARE(check(false), QString());
        QVERIFY(!action("actionUn_set_Return_for_ReFile")->isEnabled());
        ReturnDocument *first = openReturn();
        QCOMPARE(check(true), QString());
        openReturn();
        // Welcome shows the start page while two returns stay open, so the return-page commands go
        // off and the open-return ones stay on.
        action("actionWelcome")->trigger();
        QCOMPARE(stack()->currentWidget(), m_window->startPage());
        QCOMPARE(check(false), QString());
        QVERIFY(m_window->resultLabel()->text().isEmpty());
        QVERIFY(m_window->windowTitle().startsWith(appTitle + QStringLiteral(" - Build date: ")));
        // With the start page current an enabled add-slip command does nothing.
        fakeCalls().clear();
        // This open-return command is enabled here, yet with no page current it reaches no
        // document.
        action("actionAdd_T4A_slip")->trigger();
        QVERIFY(fakeCalls().isEmpty());
        // The Windows menu brings a return back.
        first->showAction()->trigger();
        QCOMPARE(m_window->currentDocument(), first);
        QCOMPARE(check(true), QString());
        // The title is the application title plus the page's full path; Qt replaces the [*]
        // placeholder with the modified mark.
        QCOMPARE(m_window->windowTitle(), appTitle + QStringLiteral(" - /data/returns/r1.r24[*]"));
        // The result label shows the text the current page gives through updateSummary.
        QCOMPARE(m_window->resultLabel()->text(), QStringLiteral("summary of Return 1"));
    }

    void windowsMenuAndThirdReturn()
    {
        // Two returns are the limit: the check passes with none or one open, fails with two, and
        // only the failing check shows its message.
        QVERIFY(m_window->canOpenAnotherReturn());
        openReturn();
        QVERIFY(m_window->canOpenAnotherReturn());
        openReturn();
        QVERIFY(m_messages.texts().isEmpty());
        QVERIFY(!m_window->canOpenAnotherReturn());
        QCOMPARE(m_messages.texts(),
                 QStringList{QStringLiteral("Maximum number of returns are opened already. Please click 'Close' button "
                                            "on top to close a return first!")});
        // The Windows menu lists Welcome and then one entry per open return, in opening order.
        QCOMPARE(menuEntries(m_window->findChild<QMenu *>(QStringLiteral("menuWindows"))),
                 split("Welcome, Return 1, Return 2"));
        QCOMPARE(m_window->openReturnCount(), 2);
    }

    // Each command of the return window reaches the current one as that command.
    void commandsForward_data()
    {
        // Each row pairs an action name with the call it must produce on the current page,
        // runCommand(<name>).
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("call");
        const char *const names[] = {
            "actionRemove_Selected_Slip", "actionRemove_Selected_Form_Schedule", "actionAdd_a_Tax_Form",
            "actionValidate_Return", "actionSlip_summary", "actionShare_slip_with_spouse",
            "actionUn_share_slip_with_spouse", "actionAdd_a_tax_note", "actionChange_Tax_Province",
            "actionDe_Couple_Return_1to2", "actionSend_T183_for_E_Signature", "actionSend_E_Auth_for_E_Signature",
            "actionShare_Form_to_Spouse", "actionUn_share_form_with_spouse", "actionOptimize",
            "actionArrange_Order_of_Tax_Forms", "actionTax_Planning", "actionUn_set_Return_for_ReFile",
            "actionInternetFiling", "actionSubmit_PAD_Pre_authorized_Debit", "actionFile_T1135_Online",
            "actionSubmit_E_Auth_former_T1013", "actionSet_Return_for_ReFile", "actionGenerate_Print_pdf_Files",
            "actionAdd_PRPP_slip", "actionAdd_RC62_slip", "actionAdd_RC210_slip",
            "actionAdd_Manitoba_shelter_benefit_slip", "actionAdd_T3_slip", "actionAdd_T4_slip", "actionAdd_T4A_slip",
            "actionAdd_T4A_OAS_slip", "actionAdd_T4A_P_slip", "actionAdd_T4A_RCA_slip", "actionAdd_T4E_slip",
            "actionAdd_T4FHSA_slip", "actionAdd_T4PS_slip", "actionAdd_T4RIF_slip", "actionAdd_T4RSP_slip",
            "actionAdd_T5_slip", "actionAdd_T1204_slip", "actionAdd_T2202_slip", "actionAdd_T5003_slip",
            "actionAdd_T5006_slip", "actionAdd_T5007", "actionAdd_T5013_slip", "actionAdd_NR4_slip",
        };
        for (const char *name : names)
            QTest::newRow(name) << QString::fromLatin1(name)
                                << QStringLiteral("runCommand(%1)").arg(QLatin1String(name));
    }
    void commandsForward()
    {
        QFETCH(QString, name);
        QFETCH(QString, call);
        // The pdf folder lies inside the isolated home, so the print command finds a folder it can
        // write and shows no message.
        app()->config().RetPdfPath = bqtest::isolatedHome().path() + QStringLiteral("/pdf");
        // Nothing reaches a return while none is open.
        m_window->findChild<QAction *>(name)->trigger();
        QVERIFY(fakeCalls().isEmpty());
        openReturn();
        fakeCalls().clear();
        m_window->findChild<QAction *>(name)->trigger();
        // Each command commits the current page first, then passes itself on, in that order.
        QCOMPARE(fakeCalls(), (QStringList{QStringLiteral("commitCurrentPage()"), call}));
        QVERIFY(m_messages.texts().isEmpty());
    }

    void mediumDoesNothing()
    {
        openReturn();
        fakeCalls().clear();
        // actionMedium is in no menu and, with a return open, still makes no call on it.
        action("actionMedium")->trigger();
        QVERIFY(fakeCalls().isEmpty());
    }

    void pdfFolderFailure()
    {
        // A plain file sits where a folder is needed, so the pdf folder below it cannot be made.
        const QString blocker = bqtest::isolatedHome().path() + QStringLiteral("/pdf-blocker");
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        app()->config().RetPdfPath = blocker + QStringLiteral("/pdf");
        openReturn();
        fakeCalls().clear();
        action("actionGenerate_Print_pdf_Files")->trigger();
        // The page is committed, but no print command reaches it, and the one message says the
        // folder cannot be written.
        QCOMPARE(fakeCalls(), QStringList{QStringLiteral("commitCurrentPage()")});
        QCOMPARE(m_messages.texts(),
                 QStringList{QStringLiteral("Brackenquill cannot write .pdf file in output folder set from preference.")});
    }

    void closeReturns()
    {
        ReturnDocument *first = openReturn();
        ReturnDocument *second = openReturn();
        // Closing the second of two shows the first.
        action("actionClose_Return")->trigger();
        QCOMPARE(m_window->openReturnCount(), 1);
        QCOMPARE(m_window->currentDocument(), first);
        QCOMPARE(stack()->indexOf(second), -1);
        QCOMPARE(menuEntries(m_window->findChild<QMenu *>(QStringLiteral("menuWindows"))), split("Welcome, Return 1"));
        // A cancelled save question keeps the page.
        first->setProperty("modified", true);
        // Cancel on the save question keeps the modified page open and current.
        m_messages.scriptAnswer(MsgButton::Cancel);
        action("actionClose_Return")->trigger();
        QCOMPARE(m_window->currentDocument(), first);
        first->setProperty("modified", false);
        // One return is still open, so its open-return commands stay enabled until it closes.
        QVERIFY(action("actionUn_set_Return_for_ReFile")->isEnabled());
        action("actionClose_Return")->trigger();
        QCOMPARE(m_window->openReturnCount(), 0);
        QCOMPARE(stack()->currentWidget(), m_window->startPage());
        // the last return closed: its commands go with it
        QVERIFY(!action("actionUn_set_Return_for_ReFile")->isEnabled());
        QVERIFY(!action("actionAdd_T4A_slip")->isEnabled());
    }

    // Closing the window asks about every modified return in turn, also while
    // the start page is current; a cancel keeps the window open.
    void closeAsksEveryModifiedReturn_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("left");
        // "yes, no" asks twice and closes both returns; "no, cancel" closes the first and stops
        // with one left; "cancel" stops at once with both left.
        QTest::newRow("yes, no") << QList<int>{MsgButton::Yes, MsgButton::No} << true << 0;
        QTest::newRow("no, cancel") << QList<int>{MsgButton::No, MsgButton::Cancel} << false << 1;
        QTest::newRow("cancel") << QList<int>{MsgButton::Cancel} << false << 2;
    }
    void closeAsksEveryModifiedReturn()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, closed);
        QFETCH(int, left);
        openReturn(true, true);
        openReturn(true, true);
        action("actionWelcome")->trigger();
        for (int a : answers)
            m_messages.scriptAnswer(a);
        fakeCalls().clear();
        // close() returns false when a cancel stops it.
        QCOMPARE(m_window->close(), closed);
        QCOMPARE(m_window->openReturnCount(), left);
        // One confirmClose per scripted answer: the questions end at the first cancel.
        QCOMPARE(callsAfterClear().filter(QStringLiteral("confirmClose")).size(), answers.size());
        QCOMPARE(m_messages.texts().size(), answers.size());
    }

    void closeSkipsSavedReturns()
    {
        openReturn(true, false);
        openReturn(false, false); // never saved: asked about, as a changed one is
        m_messages.scriptAnswer(MsgButton::No);
        QVERIFY(m_window->close());
        // Only one question is asked, and its text offers Yes to save, No to discard and Cancel to
        // keep the window open.
        QCOMPARE(m_messages.texts(),
                 QStringList{QStringLiteral("Do you want to save changed data to return file before closing?\n\n"
                                            "'Yes' to save it, 'No' to discard changes, or 'Cancel' closing")});
    }

    // Quit closes the window, so the save questions run.
    void quitAsks()
    {
        m_window->show();
        openReturn(true, true);
        m_messages.scriptAnswer(MsgButton::Cancel);
        action("actionQuit")->trigger();
        // Cancel keeps the window visible.
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_messages.texts().size(), 1);
        QVERIFY(m_messages.texts().first().startsWith(QStringLiteral("Do you want to save changed data")));
        m_messages.scriptAnswer(MsgButton::Yes);
        action("actionQuit")->trigger();
        QVERIFY(!m_window->isVisible());
        // Answering Yes has the window save the page through m_files, which records the call with
        // the page's title.
        QVERIFY(fakeCalls().contains(QStringLiteral("saveReturn(Return 1,1)")));
    }

    void fontSizeRead_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("size");
        // Only stored sizes from 6 to 20 are taken; 5, 21 and a non-number fall back to 12.
        QTest::newRow("5") << "5" << 12;
        QTest::newRow("6") << "6" << 6;
        QTest::newRow("20") << "20" << 20;
        QTest::newRow("21") << "21" << 12;
        QTest::newRow("abc") << "abc" << 12;
    }
    void fontSizeRead()
    {
        QFETCH(QString, stored);
        QFETCH(int, size);
        // The stored size is read when a window is built, so a new window is made after it is set.
        cleanup();
        app()->config().FontSize = stored;
        m_window = new MainWindow(app());
        QCOMPARE(m_window->viewFontSize(), size);
    }

    void fontSizeSteps()
    {
        ReturnDocument *page = openReturn();
        // Three Large steps take 12 to 18; the new size is stored in config and passed to the open
        // page.
        for (int i = 0; i < 3; ++i)
            action("actionLarge")->trigger();
        QCOMPARE(m_window->viewFontSize(), 18);
        QCOMPARE(QString(app()->config().FontSize), QStringLiteral("18"));
        QCOMPARE(static_cast<FakeReturnDocument *>(page)->fontSize(), 18);
        // Three more steps stop at 20, the top of the range.
        for (int i = 0; i < 3; ++i)
            action("actionLarge")->trigger();
        QCOMPARE(m_window->viewFontSize(), 20);
        QCOMPARE(QString(app()->config().FontSize), QStringLiteral("20"));
        // Ten Small steps from 20 reach 6 and go no lower.
        for (int i = 0; i < 10; ++i)
            action("actionSmall")->trigger();
        QCOMPARE(m_window->viewFontSize(), 6);
        QCOMPARE(QString(app()->config().FontSize), QStringLiteral("6"));
    }

    void maximizeView()
    {
        action("actionMaximize_View")->trigger(); // no return: nothing
        QVERIFY(fakeCalls().isEmpty());
        openReturn();
        fakeCalls().clear();
        action("actionMaximize_View")->trigger();
        // The toggle commits the page before calling it, and the action's text flips to "Restore
        // View" and back.
        QCOMPARE(fakeCalls(), (QStringList{QStringLiteral("commitCurrentPage()"), QStringLiteral("toggleMaximizeView()")}));
        QCOMPARE(action("actionMaximize_View")->text(), QStringLiteral("Restore View"));
        action("actionMaximize_View")->trigger();
        QCOMPARE(action("actionMaximize_View")->text(), QStringLiteral("Maximize View"));
    }

    void contextActions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("entries");
        // kind picks the group: 0 every add-slip command, 1 a single slip, 10 forms, 11 a single
        // form, 20 notes, 21 a single note; 5, outside these, adds nothing.
        QTest::newRow("slips") << 0
                               << split("Add T3 slip, Add T4 slip, Add T4A slip, Add T4A(P) slip, Add T4A(OAS) slip, Add "
                                        "T4A-RCA slip, Add T4E slip, Add T4FHSA slip, Add T4PS slip, Add T4RIF slip, "
                                        "Add T4RSP slip, Add T5 slip, Add T5003 slip, Add T5006 slip, Add T5007, Add "
                                        "T5008 slip, Add T5013 slip, Add RC62 slip, Add RC210 slip, Add NR4 slip, Add "
                                        "PRPP slip, Add T1204 slip, Add T2202 slip, Add Manitoba shelter benefit slip");
        QTest::newRow("slip") << 1
                              << split("Remove Selected Tax Slip/Note, Share slip with spouse, Un-share slip with spouse");
        QTest::newRow("forms") << 10 << split("Add a Tax Form ...");
        QTest::newRow("form") << 11
                              << split("Remove Selected Form/Schedule, Share form to spouse's return, Un-share form "
                                       "with spouse's return");
        QTest::newRow("notes") << 20 << split("Add a tax note");
        QTest::newRow("note") << 21 << split("Remove Selected Tax Slip/Note");
        QTest::newRow("other") << 5 << QStringList();
    }
    void contextActions()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, entries);
        QMenu menu;
        m_window->addContextActions(kind, &menu);
        QCOMPARE(menu.actions().isEmpty() ? QStringList() : menuEntries(&menu), entries);
    }

    // The step after the window shows (the named return's opening) waits for the
    // window to be on the screen, runs from the event loop, and runs once.
    void stepWhenOnScreen_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown window") << true;
        QTest::newRow("window not shown") << false;
    }
    void stepWhenOnScreen()
    {
        QFETCH(bool, shown);
        if (shown)
            m_window->show();
        int runs = 0;
        bool exposed = false;
        // whenOnScreen must not run the step at once, must run it from the event loop even when
        // the window is never shown (exposed is then false), and must not run it again.
        m_window->whenOnScreen([&] {
            ++runs;
            exposed = m_window->windowHandle() && m_window->windowHandle()->isExposed();
        });
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        QCOMPARE(exposed, shown);
        // Waits 1.2 s so that a second, later run of the step would be seen.
        QTest::qWait(1200);
        QCOMPARE(runs, 1);
    }

    // Placed at a rectangle as large as the screen and below its top, the
    // window lies whole inside the screen's available area.
    void placedInsideTheScreen()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The requested rectangle has the screen's size but is shifted 20 right and 60 down, so it
        // overhangs; placeOnScreen must bring it back to exactly the available area.
        m_window->placeOnScreen(QRect(available.left() + 20, available.top() + 60, available.width(),
                                      available.height()));
        QCOMPARE(m_window->geometry(), available);
    }

    void createMainWindowOnce()
    {
        // A second call gives the same window; the test made it, so it deletes it.
        MainWindow *made = createMainWindow();
        QCOMPARE(createMainWindow(), made);
        delete made;
    }
};

int main(int argc, char **argv)
{
    // bqtest::isolate runs before the application is created.
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        // The test object lives in its own scope so it and any window it holds go before the
        // application is deleted.
        TestMainWindow tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_mainwindow.moc"
