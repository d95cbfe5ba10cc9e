// The validation result dialog: its widgets, the rows of a person's tab and the two tabs.
#include "bqtest.h"
#include "dlgvalidationmsgs.h"
#include "formtables.h"
#include "validationmessagegroup.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

namespace {
// The kinds given to ValidationMessageGroup in these tests: 1 rows go under "Tax Slips", 2 under
// "Tax Forms", 4 under "Cross Tax Forms Validation" and 5 under "Spouse-Return Validation", as the
// expected rows below show.
enum Kind { SlipGroup = 1, FormGroup = 2, CrossForms = 4, SpouseReturn = 5 };

// The only row a person's tab holds when none of their groups has a message; it is compared
// character for character, including the comma and capital "Please".
const char *const kNoErrors = "There are no validation errors found in this return, Please check spouse's side.";
// The foreground colour that marks a group's title row, such as "[T4] - 2 errors found"; rowTexts
// compares each item against it.
const char *const kRed = "#ff3566";

// Looks up a form type by its name with a linear search of Global_Forms_Info and returns -1 when
// no entry matches.
int formType(const char *name)
{
    // Entries without a name are passed over before formName is asked for them.
    for (int type = 0; type < kFormTableSize; ++type)
        if (Global_Forms_Info[type].name && formName(type) == QLatin1String(name))
            return type;
    return -1;
}

// Looks up a slip type by its name in Global_Slips_Info, in the same way as formType; -1 when no
// entry matches.
int slipType(const char *name)
{
    for (int type = 0; type < kSlipTableSize; ++type)
        if (Global_Slips_Info[type].name && slipName(type) == QLatin1String(name))
            return type;
    return -1;
}

// A group list described as "kind:type-name:count;..." (type name empty for kinds 4 and 5).
class Groups
{
public:
    // For example, "1:T4:2;4::1" gives a slip group of slipType("T4") holding "T4 message 1" and
    // "T4 message 2", then a kind 4 group of type 0 holding "4 message 1". The kind digits stand
    // in for the empty name.
    explicit Groups(const QString &description)
    {
        // SkipEmptyParts makes an empty description an empty list, which the "no groups" row
        // relies on.
        for (const QString &part : description.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Each part must have three fields, because f[1] and f[2] are indexed without a check.
            const QStringList f = part.split(QLatin1Char(':'));
            const int kind = f[0].toInt();
            const QByteArray name = f[1].toLatin1();
            // Kinds other than 1 and 2 get type 0, and an unmatched name gets -1 from the lookups.
            const int type = kind == SlipGroup ? slipType(name) : kind == FormGroup ? formType(name) : 0;
            ValidationMessageGroup group(kind, type);
            // A count of 0 leaves the group with no messages, which is how the tests build the
            // empty groups that must show no rows.
            for (int i = 1; i <= f[2].toInt(); ++i)
                group.messages << CString(QStringLiteral("%1 message %2").arg(f[1].isEmpty() ? f[0] : f[1]).arg(i));
            list << group;
        }
    }
    QList<ValidationMessageGroup> list;
};

// Returns the list on the given page of "tabPeople". The result is nullptr when that page is not a
// QScrollArea, or when the widget inside it is not a QListWidget.
QListWidget *rowsOf(DlgValidationMsgs &dlg, int tab)
{
    auto *tabs = dlg.findChild<QTabWidget *>(QStringLiteral("tabPeople"));
    auto *scroll = qobject_cast<QScrollArea *>(tabs->widget(tab));
    return scroll ? qobject_cast<QListWidget *>(scroll->widget()) : nullptr;
}

// Each row's text; a red row is marked with a leading "!".
QStringList rowTexts(QListWidget *rows)
{
    QStringList texts;
    for (int i = 0; i < rows->count(); ++i) {
        const QListWidgetItem *item = rows->item(i);
        // QColor parses the hex text, so colours are compared as values, not as strings.
        const bool red = item->foreground().color() == QColor(QLatin1String(kRed));
        texts << (red ? QStringLiteral("!") : QString()) + item->text();
    }
    return texts;
}
} // namespace

