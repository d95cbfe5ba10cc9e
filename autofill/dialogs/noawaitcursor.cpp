/*
 * Gives the notice-page code a hook that sets Qt's wait cursor while busy and restores it
 * afterwards.
 */
#include "noawaitcursor.h"
#include "noticepage.h"
#include <QApplication>

namespace {
void waitCursor(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
} // namespace

void installNoaWaitCursor()
{
    setNoaWaitCursorHook(waitCursor);
}
