/*
 * Builds the main window: a stack with the start page and the return pages, menus and a tool bar
 * laid out from one table of placed actions, and a status bar label. createMainWindow makes the
 * window once and returns the same one afterwards. File commands go through m_returnFiles, an
 * owned service unless setReturnFiles swaps it. Per-return commands commit the shown page and,
 * where they write files, check the folder first. Closing asks about each return with unsaved work
 * under one shared database wait. whenOnScreen runs one deferred step after the window is first
 * exposed, or after one second at the latest.
 */
#include "mainwindow.h"
#include "canwritefolder.h"
#include "form_return.h"
#include "mainwindow_returnfiles.h"
#include "messages.h"
#include "newversioncheck.h"
#include "preferencedlg.h"
#include "returncommand.h"
#include "returndocument.h"
#include "tabwndapp.h"
#include "ui_mainwindow.h"
#include "utils.h"
#include "viewintroduction.h"
#include <QCloseEvent>
#include <QColorDialog>
#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {
// Cleared by that window's destructor, so a call after the window is gone makes a new one.
MainWindow *theMainWindow = nullptr;

// Bounds for the return pages' font size: a configured size that is not a number, or lies outside
// 6..20, falls back to 12.
constexpr int kMinFontSize = 6;
constexpr int kMaxFontSize = 20;
constexpr int kDefaultFontSize = 12;

// The program's own build stamp, e.g. "May 25 2026" and "16:30:40".
QString buildDate()
{
    // __DATE__ pads a one-digit day with a space, as in "May  5 2026"; simplified collapses this
    // to "May 5 2026".
    return QString::fromLatin1(__DATE__).simplified();
}

QString buildTime()
{
    return QString::fromLatin1(__TIME__);
}

QString filingFolderFailure()
{
    return QCoreApplication::translate("MainWindow",
                                       "NetFile/EFile cannot be created and saved into the folder, please check "
                                       "firewall and anti-virus software settings to unblock Brackenquill.");
}
} // namespace

MainWindow *createMainWindow(QWidget *parent)
{
    if (!theMainWindow)
        theMainWindow = new MainWindow(TabWndApp::instance(), parent);
    return theMainWindow;
}

MainWindow::MainWindow(TabWndApp *app, QWidget *parent)
    : QMainWindow(parent), m_app(app), ui(new Ui::MainWindow),
      m_ownReturnFiles(std::make_unique<MainWindowReturnFiles>(this, app)), m_returnFiles(m_ownReturnFiles.get())
{
    ui->setupUi(this);
    // fillMenus places m_commandActions, so makeReturnCommands must run first. namedAction looks
    // actions up among the window's direct children, and these actions are among them.
    makeReturnCommands();
    fillMenus();
    fillToolBar();

    m_startPage = new ViewIntroduction(m_app, this, ui->stackedWidget);
    ui->stackedWidget->addWidget(m_startPage);
    ui->stackedWidget->setCurrentWidget(m_startPage);

    // The label takes stretch 2 in the permanent part of the status bar. It is cleared whenever no
    // return is current.
    m_resultLabel = new QLabel(QString(), this);
    m_resultLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addPermanentWidget(m_resultLabel, 2);

    ui->actionNew->setShortcut(QKeySequence::New);
    ui->actionOpen_File->setShortcut(QKeySequence::Open);
    ui->actionSave_Return->setShortcut(QKeySequence::Save);
    ui->actionSave_Return_As->setShortcut(QKeySequence::SaveAs);
    ui->actionClose_Return->setShortcut(QKeySequence::Close);
    ui->actionQuit->setShortcut(QKeySequence::Quit);

    connectReturnFileCommands();
    connect(ui->actionClose_Return, &QAction::triggered, this, &MainWindow::actionCloseReturn);
    connect(ui->actionQuit, &QAction::triggered, this, &MainWindow::actionQuit);
    connect(ui->actionWelcome, &QAction::triggered, this, &MainWindow::actionShowWelcome);
    connect(ui->actionAbout_Corvadine, &QAction::triggered, this, &MainWindow::actionAbout);
    connect(ui->actionSend_Return_File_to_Corvadine, &QAction::triggered, this, &MainWindow::onSendReturnFile);
    connect(ui->actionSend_Log_File, &QAction::triggered, this, &MainWindow::onSendLogFile);

    // The entry exists only when the configuration enables it at construction; otherwise no action
    // is added.
    if (m_app && m_app->config().EnableGenPrint) {
        m_generatePrintFiles = ui->menuHelp->addAction(tr("Generate Print Files"));
        m_generatePrintFiles->setObjectName(QStringLiteral("actionGenerate_Print_Files"));
        connect(m_generatePrintFiles, &QAction::triggered, this, &MainWindow::actionGeneratePrintFiles);
    }

    bool ok = false;
    // Example: "14" gives 14, while "30" or "abc" gives 12. Without an app, ok stays false, so the
    // default is used either way.
    const int size = m_app ? m_app->config().FontSize.toInt(&ok) : kDefaultFontSize;
    m_fontSize = (ok && size >= kMinFontSize && size <= kMaxFontSize) ? size : kDefaultFontSize;

    // Edition 1 renames the filing command; every other edition drops the two submission commands
    // from the Filing menu.
    if (appEdition == 1) {
        namedAction("actionInternetFiling")->setText(tr("EFile to CRA"));
    } else {
        ui->menuFiling_Print->removeAction(namedAction("actionSubmit_E_Auth_former_T1013"));
        ui->menuFiling_Print->removeAction(namedAction("actionSubmit_PAD_Pre_authorized_Debit"));
    }

    updateWindowTitle();
}

