/*
 * Tests the start page, which lists recorded return entries: its layout, order, sorting and
 * filter, opening an entry by button, double click or Return key, the refusal once the maximum of
 * returns is open, removing an entry with or without its file, copying an entry's folder, and the
 * New and Import buttons. Each test gets a fresh MainWindow whose return-file actions go to a fake
 * that records calls in fakeCalls(). init empties the history and records three entries with files
 * under the isolated home. cleanup detaches the window from the app before deleting it.
 */
#include "bqtest.h"
#include "creturnfile.h"
#include "filingdocservices.h"
#include "fakereturndocument.h"
#include "mainwindow.h"
#include "messages.h"
#include "tabwndapp.h"
#include "viewintroduction.h"
#include <QClipboard>
#include <QHash>
#include <algorithm>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
// Answers the check-box question with a scripted button and box state.
class CheckboxMessages : public ScriptedMessages
{
public:
    // Records title, text and check text joined with "|", and sets the box to the scripted tick.
    // It then answers through question, so the scripted button is returned and the question
    // appears in texts().
    int questionWithCheckbox(void *parent, const QString &title, const QString &text, const QString &checkText,
                             bool &checked, int buttons, int defaultButton) override
    {
        checkTexts << title + QLatin1Char('|') + text + QLatin1Char('|') + checkText;
        checked = tick;
        return question(parent, title, text, buttons, defaultButton);
    }
    QStringList checkTexts;
    bool tick = false;
};
} // namespace

class TestViewIntroduction : public QObject
{
    Q_OBJECT
    CheckboxMessages m_messages;
    // Installed with setReturnFiles, so open, new and import actions are recorded as text in
    // fakeCalls() instead of running.
    FakeReturnFiles m_files;
    MainWindow *m_window = nullptr;
    ViewIntroduction *m_page = nullptr;
    QStringList m_paths;
    TabWndApp *app() const { return TabWndApp::instance(); }
    QTableView *view() const { return m_page->tableView(); }
    QLineEdit *filter() const { return m_page->findChild<QLineEdit *>(QStringLiteral("edtFilter")); }
    QPushButton *button(const char *name) const { return m_page->findChild<QPushButton *>(QLatin1String(name)); }

    QStringList names() const
    {
        QStringList out;
        for (int r = 0; r < view()->model()->rowCount(); ++r)
            out << view()->model()->index(r, 0).data().toString();
        return out;
    }
    void selectRow(int row)
    {
        view()->selectRow(row);
    }
    // The rows' open times may straddle a second, so rows are found by name.
    int rowOf(const QString &name) const
    {
        return names().indexOf(name);
    }
    QString writeFile(const QString &name)
    {
        // Files go under returns/ in the isolated home. Their contents are not a real return,
        // since opening is handled by the fake.
        const QString path = bqtest::isolatedHome().path() + QStringLiteral("/returns/") + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("r24");
        return path;
    }

private slots:
    void initTestCase()
    {
        installFilingDocServices();
        setMessageHandler(&m_messages);
        QCOMPARE(app()->initialize(), 0);
    }

    void init()
    {
        // Removes row 0 until the list is empty, so only the three entries recorded below are
        // shown.
        ReturnFileEntriesModel *list = app()->reloadReturnList(QString());
        while (list->rowCount() > 0)
            app()->removeReturnEntry(list->index(0, 0), false);
        m_paths = QStringList{writeFile(QStringLiteral("ann.r24")), writeFile(QStringLiteral("jones.r24")),
                              writeFile(QStringLiteral("dan.r24"))};
        app()->saveReturnFileEntry(QStringLiteral("Ann Smith"), QString(), m_paths[0]);
        // An entry with a spouse shows as "Bob Jones & Carol Jones" in the name column.
        app()->saveReturnFileEntry(QStringLiteral("Bob Jones"), QStringLiteral("Carol Jones"), m_paths[1]);
        app()->saveReturnFileEntry(QStringLiteral("Dan Smithers"), QString(), m_paths[2]);
        m_window = new MainWindow(app());
        m_window->setReturnFiles(&m_files);
        app()->setMainWindow(m_window);
        m_page = m_window->startPage();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_messages.clear();
        m_messages.checkTexts.clear();
        m_messages.tick = false;
        // Cleared after the window is built, so only calls made by the test itself are compared.
        fakeCalls().clear();
    }

