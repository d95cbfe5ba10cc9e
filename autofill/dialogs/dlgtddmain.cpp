/*
 * Lists the stored downloads of the AutoFillStorage, tax data in mode 1 and notices of assessment
 * in any other mode, through a sort proxy, and lets the preparer view, remove or start a download.
 * Each showing reloads the list from the store. Viewing tax data opens the stored page in a
 * wizard; only when the entry's S.I.N. matches the return's can the wizard's finish read the
 * stored XML into a TDDTaxDataOnePerson and import it into the return window. A new download
 * passes the terms dialog and the S.I.N. dialog, then runs the injected runner or the progress
 * dialog, whose outcome picks the message and the reload.
 */
#include "dlgtddmain.h"
#include "ui_dlgtddmain.h"
#include "afr_data.h"
#include "afr_message.h"
#include "afr_option.h"
#include "creturnfile.h"
#include "dataafr.h"
#include "dlgfilingterm.h"
#include "dlgtddentersin.h"
#include "dlgtddprogresswait.h"
#include "returndocument.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "noawaitcursor.h"
#include "tabwndapp.h"
#include "taxdata_t1new.h"
#include "sindigits.h"
#include "tddtaxdataoneperson.h"
#include "wizardbase.h"
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QUrl>
#include <QVariant>
#include "mytixmlhandle.h"
#include <tinyxml.h>

namespace {
TddDownloadRunner &downloadRunner()
{
    // A function-local static, so setDownloadRunner replaces the runner for every later dialog;
    // on_btnNew_clicked uses the progress dialog whenever this runner tests false.
    static TddDownloadRunner runner;
    return runner;
}

// The download of the program: the progress dialog runs the whole exchange.
TddDownloadOutcome runProgressDialog(int kind, QList<QByteArray> *sins, QWidget *parent)
{
    std::vector<std::string> list;
    for (const QByteArray &sin : *sins)
        list.push_back(sin.toStdString());
    // exec blocks until the exchange ends; the outcome is then read from the dialog's counts,
    // cancel flag, failure text and notice messages.
    DlgTDDProgressWait progress(kind, &list, parent);
    progress.exec();
    TddDownloadOutcome outcome;
    outcome.savedCount = progress.savedCount();
    outcome.skippedCount = progress.skippedCount();
    outcome.cancelled = progress.cancelled();
    for (const auto &message : progress.noaMessages())
        outcome.noaMessages.insert(QByteArray::fromStdString(message.first), message.second);
    outcome.failure = progress.failureReason();
    return outcome;
}

QString configuredNoaFolder()
{
    TabWndApp *app = TabWndApp::instance();
    // Without an application instance the folder is empty, which makes noaPageFile refuse every
    // file.
    return app ? QString(app->config().noaFolder) : QString();
}

// Restores the cursor on every way out.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

// A null returnSin leaves m_returnSin empty, so belongsToReturn is false for every entry; the
// notice folder is read once, here.
DlgTDDMain::DlgTDDMain(int mode, AutoFillStorage *store, const CString *returnSin, ReturnDocument *returnWindow,
                       QWidget *parent)
    : QDialog(parent), m_returnSin(returnSin ? *returnSin : CString()), m_store(store),
      m_mode(short(mode)), m_returnWindow(returnWindow), ui(new Ui::DlgTDDMain), m_noaFolder(configuredNoaFolder())
{
    ui->setupUi(this);
    if (m_mode == 2)
        setWindowTitle(tr("Express Notice of Assessment"));
}

DlgTDDMain::~DlgTDDMain()
{
    // The view lets go of the proxy before ui is deleted.
    ui->tableView->setModel(nullptr);
    delete ui;
}

void DlgTDDMain::setDownloadRunner(TddDownloadRunner runner)
{
    downloadRunner() = std::move(runner);
}

void DlgTDDMain::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Reloading on each show picks up entries saved since the last showing; the view gets the
    // proxy only the first time, so the sort reset below happens once.
    reloadEntries();
    sortProxy.setSourceModel(&entriesModel);
    sortProxy.setFilterKeyColumn(2);
    if (ui->tableView->model() != &sortProxy) {
        ui->tableView->setModel(&sortProxy);
        // Newest first, as the list query orders them, until a header is clicked.
        ui->tableView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        // Column -1 keeps the source order, so rows stay as the store returned them.
        sortProxy.sort(-1);
    }
    ui->tableView->setColumnWidth(0, 120);
    ui->tableView->setColumnWidth(1, 260);
    ui->tableView->setColumnWidth(2, 50);
}