MainWindow::~MainWindow()
{
    if (theMainWindow == this)
        theMainWindow = nullptr;
    // a window closed for good shared its wait to the program's end; this one is gone before it
    m_app->dbManager().shareWaitToTheEnd(false);
    ui->stackedWidget->close();
    delete m_startPage;
    delete ui;
}

// ---- the return window's commands and the return-file service

void MainWindow::makeReturnCommands()
{
    // There is one action per return command, in the order of returnCommands. placedActions and
    // enableReturnCommands pair m_commandActions with that list by index.
    for (const ReturnCommand &command : returnCommands()) {
        auto *action = new QAction(QCoreApplication::translate("MainWindow", command.text), this);
        action->setObjectName(QLatin1String(command.name));
        connect(action, &QAction::triggered, this, [this, &command] { runReturnCommand(command); });
        m_commandActions.append(action);
    }
}

void MainWindow::runReturnCommand(const ReturnCommand &command)
{
    ReturnDocument *page = nullptr;
    switch (command.folder) {
    case ReturnCommand::NoFolder:
        page = committedReturn();
        break;
    case ReturnCommand::RunFolder:
        page = committedReturnWithFolder(m_app->runFolder(), filingFolderFailure());
        break;
    case ReturnCommand::PdfFolder: {
        const QString pdfFolder = m_app ? QString(m_app->config().RetPdfPath) : QString();
        page = committedReturnWithFolder(
            pdfFolder, tr("Brackenquill cannot write .pdf file in output folder set from preference."));
        break;
    }
    }
    if (page)
        page->runCommand(command);
}

void MainWindow::connectReturnFileCommands()
{
    // Each lambda reads m_returnFiles when the action fires, so a service set later through
    // setReturnFiles receives the commands without reconnecting.
    const std::pair<QAction *, void (ReturnFiles::*)()> commands[] = {
        {ui->actionNew, &ReturnFiles::actionNewReturn},
        {ui->actionOpen_File, &ReturnFiles::actionOpenReturn},
        {ui->actionImport_Prior_Year_s_Return, &ReturnFiles::on_actionImport_Prior_Year_s_Return_triggered},
        {ui->actionSave_Return, &ReturnFiles::actionSaveReturn},
        {ui->actionSave_Return_As, &ReturnFiles::on_actionSave_Return_As_triggered},
        {ui->actionCouple_Returns_2to1, &ReturnFiles::on_actionCouple_Returns_2to1_triggered},
        {ui->actionFind_Return_Files, &ReturnFiles::on_actionFind_Return_Files_triggered},
        {ui->actionFind_Returns_Not_Filed_Online, &ReturnFiles::on_actionFind_Returns_Not_Filed_Online_triggered},
    };
    for (const auto &command : commands) {
        const auto call = command.second;
        connect(command.first, &QAction::triggered, this, [this, call] { (m_returnFiles->*call)(); });
    }
}

