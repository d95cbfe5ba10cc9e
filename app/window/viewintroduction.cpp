/*
 * Builds the main window's start page: a sortable table of recently opened return files behind a
 * proxy model, a filter box, and buttons that open, remove, create and import returns or open the
 * preferences. The list model belongs to the application object. Each show and each filter change
 * reloads it through reloadReturnList and then shows or hides the failure label. Opening goes
 * through the main window, which first checks whether another return may be opened, while creating
 * and importing go through the main window's return-file service. The context menu opens or copies
 * the selected file's folder.
 */
#include "viewintroduction.h"
#include "mainwindow.h"
#include "returnfiles.h"
#include "messages.h"
#include "showinfolder.h"
#include "tabwndapp.h"
#include "ui_viewintroduction.h"
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

ViewIntroduction::ViewIntroduction(TabWndApp *app, MainWindow *mainWindow, QWidget *parent)
    : QWidget(parent), ui(new Ui::ViewIntroduction), m_mainWindow(mainWindow), m_app(app)
{
    ui->setupUi(this);
    // The failure label stays hidden until showListFailure finds a reason.
    ui->listFailure->hide();
    ui->newButton->setIcon(QIcon(QStringLiteral(":/res/images/icon_blank.ico")));
    ui->prefButton->setIcon(QIcon(QStringLiteral(":/res/images/icon_setting.ico")));

    QTableView *view = ui->tableView;
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only one row at a time can be selected, so the first selected row that selectedRow takes is
    // the only one.
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color: cyan; font-weight: bold; height:24;}"));
    view->horizontalHeader()->setStretchLastSection(true);
    view->setSortingEnabled(true);
    // a path too long for its column keeps its file name in sight (on its one
    // line): an original return and its Re-File copy differ only there
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideMiddle);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ViewIntroduction::ShowContextMenu);
    m_firstShow = true;
}

ViewIntroduction::~ViewIntroduction()
{
    delete ui;
}

QTableView *ViewIntroduction::tableView() const
{
    return ui->tableView;
}

// An empty list that could not be read is not taken for an empty one.
void ViewIntroduction::showListFailure()
{
    const QString failure = m_app->returnListFailure();
    // The label's text is cleared when the list was read, so an old reason does not remain.
    ui->listFailure->setText(failure.isEmpty() ? QString()
                                               : tr("The list of return files cannot be read: %1. Open a return "
                                                    "with 'Open Return'; the list comes back once the program's "
                                                    "database can be read.")
                                                     .arg(failure));
    ui->listFailure->setVisible(!failure.isEmpty());
}

QString ViewIntroduction::listFailureText() const
{
    // isVisibleTo asks whether the label would show along with this page, so the text is given
    // even while the page itself is hidden.
    return ui->listFailure->isVisibleTo(this) ? ui->listFailure->text() : QString();
}

void ViewIntroduction::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The list is reloaded on every show, using the current filter text.
    ReturnFileEntriesModel *model = m_app->reloadReturnList(ui->edtFilter->text());
    showListFailure();
    if (m_firstShow) {
        // The proxy and the column widths are set up once; later shows only reset the view over
        // the reloaded model.
        m_proxy.setSourceModel(model);
        ui->tableView->setModel(&m_proxy);
        // Sorting stays off until the user clicks a header: the list keeps the load order.
        ui->tableView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        ui->tableView->setColumnWidth(0, 508);
        ui->tableView->setColumnWidth(1, 168);
        m_firstShow = false;
    } else {
        // The reset drops the view's cached rows and its selection after the reload.
        ui->tableView->reset();
    }
}

void ViewIntroduction::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}

void ViewIntroduction::on_edtFilter_textChanged(const QString &text)
{
    // The filter is applied to the loaded list itself; the proxy's own filter is not set here.
    m_app->reloadReturnList(text);
    showListFailure();
}

void ViewIntroduction::on_resetFilterButton_clicked()
{
    // Clearing the text fires textChanged, which reloads the unfiltered list.
    ui->edtFilter->clear();
}