void DlgTDDMain::on_btnClose_clicked()
{
    reject();
}

// ---- the list

int DlgTDDMain::reloadEntries()
{
    entriesModel.clear();
    // Cleared first so a reload never doubles rows.
    return m_mode == 1 ? loadTaxDataEntries() : loadNoaEntries();
}

int DlgTDDMain::loadTaxDataEntries()
{
    return appendEntries(DownloadKind::TaxData);
}

int DlgTDDMain::loadNoaEntries()
{
    return appendEntries(DownloadKind::Notice);
}

int DlgTDDMain::appendEntries(DownloadKind kind)
{
    // Without a store the list stays empty and 0 is answered.
    if (!m_store)
        return 0;
    QVector<StoredDownload> downloads = m_store->downloads(kind);
    for (StoredDownload &download : downloads) {
        auto *entry = new TDDDataEntry;
        // The fields are moved out because the local copy of the downloads is dropped on return.
        entry->sin = std::move(download.sin);
        entry->updateTime = std::move(download.createTime);
        entry->id = download.id;
        entry->taxYear = download.taxYear;
        entriesModel.addEntry(entry);
    }
    return downloads.size();
}

int DlgTDDMain::selectedSourceRow() const
{
    QItemSelectionModel *selection = ui->tableView->selectionModel();
    if (!selection)
        return -1;
    const QModelIndexList rows = selection->selectedRows(0);
    if (rows.isEmpty())
        return -1;
    // The view's rows may be sorted, so the first selected row is mapped back through the proxy to
    // the model's own row; -1 means nothing is selected.
    return sortProxy.mapToSource(rows.first()).row();
}

TDDDataEntry *DlgTDDMain::selectedEntry() const
{
    return entriesModel.entryAt(selectedSourceRow());
}

// ---- database reads and the delete

bool DlgTDDMain::loadEntryHtml(int id, QString &sin, int &taxYear, QString &page)
{
    StoredPage stored;
    // taxYear is written only in mode 1; otherwise the caller's value stays, as it does when the
    // read fails.
    if (!m_store || !m_store->downloadPage(downloadKind(), id, stored))
        return false;
    sin = stored.sin;
    page = stored.page;
    if (m_mode == 1)
        taxYear = stored.taxYear;
    return true;
}

// Answers 1 when read, 0 without a store or stored XML, -2 when the text does not parse or the
// item has no taxpayer identifier, and -100 on any exception; importIntoReturn goes on only on 1.
int DlgTDDMain::loadEntryXml(int id, TDDTaxDataOnePerson &person)
{
    QByteArray xml;
    if (!m_store || !m_store->downloadXml(id, xml))
        return 0;
    try {
        TiXmlDocument doc;
        if (!parseXmlText(doc, xml))
            return -2;
        const TiXmlElement *item = doc.FirstChildElement();
        // A document without the person's item would give an empty record.
        if (!item || person.parse(item) < 0)
            return -2;
        return 1;
    } catch (...) {
        return -100;
    }
}

QString DlgTDDMain::noaPageFile(const QString &stored) const
{
    // A path passes only if it is absolute, not a symbolic link, an existing regular file named
    // like "noa2024_x.html", and its folder's canonical path equals that of the configured folder;
    // the same name one folder deeper is refused.
    if (stored.isEmpty() || m_noaFolder.isEmpty())
        return QString();
    const QFileInfo file(QDir::fromNativeSeparators(stored));
    if (!file.isAbsolute() || file.isSymLink() || !file.isFile())
        return QString();
    const QString name = file.fileName();
    if (!name.startsWith(QLatin1String("noa2024_")) || !name.endsWith(QLatin1String(".html")))
        return QString();
    const QString folder = QDir(m_noaFolder).canonicalPath();
    if (folder.isEmpty() || QFileInfo(file.absolutePath()).canonicalFilePath() != folder)
        return QString();
    return file.absoluteFilePath();
}