void MainWindow::setReturnFiles(ReturnFiles *files)
{
    // Passing null restores the owned service.
    m_returnFiles = files ? files : m_ownReturnFiles.get();
}

void MainWindow::openReturnFile(const QString &path)
{
    m_returnFiles->openReturnFile(path);
}

void MainWindow::importPriorYearReturn(const QString &path)
{
    m_returnFiles->importPriorYearReturn(path);
}

bool MainWindow::saveReturnUnderNewName(ReturnDocument *page)
{
    // a cancelled name leaves the page without a file
    return page && m_returnFiles->saveReturn(page, true).ok() && !page->hasUnsavedWork();
}

QAction *MainWindow::namedAction(const char *name) const
{
    return findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// ---- menus and tool bar

std::vector<MainWindow::PlacedAction> MainWindow::placedActions() const
{
    using G = MenuGroup;
    // Each entry places an action in a menu group at a position, and positions order the entries
    // within a group. The T5008 entry's second braces also put it at 160 in the slips root of the
    // tree's context menu.
    std::vector<PlacedAction> placed = {
        {ui->actionNew, {{G::StartFiles, 10}}},
        {ui->actionOpen_File, {{G::StartFiles, 20}}},
        {ui->actionImport_Prior_Year_s_Return, {{G::StartFiles, 30}}},
        {ui->actionSave_Return, {{G::StartFiles, 40}}},
        {ui->actionSave_Return_As, {{G::StartFiles, 50}}},
        {ui->actionFind_Return_Files, {{G::StartFiles, 60}}},
        {ui->actionClose_Return, {{G::StartFiles, 70}}},
        {ui->actionPreference, {{G::StartPreference, 10}}},
        {ui->actionAuto_Fill_AFR, {{G::StartDownloads, 10}}},
        {ui->actionExpress_NOA, {{G::StartDownloads, 20}}},
        {ui->actionCouple_Returns_2to1, {{G::StartCouple, 20}}},
        {ui->actionQuit, {{G::StartQuit, 10}}},
        {ui->actionAdd_T5008_slip, {{G::SlipsListed, 180}, {{TreeMenu::SlipsRoot, 160}}}},
        {ui->actionBackground_Color, {{G::ViewLook, 10}}},
        {ui->actionSmall, {{G::ViewLook, 20}}},
        {ui->actionLarge, {{G::ViewLook, 30}}},
        {ui->actionMaximize_View, {{G::ViewMaximize, 10}}},
        {ui->actionWelcome, {{G::Windows, 10}}},
        {ui->actionFind_Returns_Not_Filed_Online, {{G::FilingReturn, 30}}},
        {ui->actionFind_Industry_Code, {{G::HelpLinks, 10}}},
        {ui->actionDirect_deposit_form, {{G::HelpLinks, 20}}},
        {ui->actionSend_Return_File_to_Corvadine, {{G::HelpLinks, 30}}},
        {ui->actionSend_Log_File, {{G::HelpLinks, 40}}},
        {ui->actionAbout_Corvadine, {{G::HelpAbout, 10}}},
        {ui->actionUpdate_Brackenquill, {{G::HelpAbout, 20}}},
    };
    const std::vector<ReturnCommand> &commands = returnCommands();
    // The command actions follow the fixed entries, with the places their commands declare.
    for (size_t i = 0; i < commands.size(); ++i)
        placed.push_back({m_commandActions[int(i)], commands[i].places});
    return placed;
}

QMenu *MainWindow::mainMenu(MainMenu which) const
{
    // int(which) indexes this array, so the MainMenu values must run in this order from 0.
    QMenu *const menus[] = {ui->menuBrackenquill, ui->menuSlips, ui->menuForms, ui->menuView,
                            ui->menuWindows, ui->menuPlanning_Optimize, ui->menuFiling_Print, ui->menuHelp};
    return menus[int(which)];
}

// Each menu group by group, each group by its positions; a separator between
// two groups of one menu.
void MainWindow::fillMenus()
{
    std::vector<PlacedAction> placed = placedActions();
    // stable_sort keeps the table order for entries with an equal group and position.
    std::stable_sort(placed.begin(), placed.end(), [](const PlacedAction &a, const PlacedAction &b) {
        const MenuPlace &x = a.places.menu, &y = b.places.menu;
        return x.group != y.group ? x.group < y.group : x.position < y.position;
    });
    for (size_t i = 0; i < placed.size(); ++i) {
        const MenuGroup group = placed[i].places.menu.group;
        QMenu *into = mainMenu(menuOf(group));
        // The first entry compares with itself, so it gets no separator. Example: Close at
        // StartFiles 70 followed by Preference at StartPreference 10 gets a separator only if
        // menuOf puts both groups in one menu.
        const MenuGroup before = i > 0 ? placed[i - 1].places.menu.group : group;
        if (before != group && menuOf(before) == menuOf(group))
            into->addSeparator();
        into->addAction(placed[i].action);
    }
}

void MainWindow::fillToolBar()
{
    ui->toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    struct Tool
    {
        QAction *action;
        const char *icon;
        const char *text;
    };
    // QT_TR_NOOP only marks the texts; translate in the "MainWindow" context does the translating
    // when each tool is added.
    const char *filingText = appEdition == 2 ? QT_TR_NOOP("NetFile Return") : QT_TR_NOOP("EFile Return");
    const Tool tools[] = {
        {ui->actionNew, ":/res/images/icon_blank.ico", QT_TR_NOOP("&New")},
        {ui->actionOpen_File, ":/res/images/icon_book.ico", QT_TR_NOOP("&Open")},
        {ui->actionImport_Prior_Year_s_Return, ":/res/images/import_120157.ico", QT_TR_NOOP("&Import")},
        {ui->actionFind_Return_Files, ":/res/images/icon_find.png", QT_TR_NOOP("&Find Return")},
        {ui->actionSave_Return, ":/res/images/icon_disk.ico", QT_TR_NOOP("&Save")},
        {ui->actionClose_Return, ":/res/images/icon_close.ico", QT_TR_NOOP("&Close")},
        {ui->actionMaximize_View, ":/res/images/icon_view.ico", QT_TR_NOOP("&Toggle")},
        {namedAction("actionOptimize"), ":/res/images/bulb.png", QT_TR_NOOP("&Optimize")},
        {nullptr, nullptr, nullptr},
        {namedAction("actionAdd_a_Tax_Form"), ":/res/images/icon_table.ico", QT_TR_NOOP("+&Form")},
        {namedAction("actionValidate_Return"), ":/res/images/icon_validate.ico", QT_TR_NOOP("&Validate")},
        {namedAction("actionInternetFiling"), ":/res/images/icon_atom.ico", filingText},
        {namedAction("actionGenerate_Print_pdf_Files"), ":/res/images/icon_printer.ico",
         QT_TR_NOOP("Generate &Print")},
        {nullptr, nullptr, nullptr},
        {ui->actionPreference, ":/res/images/icon_setting.ico", QT_TR_NOOP("&Preference")},
        {ui->actionAbout_Corvadine, ":/res/images/info.png", QT_TR_NOOP("&About")},
    };
    for (const Tool &t : tools) {
        // A null entry adds a separator, and so does a name that namedAction cannot find.
        if (!t.action) {
            ui->toolBar->addSeparator();
            continue;
        }
        t.action->setIcon(QIcon(QString::fromLatin1(t.icon)));
        t.action->setIconText(QCoreApplication::translate("MainWindow", t.text));
        ui->toolBar->addAction(t.action);
    }
}

ReturnDocument *MainWindow::currentDocument() const
{
    // Null when the shown widget is not a return page.
    return qobject_cast<ReturnDocument *>(ui->stackedWidget->currentWidget());
}

bool MainWindow::canOpenAnotherReturn()
{
    // m_openReturns counts the pages made by openReturnPage, less those closed; with two open, a
    // third is refused.
    if (m_openReturns < 2)
        return true;
    showInformation(tr("Maximum number of returns are opened already. Please click 'Close' button on top to close a "
                       "return first!"),
                    this);
    return false;
}

int MainWindow::openReturnPage(int mode, const QFileInfo *fileInfo, std::unique_ptr<CReturnFile> returnFile)
{
    // The count is raised first, so makeWindow receives the count that includes the new page.
    ++m_openReturns;
    ReturnDocument *page = m_returnFiles->makeWindow(fileInfo, std::move(returnFile), this, ui->stackedWidget,
                                                     m_openReturns, mode, m_fontSize);
    ui->stackedWidget->addWidget(page);
    ui->stackedWidget->setCurrentWidget(page);
    // The page's show action goes into the Windows menu, and actionShowReturn uses it to bring the
    // page back.
    ui->menuWindows->addAction(page->showAction());
    connect(page->showAction(), &QAction::triggered, this, &MainWindow::actionShowReturn);
    connect(page, &ReturnDocument::returnChanged, this, &MainWindow::onReturnChanged);
    updateWindowTitle();
    return 0;
}

void MainWindow::updateWindowTitle()
{
    ReturnDocument *page = currentDocument();
    if (page) {
        showReturnTitle(page);
        QString summary;
        page->updateSummary(summary);
    } else {
        // Example of the title with no return shown: appTitle, then " - Build date: May 5 2026
        // 16:30:40".
        setWindowTitle(QStringLiteral("%1 - %2").arg(appTitle, tr("Build date: %1 %2").arg(buildDate(), buildTime())));
        setWindowModified(false);
        m_resultLabel->clear();
    }
    enableReturnCommands(page != nullptr);
}

// The commands of the current return need a return page; the further ones that
// act on an open return are offered while one is open.
void MainWindow::enableReturnCommands(bool returnCurrent)
{
    QAction *const returnActions[] = {ui->actionSave_Return, ui->actionClose_Return, ui->actionSubmit_T1135,
                                      ui->actionSend_Return_File_to_Corvadine};
    for (QAction *a : returnActions)
        a->setEnabled(returnCurrent);
    // Save As, and the commands not offered WhileShown, follow the open count. They stay enabled
    // on the start page while any return is open; WhileShown commands need a return page to be
    // current.
    ui->actionSave_Return_As->setEnabled(m_openReturns > 0);
    const std::vector<ReturnCommand> &commands = returnCommands();
    for (int i = 0; i < m_commandActions.size(); ++i)
        m_commandActions[i]->setEnabled(commands[size_t(i)].offered == ReturnCommand::WhileShown ? returnCurrent
                                                                                                : m_openReturns > 0);
}

void MainWindow::showReturnTitle(ReturnDocument *page)
{
    // "[*]" is where Qt shows the modified mark that setWindowModified turns on.
    setWindowTitle(QStringLiteral("%1 - %2[*]").arg(appTitle, page->returnTitle()));
    setWindowModified(page->hasUnsavedWork());
}

void MainWindow::onReturnChanged()
{
    auto *page = qobject_cast<ReturnDocument *>(sender());
    // A change on a page that is not shown leaves the title alone; updateWindowTitle refreshes it
    // when that page is shown.
    if (page && page == currentDocument())
        showReturnTitle(page);
}


bool MainWindow::closeReturnPage(ReturnDocument *page)
{
    // the save's recording and the start page's list wait once for another program's lock
    CSqliteDBManager::SharedWait oneWait(m_app->dbManager());
    // Edits in the page's current view are committed first, so confirmClose sees them as unsaved
    // work.
    page->commitCurrentPage();
    QString path;
    // False leaves the page open, as when the user cancels the question.
    if (!page->confirmClose(path))
        return false;
    ui->stackedWidget->removeWidget(page);
    ui->menuWindows->removeAction(page->showAction());
    // The page is deleted from the event loop after this call returns.
    page->deleteLater();
    --m_openReturns;
    updateWindowTitle();
    return true;
}

void MainWindow::closeCurrentReturn()
{
    // With no return open, Close does nothing.
    if (m_openReturns == 0)
        return;
    if (ReturnDocument *page = currentDocument())
        closeReturnPage(page);
}

// Every return with unsaved work is shown and asked about in turn; the window
// closes once each is settled, and stays open when the user cancels one.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // every read and write on the way out, the settings stored on closing included, waits once
    CSqliteDBManager::SharedWait oneWait(m_app->dbManager());
    // Pages are gathered first because closeReturnPage removes widgets from the stack, which would
    // shift the loop's indices.
    QList<ReturnDocument *> pages;
    for (int i = 0; i < ui->stackedWidget->count(); ++i)
        if (auto *page = qobject_cast<ReturnDocument *>(ui->stackedWidget->widget(i)))
            pages.append(page);

    for (ReturnDocument *page : pages) {
        page->commitCurrentPage();
        // Returns without unsaved work are not asked about; they stay in the stack and go with the
        // window.
        if (!page->hasUnsavedWork())
            continue;
        // The return asked about is made current and its title shown, so the user sees which one
        // the question concerns.
        ui->stackedWidget->setCurrentWidget(page);
        updateWindowTitle();
        if (!closeReturnPage(page)) {
            event->ignore();
            return;
        }
    }
    // This is reached only once every modified return is settled; the destructor withdraws this
    // with false.
    m_app->dbManager().shareWaitToTheEnd();
    event->accept();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The new-version check runs 50 ms after each show, so a later show runs it again.
    QTimer::singleShot(50, this, &MainWindow::delayedShowUp);
}