    void cleanup()
    {
        // The app's main window is set to null before the window is deleted.
        app()->setMainWindow<QWidget>(nullptr);
        delete m_window;
    }

    void layout()
    {
        QCOMPARE(view()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tax Payer's Name"));
        // Fixed widths for the name and open time columns.
        QCOMPARE(view()->columnWidth(0), 508);
        QCOMPARE(view()->columnWidth(1), 168);
        QVERIFY(!view()->verticalHeader()->isVisible());
        QCOMPARE(view()->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(view()->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(view()->isSortingEnabled());
        QCOMPARE(button("newButton")->text(), QStringLiteral("New Return ..."));
        QCOMPARE(button("delButton")->text(), QStringLiteral("Remove Return"));
        QVERIFY(!button("newButton")->icon().isNull());
        QVERIFY(!button("prefButton")->icon().isNull());
    }

    void listInLoadOrder()
    {
        // Newest open time first, and in the order recorded within the same time.
        const QStringList recorded{QStringLiteral("Ann Smith"), QStringLiteral("Bob Jones & Carol Jones"),
                                   QStringLiteral("Dan Smithers")};
        // Column 1 holds each row's open time as text. stable_sort orders the recorded list newest
        // first and keeps the recorded order for equal times, which is the order the view must
        // show.
        QHash<QString, QString> openTime;
        for (int r = 0; r < 3; ++r)
            openTime[names().at(r)] = view()->model()->index(r, 1).data().toString();
        QStringList expected = recorded;
        std::stable_sort(expected.begin(), expected.end(),
                         [&](const QString &a, const QString &b) { return openTime[a] > openTime[b]; });
        QCOMPARE(names(), expected);
        // Column 2 holds the file path.
        QCOMPARE(view()->model()->index(rowOf(recorded[1]), 2).data().toString(), m_paths[1]);
    }

    // An original return and its Re-File copy in a folder too long for the
    // path column do not show as the same row: each file name stays in sight.
    void originalAndReFileCopyTellApart()
    {
        // The folder is long enough that, with the window at 1280x800, the path column cannot show
        // the whole path.
        const QString folder = QStringLiteral("Clients of the downtown office/2024 returns of the Whitfield household/");
        const QString original = writeFile(folder + QStringLiteral("Whitfield.r24"));
        const QString copy = writeFile(folder + QStringLiteral("Whitfield_RF2503051407.r24"));
        app()->saveReturnFileEntry(QStringLiteral("Sam Whitfield"), QString(), original);
        app()->saveReturnFileEntry(QStringLiteral("Sam Whitfield"), QString(), copy);
        m_window->resize(1280, 800);
        filter()->setText(QStringLiteral("Whitfield"));
        QCoreApplication::processEvents();
        QModelIndex originalCell, copyCell;
        for (int r = 0; r < view()->model()->rowCount(); ++r) {
            const QModelIndex cell = view()->model()->index(r, 2);
            if (cell.data().toString() == original)
                originalCell = cell;
            else if (cell.data().toString() == copy)
                copyCell = cell;
        }
        QVERIFY(originalCell.isValid() && copyCell.isValid());
        const QRect a = view()->visualRect(originalCell);
        const QRect b = view()->visualRect(copyCell);
        QVERIFY(view()->fontMetrics().horizontalAdvance(original) > a.width());   // the path is cut
        // The two cells are compared as rendered images. They must differ even though the path is
        // cut.
        QVERIFY(view()->viewport()->grab(a).toImage() != view()->viewport()->grab(b).toImage());
    }

    void sortByHeader()
    {
        // Sorting by name descending puts "Dan Smithers" first.
        view()->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(names().first(), QStringLiteral("Dan Smithers"));
        // The proxy keeps the order across a reload.
        m_window->actionShowWelcome();
        filter()->setText(QStringLiteral("Smith"));
        QCOMPARE(names(), (QStringList{QStringLiteral("Dan Smithers"), QStringLiteral("Ann Smith")}));
    }

    void filterAndClear_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("part of a name") << "mith" << QStringList{"Ann Smith", "Dan Smithers"};
        QTest::newRow("second name") << "Carol" << QStringList{"Bob Jones & Carol Jones"};
        QTest::newRow("nobody") << "Zed" << QStringList{};
    }
    void filterAndClear()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QTest::keyClicks(filter(), text);
        QStringList shown = names(); // rows saved in different seconds come newest first
        // Sorted because rows saved in different seconds come newest first.
        shown.sort();
        QCOMPARE(shown, expected);
        QTest::mouseClick(button("resetFilterButton"), Qt::LeftButton);
        QVERIFY(filter()->text().isEmpty());
        // After reset the filter is empty and all three entries show again.
        QCOMPARE(names().size(), 3);
    }

    void openSelected()
    {
        // With no selection, Open makes no call and shows no message.
        QTest::mouseClick(button("openButton"), Qt::LeftButton); // nothing selected
        QVERIFY(fakeCalls().isEmpty());
        QVERIFY(m_messages.texts().isEmpty());
        selectRow(rowOf(QStringLiteral("Bob Jones & Carol Jones")));
        QTest::mouseClick(button("openButton"), Qt::LeftButton);
        QCOMPARE(fakeCalls(), QStringList{QStringLiteral("openReturnFile(%1)").arg(m_paths[1])});
    }

    void openByDoubleClickAndReturnKey()
    {
        const int row = rowOf(QStringLiteral("Dan Smithers"));
        selectRow(row);
        const QRect cell = view()->visualRect(view()->model()->index(row, 0));
        // A single click then a double click on the name cell gives exactly one open.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(fakeCalls().size(), 1);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        view()->setFocus();
        QVERIFY(view()->hasFocus());
        // Enter from the keypad opens nothing, but Return does, so the same file appears twice in
        // total.
        QTest::keyClick(view(), Qt::Key_Enter); // the keypad's Enter is not taken
        QTest::keyClick(view(), Qt::Key_Return);
        const QString open = QStringLiteral("openReturnFile(%1)").arg(m_paths[2]);
        QCOMPARE(fakeCalls(), (QStringList{open, open}));
    }

    void openRefusedWithTwoReturns()
    {
        // Two open pages reach the maximum. Both the button and the double click are then refused,
        // each with its own message.
        m_window->openReturnPage(-1, nullptr, nullptr);
        m_window->openReturnPage(-1, nullptr, nullptr);
        m_window->actionShowWelcome();
        fakeCalls().clear();
        selectRow(0);
        QTest::mouseClick(button("openButton"), Qt::LeftButton);
        m_page->on_tableView_doubleClicked(view()->model()->index(0, 0));
        QVERIFY(fakeCalls().isEmpty());
        QCOMPARE(m_messages.texts().size(), 2);
        QVERIFY(m_messages.texts().first().startsWith(QStringLiteral("Maximum number of returns are opened already.")));
    }

    void removeWithoutSelection()
    {
        QTest::mouseClick(button("delButton"), Qt::LeftButton);
        QCOMPARE(m_messages.shown().size(), 1);
        QCOMPARE(m_messages.shown().first().title, QStringLiteral("Remove Return"));
        QCOMPARE(m_messages.shown().first().text, QStringLiteral("Please choose a return file entry first."));
    }

    void remove_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("fileKept");
        // "Yes" without the tick removes only the entry. With the tick it also deletes the file.
        // "No" keeps both.
        QTest::newRow("entry only") << int(MsgButton::Yes) << false << true << true;
        QTest::newRow("entry and file") << int(MsgButton::Yes) << true << true << false;
        QTest::newRow("refused") << int(MsgButton::No) << true << false << true;
    }
    void remove()
    {
        QFETCH(int, answer);
        QFETCH(bool, tick);
        QFETCH(bool, removed);
        QFETCH(bool, fileKept);
        m_messages.scriptAnswer(answer);
        m_messages.tick = tick;
        selectRow(rowOf(QStringLiteral("Bob Jones & Carol Jones")));
        QTest::mouseClick(button("delButton"), Qt::LeftButton);
        QCOMPARE(m_messages.checkTexts,
                 QStringList{QStringLiteral("Remove file entry from history list|Please confirm to remove the entry of "
                                            "this return file?|Also remove the file from hard drive")});
        QCOMPARE(names().contains(QStringLiteral("Bob Jones & Carol Jones")), !removed);
        QCOMPARE(QFileInfo::exists(m_paths[1]), fileKept);
        // The records of the path are gone too: a reload does not bring it back.
        m_window->actionShowWelcome();
        // After a reload the removed entry stays gone, leaving 2 rows instead of 3.
        QCOMPARE(app()->reloadReturnList(QString())->rowCount(), removed ? 2 : 3);
        QCOMPARE(m_messages.texts().size(), 1); // the question only
    }

