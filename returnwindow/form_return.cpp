/*
 * Implements the window of one open return: a folder tree of the current person's entries, a tab
 * widget of form pages for the shown entry, result lines with a filing-state label, and a person
 * selector. Selecting in the tree opens the object's pages through openForm, or a help page for a
 * section root. A page's signalCalc recalculates the return, drops pages whose object vanished,
 * refreshes pages, tree and summary, and reports the change. m_rebuildGuard silences the tree's
 * selection handler and the selector's handler while either is rebuilt, and m_inCalc keeps a
 * recalculation from starting another. A copy taken at load is what isModified compares against.
 */
#include "form_return.h"
#include "waitcursor.h"
#include "actionshowreturn.h"
#include "basetaxpage.h"
#include "creturnfile.h"
#include "ctaxdata_form.h"
#include "folderview.h"
#include "formentry.h"
#include "formtables.h"
#include "individualtaxdata.h"
#include "returnwindowhost.h"
#include "scrolltaxform.h"
#include "serviceswitches.h"
#include "settingsseam.h"
#include "tabwndapp.h"
#include "taxdata_t1new.h"
#include "taxdata_taxnote.h"
#include "treeviewdelegate.h"
#include "ui_form_return.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>

namespace {
// The person selector as the return file fills it.
class ComboAdapter : public CReturnFile::PersonCombo
{
public:
    // Lets the return file fill the selector through the PersonCombo calls without knowing the
    // widget.
    explicit ComboAdapter(QComboBox *combo) : m_combo(combo) {}
    void clear() override { m_combo->clear(); }
    void addItem(const QString &text, int data) override { m_combo->addItem(text, data); }
    void setCurrentIndex(int index) override { m_combo->setCurrentIndex(index); }

private:
    QComboBox *m_combo;
};

// Keeps the wait cursor on for the life of a scope.
QString bkColor()
{
    // Read again each time pages open, so a changed colour applies to the next page set.
    return settingsSource()->userSetting(QStringLiteral("BKColor"));
}

// Dark theme: a valid background colour whose lightness is below 128.
bool isDarkColor(const QString &name)
{
    const QColor color(name);
    // A name QColor cannot parse counts as light.
    return color.isValid() && color.lightness() < 128;
}

// The help pages ship in <program folder>/../help.
QString helpUrl(const char *page)
{
    // cleanPath resolves the "..", so the URL carries no parent step.
    const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../help"));
    // Fully encoded, so spaces in the folder path survive as a URL.
    return QUrl::fromLocalFile(folder + QLatin1Char('/') + QLatin1String(page)).toString(QUrl::FullyEncoded);
}

QString descriptionOf(CTaxData_Form *data)
{
    // The kind chooses the title table; a type outside its table gives empty text.
    const int type = data->formType();
    if (data->kind() == CTaxData_Form::KindSlip)
        return type >= 0 && type < kSlipTableSize ? QString::fromUtf8(Global_Slips_Info[type].title) : QString();
    if (data->kind() == CTaxData_Form::KindForm)
        return type >= 0 && type < kFormTableSize ? QString::fromUtf8(Global_Forms_Info[type].title) : QString();
    // Other non-note objects with type 1 to 6 take the wizard table's name; everything else, notes
    // included, describes itself.
    if (!dynamic_cast<TaxData_TaxNote *>(data) && type >= 1 && type <= 6)
        return QString::fromUtf8(Global_TaxWizard_Info[type].name);
    CString text;
    data->getDescription(text);
    return text;
}
} // namespace

ReturnDocument *makeReturnWindow(const QFileInfo *fileInfo, std::unique_ptr<CReturnFile> returnFile,
                                 ReturnWindowHost *host, QWidget *parent, int number, int mode, int fontSize)
{
    // Ownership of the return file moves into the new window.
    return new Form_Return(fileInfo, std::move(returnFile), host, parent, number, mode, fontSize);
}