int DlgTDDMain::deleteEntry(int id)
{
    if (!m_store)
        return 0;
    QString pageFile;
    // In notice modes the page path is looked up before the row is removed, since afterwards it
    // can no longer be loaded; the file is removed only once the store's remove succeeds.
    if (m_mode != 1) {
        QString sin, page;
        int taxYear = 0;
        if (loadEntryHtml(id, sin, taxYear, page))
            pageFile = noaPageFile(page);
    }
    if (!m_store->removeDownload(downloadKind(), id).ok())
        return 0;
    if (!pageFile.isEmpty())
        QFile::remove(pageFile);
    return 1;
}

QString DlgTDDMain::importedText(const QStringList &imported)
{
    // With nothing imported the preparer is told so rather than shown an empty list.
    if (imported.isEmpty())
        return tr("Auto-fill brought nothing into the return for the items chosen.");
    QString text = tr("Auto-fill brought into the return:");
    for (const QString &line : imported)
        text += QStringLiteral("\n- ") + line;
    return text;
}

bool DlgTDDMain::belongsToReturn(const QString &entrySin) const
{
    // An empty or digitless return S.I.N. never matches, so such a return takes no import.
    const std::string mine = sinDigits(m_returnSin.toStdString());
    return !mine.empty() && mine == sinDigits(entrySin.toStdString());
}

// ---- the buttons

void DlgTDDMain::on_btnRemove_clicked()
{
    const int row = selectedSourceRow();
    const TDDDataEntry *entry = entriesModel.entryAt(row);
    if (!entry)
        return;
    if (deleteEntry(entry->id) != 1) {
        gMsgInformation(tr("The entry could not be removed."), this);
        return;
    }
    // The model row is dropped directly by its source row, without a reload from the store.
    entriesModel.removeEntry(row);
}

void DlgTDDMain::on_btnView_clicked()
{
    const TDDDataEntry *entry = selectedEntry();
    if (!entry)
        return;
    if (m_mode == 1)
        viewTaxData(*entry);
    else
        viewNoa(*entry);
}

void DlgTDDMain::viewTaxData(const TDDDataEntry &entry)
{
    QString sin, html;
    // Starts from the entry's year; in mode 1 a successful page read replaces it with the stored
    // year.
    int taxYear = entry.taxYear;
    loadEntryHtml(entry.id, sin, taxYear, html);
    const bool ours = belongsToReturn(sin);

    DataAFR options;
    WizardBase wizard(this, tr("Auto-Fill Tax Return"));
    // The pages are the wizard's children: it frees them.
    wizard.addPage(new AFR_Data(html, &wizard));
    // The option pages and the import button appear only for the return's own person; others can
    // only read the page.
    if (ours) {
        auto *option = new AFR_Option(&options, &wizard);
        wizard.addPage(new AFR_Message(&options, &wizard));
        wizard.addPage(option);
        wizard.setButtonText(QWizard::FinishButton, tr("Auto-Fill Return"));
    }
    wizard.initUI(740, 600);
    wizard.setWizardStyle(QWizard::ClassicStyle);
    // The import runs only when the wizard is accepted, the entry belongs to the return and a
    // return window exists.
    if (wizard.exec() != QDialog::Accepted || !ours || !m_returnWindow)
        return;
    importIntoReturn(entry, taxYear, options);
}

// A return the CRA has accepted takes changes only by a ReFile: asked before
// the import changes it; true when the import may go on.
bool DlgTDDMain::confirmImportIntoFiledReturn(bool &filed)
{
    const IndividualTaxData *person = m_returnWindow->returnFile()->currentPerson();
    const TaxData_T1New *t1 = person ? person->t1() : nullptr;
    // filed is set before the question so importIntoReturn can add the ReFile note after the
    // import.
    filed = t1 && t1->acceptedByCra();
    if (!filed)
        return true;
    return gMsgYesNo(tr("This return was filed and accepted by the CRA on %1 (confirmation number %2). Auto-fill "
                        "changes its amounts, and the CRA takes changes to it only by a ReFile.\n\nImport the data "
                        "into it anyway?")
                         .arg(t1->filingTime(), t1->confirmationNumber()),
                     this);
}

