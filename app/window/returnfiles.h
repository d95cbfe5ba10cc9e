#pragma once
#include "returnfilecode.h"
#include <memory>

class CReturnFile;
class QFileInfo;
class QString;
class QWidget;
class ReturnDocument;
class ReturnWindowHost;

// The main window's return-file service: the window of each return it opens,
// and the commands that make, open, import, save and couple return files and
// look for them, reached from the menus, the start page and the file search.
// The main window is handed one (its own, MainWindowReturnFiles, unless
// another is given) and reaches return files only through it.
class ReturnFiles
{
public:
    virtual ~ReturnFiles() = default;

    // The window of a loaded and recalculated return; it takes the return file
    // (fileInfo: null for a return without a file yet; number: the count of
    // open returns with this one).
    virtual ReturnDocument *makeWindow(const QFileInfo *fileInfo, std::unique_ptr<CReturnFile> returnFile,
                                       ReturnWindowHost *host, QWidget *parent, int number, int mode, int fontSize) = 0;

    // Start | New Return, Open Return (asks for a file), Import Prior Year's
    // Return (asks for a file), Save Return, Save Return As, Couple Returns
    // (2to1), Find Return Files; Filing/Print | Find Returns Not-Filed-Online.
    virtual void actionNewReturn() = 0;
    virtual void actionOpenReturn() = 0;
    virtual void on_actionImport_Prior_Year_s_Return_triggered() = 0;
    virtual void actionSaveReturn() = 0;
    virtual void on_actionSave_Return_As_triggered() = 0;
    virtual void on_actionCouple_Returns_2to1_triggered() = 0;
    virtual void on_actionFind_Return_Files_triggered() = 0;
    virtual void on_actionFind_Returns_Not_Filed_Online_triggered() = 0;

    // Loads one return file and shows it (callers check canOpenAnotherReturn).
    virtual void openReturnFile(const QString &path) = 0;
    // Imports one prior-year return file into a new return page.
    virtual void importPriorYearReturn(const QString &path) = 0;
    // The return window's save result (Ok: done); Ok also when the user cancels
    // the name asked for (askName, or a return without a file yet).
    virtual ReturnFileResult saveReturn(ReturnDocument *page, bool askName) = 0;
};