void MainWindow::placeOnScreen(const QRect &rect)
{
    // The screen is chosen by the rect's top-left corner; a point on no screen falls back to the
    // primary screen.
    QScreen *screen = QGuiApplication::screenAt(rect.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    // The margins are the frame's thickness. Example: frame 0,0 to 1023,767 and inner 8,31 to
    // 1015,759 give margins 8, 31, 8, 8. The grown rect, frame included, is fitted with
    // fitWindowRect to the available area, then shrunk back for setGeometry.
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                           frame.bottom() - inner.bottom());
    // With no screen at all, the available rect passed on is empty.
    const QRect available = screen ? screen->availableGeometry() : QRect();
    setGeometry(fitWindowRect(rect + margins, available) - margins);
}

void MainWindow::whenOnScreen(std::function<void()> step)
{
    // Only one step is kept: a second call replaces a step that has not yet run.
    m_onScreenStep = std::move(step);
    QWindow *handle = windowHandle();
    // With no native window yet, or one already exposed, the step runs from the event loop next.
    if (!handle || handle->isExposed()) {
        QTimer::singleShot(0, this, &MainWindow::runOnScreenStep);
        return;
    }
    handle->installEventFilter(this);
    m_onScreenLatest.setSingleShot(true);
    connect(&m_onScreenLatest, &QTimer::timeout, this, &MainWindow::runOnScreenStep, Qt::UniqueConnection);
    // The one-second timer runs the step even if no expose comes. UniqueConnection keeps repeated
    // calls from connecting the timer twice.
    m_onScreenLatest.start(1000);
}