Form_Return::Form_Return(const QFileInfo *fileInfo, std::unique_ptr<CReturnFile> returnFile, ReturnWindowHost *host,
                         QWidget *parent, int number, int mode, int fontSize)
    : ReturnDocument(parent), m_fontSize(fontSize), m_number(number), m_mode(mode), m_host(host), ui(new Ui::Form_Return),
      m_return(std::move(returnFile))
{
    WaitCursor wait;
    ui->setupUi(this);
    // the selector's caption wraps in a narrow pane rather than being cut
    ui->label_3->setWordWrap(true);
    ui->treeFolderView->setHost(host);
    // The action is parented to the host's object when there is a host; the destructor deletes it
    // either way.
    m_action = new ActionShowReturn(this, QString(), host ? host->hostObject() : static_cast<QObject *>(this));
    m_name = QStringLiteral("Return %1").arg(number);
    m_action->setObjectName(m_name);
    setFileInfo(fileInfo);
    // under the result lines: whether (and when) the shown person's return was filed
    m_filingState = new QLabel(ui->frame);
    m_filingState->setObjectName(QStringLiteral("lblFilingState"));
    m_filingState->setWordWrap(true);
    m_filingState->hide();
    // Placed right after the third result line.
    ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(ui->lblResultLine3) + 1, m_filingState);
    // the lines under the tree never squeeze it below a few items: the last ones,
    // "Result" among them, stay within a scroll of the tree
    ui->treeFolderView->setMinimumHeight(8 * ui->treeFolderView->fontMetrics().height());
    applyBackgroundColor();
    // The debug configuration turns every service on.
    if (TabWndApp::instance() && TabWndApp::instance()->config().MODEDEBUG)
        setAllServicesAvailable();

    if (m_return) {
        int person = 0, category = 0, key = 0;
        m_return->settings().getCurrentSelection(person, category, key);
        const bool spouseSelected = m_return->isCoupled() && person == 1;
        // Filling the selector fires currentIndexChanged; the guard makes that slot do nothing
        // meanwhile.
        m_rebuildGuard = true;
        ComboAdapter combo(ui->comboBox);
        m_return->fillPersonCombo(combo, spouseSelected);
        m_rebuildGuard = false;

        ui->treeFolderView->setTaxData(m_return.get());
        ui->treeFolderView->setItemDelegate(new TreeViewDelegate(ui->treeFolderView));
        int first = 0;
        // Category 0 with id 0 selects the form with id 0, or else the first form.
        ui->treeFolderView->selectItem(first, 0);
        // The T1 is opened directly: the selection signal is only connected at the end of the
        // constructor, so selectItem above opens nothing.
        FormEntry *t1 = m_return->findFormEntry(1, 0, false);
        if (t1 && t1->object)
            openForm(0, t1->object.get());

        // Taken after loading, so a freshly opened return is not modified.
        m_savedCopy = std::make_unique<CReturnFile>(m_return->mode());
        m_savedCopy->assign(*m_return);
        // Only a return read from a file has a stamp to keep.
        if (fileInfo)
            setFileStamp(m_return->readStamp());
        recordInReturnList();
    }
    // Connected last, so the selections made while building open nothing by themselves.
    connect(ui->treeFolderView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Form_Return::onFolderViewSelChange);
}

Form_Return::~Form_Return()
{
    // Tearing the tree down changes its selection: nothing is to be opened any more.
    m_rebuildGuard = true;
    // Disconnected so that the tree's teardown calls back into no half-destroyed window.
    ui->treeFolderView->selectionModel()->disconnect(this);
    // Pages are cut from their data before the return they point into is freed.
    for (BaseTaxPage *page : qAsConst(m_pages))
        page->detach();
    // the return goes before its saved copy
    m_return.reset();
    m_savedCopy.reset();
    // The Windows-menu action belongs to the main window; it must not outlive us.
    delete m_action;
    delete ui;
}

FolderView *Form_Return::folderView() const { return ui->treeFolderView; }
QTabWidget *Form_Return::formTabs() const { return ui->tabForm; }
QComboBox *Form_Return::personCombo() const { return ui->comboBox; }
QSplitter *Form_Return::splitter() const { return ui->splitter; }

// ---- pages

int Form_Return::openForm(int force, CTaxData_Form *data)
{
    // Null, or the shown object again with force other than -1, returns 0 and rebuilds nothing;
    // force -1 reopens.
    if (!data || (data == m_currentForm && force != -1))
        return 0;
    WaitCursor wait;
    clearFormTabs();
    m_currentForm = data;
    // The entry id is remembered so that dropVanishedForm can tell a new object that took the same
    // address.
    m_currentEntryId = entryIdOf(data);
    QList<BaseTaxPage *> made;
    createPages(data, made, this);
    m_pages = made;
    const QString color = bkColor();
    const bool dark = isDarkColor(color);
    // No pages: the tabs stay empty, the description is cleared, and -1 is returned.
    if (m_pages.isEmpty()) {
        ui->lblFormDesc->clear();
        return -1;
    }
    // One style string serves every page.
    const QString style = pageStyleSheet(m_fontSize, dark) + pageEditorStyle(dark);
    for (BaseTaxPage *page : qAsConst(m_pages)) {
        page->setStyleSheet(style);
        auto *scroll = new ScrollTaxForm(color, this, page);
        const int tab = ui->tabForm->addTab(scroll, page->getTitle());
        ui->tabForm->setTabToolTip(tab, page->getTitle());
    }
    // signalCalc is connected only after syncData, so any signal the sync itself emits starts no
    // recalculation.
    for (BaseTaxPage *page : qAsConst(m_pages)) {
        page->syncData();
        connect(page, &BaseTaxPage::signalCalc, this, &Form_Return::onSignalCalc);
    }
    // A window not shown yet (one opening) has its first page make its editors
    // now, in place and hidden (asking for an editor builds a page): made once
    // the page is shown, each editor would be shown on its own and the page
    // laid out again and again.
    if (!m_pages.first()->isBuilt())
        m_pages.first()->editorFor(QString());
    ui->lblFormDesc->setText(descriptionOf(data));
    // Returns the number of pages, and so of tabs.
    return m_pages.size();
}

