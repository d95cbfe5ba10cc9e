#pragma once
#include "cstring.h"
#include "actionshowreturn.h"
#include "returncommand.h"
#include "returnwindowhost.h"
#include "supportupload.h"
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QVector>
#include <functional>
#include <memory>

class QMenu;
class TabWndApp;
class ViewIntroduction;
class ReturnDocument;
class ReturnFiles;
class MainWindowReturnFiles;
class CReturnFile;
class QFileInfo;

namespace Ui {
class MainWindow;
}

// The program's one top-level window: menus, tool bar, status line and the
// stack of pages (the start page and up to two open returns).
class MainWindow : public QMainWindow, public ReturnWindowHost
{
    Q_OBJECT
public:
    MainWindow(TabWndApp *app, QWidget *parent = nullptr);
    ~MainWindow() override;

    // True while fewer than two returns are open; otherwise says so and gives false.
    bool canOpenAnotherReturn();
    // Adds a page for a loaded and recalculated return; the page owns the return file.
    int openReturnPage(int mode, const QFileInfo *fileInfo, std::unique_ptr<CReturnFile> returnFile);
    // The return-file service: the window's own unless another was handed
    // (setReturnFiles with null gives the own one back). The window keeps the
    // handed one's pointer and does not own it.
    ReturnFiles &returnFiles() const { return *m_returnFiles; }
    void setReturnFiles(ReturnFiles *files);
    void updateWindowTitle();
    // ---- what the return windows ask of their host
    QObject *hostObject() override { return this; }
    void setResultText(const QString &text) override { m_resultLabel->setText(text); }
    // Adds the window's actions to a context menu of the return's tree.
    void addContextActions(int kind, QMenu *menu) override;
    bool saveReturnUnderNewName(ReturnDocument *page) override;
    // Through the return-file service (callers check canOpenAnotherReturn).
    void openReturnFile(const QString &path) override;
    void importPriorYearReturn(const QString &path) override;

    int openReturnCount() const { return m_openReturns; }
    int viewFontSize() const { return m_fontSize; }
    QLabel *resultLabel() const { return m_resultLabel; }
    // Help | "Generate Print Files"; null unless EnableGenPrint was on at construction.
    QAction *generatePrintFilesAction() const { return m_generatePrintFiles; }
    ViewIntroduction *startPage() const { return m_startPage; }
    // The return window of the current page, or null when the start page is current.
    ReturnDocument *currentDocument() const;
    // The current return window after its edit in progress is committed; null
    // when no return is open or the start page is current.
    ReturnDocument *committedReturn();
    // Runs a step from the event loop once the shown window is on the screen
    // (first exposed and painted); after a second at the latest, for a window
    // the desktop never exposes.
    void whenOnScreen(std::function<void()> step);
    // Places the window at rect, moved and shrunk as little as it takes for
    // the whole window, its frame included once it has one, to lie inside the
    // available area of its screen.
    void placeOnScreen(const QRect &rect);

public slots:
    // A return window's return or file changed: the title and its [*] follow
    // when that window is the current page.
    void onReturnChanged();
    void closeCurrentReturn();
    void actionCloseReturn() { closeCurrentReturn(); }
    void actionShowWelcome();
    void actionShowReturn();
    void delayedShowUp();
    void actionQuit();
    void on_actionPreference_triggered();

    void on_actionLarge_triggered();
    void on_actionSmall_triggered();
    void on_actionMaximize_View_triggered();
    void on_actionBackground_Color_triggered();