class TestValidationMsgs : public QObject
{
    Q_OBJECT

private slots:
    // Checks the dialog as constructed, before any setMessages call, including its two placeholder
    // tabs.
    void builtWidgets()
    {
        DlgValidationMsgs dlg(nullptr);
        QCOMPARE(dlg.objectName(), QStringLiteral("DlgValidationMsgs"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Validation Result"));
        QCOMPARE(dlg.size(), QSize(712, 585));
        QCOMPARE(dlg.font().pointSize(), 12);
        auto *label = dlg.findChild<QLabel *>(QStringLiteral("lblSummary"));
        QVERIFY(label && label->wordWrap());
        QCOMPARE(label->text(), QStringLiteral("There are validation errors. Click tax payer's name tab to display "
                                               "detail errors."));
        auto *tabs = dlg.findChild<QTabWidget *>(QStringLiteral("tabPeople"));
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("tab_1"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("tax payer name"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Tab 2"));
        QVERIFY(dlg.findChild<QLayout *>(QStringLiteral("verticalLayout_2")));
        QVERIFY(dlg.findChild<QLayout *>(QStringLiteral("verticalLayout")));
        auto *buttons = dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    }

    // Pairs each standard button with the dialog result that clicking it must leave.
    void okAndCancelClose_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("Ok") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
    }
    void okAndCancelClose()
    {
        QFETCH(int, button);
        QFETCH(int, result);
        DlgValidationMsgs dlg(nullptr);
        // Shown first, so that the isVisible check afterwards proves the click closed the dialog.
        dlg.show();
        auto *buttons = dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        // The int column is cast back to a StandardButton to find the button in the box.
        buttons->button(QDialogButtonBox::StandardButton(button))->click();
        QCOMPARE(dlg.result(), result);
        QVERIFY(!dlg.isVisible());
    }

    // The expected layout is as follows. A heading row appears whenever the kind changes, even
    // back to an earlier kind. Slip and form groups then get a red title row, and cross-form and
    // spouse groups do not. After that come the numbered messages and one empty row per group.
    void rowsOfOneTab_data()
    {
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("slips, then cross-form checks")
            << "1:T4:2;4::1"
            << QStringList{"------- Tax Slips -------", "![T4] - 2 errors found", " 1 - T4 message 1",
                           " 2 - T4 message 2", "", "------- Cross Tax Forms Validation -------",
                           " 1 - 4 message 1", ""};
        QTest::newRow("two forms share a heading; forms after a slip get another")
            << "2:Schedule 9:1;2:T1:1;1:T4A:1;2:Schedule 9:1"
            << QStringList{"------- Tax Forms -------", "![Schedule 9] - 1 errors found",
                           " 1 - Schedule 9 message 1", "", "![T1] - 1 errors found", " 1 - T1 message 1", "",
                           "------- Tax Slips -------", "![T4A] - 1 errors found", " 1 - T4A message 1", "",
                           "------- Tax Forms -------", "![Schedule 9] - 1 errors found",
                           " 1 - Schedule 9 message 1", ""};
        QTest::newRow("an empty group leaves no trace")
            << "2:T1:0;4::0;5::1"
            << QStringList{"------- Spouse-Return Validation -------", " 1 - 5 message 1", ""};
        // arg(i, 2) pads to width 2, so numbers 1 to 9 read " 1" to " 9" and the tenth reads "10"
        // with no leading space.
        QStringList ten{"------- Cross Tax Forms Validation -------"};
        for (int i = 1; i <= 10; ++i)
            ten << QStringLiteral("%1 - 4 message %2").arg(i, 2).arg(i);
        ten << "";
        QTest::newRow("tenth message numbered 10") << "4::10" << ten;
        QTest::newRow("no title rows for cross-form and spouse groups")
            << "4::1;5::2"
            << QStringList{"------- Cross Tax Forms Validation -------", " 1 - 4 message 1", "",
                           "------- Spouse-Return Validation -------", " 1 - 5 message 1", " 2 - 5 message 2",
                           ""};
        QTest::newRow("no groups") << "" << QStringList{kNoErrors};
        // Empty groups count as no errors at all, so the result matches the row for an empty list.
        QTest::newRow("only empty groups") << "2:T1:0;4::0;5::0" << QStringList{kNoErrors};
    }
    // With the spouse flag false, the dialog keeps exactly one tab, named after the person, and
    // the spouse's name and groups are not shown.
    void rowsOfOneTab()
    {
        QFETCH(QString, groups);
        QFETCH(QStringList, rows);
        Groups g(groups);
        DlgValidationMsgs dlg(nullptr);
        dlg.setMessages(QStringLiteral("Avery Lindqvist"), g.list, false, QStringLiteral("unused"), {});
        auto *tabs = dlg.findChild<QTabWidget *>(QStringLiteral("tabPeople"));
        // The constructor's second placeholder tab must be gone after setMessages.
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Avery Lindqvist"));
        QListWidget *list = rowsOf(dlg, 0);
        QVERIFY(list);
        QCOMPARE(list->font().pointSize(), 12);
        QVERIFY(list->wordWrap());   // long messages are wrapped, never cut off
        QCOMPARE(rowTexts(list), rows);
    }

    // The spouse whose checks all passed gets the no-errors row; the groups stay as given.
    void twoTabs()
    {
        Groups person(QStringLiteral("1:T4:1;4::0;5::1"));
        Groups spouse(QStringLiteral("4::0;5::0"));
        DlgValidationMsgs dlg(nullptr);
        // setMessages is called twice on purpose, and the counts below show that the second call
        // replaces the tabs instead of adding to them.
        dlg.setMessages(QStringLiteral("Avery"), person.list, true, QStringLiteral("Jordan"), spouse.list);
        dlg.setMessages(QStringLiteral("Avery"), person.list, true, QStringLiteral("Jordan"), spouse.list);
        auto *tabs = dlg.findChild<QTabWidget *>(QStringLiteral("tabPeople"));
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Avery"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Jordan"));
        QCOMPARE(rowTexts(rowsOf(dlg, 0)),
                 (QStringList{"------- Tax Slips -------", "![T4] - 1 errors found", " 1 - T4 message 1", "",
                              "------- Spouse-Return Validation -------", " 1 - 5 message 1", ""}));
        // Each of the spouse's groups is empty, so their tab holds only the no-errors row.
        QCOMPARE(rowTexts(rowsOf(dlg, 1)), QStringList{kNoErrors});
        // The person's empty kind 4 group is still in the caller's list, although it produced no
        // rows.
        QCOMPARE(person.list.size(), 3);
        QCOMPARE(person.list[0].messages.size(), 1);
        QCOMPARE(spouse.list[1].kind, int(SpouseReturn));
    }
};

// The dialog's widgets need a QApplication, so that is the application class passed here.
BQ_TEST_MAIN_IMPL(TestValidationMsgs, QApplication)
#include "tst_validationmsgs.moc"