// The expose paints the window; the step follows from the event loop.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // An expose that leaves the window unexposed is ignored, and the filter stays in place.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &MainWindow::runOnScreenStep);
    }
    // The event is passed on, not consumed.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::runOnScreenStep()
{
    // The expose, the timer or the zero timer, whichever comes first, runs the step. The step is
    // moved out and cleared before it is called, so a later trigger finds nothing, and a step that
    // calls whenOnScreen again keeps its new step.
    m_onScreenLatest.stop();
    if (QWindow *handle = windowHandle())
        handle->removeEventFilter(this);
    const std::function<void()> step = std::move(m_onScreenStep);
    m_onScreenStep = nullptr;
    if (step)
        step();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
}

void MainWindow::delayedShowUp()
{
    checkNewVersion();
}

// Quit goes through the window's close, so that modified returns are asked about.
void MainWindow::actionQuit()
{
    // close returns false when closeEvent ignored the close, and then the program keeps running.
    if (close())
        QCoreApplication::quit();
}

void MainWindow::actionShowWelcome()
{
    ui->stackedWidget->setCurrentWidget(m_startPage);
    updateWindowTitle();
}

void MainWindow::actionShowReturn()
{
    // The sender is checked with dynamic_cast. An action whose page has already left the stack is
    // ignored.
    auto *action = dynamic_cast<ActionShowReturn *>(sender());
    if (!action || ui->stackedWidget->indexOf(action->returnWindow()) < 0)
        return;
    ui->stackedWidget->setCurrentWidget(action->returnWindow());
    updateWindowTitle();
}

