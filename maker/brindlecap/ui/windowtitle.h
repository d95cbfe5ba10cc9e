#pragma once
#include <QString>

class QWidget;

// The width a window needs so that a window manager's title bar shows its title
// whole: the title in the bold of title bars, beside the bar's icon and buttons.
int titleBarWidth(const QString &title);
// Keeps a dialog or message box at least as wide as its title needs. Called once its
// layout is complete: a message box lays itself out anew when its parts change.
void keepTitleWhole(QWidget &window);
