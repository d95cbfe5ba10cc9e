// The same facts give the same return whatever came before, through the return
// window's commands: the optimiser's proposal and the lines after "Set T1032 and
// Close", and a slip corrected after an Auto-fill import, with a save and an open
// between the steps. Each row's lines and proposals must be those of its baseline.
#include "bqtest.h"
#include "modalwindows.h"
#include "basetaxpage.h"
#include "creturnfile.h"
#include "dataafr.h"
#include "dlgoptimizereturn.h"
#include "doublelineedit.h"
#include "folderview.h"
#include "form_return.h"
#include "formentry.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "returnbuilder.h"
#include "tabwndapp.h"
#include "tddtaxdataoneperson.h"
#include "utils.h"
#include "formtypes.h"
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <tinyxml.h>

namespace {

constexpr int kSlipCategory = 1;
constexpr int kElectionCode = 10322;   // the T1032's election, on both persons of a couple
constexpr int kSplitCode = 10321;      // the T1032's elected split, on both persons of a couple

// What a row does, in order.
enum Step {
    Optimize,       // the shareable amounts typed, Optimize, then "Set T1032 and Close"
    SaveAndReopen,  // saved, closed, opened again as the main window opens a file
    TypeSplit,      // an election of 13,884 entered in both T1032s
    Import,         // the Auto-fill data of the person imported, everything chosen
    OpenT4,         // the imported T4's page shown
    CorrectT4,      // the imported T4's box 14 corrected on its page from 61,250 to 65,000
};

enum Facts {
    Couple, // Ontario, both over 65; self's pension 100,000, the spouse's 10,000; self splits
    Person, // Ontario, single; Auto-fill brings a T4 of A&B <Co> with box 14 61,250
};

QList<int> steps(std::initializer_list<Step> list)
{
    QList<int> out;
    for (Step s : list)
        out << int(s);
    return out;
}

// Slip type 2 is the T4A (box 16 a pension), form 118 the T1032; province 9 Ontario.
std::unique_ptr<CReturnFile> buildReturn(Facts facts)
{
    const char *couple = R"({"persons": [
      {"firstName": "Ann", "lastName": "Roy", "sin": "046454286", "birthDate": "1950-01-01",
       "province": 9, "maritalStatus": 0,
       "slips": [{"type": 2, "fields": {"Payer": "Plan", "16": 100000}}],
       "forms": [{"type": 118, "fields": {"Role": 0}}]},
      {"firstName": "Ben", "lastName": "Roy", "sin": "193456787", "birthDate": "1952-01-01",
       "province": 9, "maritalStatus": 0,
       "slips": [{"type": 2, "fields": {"Payer": "Plan", "16": 10000}}],
       "forms": [{"type": 118, "fields": {"Role": 1}}]}]})";
    const char *person = R"({"persons": [
      {"firstName": "Ann", "lastName": "Lee", "sin": "046454286", "birthDate": "1980-05-17",
       "province": 9, "maritalStatus": 5}]})";
    std::unique_ptr<CReturnFile> file(returnbuilder::build(QJsonDocument::fromJson(facts == Couple ? couple : person).object()));
    if (file)
        returnbuilder::recalculate(*file);
    return file;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Types text into a field of the shown page that holds it, as a preparer leaves the field.
void typeInto(Form_Return &w, const char *key, const QString &text)
{
    for (BaseTaxPage *page : w.openPages()) {
        if (auto *line = qobject_cast<QLineEdit *>(page->editorFor(QString::fromLatin1(key)))) {
            line->setText(text);
            emit line->editingFinished();
            settle();
            return;
        }
    }
    QFAIL(key);
}

} // namespace

class TestSameFacts : public QObject
{
    Q_OBJECT
    ScriptedMessages m_messages;
    QTemporaryDir m_dir;
    std::unique_ptr<Form_Return> m_window;
    QList<double> m_proposals;
    TDDTaxDataOnePerson m_download{2024};

