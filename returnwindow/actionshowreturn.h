#pragma once
#include <QAction>

class ReturnDocument;

// One entry of the Windows menu: shows the return window it belongs to.
// Header-only, so the return window can make it without linking the main window.
class ActionShowReturn : public QAction
{
public:
    ActionShowReturn(ReturnDocument *returnWindow, const QString &text, QObject *parent)
        : QAction(text, parent), m_returnWindow(returnWindow)
    {
    }
    ~ActionShowReturn() override = default;
    ReturnDocument *returnWindow() const { return m_returnWindow; }

private:
    ReturnDocument *m_returnWindow;
};
