#pragma once
#include <QDialog>
#include <atomic>
#include <functional>

class QThread;

// One exchange with a web service that the user waits on: it runs on a worker
// thread while this modal dialog shows it under way (a moving bar, what is
// being done, a Cancel button) and the windows behind keep painting. Cancel,
// Escape or closing the dialog end the exchange at once: every web call of the
// worker ends unanswered, as cancelled.
class ServiceProgressDlg : public QDialog
{
    Q_OBJECT
public:
    ServiceProgressDlg(const QString &title, const QString &text, QWidget *parent = nullptr);
    ~ServiceProgressDlg() override;

    // Runs exchange on a worker thread until it ends (true) or the user cancels
    // (false); either way the worker has ended when it returns, so what the
    // exchange wrote may be read. The exchange touches no widget.
    bool run(const std::function<void()> &exchange);
    // The same with a dialog over parent (over the modal dialog in front, when one is).
    static bool run(QWidget *parent, const QString &title, const QString &text,
                    const std::function<void()> &exchange);

public slots:
    void reject() override;

private:
    void stopWorker();

    QThread *m_worker = nullptr;
    std::atomic<bool> m_ended{false};   // the exchange ran to its end
    bool m_cancelled = false;
};
