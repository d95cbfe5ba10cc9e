// Stand-ins for the main window's return-file commands: each records its call
// in fakeCalls(), so the start page and the window can be tested alone.
#include "fakereturndocument.h"
#include "mainwindow.h"

// Each MainWindow return-file command here only appends a call text to fakeCalls(), so a test can
// see which command a menu action or start-page button reached without opening a dialog or
// touching a file.
void MainWindow::actionNewReturn() { fakeCalls() << QStringLiteral("actionNewReturn()"); }
void MainWindow::actionOpenReturn() { fakeCalls() << QStringLiteral("actionOpenReturn()"); }
void MainWindow::actionSaveReturn() { fakeCalls() << QStringLiteral("actionSaveReturn()"); }
// The recorded text is a short label rather than the method name, so tests expect "saveAs()" for
// this command.
void MainWindow::on_actionSave_Return_As_triggered() { fakeCalls() << QStringLiteral("saveAs()"); }
void MainWindow::on_actionImport_Prior_Year_s_Return_triggered() { fakeCalls() << QStringLiteral("importPriorYear()"); }
void MainWindow::on_actionCouple_Returns_2to1_triggered() { fakeCalls() << QStringLiteral("couple()"); }
void MainWindow::on_actionFind_Returns_Not_Filed_Online_triggered() { fakeCalls() << QStringLiteral("notFiled()"); }
void MainWindow::on_actionFind_Return_Files_triggered() { fakeCalls() << QStringLiteral("findFiles()"); }
// The path goes into the record exactly as given, e.g. openReturnFile(/data/a.r24).
void MainWindow::openReturnFile(const QString &path) { fakeCalls() << QStringLiteral("openReturnFile(%1)").arg(path); }
void MainWindow::importPriorYearReturn(const QString &path) { fakeCalls() << QStringLiteral("importPriorYearReturn(%1)").arg(path); }
// Records the call and returns false, so a caller sees the save under a new name as not done.
bool MainWindow::saveReturnUnderNewName(ReturnDocument *) { fakeCalls() << QStringLiteral("saveReturnUnderNewName()"); return false; }
