// The navigation tree as it looks on a 1280 x 800 screen: every row reads whole
// (the pane opens wide enough), a row that must be cut shows its whole label in a
// tool tip, and the selection's marks stay inside the selected row.
#include "bqtest.h"
#include "creturnfile.h"
#include "folderview.h"
#include "form_return.h"
#include "formentry.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "returnbuilder.h"
#include "tabwndapp.h"
#include "treeviewdelegate.h"
#include <QApplication>
#include <QHelpEvent>
#include <QJsonDocument>
#include <QPainter>
#include <QSplitter>
#include <QStandardItemModel>
#include <QToolTip>

namespace {
// A coupled Ontario return whose slips carry long payer names, as a real employer's are.
std::unique_ptr<CReturnFile> longNamesReturn()
{
    const char *description = R"({"persons": [
      {"firstName": "Sam", "lastName": "Whitfield", "sin": "046454286", "birthDate": "1980-05-17",
       "province": 9, "maritalStatus": 0,
       "slips": [{"type": 1, "fields": {"Payer": "Lakeshore Transit Authority of Ontario", "Province": 9,
                                        "Box14": 50000, "Box16": 2766.75, "Box22": 6000}},
                 {"type": 8, "fields": {"Payer": "Northern Prairie Credit Union Limited", "Box13": 120}}]},
      {"firstName": "Robin", "lastName": "Whitfield", "sin": "130692544", "birthDate": "1982-03-04",
       "province": 9, "maritalStatus": 0,
       "slips": [{"type": 8, "fields": {"Payer": "Bank", "Box13": 5000}}]}]})";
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QFont boldOf(const QWidget *w)
{
    QFont bold = w->font();
    bold.setBold(true);
    return bold;
}

// The rows whose label, in the bold of a selected row, runs past the tree's visible
// width: the row's padding is 4 pixels a side, and the style keeps its focus frame's
// margin and one pixel more on either side of the text.
QStringList cutRows(FolderView *tree)
{
    const QFontMetrics metrics(boldOf(tree));
    const int margin = 4 + tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    QStringList cut;
    for (int s = 0; s < FolderView::SectionCount; ++s) {
        QTreeWidgetItem *root = tree->root(s);
        QList<QTreeWidgetItem *> rows{root};
        for (int c = 0; c < root->childCount(); ++c)
            rows << root->child(c);
        for (QTreeWidgetItem *item : rows) {
            const int textEnd =
                tree->visualItemRect(item).left() + margin + metrics.horizontalAdvance(item->text(0)) + margin;
            if (textEnd > tree->viewport()->width()) {
                qWarning() << item->text(0) << "ends at" << textEnd << "in" << tree->viewport()->width();
                cut << item->text(0);
            }
        }
    }
    return cut;
}

// The tool tip the tree shows when the mouse rests on the item; empty for none.
QString toolTipOver(FolderView *tree, QTreeWidgetItem *item)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(an earlier tool tip stays)");
    const QPoint at = tree->visualItemRect(item).center();
    QHelpEvent help(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(tree->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
} // namespace

class TestTreePane : public QObject
{
    Q_OBJECT
    ScriptedMessages m_messages;
    std::unique_ptr<Form_Return> m_window;

    // The window as the main window holds it on a 1280 x 800 screen.
    Form_Return &shownWindow()
    {
        m_window.reset(new Form_Return(nullptr, longNamesReturn(), nullptr, nullptr, 1, -1, 11));
        m_window->resize(1274, 680);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning() << "window not exposed";
        settle();
        return *m_window;
    }

    QTreeWidgetItem *slipRow(int index) { return m_window->folderView()->root(FolderView::Slips)->child(index); }

private slots:
    void initTestCase()
    {
        QCOMPARE(TabWndApp::instance()->initialize(), 0);
        setMessageHandler(&m_messages);
    }
    void init() { TabWndApp::instance()->config().LeftPaneSize = QStringLiteral("270"); }
    void cleanup()
    {
        QToolTip::hideText();
        m_window.reset();
        settle();
    }

    // Self's long slip names read whole at 1280 x 800, and after switching to the spouse and back.
    void slipRowsReadWhole()
    {
        Form_Return &w = shownWindow();
        FolderView *tree = w.folderView();
        QCOMPARE(tree->root(FolderView::Slips)->childCount(), 2);
        QVERIFY(slipRow(0)->text(0).contains(QStringLiteral("Lakeshore Transit Authority of Ontario")));
        QCOMPARE(cutRows(tree), QStringList());
        QVERIFY(w.splitter()->sizes().first() <= 1274 * 2 / 5);   // the pages keep most of the window
        // collapsed and opened again, the pane is as wide again
        QVERIFY(!w.toggleMaximizeView());
        QVERIFY(w.toggleMaximizeView());
        settle();
        QCOMPARE(cutRows(tree), QStringList());
    }

    // Where the pane is too narrow for a row, the row's tool tip gives its whole label;
    // a row that fits shows none. "just cut": the label in bold is 4 pixels narrower
    // than the row, so with the row's padding of 4 pixels a side it cannot show whole.
    void cutRowShowsToolTip_data()
    {
        QTest::addColumn<int>("spare");   // the row's width beyond the label's, in pixels
        QTest::newRow("far too narrow") << -120;
        QTest::newRow("just cut") << 4;
    }
    void cutRowShowsToolTip()
    {
        QFETCH(int, spare);
        Form_Return &w = shownWindow();
        FolderView *tree = w.folderView();
        QTreeWidgetItem *row = slipRow(0);
        const int label = QFontMetrics(boldOf(tree)).horizontalAdvance(row->text(0));
        const QList<int> sizes = w.splitter()->sizes();
        const int change = label + spare - tree->visualItemRect(row).width();
        w.splitter()->setSizes({sizes[0] + change, sizes[1] - change});
        settle();
        QCOMPARE(tree->visualItemRect(row).width(), label + spare);
        QCOMPARE(toolTipOver(tree, row), row->text(0));
        QCOMPARE(toolTipOver(tree, tree->root(FolderView::Start)), QString());
    }

    // The selected row's fill and bar stay inside the row: the tree repaints only the
    // rows whose selection changed, so a mark beyond them would stay beside other rows.
    void selectionMarkInsideRow_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("light") << "#FFFFFF";
        QTest::newRow("dark") << "#1E1E1E";
    }
    void selectionMarkInsideRow()
    {
        QFETCH(QString, base);
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("T4 - ACME")));
        TreeViewDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(20, 10, 120, 22);
        option.state = QStyle::State_Enabled | QStyle::State_Selected;
        option.palette.setColor(QPalette::Base, QColor(base));
        const QColor ground(Qt::magenta);
        QImage image(160, 42, QImage::Format_ARGB32);
        image.fill(ground);
        {
            QPainter painter(&image);
            delegate.paint(&painter, option, model.index(0, 0));
        }
        bool barDrawn = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool inside = option.rect.contains(x, y);
                if (!inside)
                    QVERIFY2(image.pixelColor(x, y) == ground, qPrintable(QStringLiteral("mark at %1,%2").arg(x).arg(y)));
                else if (x == option.rect.left() && image.pixelColor(x, y) == QColor(0, 120, 212))
                    barDrawn = true;
            }
        QVERIFY(barDrawn);
    }
};

int main(int argc, char **argv)
{
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        TestTreePane tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_treepane.moc"
