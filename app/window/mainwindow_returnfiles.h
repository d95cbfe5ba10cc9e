#pragma once
#include "creturnfile.h"
#include "returnfiles.h"
#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct FileStamp;
class MainWindow;
class TabWndApp;

// The program's return-file service of the main window: new, open, save, save
// as, import, couple, the not-filed report and the file search, with the
// return windows of the return window library. Its texts are the main window's.
class MainWindowReturnFiles : public ReturnFiles
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    MainWindowReturnFiles(MainWindow *window, TabWndApp *app);

    ReturnDocument *makeWindow(const QFileInfo *fileInfo, std::unique_ptr<CReturnFile> returnFile,
                               ReturnWindowHost *host, QWidget *parent, int number, int mode, int fontSize) override;

    void actionNewReturn() override;
    void actionOpenReturn() override;
    void on_actionImport_Prior_Year_s_Return_triggered() override;
    void actionSaveReturn() override;
    void on_actionSave_Return_As_triggered() override;
    void on_actionCouple_Returns_2to1_triggered() override;
    void on_actionFind_Return_Files_triggered() override;
    void on_actionFind_Returns_Not_Filed_Online_triggered() override;

    // A recovery copy ("<file>.recovered") opens as its return; the return's
    // copy is offered when it can be trusted (set aside when not), also when the
    // return itself is missing.
    void openReturnFile(const QString &path) override;
    void importPriorYearReturn(const QString &path) override;
    // A failed save is reported naming the file, and the return stays modified.
    ReturnFileResult saveReturn(ReturnDocument *page, bool askName) override;
    // The name the save dialog proposes: the returns folder and the persons'
    // names, made unique when a file of that name exists already.
    QString proposedSaveFileName(const CReturnFile *returnFile) const;
    // The save dialog; true with the chosen path (".r24" added when it has no suffix).
    bool askSaveFileName(CReturnFile *returnFile, QString &path);
    // Writes the not-filed report of the given return files; gives the number of
    // returns not filed and of files that could not be read. Never asks anything.
    // Returns the number not filed, or -1 when the report cannot be created.
    static int writeNotFiledReport(const QStringList &paths, const QString &reportPath, int &unreadable);

    static QString maritalStatusChanges(const CReturnFile &coupled, int selfBefore, int spouseBefore);
    static QString dependantsBrought(const CReturnFile &coupled, const CReturnFile::CoupledDependants &brought);

private:
    void showOpenFailure(int code, const QString &path, const QString &reason);
    void offerToForgetMissingFile(const QString &path);
    // The return a recovery copy belongs to; any other path as it is.
    static QString returnOfRecoveryCopy(const QString &path);
    struct ReturnToOpen;
    // Reads what opening the return at path shows (original: the return as it
    // stands, or unknown when missing): the return as last saved, or its
    // recovery copy beside it when the copy can be trusted, holds the return's
    // own persons (or the return is missing) and the user takes it. A copy that
    // cannot be trusted or holds other persons is set aside. False when nothing
    // is to be opened: the user's Cancel, or a missing return without a copy.
    bool readReturnOrCopy(const QString &path, const FileStamp &original, bool missing, ReturnToOpen &chosen);
    // The recovery copy as it was examined, read with the password of the
    // saved return when it has one (the user is asked only when the copy's
    // differs); null, with the reason on screen, when it cannot be read or is
    // no longer the file examined.
    std::unique_ptr<CReturnFile> readRecoveryCopy(const QString &copy, const FileStamp &examined, const CReturnFile *saved);
    // The question that offers the recovered changes, naming their persons and
    // when the copy was written: MsgButton::Yes to open them, No to open the
    // return as saved (the copy is deleted), Cancel to open nothing (only Yes
    // and Cancel when the return is missing, or cannot be read: unreadable says
    // why, empty when it was read).
    int askAboutRecoveryCopy(const QString &path, bool missing, const QString &unreadable, const FileStamp &copyStamp,
                             const CReturnFile &recovered);
    void setRecoveryCopyAside(const QString &path, const QString &copy, const QString &reason);

    MainWindow *m_window;
    TabWndApp *m_app;
};
