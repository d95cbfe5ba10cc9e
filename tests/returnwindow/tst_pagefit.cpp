// The return window at the size a 1280x800 screen gives it: every choice list,
// table caption, name and figure of the pages is shown whole.
#include "basetaxpage.h"
#include "bqtest.h"
#include "creturnfile.h"
#include "ct1combobox.h"
#include "ctaxdata_form.h"
#include "folderview.h"
#include "form_return.h"
#include "formentry.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "returnbuilder.h"
#include "rowlisteditor.h"
#include "tabwndapp.h"
#include "formtypes.h"
#include <QAbstractItemView>
#include <QHeaderView>
#include <QJsonDocument>
#include <QScrollArea>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

namespace {
// the tree's categories
constexpr int kFormCategory = 0;
constexpr int kSlipCategory = 1;
constexpr int kWizardCategory = 2;

// A coupled Ontario family: two children with long family names, self's T4 with
// dental code 1, medical expenses for both children.
std::unique_ptr<CReturnFile> familyReturn()
{
    const char *description = R"({"persons": [
      {"firstName": "Sam", "lastName": "Whitfield", "sin": "046454286", "birthDate": "1980-05-17",
       "province": 9, "maritalStatus": 1,
       "slips": [{"type": 1, "fields": {"Payer": "ACME", "Province": 9, "Box14": 50000, "Box26": 50000,
                                        "Box16": 2766.75, "Box22": 6000, "Box45": 1}}],
       "wizard": [{"type": 4, "fields": {"SelfExpenses": 2400},
                   "rows": [{"Expenses": 1200, "Reimbursed": 100}, {"Expenses": 3000}]}],
       "forms": [
        {"type": 4, "rows": [
          {"Description": "100 shares of Northern Lights Mining Corporation", "Year": 2015, "Proceeds": 14500,
           "Cost": 9000, "Outlays": 50, "Category": 3},
          {"Description": "Cottage lot", "Year": 2009, "Proceeds": 80000, "Cost": 65000, "Outlays": 2500, "Category": 6}]},
        {"type": 9, "rows": [
          {"Charity": "Children's hospital foundation of Eastern Ontario", "ReceiptNumber": "CH-2024-0055012",
           "Amount": 1200}]},
        {"type": 125, "fields": {"BusinessName": "Whitfield Design", "GrossIncome": 42000, "Percentage": 100},
         "rows": [{"Description": "Telephone and utilities of the home office", "Code": 9220, "Amount": 1400,
                   "PersonalPart": 350}]},
        {"type": 101, "fields": {"Method": 1}, "rows": [
          {"Category": 2, "Description": "Shares of Lakeside Holdings GmbH", "Country": "DEU", "MaxCost": 120000,
           "YearEndCost": 110000, "Income": 2400}]}]},
      {"firstName": "Robin", "lastName": "Whitfield", "sin": "130692544", "birthDate": "1982-03-04",
       "province": 9, "maritalStatus": 1,
       "slips": [{"type": 8, "fields": {"Payer": "Bank", "Box13": 5000}}]}],
     "dependants": [
      {"firstName": "Sofia", "lastName": "Whitfield-Roy", "birthDate": "2010-06-10", "relation": "child"},
      {"firstName": "Lucas", "lastName": "Whitfield-Roy", "birthDate": "2004-02-20", "relation": "child",
       "infirm": true, "netIncome": 14200}]})";
    QString error;
    std::unique_ptr<CReturnFile> file(returnbuilder::build(QJsonDocument::fromJson(description).object(), &error));
    if (!file)
        qWarning() << error;
    else
        returnbuilder::recalculate(*file);
    return file;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The width of the text's widest word.
int widestWord(const QString &text, const QFontMetrics &metrics)
{
    int widest = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, metrics.horizontalAdvance(word));
    return widest;
}

// The number of lines the text takes wrapped at its spaces to the width.
int wrappedLines(const QString &text, const QFontMetrics &metrics, int width)
{
    return metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height() / metrics.lineSpacing();
}