    // A file that cannot be deleted is reported and its entry stays.
    void removeFailedDeletion()
    {
        const QString path = m_paths[0];
        QFile::remove(path);
        // A folder at the file's path cannot be deleted as a file, so the failure is reported with
        // the path.
        QDir().mkpath(path + QStringLiteral("/inside")); // a folder in the file's place cannot be removed as a file
        m_messages.scriptAnswer(MsgButton::Yes);
        m_messages.tick = true;
        selectRow(rowOf(QStringLiteral("Ann Smith")));
        QTest::mouseClick(button("delButton"), Qt::LeftButton);
        QVERIFY(names().contains(QStringLiteral("Ann Smith")));
        // Two messages: the question, then the failure.
        QCOMPARE(m_messages.shown().size(), 2);
        QCOMPARE(m_messages.shown().last().title, QStringLiteral("Remove Return"));
        QVERIFY(m_messages.shown().last().text.contains(path));
        QDir(path).removeRecursively();
    }

    void copyFolder()
    {
        // With no selection the clipboard is left alone, which the second call checks against the
        // "before" text.
        m_page->copySelectedFolder(); // nothing selected: clipboard untouched
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        m_page->copySelectedFolder();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        selectRow(rowOf(QStringLiteral("Ann Smith")));
        m_page->copySelectedFolder();
        // The folder copied is the absolute path of the file's parent folder.
        QCOMPARE(QGuiApplication::clipboard()->text(), QFileInfo(m_paths[0]).absolutePath());
    }

    void newAndImportButtons()
    {
        QTest::mouseClick(button("newButton"), Qt::LeftButton);
        QTest::mouseClick(button("importButton"), Qt::LeftButton);
        QCOMPARE(fakeCalls(), (QStringList{QStringLiteral("actionNewReturn()"), QStringLiteral("importPriorYear()")}));
    }

    // Coming back to the start page lists the newest open first.
    void reloadOnShow()
    {
        // Waits over a second so the new open time is later at one-second resolution.
        QTest::qWait(1100); // a later open time
        app()->saveReturnFileEntry(QStringLiteral("Dan Smithers"), QString(), m_paths[2]);
        m_window->openReturnPage(-1, nullptr, nullptr);
        // Returning to the start page reloads the list, so Dan's newer open moves him to the top.
        m_window->actionShowWelcome();
        QCOMPARE(names().first(), QStringLiteral("Dan Smithers"));
    }
};

int main(int argc, char **argv)
{
    bqtest::isolate();
    // The isolated home is set up before the app exists. The scoped test object is destroyed
    // before the app is deleted.
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        TestViewIntroduction tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_viewintroduction.moc"
