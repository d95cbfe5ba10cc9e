#include "serviceprogressdlg.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

ServiceProgressDlg::ServiceProgressDlg(const QString &title, const QString &text, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ServiceProgressDlg"));
    setWindowTitle(title);
    QFont big = font();
    big.setPointSize(12);
    setFont(big);
    auto *status = new QLabel(text, this);
    status->setObjectName(QStringLiteral("lblStatus"));
    status->setTextFormat(Qt::PlainText);
    status->setWordWrap(true);
    auto *bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("progressBar"));
    bar->setRange(0, 0);   // under way, for as long as it takes
    bar->setTextVisible(false);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &ServiceProgressDlg::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(status);
    layout->addWidget(bar);
    layout->addWidget(buttons);
    setMinimumWidth(520);
}

ServiceProgressDlg::~ServiceProgressDlg()
{
    stopWorker();
}

bool ServiceProgressDlg::run(const std::function<void()> &exchange)
{
    m_cancelled = false;
    m_ended = false;
    m_worker = QThread::create([this, exchange] {
        exchange();
        m_ended = true;
    });
    connect(m_worker, &QThread::finished, this, &QDialog::accept);
    m_worker->start();
    exec();
    // the dialog also ends when the program is being ended: the worker is stopped then too
    if (!m_ended)
        m_cancelled = true;
    stopWorker();
    return !m_cancelled;
}

bool ServiceProgressDlg::run(QWidget *parent, const QString &title, const QString &text,
                             const std::function<void()> &exchange)
{
    QWidget *front = QApplication::activeModalWidget();
    ServiceProgressDlg dlg(title, text, front ? front : parent);
    return dlg.run(exchange);
}

void ServiceProgressDlg::reject()
{
    if (m_worker && !m_ended) {
        m_cancelled = true;
        m_worker->exit(1);   // ends the worker's web call in flight, and every later one
    }
    QDialog::reject();
}

// Ends the worker's event loops until it has ended: a call that was about to
// begin its loop when told is told again.
void ServiceProgressDlg::stopWorker()
{
    if (!m_worker)
        return;
    while (!m_worker->wait(50))
        m_worker->exit(1);
    delete m_worker;
    m_worker = nullptr;
}