// The pages go with their tabs; they are cut from their data first, so that
// an editor losing the focus meanwhile writes nothing and starts no recalculation.
void Form_Return::clearFormTabs()
{
    ui->lblFormDesc->clear();
    for (BaseTaxPage *page : qAsConst(m_pages)) {
        page->detach();
        page->blockSignals(true);
    }
    // deleteLater, because the page being removed may still be running its own code, for instance
    // the one that emitted.
    for (int i = 0; i < ui->tabForm->count(); ++i)
        ui->tabForm->widget(i)->deleteLater();
    // QTabWidget::clear removes the tabs without deleting their widgets; the deleteLater calls do
    // that.
    ui->tabForm->clear();
    m_pages.clear();
}

void Form_Return::refreshPages()
{
    for (BaseTaxPage *page : qAsConst(m_pages))
        page->refreshPage();
}

void Form_Return::refreshTree(bool formsChanged, bool slipsChanged)
{
    FolderView *tree = ui->treeFolderView;
    // A changed set rebuilds the branch; otherwise only the labels are refreshed. When slips are
    // rebuilt, the note labels are not touched.
    if (formsChanged)
        tree->refreshForms();
    else
        tree->updateFormLabels();
    if (slipsChanged)
        tree->refreshSlips();
    else
        tree->updateSlipAndNoteLabels();
    // A rebuild can move another entry onto the selected position: show that one.
    if (!m_currentForm || m_rebuildGuard)
        return;
    if (CTaxData_Form *shown = tree->selectedObject(); shown && shown != m_currentForm)
        openForm(0, shown);
}

void Form_Return::updateSummary(QString &summary)
{
    // Without a return the lines stay empty, blanking the labels.
    QString lines[3];
    summary.clear();
    if (m_return) {
        summary = m_return->resultSummaryLine(0);
        m_return->balanceSummaries(lines[0], lines[1], lines[2]);
    }
    // The host gets the same summary line that is handed back to the caller.
    if (m_host)
        m_host->setResultText(summary);
    ui->lblResultLine1->setText(lines[0]);
    ui->lblResultLine2->setText(lines[1]);
    ui->lblResultLine3->setText(lines[2]);
    showFilingState();
}

void Form_Return::showFilingState()
{
    const QString state = filingStateText();
    m_filingState->setText(state);
    m_filingState->setVisible(!state.isEmpty());
}

QString Form_Return::filingStateText() const
{
    const IndividualTaxData *person = m_return ? m_return->currentPerson() : nullptr;
    const TaxData_T1New *t1 = person ? person->t1() : nullptr;
    if (!t1)
        return QString();
    // Any status other than 1, 2 or 3 gives empty text, which showFilingState turns into a hidden
    // label.
    switch (t1->filingStatus()) {
    case 1:
        return tr("EFiled and accepted by the CRA on %1, confirmation number %2")
            .arg(t1->filingTime(), t1->confirmationNumber());
    case 2:
        return tr("Set for ReFile: an amended return, not sent yet");
    case 3:
        return tr("ReFiled and accepted by the CRA on %1, confirmation number %2")
            .arg(t1->filingTime(), t1->confirmationNumber());
    default:
        return QString();
    }
}

void Form_Return::commitCurrentPage()
{
    if (m_pages.isEmpty())
        return;
    // The tab holds a ScrollTaxForm around the page; a help tab yields no page, and nothing is
    // committed.
    auto *scroll = qobject_cast<ScrollTaxForm *>(ui->tabForm->currentWidget());
    auto *page = scroll ? qobject_cast<BaseTaxPage *>(scroll->getCtntWgt()) : nullptr;
    if (!page)
        return;
    page->commitPage();
    // -1 goes as the second argument, which onSignalCalc ignores.
    onSignalCalc(m_currentForm, -1);
}

