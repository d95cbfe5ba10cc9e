// The S.I.N. entry dialog and the Auto-fill wizard pages.
#include "afr_data.h"
#include "afr_message.h"
#include "afr_option.h"
#include "bqtest.h"
#include "formtypes.h"
#include "dataafr.h"
#include "dlgtddentersin.h"
#include "messages.h"
#include "styledcheckbox.h"
#include "wizardbase.h"
#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {
// Builds the object name from a two-digit, zero-padded number, so n = 3 looks up "edtSin03" and n
// = 10 looks up "edtSin10". Like any findChild call, it returns null when the dialog has no such
// edit.
QLineEdit *sinEdit(QDialog &dlg, int n)
{
    return dlg.findChild<QLineEdit *>(QStringLiteral("edtSin%1").arg(n, 2, 10, QLatin1Char('0')));
}
} // namespace

// Tests the S.I.N. entry dialog and the Auto-fill wizard pages. Messages the code raises go to
// m_messages, so each test reads their texts back instead of facing a box.
class TestAfrDialogs : public QObject
{
    Q_OBJECT
    ScriptedMessages m_messages;

private slots:
    // Installed once for the whole run, so every test's messages reach the same recorder.
    void initTestCase() { setMessageHandler(&m_messages); }
    // Removed at the end so the handler no longer points at this object's member.
    void cleanupTestCase() { setMessageHandler(nullptr); }
    // Emptied before each row, so texts() holds only what that row produced.
    void init() { m_messages.clear(); }

