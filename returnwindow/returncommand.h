#pragma once
#include <vector>

class Form_Return;

// The main window's menus, in the menu bar's order.
enum class MainMenu { Start, Slips, Forms, View, Windows, Planning, Filing, Help };

// The groups of the main window's menus, menu by menu in menu order, each
// menu's groups in their order; a separator stands between two groups of one menu.
enum class MenuGroup {
    StartFiles, StartPreference, StartReFile, StartDownloads, StartCouple, StartQuit,
    SlipsRemove, SlipsShare, SlipsNotes, SlipsPlans, SlipsListed,
    FormsEdit, FormsShare,
    ViewLook, ViewMaximize,
    Windows,
    Planning,
    FilingReturn, FilingForms, FilingESignature,
    HelpLinks, HelpAbout,
};
MainMenu menuOf(MenuGroup group);

// The tree's context menus, by what is selected; their numbers are the kinds the
// tree asks its host for (ReturnWindowHost::addContextActions).
enum class TreeMenu { SlipsRoot = 0, Slip = 1, FormsRoot = 10, Form = 11, NotesRoot = 20, Note = 21 };

// Where an action stands: in a group of a menu, or in a tree menu, at a position
// (lower first; the positions leave room between them).
struct MenuPlace
{
    MenuGroup group;
    int position;
};
struct TreeMenuPlace
{
    TreeMenu menu;
    int position;
};
// An action's places: one in the main window's menus, any number in the tree's menus.
struct CommandPlaces
{
    MenuPlace menu;
    std::vector<TreeMenuPlace> treeMenus = {};
};

// A command of the return window that the main window offers in its menus,
// tool bar and the tree's context menus: its action's object name and text,
// when it is offered, the folder it writes in, what it does on the return
// window, and its places in the menus. The main window makes one action per command and runs it on the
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
    CommandPlaces places;
};

// The return window's commands, each once, in the order their actions are made.
const std::vector<ReturnCommand> &returnCommands();
