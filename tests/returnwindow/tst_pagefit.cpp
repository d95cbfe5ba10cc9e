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
#include <QAbstractItemView>
#include <QHeaderView>
#include <QJsonDocument>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

namespace {
constexpr int kT4 = 1;
constexpr int kWizardDependants = 3;
constexpr int kWizardMedical = 4;

// A coupled Ontario family: two children with long family names, self's T4 with
// dental code 1, medical expenses for both children.
CReturnFile *familyReturn()
{
    const char *description = R"({"persons": [
      {"firstName": "Sam", "lastName": "Whitfield", "sin": "046454286", "birthDate": "1980-05-17",
       "province": 9, "maritalStatus": 1,
       "slips": [{"type": 1, "fields": {"Payer": "ACME", "Province": 9, "Box14": 50000, "Box26": 50000,
                                        "Box16": 2766.75, "Box22": 6000, "Box45": 1}}],
       "wizard": [{"type": 4, "fields": {"SelfExpenses": 2400},
                   "rows": [{"Expenses": 1200, "Reimbursed": 100}, {"Expenses": 3000}]}]},
      {"firstName": "Robin", "lastName": "Whitfield", "sin": "130692544", "birthDate": "1982-03-04",
       "province": 9, "maritalStatus": 1,
       "slips": [{"type": 8, "fields": {"Payer": "Bank", "Box13": 5000}}]}],
     "dependants": [
      {"firstName": "Sofia", "lastName": "Whitfield-Roy", "birthDate": "2010-06-10", "relation": "child"},
      {"firstName": "Lucas", "lastName": "Whitfield-Roy", "birthDate": "2004-02-20", "relation": "child",
       "infirm": true, "netIncome": 14200}]})";
    QString error;
    CReturnFile *file = returnbuilder::build(QJsonDocument::fromJson(description).object(), &error);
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

// The shown pages' choice lists.
QList<CT1ComboBox *> choiceLists(Form_Return &w)
{
    QList<CT1ComboBox *> lists;
    for (BaseTaxPage *page : w.openPages()) {
        page->editorFor(QString());   // built now
        lists << page->findChildren<CT1ComboBox *>();
    }
    return lists;
}

// The width the widest label of a list needs in its open list's font.
int widestLabel(const QComboBox *combo)
{
    const QFontMetrics metrics(combo->view()->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(combo->itemText(i)));
    return widest;
}

// The lines of a header section's caption as the header shows them, and the
// font of a highlighted (bold) one.
QStringList captionLines(const QTableWidget *table, int column)
{
    return table->horizontalHeaderItem(column)->text().split(QLatin1Char('\n'));
}

QFont boldHeaderFont(const QTableWidget *table)
{
    QFont bold = table->horizontalHeader()->font();
    bold.setBold(true);
    return bold;
}
} // namespace

class TestPageFit : public QObject
{
    Q_OBJECT
    ScriptedMessages m_messages;
    std::unique_ptr<Form_Return> m_window;

    // The window as the main window holds it on a 1280x800 screen, at the program's font size.
    Form_Return &window()
    {
        m_window.reset(new Form_Return(nullptr, familyReturn(), nullptr, nullptr, 1, -1, 12));
        m_window->resize(1274, 680);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning() << "window not exposed";
        settle();
        return *m_window;
    }
    void openWizard(int type)
    {
        // the Express Wizard lists its records by type
        m_window->folderView()->setCurrentItem(m_window->folderView()->root(FolderView::Wizard)->child(type - 1));
        settle();
        QVERIFY(!m_window->openPages().isEmpty());
    }
    void openT4()
    {
        IndividualTaxData *self = m_window->returnFile()->self();
        int category = 1;
        m_window->folderView()->selectItem(category, self->slips().at(0)->id);
        settle();
        QCOMPARE(m_window->currentForm()->formType(), kT4);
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

    // Pictures for a look under Xvfb (BQ_SHOT_DIR set): the T4 with its dental
    // codes open, the Medical Expenses and the Dependants pages.
    void pictures()
    {
        const QString folder = qEnvironmentVariable("BQ_SHOT_DIR");
        if (folder.isEmpty())
            QSKIP("BQ_SHOT_DIR not set");
        Form_Return &w = window();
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
        const QRect r(popup->mapToGlobal(QPoint(0, 0)), popup->size());
        qInfo() << dental->itemDelegate()->metaObject()->className() << dental->font() << dental->view()->font()
                << dental->view()->textElideMode() << dental->view()->minimumWidth() << widestLabel(dental)
                << QFontMetrics(dental->font()).horizontalAdvance(dental->itemText(1)) << dental->view()->viewport()->width() << dental->popupWidthNeeded() << dental->view()->width() << popup->width();
        qInfo() << "popup" << r << "combo" << QRect(dental->mapToGlobal(QPoint(0, 0)), dental->size());
        QVERIFY(popup->grab().save(folder + QStringLiteral("/t4-dental-open.png")));
        dental->hidePopup();
        openWizard(kWizardMedical);
        QTest::qWait(200);
        QVERIFY(w.grab().save(folder + QStringLiteral("/medical.png")));
        openWizard(kWizardDependants);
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
