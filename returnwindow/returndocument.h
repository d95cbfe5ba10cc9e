#pragma once
#include "returnfilecode.h"
#include <QWidget>
#include <memory>

class ActionShowReturn;
class CReturnFile;
class CString;
class QFileInfo;
class ReturnWindowHost;
struct FileStamp;
struct ReturnCommand;

// What the main window asks of a return window it stacks: its file, its save,
// close and recovery copy, the view settings it passes on, and the commands of
// the menus (each stated once, in returnCommands()). Form_Return is the one the
// program makes (makeReturnWindow); the main window sees no other class of it.
class ReturnDocument : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~ReturnDocument() override = default;

    // The Windows-menu action of this window.
    virtual ActionShowReturn *showAction() const = 0;
    virtual CReturnFile *returnFile() const = 0;

    // ---- the return and its file
    // Lets the page being edited commit its field, then recalculates.
    virtual void commitCurrentPage() = 0;
    virtual void updateSummary(QString &summary) = 0;
    // After the return was changed and recalculated from outside the window.
    virtual void showChangedReturn() = 0;
    virtual void setFileInfo(const QFileInfo *fileInfo) = 0;
    virtual QString returnTitle() const = 0;
    virtual QString fullPath() const = 0;
    virtual bool hasFile() const = 0;
    virtual bool hasUnsavedWork() const = 0;
    virtual bool getTaxpayerText(int kind, CString &text) const = 0;

    // ---- saving and closing
    // saveReturn's code when the user chose not to replace a file that
    // another program changed (nothing was written).
    static constexpr int kSaveDeclined = int(ReturnFileCode::SaveDeclined);
    // Ok when written; otherwise why not in the reason (as lastSaveError).
    virtual ReturnFileResult saveReturn(QString &path, bool withBackup) = 0;
    virtual const QString &lastSaveError() const = 0;
    virtual bool confirmClose(QString &path) = 0;

    // ---- recovery copy: unsaved work kept when the program is ended from outside
    // "<return file>.recovered", beside the return's file.
    static QString recoveryCopyPath(const QString &returnPath) { return returnPath + QStringLiteral(".recovered"); }
    virtual bool writeRecoveryCopy(QString &copy, QString &error, QString *keptApartBecause = nullptr) = 0;
    virtual void takeRecoveredChanges(const FileStamp &original, const FileStamp &copy) = 0;

    // ---- view settings of the main window
    virtual void setFontSize(int points) = 0;
    // Collapses the tree pane or restores it; true when it restored it.
    virtual bool toggleMaximizeView() = 0;
    virtual void applyBackgroundColor() = 0;

    // ---- the menus' commands of the return window
    // Runs one of returnCommands() (the caller committed the edit in progress).
    virtual void runCommand(const ReturnCommand &command) = 0;

signals:
    // The return or its file changed (an edit, a command, a save, a new file
    // name): the holder refreshes its title and modified mark.
    void returnChanged();
};

// The program's return window of a loaded return for the holder host, in
// parent (fileInfo: the return file, or null for a return without a file yet;
// the window takes the return file; number: the count of open returns).
ReturnDocument *makeReturnWindow(const QFileInfo *fileInfo, std::unique_ptr<CReturnFile> returnFile,
                                 ReturnWindowHost *host, QWidget *parent, int number, int mode, int fontSize);