    void open(std::unique_ptr<CReturnFile> file, const QFileInfo *info = nullptr)
    {
        m_window.reset(new Form_Return(info, std::move(file), nullptr, nullptr, 1, -1, 12));
        m_window->resize(1200, 760);
        m_window->show();
        settle();
    }

    // The wizard's shareable amounts typed as the preparer types them: interest 2,400,
    // capital gains 1,000 and donations 800 claimed by neither yet.
    void optimizeAndAccept()
    {
        double proposal = -1.0;
        bqtest::onModal([&proposal](QWidget *wizard) {
            for (auto typed : {std::make_pair("fld_BankInterest_3", "2400"), std::make_pair("fld_CapGain_3", "1000"),
                               std::make_pair("fld_Donation_3", "800")}) {
                auto *edit = wizard->findChild<DoubleLineEdit *>(typed.first);
                QVERIFY(edit);
                edit->setText(typed.second);
                emit edit->editingFinished();
            }
            bqtest::onModal([&proposal](QWidget *d) {
                proposal = static_cast<DlgOptimizeReturn *>(d)->m_bestPensionSplit;
                d->findChild<QPushButton *>("btnOptimize")->click();
            });
            bqtest::finishWizard(wizard);
        });
        m_window->optimizeReturn();
        QVERIFY(proposal > 0.0);
        m_proposals << proposal;
    }

    void saveAndReopen()
    {
        const QString path = m_dir.filePath(QStringLiteral("return.r24"));
        const QFileInfo info(path);
        m_window->setFileInfo(&info);
        QVERIFY(m_window->save(false).ok());
        m_window.reset();
        int code = -1;
        std::unique_ptr<CReturnFile> file(CReturnFile::load(path, code));
        QVERIFY(file);
        QCOMPARE(code, 0);
        file->recalculate(-1, nullptr);
        open(std::move(file), &info);
    }

    void typeSplit()
    {
        CReturnFile *file = m_window->returnFile();
        file->setCurrentPerson(CReturnFile::kSelf);
        QVERIFY(file->setValue(kElectionCode, true, 0.0));
        QVERIFY(file->setValue(kSplitCode, false, 13884.0));
        file->recalculate(-1, nullptr);
        m_window->showChangedReturn();
    }

    void import()
    {
        DataAFR everything;
        everything.fld_iFillOption = 0;
        QStringList notes;
        QCOMPARE(m_window->returnFile()->importAutoFill(m_download, everything, &notes), 0);
        m_window->showChangedReturn();
    }

    void openT4()
    {
        const FormEntry *t4 = m_window->returnFile()->self()->slips().firstWithKey(SlipType::T4);
        QVERIFY(t4);
        int category = kSlipCategory;
        m_window->folderView()->selectItem(category, t4->id);
        settle();
        QCOMPARE(m_window->openPages().value(0)->data(), t4->object.get());
        // shown is not changed
        m_window->commitCurrentPage();
        QVERIFY(!t4->object->isChangedAfterAutoFill());
    }

    void correctT4()
    {
        openT4();
        const FormEntry *t4 = m_window->returnFile()->self()->slips().firstWithKey(SlipType::T4);
        typeInto(*m_window, "Box14", QStringLiteral("65000"));
        QCOMPARE(t4->object->valueByCode(14), 65000.0);
        QVERIFY(t4->object->isChangedAfterAutoFill());
    }