// The margin an item view's text keeps on either side.
int textMargin(const QWidget *view)
{
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

// What is cut in a choice list's open list: each label is on one line as wide as
// the list's own item needs for it, or wrapped over as many lines as its item is
// tall; the open list lies on the screen.
QStringList cutInOpenList(CT1ComboBox *combo)
{
    QStringList cut;
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QWidget *popup = list->window();
    const QRect onScreen(popup->mapToGlobal(QPoint(0, 0)), popup->size());
    if (!combo->screen()->availableGeometry().contains(onScreen))
        cut << QStringLiteral("%1: the open list leaves the screen").arg(combo->objectName());
    const QFontMetrics metrics(combo->font());
    const int width = list->viewport()->width();
    for (int i = 0; i < combo->count(); ++i) {
        const QString label = combo->itemText(i);
        const QModelIndex index = combo->model()->index(i, combo->modelColumn(), combo->rootModelIndex());
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.font = combo->font();
        option.fontMetrics = metrics;
        option.rect = QRect(0, 0, metrics.horizontalAdvance(label), metrics.height());
        const QRect item = list->visualRect(index);
        const bool oneLine = list->itemDelegate()->sizeHint(option, index).width() <= width
            && metrics.horizontalAdvance(label) + 2 * textMargin(list) <= width;
        const int textWidth = width - 2 * textMargin(list);
        const int wrappedHeight = metrics.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, label).height();
        const bool wrapped = widestWord(label, metrics) <= textWidth && wrappedHeight <= item.height();
        if (!oneLine && !wrapped)
            cut << QStringLiteral("%1: \"%2\" in an open list %3 wide").arg(combo->objectName(), label).arg(width);
    }
    combo->hidePopup();
    return cut;
}

// The field a closed choice list shows its label in.
int labelFieldWidth(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = combo->rect();
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.subControls = QStyle::SC_All;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width() - 2;
}

// A closed list whose label is wider than its field is tall enough for the label wrapped.
QString cutInClosedList(CT1ComboBox *combo)
{
    const QFontMetrics metrics(combo->font());
    const int field = labelFieldWidth(combo);
    const QString label = combo->currentText();
    if (metrics.horizontalAdvance(label) <= field)
        return QString();
    const int lines = wrappedLines(label, metrics, field);
    if (widestWord(label, metrics) <= field
        && combo->height() >= combo->QComboBox::sizeHint().height() + (lines - 1) * metrics.lineSpacing())
        return QString();
    return QStringLiteral("%1: \"%2\" in a closed list %3 x %4")
        .arg(combo->objectName(), label).arg(combo->width()).arg(combo->height());
}

// What a preparer could not read whole in a table: a caption line wider than its
// column in the bold of the current column, a caption losing words, a header too
// short for its lines, a name or figure wider than its cell.
QStringList unreadable(const RowListEditor *rows)
{
    QStringList faults;
    const QTableWidget *table = rows->table();
    const QHeaderView *header = table->horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics captionMetrics(bold);
    const QFontMetrics cellMetrics(table->font());
    const int headerMargin = table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < table->columnCount(); ++c) {
        const QString shown = table->horizontalHeaderItem(c)->text();
        const QStringList lines = shown.split(QLatin1Char('\n'));
        const QString caption = table->horizontalHeaderItem(c)->toolTip().remove(QStringLiteral(" (calculated)"));
        if (lines.join(QLatin1Char(' ')) != caption)
            faults << QStringLiteral("caption \"%1\" shown as \"%2\"").arg(caption, shown);
        for (const QString &line : lines)
            if (captionMetrics.horizontalAdvance(line) > table->columnWidth(c) - 2 * headerMargin)
                faults << QStringLiteral("caption line \"%1\" in a column %2 wide").arg(line).arg(table->columnWidth(c));
        if (header->height() < lines.size() * captionMetrics.lineSpacing())
            faults << QStringLiteral("caption \"%1\" in a header %2 high").arg(caption).arg(header->height());
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem *item = table->item(r, c);
            if (!item || table->isRowHidden(r))
                continue;
            if (cellMetrics.horizontalAdvance(item->text()) + 2 * textMargin(table) > table->columnWidth(c))
                faults << QStringLiteral("\"%1\" in a column %2 wide").arg(item->text()).arg(table->columnWidth(c));
        }
    }
    return faults;
}
} // namespace

class TestPageFit : public QObject
{
    Q_OBJECT
    ScriptedMessages m_messages;
    std::unique_ptr<Form_Return> m_window;

