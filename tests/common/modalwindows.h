#pragma once
// Answering the modal windows a GUI test opens.
#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWizard>
#include <QtTest>
#include <functional>
#include <memory>

namespace bqtest {
// A web service's exchange under way: it ends by itself once the service answers.
inline bool isServiceProgress(const QWidget *w)
{
    return w && w->inherits("ServiceProgressDlg");
}

// Runs f on the next modal window once it is shown (gives up after about 4 s);
// an exchange's progress dialog is passed over.
inline void onModal(std::function<void(QWidget *)> f)
{
    auto *timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, f, tries] {
        QWidget *w = QApplication::activeModalWidget();
        const bool shown = w && w->isVisible() && !isServiceProgress(w);
        if (shown || ++*tries >= 400) {
            timer->stop();
            timer->deleteLater();
        }
        if (shown)
            f(w);
    });
    timer->start(10);
}

// Runs f on an exchange's progress dialog once it shows and ready() holds (the
// stand-in has the request, say); a test that cancels it, or looks at it.
inline void onServiceProgress(std::function<bool()> ready, std::function<void(QDialog *)> f)
{
    auto *timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, ready, f, tries] {
        QWidget *w = QApplication::activeModalWidget();
        const bool found = isServiceProgress(w) && w->isVisible() && ready();
        if (found || ++*tries >= 3000) {
            timer->stop();
            timer->deleteLater();
        }
        if (found)
            f(static_cast<QDialog *>(w));
    });
    timer->start(10);
}

// Clicks the wizard's Finish; a wizard that refuses it is cancelled, ending the run.
inline void finishWizard(QWidget *w)
{
    auto *wizard = qobject_cast<QWizard *>(w);
    QVERIFY(wizard);
    wizard->button(QWizard::FinishButton)->click();
    if (wizard->isVisible())
        wizard->reject();
}
} // namespace bqtest