    // The recovery copies of the open returns, kept when the program is ended
    // from outside; their code is in mainwindow_returnfiles.cpp.
    // ==== return files
public:
    // Nobody may be there to answer (a termination signal, the desktop session
    // ending): each open return with unsaved work is written to its recovery
    // copy, each told in the log, and nothing is asked. A copy that is not beside
    // its return (a return never saved, or one whose folder could not take it) is
    // noted for the next start. The number written whole.
    int keepUnsavedWork();
    // At start: where the copies of the note were kept, told once.
    void tellWhereWorkWasKept();
    // The note of copies kept apart from their returns, in the run folder.
    QString keptWorkNotePath() const;
    // A termination signal: the unsaved work is kept, then the event loop ends
    // with 128 + the signal's number. Only the first signal counts.
    void endOnTermination(int signalNumber);

private:
    void noteWorkKeptApart(const QStringList &lines);
    bool m_terminating = false;
    // ==== end of return files

    // Slots of the support, information and Auto-fill commands (About, the
    // support upload, Auto-fill, View NOA, Update, the information boxes, the
    // T5008 note) go in this section.
    // ==== support commands
public slots:
    void onSendReturnFile();
    void onSendLogFile();
    void on_actionAuto_Fill_AFR_triggered();
    void on_actionExpress_NOA_triggered();
    void actionAbout();
    void on_actionAdd_T5008_slip_triggered();
    void on_actionFind_Industry_Code_triggered();
    void on_actionDirect_deposit_form_triggered();
    void on_actionUpdate_Brackenquill_triggered();
    // Help | "Generate Print Files" (only with EnableGenPrint)
    void actionGeneratePrintFiles();

public:
    // kind 1 Auto-fill, 0 Express NOA: runs the dialog for the current return, if any.
    void startAutoFill(int kind);
    // Posts the file to the support upload: Sent when the service took it.
    // uploaded: the further "uploaded" item, sent when not empty.
    static SupportUploadResult uploadFileForHelp(const QString &url, const QString &path, const QString &email,
                                                 const QString &message, const QString &uploaded = QString());
private:
    void reportUpload(const SupportUploadResult &sent, const QString &email);

public:
    // The support upload's address from the configuration's upload server.
    QString supportUploadUrl() const;

private:
    void showMessageWithLink(const QString &title, const QString &msg1, const QString &msg2, const QString &link);
    // ==== end of support commands

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // As committedReturn, then the folder is made; null (after the message) when it cannot be.
    ReturnDocument *committedReturnWithFolder(const QString &folder, const QString &failure);
    // Closes one return page after its save question; false when it stays.
    bool closeReturnPage(ReturnDocument *page);
    // One action for each of the return window's commands, and for each
    // return-file command the service's call.
    void makeReturnCommands();
    void connectReturnFileCommands();
    // The per-return road: the current return window commits its edit in
    // progress, the command's folder is made, then the command runs.
    void runReturnCommand(const ReturnCommand &command);
    // The window's own action or a return window's command of that name.
    QAction *namedAction(const char *name) const;
    // An action and its places in the menus.
    struct PlacedAction
    {
        QAction *action;
        CommandPlaces places;
    };
    // The window's own actions that stand in its menus, then the return
    // window's commands, each with its places.
    std::vector<PlacedAction> placedActions() const;
    QMenu *mainMenu(MainMenu which) const;
    void fillMenus();
    void fillToolBar();
    void showReturnTitle(ReturnDocument *page);
    void enableReturnCommands(bool returnCurrent);
    void changeFontSize(int step);
    void runOnScreenStep();

    TabWndApp *m_app;
    Ui::MainWindow *ui;
    int m_fontSize = 12;
    ViewIntroduction *m_startPage = nullptr;
    int m_openReturns = 0;
    QLabel *m_resultLabel = nullptr;
    QAction *m_generatePrintFiles = nullptr;
    // the actions of returnCommands(), in its order
    QVector<QAction *> m_commandActions;
    std::function<void()> m_onScreenStep;
    QTimer m_onScreenLatest;
    std::unique_ptr<MainWindowReturnFiles> m_ownReturnFiles;
    ReturnFiles *m_returnFiles = nullptr;
};

// The single main window; made on the first call.
MainWindow *createMainWindow(QWidget *parent = nullptr);
