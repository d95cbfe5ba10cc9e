/*
 * Searches a fixed set of folders for return files on a worker thread and shows the paths found in
 * a list model that is kept in a file between runs. The constructor loads the earlier list. A
 * search hands the worker the model, the status text, the folders, the suffixes of the chosen
 * option and the canonical paths already listed. The worker reports progress and its end through
 * signals. The list is written back when the worker finishes, or when the dialog ends and
 * stopAndWait collects it. Opening a row passes it to the host: a this-year file is opened, an
 * older one is imported.
 */
#include "dlgfindfiles.h"
#include "waitcursor.h"
#include "ui_dlgfindfiles.h"
#include "returnwindowhost.h"
#include "messages.h"
#include "privatefile.h"
#include "tabwndapp.h"
#include "threadfindfiles.h"
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

DlgFindFiles::DlgFindFiles(const QString &title, const QString &listFilePath, ReturnWindowHost *host)
    : QDialog(host ? qobject_cast<QWidget *>(host->hostObject()) : nullptr), ui(new Ui::DlgFindFiles), m_host(host),
      m_listFilePath(listFilePath)
{
    ui->setupUi(this);
    setWindowTitle(title);
    // The button ids are the option numbers that suffixesFor takes; checkedId gives -1 with no
    // button checked, which maps to an empty list.
    ui->grpSearchOption->setId(ui->radLastYear, 0);
    ui->grpSearchOption->setId(ui->radCurYear, 1);
    ui->grpSearchOption->setId(ui->radPriorYears, 2);
    loadResults();
    ui->listView->setModel(&m_results);
    connect(ui->btnClose, &QPushButton::clicked, this, &DlgFindFiles::on_btnClose);
    connect(ui->btnOpen, &QPushButton::clicked, this, &DlgFindFiles::on_btnOpenReturn);
    connect(ui->btnClear, &QPushButton::clicked, this, &DlgFindFiles::on_btnClearResult);
}

DlgFindFiles::~DlgFindFiles()
{
    stopAndWait();
    delete ui;
}

QStringList DlgFindFiles::suffixesFor(int option)
{
    switch (option) {
    case 0: return {QStringLiteral("r23")};
    case 1: return {QStringLiteral("r24")};
    case 2: return {QStringLiteral("r22"), QStringLiteral("r21"), QStringLiteral("r20")};
    default: return {};
    }
}

QStringList DlgFindFiles::searchFolders()
{
    // This is the parent of the program's local data folder, so the first two folders and the last
    // are looked up beside it.
    const QString local = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).path();
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return {local + QStringLiteral("/brackenquill_2022n"),   local + QStringLiteral("/brackenquill_2022e"),
            docs + QStringLiteral("/brackenquill/2023"),     docs + QStringLiteral("/brackenquill-efile/2023"),
            docs + QStringLiteral("/brackenquill/2024"),     docs + QStringLiteral("/brackenquill-efile/2024"),
            home,                                            local};
}

bool DlgFindFiles::checkNotRunning()
{
    if (!m_worker)
        return true;
    gMsgInformation(tr("Please stop the search process first"), this);
    return false;
}

void DlgFindFiles::on_btnSearch_clicked()
{
    // A second press while a search runs is ignored: m_worker stays set until onThreadFinished
    // clears it.
    if (m_worker)
        return;
    const QStringList suffixes = suffixesFor(ui->grpSearchOption->checkedId());
    if (suffixes.isEmpty()) {
        gMsgInformation(tr("Warning"), tr("Please choose search file option first!"), this);
        return;
    }
    m_worker = new ThreadFindFiles(this, &m_results, &m_statusText);
    connect(m_worker, &ThreadFindFiles::progressChanged, this, &DlgFindFiles::onProgressChanged);
    connect(m_worker, &QThread::finished, this, &DlgFindFiles::onThreadFinished);
    m_worker->setSearch(searchFolders(), suffixes);
    // A listed row whose file no longer exists gives an empty canonical path.
    QSet<QString> listed;
    for (int row = 0; row < m_results.rowCount(); ++row)
        listed.insert(QFileInfo(m_results.item(row)->text()).canonicalFilePath());
    m_worker->setListedFiles(listed);
    m_worker->start();
}

void DlgFindFiles::on_btnStop_clicked()
{
    if (m_worker)
        m_worker->cancel();
}

void DlgFindFiles::on_btnClose()
{
    if (m_worker)
        m_worker->cancel();
    // reject goes through done, which waits for the cancelled worker before the dialog ends.
    reject();
}

void DlgFindFiles::on_btnClearResult()
{
    if (checkNotRunning())
        m_results.clear();
}

void DlgFindFiles::onProgressChanged(int nSeconds)
{
    ui->lblSearching->setText(QStringLiteral("(%2 seconds) %1").arg(m_statusText).arg(nSeconds));
}

void DlgFindFiles::onThreadFinished()
{
    // This is reached twice when stopAndWait delivers the queued finished signal and then calls
    // here itself. The null check makes the second call return, so the list is saved once.
    if (!m_worker)
        return;
    // the same words whether the walk ended by itself or was stopped
    m_statusText = tr("search stopped");
    ui->lblSearching->setText(m_statusText);
    m_worker = nullptr;
    saveResults();
}

void DlgFindFiles::on_btnOpenReturn()
{
    if (!checkNotRunning())
        return;
    const QModelIndex index = ui->listView->currentIndex();
    if (!index.isValid())
        return;
    const QString path = m_results.index(index.row(), 0).data(Qt::DisplayRole).toString();
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        gMsgInformation(tr("cannot read this file"), this);
        return;
    }
    // The suffix is compared case-insensitively, so ".R24" opens too; every other suffix goes to
    // the prior-year import.
    if (info.suffix().compare(QLatin1String("r24"), Qt::CaseInsensitive) == 0)
        m_host->openReturnFile(path);
    else
        m_host->importPriorYearReturn(path);
    reject();
}

void DlgFindFiles::stopAndWait()
{
    if (!m_worker)
        return;
    m_worker->cancel();
    m_worker->wait();
    // The rows, status texts and the end of the search are queued on this
    // dialog; apply them now so that what was found is kept.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // This clears m_worker and saves the list, unless the delivered finished signal already did
    // both.
    onThreadFinished();
}

void DlgFindFiles::done(int result)
{
    stopAndWait();
    QDialog::done(result);
}

void DlgFindFiles::loadResults()
{
    WaitCursor wait;
    QFile file(m_listFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Lines of three characters or fewer after trimming, blank lines included, are dropped.
        if (line.length() > 3)
            m_results.appendRow(new QStandardItem(line));
    }
}

void DlgFindFiles::saveResults()
{
    // An empty list leaves the file as it was. After a clear followed by a search that finds
    // nothing, the earlier rows come back the next time the dialog opens.
    if (m_results.rowCount() == 0)
        return;
    WaitCursor wait;
    QByteArray list;
    // The whole list is built in memory and written with a single writeFileWhole call.
    QTextStream out(&list, QIODevice::WriteOnly);
    for (int row = 0; row < m_results.rowCount(); ++row)
        out << m_results.item(row)->text() << "\n";
    out.flush();
    writeFileWhole(m_listFilePath, list);
}