    // The rows show the rules the OK button keeps. Empty edits are skipped and order is kept, so
    // edits 02 and 05 give a two-entry list. Duplicates stay. Blanks around a number make it
    // invalid, and the message quotes the text as typed. Only the first invalid edit is reported
    // ("abc" never is), and the list then holds just the valid numbers before it.
    void sinEntry_data()
    {
        QTest::addColumn<QStringList>("texts");   // edits 01 to 10; missing ones stay empty
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("message");
        QTest::newRow("all empty") << QStringList() << true << QStringList() << QString();
        QTest::newRow("02 and 05 only") << QStringList{"", "046454286", "", "", "527123459"} << true
                                        << QStringList{"046454286", "527123459"} << QString();
        QTest::newRow("the same number twice") << QStringList{"046454286", "046454286"} << true
                                               << QStringList{"046454286", "046454286"} << QString();
        QTest::newRow("blanks around a number")
            << QStringList{" 046454286 "} << false << QStringList()
            << QStringLiteral("The S.I.N ( 046454286 ) entered is invalid!");
        QTest::newRow("invalid third after two valid")
            << QStringList{"046454286", "527123459", "123456789", "abc"} << false
            << QStringList{"046454286", "527123459"} << QStringLiteral("The S.I.N (123456789) entered is invalid!");
    }
    // The list starts with "stale", so the test can check both ways. The dialog must show the
    // list's contents on construction. On OK the list is replaced rather than appended to, since
    // no row expects "stale" afterwards.
    void sinEntry()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, accepted);
        QFETCH(QStringList, list);
        QFETCH(QString, message);
        QList<QByteArray> sins{"stale"};
        DlgTDDEnterSin dlg(&sins, nullptr);
        QCOMPARE(sinEdit(dlg, 1)->text(), QStringLiteral("stale"));
        dlg.show();
        // All ten edits are written. QStringList::value gives an empty string past the end of
        // texts, which also clears the "stale" text from edit 01.
        for (int i = 0; i < 10; ++i)
            sinEdit(dlg, i + 1)->setText(texts.value(i));
        dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        // An accepted entry closes the dialog. An invalid one leaves it open so the user can
        // correct it.
        QCOMPARE(dlg.isVisible(), !accepted);
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        QStringList got;
        for (const QByteArray &s : sins)
            got << QString::fromUtf8(s);
        QCOMPARE(got, list);
        // A row expects either no message or exactly one.
        QCOMPARE(m_messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // Checks the fixed size, the two columns, the tab chain and that Cancel leaves the list alone.
    void sinEntryLayout()
    {
        QList<QByteArray> sins;
        DlgTDDEnterSin dlg(&sins, nullptr);
        // The dialog comes up at 529 by 284 before it is shown.
        QCOMPARE(dlg.size(), QSize(529, 284));
        // Odd numbers on the left, even on the right; tab order 01 to 10, then the buttons.
        dlg.show();
        QVERIFY(sinEdit(dlg, 1)->x() < sinEdit(dlg, 2)->x());
        QVERIFY(sinEdit(dlg, 9)->x() < sinEdit(dlg, 10)->x());
        // Focus and key clicks act only on the active window, so the test waits for activation
        // before it tabs.
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        sinEdit(dlg, 1)->setFocus();
        // Each Tab from edit i - 1 must land on edit i, from 02 up to 10.
        for (int i = 2; i <= 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(sinEdit(dlg, i)));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The eleventh Tab reaches a button. The test checks this through the name of the button's
        // parent, buttonBox.
        QCOMPARE(QApplication::focusWidget()->parentWidget()->objectName(), QStringLiteral("buttonBox"));
        // Cancel keeps what the list held.
        sinEdit(dlg, 1)->setText(QStringLiteral("046454286"));
        // Edit 01 now holds a valid number, yet reject must still leave the list empty.
        dlg.reject();
        QVERIFY(sins.isEmpty());
    }

    // Opened from New, the dialog takes a S.I.N. typed at once and Return
    // accepts it: the keyboard starts in the first field, not on Cancel.
    void sinEntryFromTheKeyboard()
    {
        // Starts from an empty list, as when the dialog is opened for a new entry.
        QList<QByteArray> sins;
        DlgTDDEnterSin dlg(&sins, nullptr);
        dlg.show();
        dlg.activateWindow();
        // The window must be active before the focus widget means anything.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // Focus starts in edit 01 with no click, so typing goes straight into it.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(sinEdit(dlg, 1)));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("046454286"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("527123459"));
        // Return triggers the dialog's default button, which must be OK here; the Accepted result
        // on the next line proves it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // Both typed numbers are saved, in the order of their edits.
        QCOMPARE(sins, (QList<QByteArray>{"046454286", "527123459"}));
    }

    // In the last row no radio is checked, and the page must refuse it even with a box ticked.
    // With option 0, ticked boxes change nothing about validity.
    void optionValidation_data()
    {
        QTest::addColumn<int>("option");   // the radio clicked; -1 none (the record set to -1 afterwards)
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<bool>("valid");
        QTest::newRow("option 0, no box") << 0 << QStringList() << true;
        QTest::newRow("option 0, boxes") << 0 << QStringList{"fld_bT4", "fld_bHBPLLP"} << true;
        QTest::newRow("option 1, no box") << 1 << QStringList() << true;
        QTest::newRow("option 1, T4 and instalment") << 1 << QStringList{"fld_bT4", "fld_bInstalment"} << true;
        QTest::newRow("option -1") << -1 << QStringList{"fld_bT5"} << false;
    }
    // Drives AFR_Option through its record. It checks that the constructor sets a default, that
    // validatePage writes the chosen option back, and that under option 1 only ticked boxes select
    // their kinds.
    void optionValidation()
    {
        QFETCH(int, option);
        QFETCH(QStringList, ticked);
        QFETCH(bool, valid);
        DataAFR record;
        // A fresh record starts with no option chosen (-1).
        QCOMPARE(int(record.fld_iFillOption.value()), -1);
        AFR_Option page(&record, nullptr);
        // Building the page alone sets the record's option to 0.
        QCOMPARE(int(record.fld_iFillOption.value()), 0);
        // After initializePage, the "fill everything" radio shows as checked.
        page.initializePage();
        auto *all = page.findChild<QRadioButton *>(QStringLiteral("fld_iFillOption_0"));
        QVERIFY(all->isChecked());
        if (option == 1)
            page.findChild<QRadioButton *>(QStringLiteral("fld_iFillOption_1"))->click();
        // Forces -1 into the record, then reloads the page from it, so no radio is checked when
        // validatePage runs.
        if (option == -1) {
            record.fld_iFillOption = -1;
            page.GetDataFromDoc();
        }
        for (const QString &name : ticked)
            page.findChild<StyledCheckBox *>(name)->setChecked(true);
        QCOMPARE(page.validatePage(), valid);
        // After validatePage the record holds the clicked option. For the -1 row it stays -1.
        QCOMPARE(int(record.fld_iFillOption.value()), option);
        // Under option 1, T4 and instalment follow their boxes. T5 and HBPLLP were never ticked in
        // these rows, so they must read as not selected.
        if (option == 1) {
            QCOMPARE(record.isSlipKindSelected(SlipType::T4), ticked.contains(QStringLiteral("fld_bT4")));
            QCOMPARE(record.isInstalmentSelected(), ticked.contains(QStringLiteral("fld_bInstalment")));
            QVERIFY(!record.isSlipKindSelected(SlipType::T5));
            QVERIFY(!record.isHBPLLPSelected());
        }
    }

    // Every box reaches the field of its name, in the record's order.
    void optionBindsEveryBox()
    {
        // Checks that every StyledCheckBox is bound to the record field of the same name, and that
        // the radio group's ids are the option values.
        DataAFR record;
        AFR_Option page(&record, nullptr);
        const QStringList names{"fld_bT4", "fld_bT4A", "fld_bT4AOAS", "fld_bT4AP", "fld_bT4E", "fld_bT4FHSA",
                                "fld_bT4RIF", "fld_bT1204", "fld_bT3", "fld_bT5", "fld_bPRPP", "fld_bRC62",
                                "fld_bRC210", "fld_bT5007", "fld_bT5008", "fld_bTuition", "fld_bT2202", "fld_bMBSB",
                                "fld_bInstalment", "fld_bRRSPLimit", "fld_bT4RSP", "fld_bRRSPContribution",
                                "fld_bHBPLLP"};
        // The page has exactly as many boxes as the 23 names, so no box goes unchecked by the
        // loop.
        QCOMPARE(page.findChildren<StyledCheckBox *>().size(), names.size());
        for (const QString &name : names) {
            auto *box = page.findChild<StyledCheckBox *>(name);
            // The box must exist and be the very widget the page bound to that field name. On
            // failure the name is printed.
            QVERIFY2(box && page.boundWidget(name) == box, qPrintable(name));
            // Each box takes focus from both Tab and click.
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
            // With a fresh record, every box starts unticked.
            QVERIFY(!box->isChecked());
        }
        auto *group = page.findChild<QButtonGroup *>(QStringLiteral("fld_iFillOption"));
        // The second radio's id in the group is 1, which is the value written to fld_iFillOption.
        QCOMPARE(group->id(page.findChild<QRadioButton *>(QStringLiteral("fld_iFillOption_1"))), 1);
        // The boxes are ticked before option 1 is clicked. Both still reach the record through
        // validatePage.
        page.findChild<StyledCheckBox *>(QStringLiteral("fld_bRRSPContribution"))->setChecked(true);
        page.findChild<StyledCheckBox *>(QStringLiteral("fld_bTuition"))->setChecked(true);
        page.findChild<QRadioButton *>(QStringLiteral("fld_iFillOption_1"))->click();
        QVERIFY(page.validatePage());
        QVERIFY(record.isRRSPContributionSelected());
        QVERIFY(record.isTuitionSelected());
        // RRSPLimit was not ticked, so option 1 leaves it unselected.
        QVERIFY(!record.isRRSPLimitSelected());
    }

    // An empty report gives empty text; startsWith("") always holds. For the report row, the shown
    // text begins with the heading's words and no tags.
    void dataPageShowsTheReportReadOnly_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("report") << QStringLiteral("<body>\n<h3>SIN: 046454286</h3><b>Instalment</b> 1200.00")
                                << QStringLiteral("SIN: 046454286");
    }
    void dataPageShowsTheReportReadOnly()
    {
        QFETCH(QString, html);
        QFETCH(QString, shown);
        // The page receives the report as HTML and must turn it into read-only plain text.
        AFR_Data page(html, nullptr);
        auto *text = page.findChild<QPlainTextEdit *>(QStringLiteral("txtTaxData"));
        QVERIFY(text->isReadOnly());
        QVERIFY(text->toPlainText().startsWith(shown));
        // No markup is left in the text, for example the h3 heading tag.
        QVERIFY(!text->toPlainText().contains(QLatin1String("<h3>")));
        // An AFR_Message can be built with two null arguments, and it takes the title
        // "AFR_Message".
        AFR_Message message(nullptr, nullptr);
        QCOMPARE(message.windowTitle(), QStringLiteral("AFR_Message"));
    }

    // A long report opens at its top, in a box that takes the room the wizard gives the page.
    void dataPageOpensAtTheTopAndFillsThePage()
    {
        // 200 paragraphs make the text taller than the box, so the scroll bar gets a maximum above
        // 0.
        QString html;
        for (int i = 1; i <= 200; ++i)
            html += QStringLiteral("<p>Slip line %1</p>").arg(i);
        WizardBase wizard(nullptr, QStringLiteral("Auto-Fill Tax Return"));
        auto *page = new AFR_Data(html, &wizard);
        wizard.addPage(page);
        // Sets up the wizard at 740 by 600 before it is shown.
        wizard.initUI(740, 600);
        wizard.show();
        // Sizes are checked only once the window is exposed, when layout has given the page and
        // the box their final geometry.
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        auto *text = page->findChild<QPlainTextEdit *>(QStringLiteral("txtTaxData"));
        // Scroll position 0 means the report opens at its first line.
        QCOMPARE(text->verticalScrollBar()->value(), 0);
        QVERIFY(text->verticalScrollBar()->maximum() > 0);
        // The box must take over half the page's height and over three quarters of its width. The
        // failure text prints the actual sizes, for example "250 of 560".
        QVERIFY2(text->height() > page->height() / 2, qPrintable(QStringLiteral("%1 of %2").arg(text->height()).arg(page->height())));
        QVERIFY2(text->width() > page->width() * 3 / 4, qPrintable(QStringLiteral("%1 of %2").arg(text->width()).arg(page->width())));
    }
};

// The widget tests need a QApplication, which this entry point is given.
BQ_TEST_MAIN_IMPL(TestAfrDialogs, QApplication)
#include "tst_afrdialogs.moc"