QModelIndex ViewIntroduction::selectedRow() const
{
    // Before the first show the table has no model, and so no selection model.
    if (!ui->tableView->selectionModel())
        return {};
    const QModelIndexList rows = ui->tableView->selectionModel()->selectedRows();
    return rows.isEmpty() ? QModelIndex() : rows.first();
}

void ViewIntroduction::on_openButton_clicked()
{
    // The check runs before the selection is read, so a refusal ignores the selection.
    if (!m_mainWindow->canOpenAnotherReturn())
        return;
    const QModelIndex row = selectedRow();
    if (!row.isValid())
        return;
    m_mainWindow->openReturnFile(m_app->returnList().pathAt(row));
}

void ViewIntroduction::on_tableView_doubleClicked(const QModelIndex &index)
{
    if (!m_mainWindow->canOpenAnotherReturn())
        return;
    m_mainWindow->openReturnFile(m_app->returnList().pathAt(index));
}

void ViewIntroduction::keyPressEvent(QKeyEvent *event)
{
    // Every key event is taken here; only Return while the table has focus does anything, and it
    // opens the selected row as a double-click would.
    event->accept();
    if (event->key() != Qt::Key_Return || !ui->tableView->hasFocus())
        return;
    const QModelIndex row = selectedRow();
    if (row.isValid())
        on_tableView_doubleClicked(row);
}

void ViewIntroduction::on_delButton_clicked()
{
    const QModelIndex row = selectedRow();
    if (!row.isValid()) {
        gMsgInformation(tr("Remove Return"), tr("Please choose a return file entry first."), this);
        return;
    }
    bool deleteFile = false;
    const int answer = COneQOneChkboxDialog::showDialog(
        this, tr("Remove file entry from history list"), tr("Please confirm to remove the entry of this return file?"),
        tr("Also remove the file from hard drive"), deleteFile, MsgButton::Yes | MsgButton::No, MsgButton::No);
    // Either Yes or Ok confirms, and deleteFile then holds the checkbox's state; any other answer
    // leaves the entry.
    if (answer != MsgButton::Yes && answer != MsgButton::Ok)
        return;
    const QString path = m_app->returnList().pathAt(row);
    // removeReturnEntry takes a source-model index. A non-zero result means the file could not be
    // deleted and the entry is kept, and the message then uses the path read before the call.
    if (m_app->removeReturnEntry(m_proxy.mapToSource(row), deleteFile) != 0)
        gMsgInformation(tr("Remove Return"),
                        tr("The return file %1 cannot be deleted from the disk; its entry is kept.")
                            .arg(QDir::toNativeSeparators(path)),
                        this);
}

void ViewIntroduction::on_newButton_clicked()
{
    m_mainWindow->returnFiles().actionNewReturn();
}

void ViewIntroduction::on_importButton_clicked()
{
    m_mainWindow->returnFiles().on_actionImport_Prior_Year_s_Return_triggered();
}

void ViewIntroduction::on_prefButton_clicked()
{
    m_mainWindow->on_actionPreference_triggered();
}

void ViewIntroduction::ShowContextMenu(const QPoint &pos)
{
    // The menu's actions work on the selected row, not on the row under the cursor; with no
    // selection they do nothing.
    QMenu menu(tr("Context menu"), this);
    menu.addAction(tr("Open containing folder"), this, &ViewIntroduction::gotoSelectedFolder);
    menu.addAction(tr("Copy containing folder path"), this, &ViewIntroduction::copySelectedFolder);
    menu.exec(mapToGlobal(pos));
}

QString ViewIntroduction::selectedFolder() const
{
    const QModelIndex row = selectedRow();
    if (!row.isValid())
        return {};
    // absolutePath drops the file name and leaves the folder that holds the return.
    return QFileInfo(m_app->returnList().pathAt(row)).absolutePath();
}

void ViewIntroduction::gotoSelectedFolder()
{
    const QString folder = selectedFolder();
    if (!folder.isEmpty())
        showInFolder(folder);
}

void ViewIntroduction::copySelectedFolder()
{
    const QString folder = selectedFolder();
    if (!folder.isEmpty())
        QGuiApplication::clipboard()->setText(folder);
}