    // The window as the main window holds it on a 1280x800 screen, at a font size of the program.
    Form_Return &window(int fontSize = 12)
    {
        m_window.reset(new Form_Return(nullptr, familyReturn(), nullptr, nullptr, 1, -1, fontSize));
        m_window->resize(1274, 680);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning() << "window not exposed";
        settle();
        return *m_window;
    }
    // Opens a slip, a form or an Express Wizard record of self's by its type.
    bool open(int category, int type)
    {
        CReturnFile *file = m_window->returnFile();
        FolderView *tree = m_window->folderView();
        if (category == kWizardCategory) {
            // the Express Wizard lists its records by type
            tree->setCurrentItem(tree->root(FolderView::Wizard)->child(type - 1));
        } else {
            const FormEntry *entry = category == kSlipCategory ? file->self()->slips().firstWithKey(type)
                                                               : file->findFormEntry(type, 0, false);
            if (!entry)
                return false;
            tree->selectItem(category, entry->id);
        }
        settle();
        return m_window->currentForm() && m_window->currentForm()->formType() == type;
    }
    void openWizard(int type) { QVERIFY(open(kWizardCategory, type)); }
    void openT4() { QVERIFY(open(kSlipCategory, SlipType::T4)); }
    // Shows the tab of the page, laid out in the window.
    void showPage(BaseTaxPage *page)
    {
        m_window->formTabs()->setCurrentIndex(m_window->openPages().indexOf(page));
        settle();
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(TabWndApp::instance()->initialize(), 0);
        setMessageHandler(&m_messages);
    }
    void cleanup()
    {
        m_window.reset();
        settle();
    }