// A developer command: it needs no open return. Yes: the test return; No: the
// report engine's type tables.
void MainWindow::actionGeneratePrintFiles()
{
    Form_Return::generateReportTypes(gMsgYesNo(tr("Creat test data file?"), this));
}

void MainWindow::on_actionPreference_triggered()
{
    PreferenceDlg dlg(this);
    dlg.exec();
}

// ---- view

void MainWindow::changeFontSize(int step)
{
    // Example: at 19, Large gives qBound(6, 21, 20) = 20; at 7, Small gives 6. The size is stored
    // as text in the configuration, which the constructor reads back, and only the current page is
    // resized.
    m_fontSize = qBound(kMinFontSize, m_fontSize + step, kMaxFontSize);
    if (m_app)
        m_app->config().FontSize = QString::number(m_fontSize);
    if (ReturnDocument *page = currentDocument())
        page->setFontSize(m_fontSize);
}

void MainWindow::on_actionLarge_triggered()
{
    changeFontSize(2);
}

void MainWindow::on_actionSmall_triggered()
{
    changeFontSize(-2);
}

void MainWindow::on_actionMaximize_View_triggered()
{
    ReturnDocument *page = committedReturn();
    if (!page)
        return;
    // toggleMaximizeView returns true when the view was restored, so the menu text then offers
    // maximizing.
    const bool restored = page->toggleMaximizeView();
    ui->actionMaximize_View->setText(restored ? tr("Maximize View") : tr("Restore View"));
}