void DlgTDDMain::importIntoReturn(const TDDDataEntry &entry, int taxYear, const DataAFR &options)
{
    bool filed = false;
    if (!confirmImportIntoFiledReturn(filed))
        return;
    TDDTaxDataOnePerson person(taxYear);
    QStringList imported;
    bool read = false;
    {
        // The wait cursor covers the XML read and the import; it is restored when the block ends,
        // before any message box.
        WaitCursor busy;
        read = loadEntryXml(entry.id, person) == 1;
        if (read) {
            m_returnWindow->returnFile()->importAutoFill(person, options, &imported);
            m_returnWindow->showChangedReturn();
        }
    }
    if (!read) {
        gMsgInformation(tr("The stored tax data cannot be read; the return has not been changed."), this);
        return;
    }
    // The dialog closes before the summary is shown.
    close();
    QString text = importedText(imported);
    if (filed)
        text += QStringLiteral("\n\n") + tr("This return was already filed: it needs a ReFile to send these "
                                             "changes (\"Set Return for ReFile\", then file it).");
    gMsgInformation(text);
}

void DlgTDDMain::viewNoa(const TDDDataEntry &entry)
{
    QString sin, page;
    int taxYear = 0;
    loadEntryHtml(entry.id, sin, taxYear, page);
    // A stored value beginning with "For " is a message for the preparer rather than a file path,
    // and is shown as it stands.
    if (page.startsWith(QLatin1String("For "))) {
        gMsgInformation(page, this);
        return;
    }
    const QString file = noaPageFile(page);
    if (file.isEmpty()) {
        gMsgInformation(tr("cannot find the file for viewing"), this);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void DlgTDDMain::on_btnNew_clicked()
{
    // Mode 1 downloads tax data with kind 1; every other mode downloads notices with kind 2.
    const bool autoFill = m_mode == 1;
    DlgFilingTerm terms(0, this);
    terms.loadTerms(tr("I agree to the terms and conditions"), QString(),
                    autoFill ? tr("Auto-Fill Tax Return") : tr("View NOA"),
                    autoFill ? ":/tdd/tdd/tdd_efile.txt" : ":/tdd/tdd/noa_efile.txt");
    // Only an answer of 1 from either dialog goes on.
    if (terms.exec() != 1)
        return;

    QList<QByteArray> sins;
    DlgTDDEnterSin enterSin(&sins, this);
    if (enterSin.exec() != 1)
        return;

    if (!autoFill)
        installNoaWaitCursor();
    const TddDownloadRunner &runner = downloadRunner();
    const int kind = autoFill ? 1 : 2;
    showDownloadOutcome(runner ? runner(kind, &sins, this) : runProgressDialog(kind, &sins, this));
}

void DlgTDDMain::showDownloadOutcome(const TddDownloadOutcome &outcome)
{
    // a download the preparer stopped found nothing to say about the CRA's records
    if (outcome.cancelled && outcome.savedCount < 1)
        return;
    // A cancelled run that saved 2 records still reaches the reload below; with none saved, an
    // empty failure and 3 skipped, the text is the no-record line plus "3 record(s) did not match
    // the S.I.N.s entered."
    if (outcome.savedCount < 1) {
        // a run that failed says what failed, not that the CRA has no record
        QString text = outcome.failure.isEmpty() ? tr("No record is found at the CRA system, please try later!")
                                                 : tr("The download from the CRA failed: %1").arg(outcome.failure);
        if (outcome.skippedCount > 0)
            text += QLatin1Char('\n') + tr("%1 record(s) did not match the S.I.N.s entered.").arg(outcome.skippedCount);
        gMsgInformation(text);
        return;
    }
    // The list is reloaded before the notice messages, one box each, so new rows are already
    // there.
    reloadEntries();
    for (auto it = outcome.noaMessages.cbegin(); it != outcome.noaMessages.cend(); ++it)
        gMsgInformation(QString(it.value()));
}