    // Every choice list of these pages shows each of its labels whole, open (one line or
    // wrapped) and closed (wrapped when wider than the list), at the program's font sizes;
    // a long label does not widen the page.
    void choiceListsShowWholeLabels_data()
    {
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("type");
        QTest::newRow("T4, 10 pt") << 10 << kSlipCategory << int(SlipType::T4);
        QTest::newRow("T4, 12 pt") << 12 << kSlipCategory << int(SlipType::T4);
        QTest::newRow("T4, 16 pt") << 16 << kSlipCategory << int(SlipType::T4);
        QTest::newRow("T1, 12 pt") << 12 << kFormCategory << int(FormType::T1);
        QTest::newRow("T1, 16 pt") << 16 << kFormCategory << int(FormType::T1);
        QTest::newRow("T1135, 12 pt") << 12 << kFormCategory << int(FormType::T1135);
        QTest::newRow("T1135, 16 pt") << 16 << kFormCategory << int(FormType::T1135);
    }
    void choiceListsShowWholeLabels()
    {
        QFETCH(int, fontSize);
        QFETCH(int, category);
        QFETCH(int, type);
        Form_Return &w = window(fontSize);
        QVERIFY(open(category, type));
        int lists = 0;
        for (BaseTaxPage *page : w.openPages()) {
            showPage(page);
            for (CT1ComboBox *combo : page->findChildren<CT1ComboBox *>()) {
                const QStringList open = cutInOpenList(combo);
                QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char('\n'))));
                const QString closed = cutInClosedList(combo);
                QVERIFY2(closed.isEmpty(), qPrintable(closed));
                ++lists;
            }
            auto *scroll = qobject_cast<QScrollArea *>(w.formTabs()->currentWidget());
            QVERIFY(scroll);
            QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        }
        QVERIFY(lists > 0);
    }

    // The choice list of a table's cell shows its labels whole too.
    void cellChoiceListShowsWholeLabels_data()
    {
        QTest::addColumn<int>("fontSize");
        QTest::newRow("12 pt") << 12;
        QTest::newRow("16 pt") << 16;
    }
    void cellChoiceListShowsWholeLabels()
    {
        QFETCH(int, fontSize);
        Form_Return &w = window(fontSize);
        QVERIFY(open(kFormCategory, FormType::Schedule3));
        RowListEditor *rows = nullptr;
        for (BaseTaxPage *page : w.openPages())
            if ((rows = page->rowListEditor(0))) {
                showPage(page);
                break;
            }
        QVERIFY(rows);
        QTableWidget *table = rows->table();
        table->setCurrentCell(0, rows->columnOf(QStringLiteral("Category")));
        table->editItem(table->currentItem());
        auto *combo = qobject_cast<CT1ComboBox *>(table->indexWidget(table->currentIndex()));
        QVERIFY(combo);
        const QStringList cut = cutInOpenList(combo);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // Each table of these pages shows every caption (wrapped, also in bold), name and
    // figure whole; the dependants' tables need no sideways scrolling.
    void tablesShowWholeTexts_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("fitsWidth");
        QTest::newRow("Medical Expenses") << kWizardCategory << int(WizardRecord::MedicalExpenses) << true;
        QTest::newRow("Dependants") << kWizardCategory << int(WizardRecord::Dependants) << true;
        QTest::newRow("T1") << kFormCategory << int(FormType::T1) << true;
        QTest::newRow("Schedule 3") << kFormCategory << int(FormType::Schedule3) << false;
        QTest::newRow("Schedule 9") << kFormCategory << int(FormType::Schedule9) << true;
        QTest::newRow("T2125") << kFormCategory << int(FormType::T2125) << true;
        QTest::newRow("T1135") << kFormCategory << int(FormType::T1135) << false;
    }
    void tablesShowWholeTexts()
    {
        QFETCH(int, category);
        QFETCH(int, type);
        QFETCH(bool, fitsWidth);
        Form_Return &w = window();
        QVERIFY(open(category, type));
        int tables = 0;
        for (BaseTaxPage *page : w.openPages()) {
            page->editorFor(QString());   // built now
            const QList<RowListEditor *> editors = page->findChildren<RowListEditor *>();
            if (editors.isEmpty())
                continue;
            showPage(page);
            for (RowListEditor *rows : editors) {
                const QStringList faults = unreadable(rows);
                QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
                if (fitsWidth)
                    QCOMPARE(rows->table()->horizontalScrollBar()->maximum(), 0);
                ++tables;
            }
        }
        QVERIFY(tables > 0);
    }

    // A name typed into a table widens its column: it shows whole at once.
    void typedNameShowsWhole()
    {
        Form_Return &w = window();
        openWizard(WizardRecord::Dependants);
        RowListEditor *rows = w.openPages().first()->rowListEditor(0);
        QVERIFY(rows);
        QTableWidget *table = rows->table();
        QTableWidgetItem *last = table->item(0, rows->columnOf(QStringLiteral("LastName")));
        last->setText(QStringLiteral("Whitfield-Montgomery-Saint-Laurent"));
        settle();
        QCOMPARE(w.returnFile()->dependants().at(0).lastName, QStringLiteral("Whitfield-Montgomery-Saint-Laurent"));
        const QStringList faults = unreadable(rows);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Pictures for a look under Xvfb (BQ_SHOT_DIR set): the T4 with its dental
    // codes open, the Medical Expenses and the Dependants pages.
    void pictures()
    {
        const QString folder = qEnvironmentVariable("BQ_SHOT_DIR");
        if (folder.isEmpty())
            QSKIP("BQ_SHOT_DIR not set");
        // BQ_SHOT_FONT: the view's font size (12 when not set)
        Form_Return &w = window(qEnvironmentVariableIntValue("BQ_SHOT_FONT") > 0 ? qEnvironmentVariableIntValue("BQ_SHOT_FONT") : 12);
        openT4();
        auto *dental = qobject_cast<CT1ComboBox *>(w.openPages().first()->editorFor(QStringLiteral("Box45")));
        QVERIFY(dental);
        auto *scroll = qobject_cast<QScrollArea *>(w.formTabs()->currentWidget());
        scroll->ensureWidgetVisible(dental);
        settle();
        QVERIFY(w.grab().save(folder + QStringLiteral("/t4.png")));
        dental->showPopup();
        QTest::qWait(300);
        QWidget *popup = dental->view()->window();
        QVERIFY(popup->grab().save(folder + QStringLiteral("/t4-dental-open.png")));
        dental->hidePopup();
        openWizard(WizardRecord::MedicalExpenses);
        QTest::qWait(200);
        QVERIFY(w.grab().save(folder + QStringLiteral("/medical.png")));
        openWizard(WizardRecord::Dependants);
        RowListEditor *rows = w.openPages().first()->rowListEditor(0);
        rows->table()->setCurrentCell(0, rows->columnOf(QStringLiteral("Infirm")));
        QTest::qWait(200);
        QVERIFY(w.grab().save(folder + QStringLiteral("/dependants-infirm.png")));
        rows->table()->setCurrentCell(1, rows->columnOf(QStringLiteral("SIN")));
        QTest::qWait(200);
        QVERIFY(w.grab().save(folder + QStringLiteral("/dependants-sin.png")));
    }
};

int main(int argc, char **argv)
{
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        TestPageFit tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_pagefit.moc"