void MainWindow::on_actionBackground_Color_triggered()
{
    // An empty or unreadable BKColor gives an invalid color, so the dialog starts at white.
    const QColor initial(m_app ? QString(m_app->config().BKColor) : QString());
    const QColor color = QColorDialog::getColor(initial.isValid() ? initial : QColor(Qt::white), nullptr);
    // A cancelled dialog returns an invalid color, and then nothing changes.
    if (!color.isValid())
        return;
    if (m_app)
        m_app->config().BKColor = color.name();
    // Only the current return repaints at once.
    if (ReturnDocument *page = committedReturn())
        page->applyBackgroundColor();
}

// ---- the per-return road

ReturnDocument *MainWindow::committedReturn()
{
    // With no return open, nothing is committed and null is returned, even if a page could be
    // found.
    if (m_openReturns == 0)
        return nullptr;
    ReturnDocument *page = currentDocument();
    if (page)
        page->commitCurrentPage();
    return page;
}

ReturnDocument *MainWindow::committedReturnWithFolder(const QString &folder, const QString &failure)
{
    ReturnDocument *page = committedReturn();
    if (!page)
        return nullptr;
    // The folder is created if it is missing, then tested for writing.
    if (!makeFolderExists(folder) || !canWriteFolder(folder)) {
        showInformation(failure, this);
        return nullptr;
    }
    return page;
}

// ---- context menus of the return's tree

void MainWindow::addContextActions(int kind, QMenu *menu)
{
    // Every placed action with a place in the tree menu of this kind is collected with its
    // position. The list is sorted by position, and ties keep the table order.
    std::vector<std::pair<int, QAction *>> entries;
    for (const PlacedAction &placed : placedActions())
        for (const TreeMenuPlace &place : placed.places.treeMenus)
            if (int(place.menu) == kind)
                entries.emplace_back(place.position, placed.action);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &entry : entries)
        menu->addAction(entry.second);
}
