#pragma once
#include <vector>

class Form_Return;

// A command of the return window that the main window offers in its menus,
// tool bar and the tree's context menus: its action's object name and text,
// when it is offered, the folder it writes in, and what it does on the return
// window. The main window makes one action per command and runs it on the
// current return window after that window's edit in progress is committed.
struct ReturnCommand
{
    // Offered while a return window is the current page, or while any return
    // is open (while the start page is current it then does nothing).
    enum Offered { WhileShown, WhileOpen };
    // The folder made before the command runs; when it cannot be made the
    // command does not run.
    enum Folder { NoFolder, RunFolder, PdfFolder };

    const char *name;
    // In the translation context "MainWindow", as the main window's own actions.
    const char *text;
    Offered offered;
    Folder folder;
    void (*run)(Form_Return &window);
};

// The return window's commands, each once, in the order their actions are made.
const std::vector<ReturnCommand> &returnCommands();
