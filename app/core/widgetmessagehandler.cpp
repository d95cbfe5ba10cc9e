/*
 * Shows the program's messages as modal Qt dialogs. Each method builds its dialog with a parent
 * from parentWidget, runs exec, and returns the answer, writing any edited value back through a
 * reference. Every dialog except composed has keepTitleWhole applied before it is shown.
 */
#include "widgetmessagehandler.h"
#include "tabwndapp.h"
#include "windowtitle.h"
#include "yesnocontinuedialog.h"
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

QWidget *WidgetMessageHandler::parentWidget(void *parent)
{
    // A non-null parent is taken to be a QWidget. A null one means the main widget, and when there
    // is no application or main widget the dialog has no parent.
    if (parent)
        return static_cast<QWidget *>(parent);
    TabWndApp *app = TabWndApp::instance();
    return app ? app->mainWidget() : nullptr;
}

// Shown as it stands: a message may carry a service's or the CRA's own words.
void WidgetMessageHandler::information(void *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parentWidget(parent));
    box.setTextFormat(Qt::PlainText);
    keepTitleWhole(box);
    box.exec();
}

void WidgetMessageHandler::critical(void *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parentWidget(parent));
    keepTitleWhole(box);
    box.exec();
}

int WidgetMessageHandler::question(void *parent, const QString &title, const QString &text, int buttons,
                                   int defaultButton)
{
    // The button masks arrive as plain ints and are cast back to QMessageBox flags; the result is
    // the StandardButton that was pressed.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::StandardButtons(buttons), parentWidget(parent));
    box.setDefaultButton(QMessageBox::StandardButton(defaultButton));
    keepTitleWhole(box);
    return box.exec();
}

bool WidgetMessageHandler::inputText(void *parent, const QString &title, const QString &label, QString &value,
                                     bool password)
{
    QInputDialog dialog(parentWidget(parent));
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(value);
    dialog.adjustSize();   // an input dialog makes its layout only when first sized
    keepTitleWhole(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

int WidgetMessageHandler::questionWithCheckbox(void *parent, const QString &title, const QString &text,
                                               const QString &checkText, bool &checked, int buttons,
                                               int defaultButton)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::StandardButtons(buttons), parentWidget(parent));
    box.setDefaultButton(QMessageBox::StandardButton(defaultButton));
    // The check box is owned by the box and is read after exec, while the box still exists, so
    // checked goes in as the initial state and comes out as the user's choice.
    auto check = new QCheckBox(checkText, &box);
    check->setChecked(checked);
    box.setCheckBox(check);
    keepTitleWhole(box);
    const int answer = box.exec();
    checked = check->isChecked();
    return answer;
}

int WidgetMessageHandler::composed(void *parent, const ComposedMessage &message)
{
    YesNoContinueDialog dialog(message, parentWidget(parent));
    // An accepted dialog gives 1; any other ending gives 0.
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