int Form_Return::showHelpPage(const QString &url)
{
    clearFormTabs();
    // Cleared so that a later openForm of the previous object is not skipped as already shown.
    m_currentForm = nullptr;
    auto *browser = new QTextBrowser(ui->tabForm);
    browser->setOpenExternalLinks(true);
    // the help reads black on white in either theme
    browser->setStyleSheet(QStringLiteral("QTextBrowser {background-color: white; color: black;}"));
    browser->setSource(QUrl(url));
    ui->tabForm->addTab(new ScrollTaxForm(QStringLiteral("white"), this, browser), tr("Quick Help"));
    // 99 tells a help page apart from openForm's page count.
    return 99;
}

// Searches forms, slips, notes, then wizard data; every wizard object gives id 0, and an object
// found nowhere gives kNoEntry.
int Form_Return::entryIdOf(const CTaxData_Form *data) const
{
    IndividualTaxData *person = m_return ? m_return->currentPerson() : nullptr;
    if (!person || !data)
        return kNoEntry;
    for (const FormEntry *e : person->forms())
        if (e->object.get() == data)
            return e->id;
    for (const FormEntry *e : person->slips())
        if (e->object.get() == data)
            return e->id;
    for (const NoteEntry *e : person->notes())
        if (e->note.get() == data)
            return e->id;
    for (const WizardEntry *e : person->wizardData())
        if (e->object.get() == data)
            return 0;
    return kNoEntry;
}

// The pages go when their object went, also when a new object took its address
// (an Auto-fill import replaces slips).
bool Form_Return::dropVanishedForm()
{
    // Kept only when the object is still found under the same id. Example: an import frees slip 12
    // and a new slip 15 reuses its address; 15 differs from 12, so the pages go. An object
    // recorded with kNoEntry is always dropped.
    if (!m_currentForm || (m_currentEntryId != kNoEntry && entryIdOf(m_currentForm) == m_currentEntryId))
        return false;
    clearFormTabs();
    m_currentForm = nullptr;
    return true;
}

void Form_Return::showChangedReturn()
{
    if (!m_return)
        return;
    // Dropped before refreshPages, so no page refreshes from an object that is gone.
    const bool vanished = dropVanishedForm();
    refreshPages();
    refreshTree(true, true);
    // After the tree rebuild, the entry now selected is opened.
    if (vanished)
        openSelection(0);
    QString summary;
    updateSummary(summary);
    modifiedChanged();
}

void Form_Return::modifiedChanged()
{
    showFilingState();
    emit returnChanged();
}

// ---- slots

void Form_Return::timerTimeout() {}

void Form_Return::onNavigateToForm(int, int) {}

void Form_Return::onFolderViewSelChange(const QItemSelection &selected, const QItemSelection &)
{
    // Selections that become empty, as when the tree is cleared, open nothing.
    if (m_rebuildGuard || selected.indexes().isEmpty() || !m_return)
        return;
    // The row serves as force; a row is never -1, so reselecting the shown object does not rebuild
    // its pages.
    openSelection(selected.indexes().first().row());
}

void Form_Return::openSelection(int force)
{
    FolderView *tree = ui->treeFolderView;
    QTreeWidgetItem *item = tree->currentItem();
    if (!item)
        return;
    WaitCursor wait;
    // The Result root opens the return's form 93.
    if (item == tree->root(FolderView::Result))
        openForm(force, m_return->getForm(93, 0, false));
    else if (CTaxData_Form *data = tree->selectedObject())
        openForm(force, data);
    else if (item == tree->root(FolderView::Start))
        showHelpPage(helpUrl("bkqx_start.html"));
    else if (item == tree->root(FolderView::Slips))
        showHelpPage(helpUrl("bkqx_slip.html"));
    else if (item == tree->root(FolderView::Wizard))
        showHelpPage(helpUrl("bkqx_wiz.html"));
    else if (item == tree->root(FolderView::Forms))
        showHelpPage(helpUrl("bkqx_form.html"));
}