    // The lines of both persons after the steps, with the proposals on the way.
    QJsonObject run(Facts facts, const QList<int> &list)
    {
        m_proposals.clear();
        open(buildReturn(facts));
        for (int step : list) {
            switch (Step(step)) {
            case Optimize: optimizeAndAccept(); break;
            case SaveAndReopen: saveAndReopen(); break;
            case TypeSplit: typeSplit(); break;
            case Import: import(); break;
            case OpenT4: openT4(); break;
            case CorrectT4: correctT4(); break;
            }
            if (QTest::currentTestFailed())
                return QJsonObject();
        }
        const QJsonObject lines = returnbuilder::calculatedLines(*m_window->returnFile());
        m_window.reset();
        return lines;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(TabWndApp::instance()->initialize(), 0);
        setMessageHandler(&m_messages);
        TabWndApp::instance()->config().RetPath = m_dir.path();
        TabWndApp::instance()->config().SaveBackup = 0;
        setCurTimeSource([] { return QDateTime(QDate(2025, 3, 3), QTime(9, 0)); });
        QFile f(QStringLiteral(BQ_AUTOFILL_FIXTURES "/person-full.xml"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        TiXmlDocument doc;
        doc.Parse(f.readAll().constData(), nullptr, TIXML_ENCODING_UTF8);
        QCOMPARE(m_download.parse(doc.RootElement()), 0);
    }
    void cleanupTestCase() { setCurTimeSource(nullptr); }
    void cleanup() { m_window.reset(); }

    void sameAsTheBaseline_data()
    {
        QTest::addColumn<int>("facts");
        QTest::addColumn<QList<int>>("baseline");
        QTest::addColumn<QList<int>>("steps");
        const QList<int> optimizeOnce = steps({Optimize});
        QTest::newRow("Optimize twice") << int(Couple) << optimizeOnce << steps({Optimize, Optimize});
        QTest::newRow("Optimize three times") << int(Couple) << optimizeOnce << steps({Optimize, Optimize, Optimize});
        QTest::newRow("save, reopen and Optimize") << int(Couple) << optimizeOnce
                                                   << steps({Optimize, SaveAndReopen, Optimize});
        QTest::newRow("a split typed first") << int(Couple) << optimizeOnce << steps({TypeSplit, Optimize});
        QTest::newRow("a split typed, saved and reopened first")
            << int(Couple) << optimizeOnce << steps({TypeSplit, SaveAndReopen, Optimize});
        const QList<int> importAndCorrect = steps({Import, CorrectT4});
        QTest::newRow("import, correct, import again") << int(Person) << importAndCorrect
                                                       << steps({Import, CorrectT4, Import});
        QTest::newRow("import, correct, save, reopen, import again")
            << int(Person) << importAndCorrect << steps({Import, CorrectT4, SaveAndReopen, Import});
        QTest::newRow("import, correct, import, save, reopen, import")
            << int(Person) << importAndCorrect << steps({Import, CorrectT4, Import, SaveAndReopen, Import});
        QTest::newRow("import, the T4 shown, import again") << int(Person) << steps({Import})
                                                            << steps({Import, OpenT4, Import});
        QTest::newRow("import twice, then correct") << int(Person) << importAndCorrect
                                                    << steps({Import, Import, CorrectT4});
    }
    void sameAsTheBaseline()
    {
        QFETCH(int, facts);
        QFETCH(QList<int>, baseline);
        QFETCH(QList<int>, steps);
        const QJsonObject expectedLines = run(Facts(facts), baseline);
        const QList<double> expectedProposals = m_proposals;
        const QJsonObject lines = run(Facts(facts), steps);
        if (QTest::currentTestFailed())
            return;
        for (double proposal : qAsConst(m_proposals))
            QCOMPARE(proposal, expectedProposals.value(0));
        // the return of the steps is the baseline's, line by line
        for (const QString &person : expectedLines.keys()) {
            const QJsonObject want = expectedLines.value(person).toObject();
            const QJsonObject got = lines.value(person).toObject();
            for (const QString &line : want.keys())
                QVERIFY2(got.value(line) == want.value(line),
                         qPrintable(QStringLiteral("%1 %2: %3, the baseline %4")
                                        .arg(person, line)
                                        .arg(got.value(line).toDouble(), 0, 'f', 2)
                                        .arg(want.value(line).toDouble(), 0, 'f', 2)));
            QCOMPARE(got.keys(), want.keys());
        }
        QCOMPARE(lines.keys(), expectedLines.keys());
    }
};

int main(int argc, char **argv)
{
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        TestSameFacts tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}
#include "tst_samefacts.moc"