void Form_Return::onSignalCalc(CTaxData_Form *data, int)
{
    // a page cut from its data, or an edit arriving while a command runs, starts nothing
    if (!m_return || m_inCalc)
        return;
    m_inCalc = true;
    // Forms are counted before and after, so that a form added or removed by the recalculation
    // rebuilds the forms branch. Example: 5 forms become 6, and refreshTree rebuilds it even when
    // recalculate returns 0.
    const int before = m_return->formCount(0);
    const int changed = m_return->recalculate(data ? data->kind() : -1, data);
    const int after = m_return->formCount(0);
    const bool vanished = dropVanishedForm();
    refreshPages();
    // Slips are only relabelled here, never rebuilt.
    refreshTree(after != before || changed != 0, false);
    if (vanished)
        openSelection(0);
    QString summary;
    updateSummary(summary);
    // Cleared before modifiedChanged, so a returnChanged handler may start a new recalculation.
    m_inCalc = false;
    modifiedChanged();
}

void Form_Return::on_comboBox_currentIndexChanged(int)
{
    if (m_rebuildGuard || !m_return)
        return;
    const int oldIndex = m_return->currentPersonIndex();
    // The selector's item data is the person index the return file put there.
    const int newIndex = ui->comboBox->currentData().toInt();
    if (oldIndex == newIndex)
        return;
    WaitCursor wait;
    FolderView *tree = ui->treeFolderView;
    int category = -1, type = 0, id = 0;
    tree->getSelection(category, type, id);
    // The selection is saved for the person being left, to be restored on switching back.
    m_return->settings().setSelection(oldIndex == CReturnFile::kSpouse, category, id);
    // When the call gives back the old index, the switch did not happen and nothing is rebuilt.
    if (m_return->setCurrentPerson(newIndex) == oldIndex)
        return;
    // Clearing and refilling the tree change its selection; the guard keeps the handler from
    // opening pages meanwhile.
    m_rebuildGuard = true;
    tree->clearSlips();
    tree->clearForms();
    tree->clearNotes();
    clearFormTabs();
    m_currentForm = nullptr;
    tree->refreshAll();
    m_rebuildGuard = false;
    // Restored after the guard is lifted, so the selection handler opens the restored entry.
    m_return->settings().getSelection(newIndex == CReturnFile::kSpouse, category, id);
    tree->selectItem(category, id);
    if (m_host)
        m_host->setResultText(m_return->resultSummaryLine(0));
    showFilingState();
}

// ---- file of the return

void Form_Return::setFileInfo(const QFileInfo *fileInfo)
{
    if (fileInfo) {
        // Native separators, because the folder is shown in the window title.
        m_folder = QDir::toNativeSeparators(fileInfo->absolutePath());
        m_fileName = fileInfo->fileName();
    } else {
        m_folder.clear();
        m_fileName.clear();
    }
    // The action reads "Return N - " followed by the title.
    m_action->setText(m_name + QStringLiteral(" - ") + returnTitle());
    emit returnChanged();
}

QString Form_Return::returnTitle() const
{
    if (!hasFile())
        return QStringLiteral("Untitled (unsaved)");
    // Display form with native separators; fullPath uses "/" for access.
    return m_folder + QDir::separator() + m_fileName;
}

QString Form_Return::fullPath() const
{
    return m_folder + QStringLiteral("/") + m_fileName;
}

bool Form_Return::hasFile() const
{
    return !m_folder.isEmpty() && !m_fileName.isEmpty();
}

bool Form_Return::isModified() const
{
    // A recovered return counts as modified whatever its content; without a return or a saved
    // copy, it never does.
    return m_return && m_savedCopy && (!m_recoveredFrom.isEmpty() || m_return->differsFrom(*m_savedCopy));
}

bool Form_Return::hasUnsavedWork() const
{
    // A return never saved counts as unsaved work even when unchanged.
    return !hasFile() || isModified();
}

int Form_Return::recordInReturnList()
{
    // 99 means nothing was recorded because there is no return or no file.
    if (!m_return || !hasFile())
        return 99;
    QString selfName, spouseName;
    m_return->getFullNames(selfName, spouseName);
    // The spouse's SIN is sent only for a coupled return.
    const QString spouseSin = m_return->isCoupled() ? m_return->spouse()->sin() : QString();
    TabWndApp *app = TabWndApp::instance();
    // The failure text is kept for later; with no application object it is empty, so 0 is
    // returned.
    m_lastRecordFailure =
        app ? app->recordReturnFile(fullPath(), selfName, m_return->self()->sin(), spouseName, spouseSin) : QString();
    return m_lastRecordFailure.isEmpty() ? 0 : kNotRecorded;
}

bool Form_Return::getTaxpayerText(int kind, CString &text) const
{
    if (!m_return)
        return false;
    QString value;
    const bool ok = m_return->getTaxpayerText(kind, value);
    // text is assigned even when the lookup fails.
    text = value;
    return ok;
}
