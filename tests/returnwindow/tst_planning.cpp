// The return window's province, de-couple, planning and optimise commands, their
// dialogs and wizard pages, and the new-return and coupling pages' province and
// file checks.
#include "bqtest.h"
#include "modalwindows.h"
#include "cmultiprovstaxmgr.h"
#include "creturnfile.h"
#include "ct1combobox.h"
#include "datadlgchangeprov.h"
#include "datanewreturnbasic.h"
#include "datappgsignupemail.h"
#include "datashareamtdlg.h"
#include "dlgchangeprov_tab1.h"
#include "dlgcouplereturn_tab1.h"
#include "dlgoptimizereturn.h"
#include "dlgtaxplanning.h"
#include "doublelineedit.h"
#include "folderview.h"
#include "form_return.h"
#include "formentry.h"
#include "formtables.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "newreturnbasic_spouse.h"
#include "newreturnbasic_tab1.h"
#include "ppgsignupemail_tab1.h"
#include "shareamtdlg_tab1.h"
#include "stringlineedit.h"
#include "styledcheckbox.h"
#include "tabwndapp.h"
#include "taxdata_sch9.h"
#include "taxdata_t1032_new.h"
#include "taxdata_t1new.h"
#include "wizardbase.h"
#include "formtypes.h"
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

using T1032 = TaxData_T1032_New;

using bqtest::finishWizard;
using bqtest::onModal;

// Closes the dialog handed over by onModal as if Cancel were pressed; it expects a QDialog, since
// qobject_cast gives null for any other widget.
void rejectModal(QWidget *w)
{
    qobject_cast<QDialog *>(w)->reject();
}

// Builds a return from the same data record the new-return wizard fills. The spouse's names, birth
// date and province are filled even for a single return; only fld_Coupled and the marital status
// code (0 when coupled, 5 otherwise) differ between the two kinds. Both provinces default to
// Ontario, so most tests start with an ON428 on each side.
std::unique_ptr<CReturnFile> newReturn(bool coupled, int province = Province::Ontario, int spouseProvince = Province::Ontario)
{
    DataNewReturnBasic data;
    data.fld_FirstName = CString("Ann");
    data.fld_LastName = CString("Roy");
    data.fld_TaxPronv = province;
    data.fld_MaritalStatus = coupled ? 0 : 5;
    data.fld_dob = QDate(1950, 1, 1);
    data.fld_FirstNameSpouse = CString("Ben");
    data.fld_LastNameSpouse = CString("Roy");
    data.fld_dobSpouse = QDate(1952, 1, 1);
    data.fld_Coupled = coupled;
    data.fld_TaxPronvSpouse = spouseProvince;
    // The caller owns the result; Form_Return takes it by move in the window tests.
    auto r = std::make_unique<CReturnFile>(0);
    r->applyNewReturnData(data);
    return r;
}

// Adds one slip of the given type to one person and writes the amount into the given box code. If
// the slip or its object is missing, QVERIFY records the failure and returns from this helper
// only, so the calling test goes on and fails again on its own checks.
void addSlip(IndividualTaxData *p, int type, int box, double amount)
{
    FormEntry *e = p->addSlip(type, 0, 0);
    QVERIFY(e && e->object);
    e->object->setValueByCode(box, amount);
}

// A couple with incomes far apart, a pension on self's side and donations.
std::unique_ptr<CReturnFile> optimisableCouple(bool spouseT1032 = true)
{
    // Self earns 150000 on a T4 plus 40000 on a T4A while the spouse earns 12000 on a T4, so the
    // incomes are far apart.
    auto r = newReturn(true);
    addSlip(r->self(), SlipType::T4, 14, 150000.0);
    addSlip(r->self(), SlipType::T4A, 16, 40000.0);
    addSlip(r->spouse(), SlipType::T4, 14, 12000.0);
    // getForm with true makes the T1032 when it is absent. Self gets role 0 and the spouse role 1;
    // optimizeRefusals puts self on role 1 as well, and the optimise command then asks who the
    // transferer is.
    r->self()->getForm(FormType::T1032, 0, true)->setIntValue(T1032::F_Role, 0);
    if (spouseT1032)
        r->spouse()->getForm(FormType::T1032, 0, true)->setIntValue(T1032::F_Role, 1);
    // Recalculating here fills the T1032's derived amounts, such as F_MaxSplit that resultDialog
    // reads, before any test looks at them.
    r->recalculate(-1, nullptr);
    return r;
}

// Saves the return to the given path and reads the file back. A save that reports an error gives
// an empty array, and the error text is dropped.
QByteArray savedBytes(CReturnFile &r, const QString &path)
{
    QString error;
    if (r.save(path, 1, &error) != 0)
        return QByteArray();
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Gives each form's type number as a string in the person's form order, so two lists can be
// compared and joined into a failure message.
QStringList formTypes(const IndividualTaxData *p)
{
    QStringList out;
    for (const FormEntry *e : p->forms())
        out << QString::number(e->type);
    return out;
}

bool hasForm(const IndividualTaxData *p, int type)
{
    return p->hasForm(type);
}

} // namespace

class TestPlanning : public QObject
{
    Q_OBJECT

    ScriptedMessages m_messages;
    // Holds every file the tests save; initTestCase also makes it the application's return path.
    // It is removed with the test object.
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Runs a command whose dialogs are handled by the given steps, then checks that a
    // file saved afterwards is byte-identical to one saved before and nothing is modified.
    void expectUnchanged(Form_Return &w, const std::function<void()> &command)
    {
        // Giving the window a file name and saving clears its modified flag, so the later
        // isModified check sees only what the command does. The bytes are compared between two
        // fresh saves of the return itself, not the window's saved file.
        const QFileInfo info(path(QStringLiteral("before.r24")));
        w.setFileInfo(&info);
        QVERIFY(w.save(false).ok());
        const QByteArray before = savedBytes(*w.returnFile(), path(QStringLiteral("check1.r24")));
        // The caller queues its onModal handlers inside this function, just before the command
        // runs, so they answer the command's own dialogs.
        command();
        QVERIFY(!w.isModified());
        // Any field touched by the command, even one set back later, would show up as a byte
        // difference here.
        QCOMPARE(savedBytes(*w.returnFile(), path(QStringLiteral("check2.r24"))), before);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // initialize must report 0 before any window or return is made.
        QCOMPARE(TabWndApp::instance()->initialize(), 0);
        // Routes every message box to the scripted handler, so no test blocks on a real message
        // and each text is recorded.
        setMessageHandler(&m_messages);
        TabWndApp::instance()->config().RetPath = m_dir.path();
        TabWndApp::instance()->config().SaveBackup = 0;
    }
    // Clears the recorded messages before each test function, so texts() and shown() start with
    // that test's first message.
    void init() { m_messages.clear(); }

    // ---- cancelling leaves the return as it was

    void cancelChangesNothing_data()
    {
        // Each row's number picks one case of the switch in cancelChangesNothing.
        QTest::addColumn<int>("command");
        QTest::newRow("province") << 0;
        QTest::newRow("de-couple") << 1;
        QTest::newRow("shareable amounts") << 2;
        QTest::newRow("No Change and Close") << 3;
        QTest::newRow("planning Close") << 4;
    }
    void cancelChangesNothing()
    {
        QFETCH(int, command);
        // The window owns the couple made by optimisableCouple for the whole row.
        Form_Return w(nullptr, optimisableCouple(), nullptr, nullptr, 1, -1, 12);
        expectUnchanged(w, [&] {
            switch (command) {
            // onModal is registered before the command starts, so the first modal window the
            // command opens goes to the handler.
            case 0: onModal(rejectModal); w.changeProvince(); break;
            case 1: onModal(rejectModal); w.deCoupleReturn(); break;
            case 2: onModal(rejectModal); w.optimizeReturn(); break;
            case 3:
                // The inner handler is registered while the shareable amounts wizard is showing.
                // It therefore answers the result dialog that opens after the wizard finishes,
                // where btnClose is the "No Change and Close" choice.
                onModal([](QWidget *wz) {
                    onModal([](QWidget *d) { d->findChild<QPushButton *>("btnClose")->click(); });
                    finishWizard(wz);
                });
                w.optimizeReturn();
                break;
            default:
                // The planning dialog is made to compute a plan before Close: its income maximum
                // is raised to 5000 and the slider is moved to 4000. None of that may reach the
                // return.
                onModal([](QWidget *d) {
                    auto *slider = d->findChild<QSlider *>("sldIncome");
                    auto *edit = d->findChild<QLineEdit *>("edtIncomeMax");
                    // editingFinished is emitted by hand because setText alone does not send it.
                    edit->setText("5000");
                    emit edit->editingFinished();
                    slider->setValue(4000);
                    d->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Close)->click();
                });
                w.taxPlanning();
            }
        });
        // the optimise command reads the donations without making Schedule 9
        QVERIFY(!hasForm(w.returnFile()->self(), FormType::Schedule9));
    }

    // ---- province

    void provinceWizardPage()
    {
        DataDlgChangeProv data;
        WizardBase wizard(nullptr, QStringLiteral("t"));
        // The wizard owns the page as its parent. The page writes into data only when validatePage
        // succeeds.
        auto *page = new DlgChangeProv_tab1(&data, &wizard);
        wizard.addPage(page);
        QVERIFY(!page->validatePage());   // no province chosen
        page->findChild<CT1ComboBox *>("fld_NewTaxProv")->SetCurSelData(Province::Alberta);
        // The first "change both" button starts checked. Clicking the second one turns fld_ChgBoth
        // from 0 into 1 once the page validates.
        QVERIFY(page->findChild<QAbstractButton *>("fld_ChgBoth_0")->isChecked());
        page->findChild<QAbstractButton *>("fld_ChgBoth_1")->click();
        QVERIFY(page->validatePage());
        QCOMPARE(data.fld_NewTaxProv.value(), Province::Alberta);
        QCOMPARE(data.fld_ChgBoth.value(), 1);
    }

    void changeProvince_data()
    {
        QTest::addColumn<int>("spouseProvince");
        QTest::addColumn<bool>("both");
        QTest::addColumn<int>("newProvince");
        QTest::addColumn<int>("selfAfter");
        QTest::addColumn<int>("spouseAfter");
        QTest::addColumn<QString>("message");
        // The changed text is compared exactly as the command shows it, wording included.
        const QString changed = "Tax return file is changed to the new province, you need to save file the confirm the changes.";
        const QString same = "Tax return province is not changed!";
        // Self always starts in Ontario, and spouseProvince gives the spouse's start. Even when
        // self already lives in the chosen province, a spouse who moves still gives the "changed"
        // text; only a row where nobody moves gives the "not changed" one.
        QTest::newRow("both, from two provinces") << int(Province::BritishColumbia) << true << int(Province::Alberta) << int(Province::Alberta) << int(Province::Alberta) << changed;
        QTest::newRow("current only") << int(Province::Ontario) << false << int(Province::Alberta) << int(Province::Alberta) << int(Province::Ontario) << changed;
        QTest::newRow("both, self already there") << int(Province::BritishColumbia) << true << int(Province::Ontario) << int(Province::Ontario) << int(Province::Ontario) << changed;
        QTest::newRow("nobody moves") << int(Province::Ontario) << true << int(Province::Ontario) << int(Province::Ontario) << int(Province::Ontario) << same;
    }
    void changeProvince()
    {
        QFETCH(int, spouseProvince);
        QFETCH(bool, both);
        QFETCH(int, newProvince);
        Form_Return w(nullptr, newReturn(true, Province::Ontario, spouseProvince), nullptr, nullptr, 1, -1, 12);
        CReturnFile *r = w.returnFile();
        // the ON428 page is open while its form goes away
        w.openForm(0, r->self()->getForm(FormType::ON428, 0, false));
        QVERIFY(w.formTabs()->count() > 0);
        onModal([newProvince, both](QWidget *wz) {
            wz->findChild<CT1ComboBox *>("fld_NewTaxProv")->SetCurSelData(newProvince);
            // Button 0 moves both people and button 1 moves only the current person, as
            // provinceWizardPage shows.
            wz->findChild<QAbstractButton *>(both ? "fld_ChgBoth_0" : "fld_ChgBoth_1")->click();
            finishWizard(wz);
        });
        // the forms left behind are named first: OK goes on
        m_messages.scriptAnswer(MsgButton::Ok);
        w.changeProvince();
        // value() on the last index gives an empty string when no message was shown, so the check
        // fails instead of crashing.
        QTEST(m_messages.texts().value(m_messages.texts().size() - 1), "message");
        QTEST(r->self()->province(), "selfAfter");
        QTEST(r->spouse()->province(), "spouseAfter");
        // each person keeps only its own province's forms
        for (IndividualTaxData *p : {r->self(), r->spouse()})
            for (const FormEntry *e : p->forms())
                QVERIFY2(getFormProv(e->type) == 0 || getFormProv(e->type) == p->province(),
                         qPrintable(formTypes(p).join(' ')));
        // The spouse keeps the BC428 only in rows where the spouse stays in British Columbia.
        QCOMPARE(hasForm(r->spouse(), FormType::BC428), r->spouse()->province() == Province::BritishColumbia);
        const bool changed = m_messages.texts().last() != QStringLiteral("Tax return province is not changed!");
        // After a change, the window moves to self's form of type 1 even when self's ON428 stays.
        // When nothing changed, the opened ON428 is still the current form.
        QCOMPARE(w.currentForm(), r->self()->getForm(changed ? 1 : FormType::ON428, 0, false));
        QVERIFY(w.formTabs()->count() > 0);
    }

    // A T1273 (made by the province's plug-in, of no province) open on its page while the
    // province changes: it stays, with what was typed, the window shows it again and saves.
    void changeProvinceKeepsT1273()
    {
        // A directory of its own, so this saved file does not mix with the shared m_dir files.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Form_Return w(nullptr, newReturn(false), nullptr, nullptr, 1, -1, 12);
        const QFileInfo file(dir.filePath("t1273.r24"));
        w.setFileInfo(&file);
        CReturnFile *r = w.returnFile();
        CTaxData_Form *t1273 = r->self()->getForm(FormType::T1273, 0, true);
        QVERIFY(t1273);
        // setValueByKey returns true only when the form knows the key.
        QVERIFY(t1273->setValueByKey("ParticipantPin", "PIN-4471"));
        w.openForm(0, t1273);
        onModal([](QWidget *wz) {
            wz->findChild<CT1ComboBox *>("fld_NewTaxProv")->SetCurSelData(Province::Alberta);
            finishWizard(wz);
        });
        m_messages.scriptAnswer(MsgButton::Ok);
        w.changeProvince();
        QCOMPARE(r->self()->province(), Province::Alberta);
        // The same pointer means the form object itself was kept through the change, not made
        // again.
        QCOMPARE(r->self()->getForm(FormType::T1273, 0, false), t1273);
        QCOMPARE(t1273->valueByKey("ParticipantPin"), QStringLiteral("PIN-4471"));
        // The province change marks the window modified, and the save below clears the mark again.
        QVERIFY(w.isModified());
        QVERIFY(w.save(false).ok());
        // the saved snapshot holds the form as the return does
        QVERIFY(!w.isModified());
        int code = -1;
        // load reports its outcome through code, where 0 is success here; the unique_ptr owns the
        // loaded return.
        std::unique_ptr<CReturnFile> saved(CReturnFile::load(file.filePath(), code));
        QCOMPARE(code, 0);
        CTaxData_Form *read = saved->self()->getForm(FormType::T1273, 0, false);
        QVERIFY(read);
        QCOMPARE(read->valueByKey("ParticipantPin"), QStringLiteral("PIN-4471"));
    }

    // Before the change, the confirmation names the forms of the province left and says that
    // what was typed on them goes: Cancel keeps the return as it is (a Nova Scotia return's
    // 428 with its "dependants lived with you" mark), OK moves it.
    void changeProvinceNamesTheFormsRemoved_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("provinceAfter");
        QTest::newRow("Cancel") << int(MsgButton::Cancel) << int(Province::NovaScotia);
        QTest::newRow("OK") << int(MsgButton::Ok) << int(Province::Ontario);
    }
    void changeProvinceNamesTheFormsRemoved()
    {
        QFETCH(int, answer);
        QFETCH(int, provinceAfter);
        // A single return in Nova Scotia, so an NS428 exists from the start and has to go when the
        // province becomes Ontario.
        Form_Return w(nullptr, newReturn(false, Province::NovaScotia), nullptr, nullptr, 1, -1, 12);
        CReturnFile *r = w.returnFile();
        CTaxData_Form *ns428 = r->self()->getForm(FormType::NS428, 0, false);
        QVERIFY(ns428);
        // The typed mark is what the confirmation warns about, and what Cancel must keep.
        QVERIFY(ns428->setValueByKey("DependantsLivedWithYou", "1"));
        // The form list and the modified flag from before the command are the baseline for the
        // Cancel row.
        const QStringList before = formTypes(r->self());
        const bool modifiedBefore = w.isModified();
        onModal([](QWidget *wz) {
            wz->findChild<CT1ComboBox *>("fld_NewTaxProv")->SetCurSelData(Province::Ontario);
            finishWizard(wz);
        });
        // Each row answers the removal question with its own button.
        m_messages.scriptAnswer(answer);
        w.changeProvince();
        // value(0) gives a default Shown when nothing was shown, so a missing question fails on
        // its kind.
        const ScriptedMessages::Shown asked = m_messages.shown().value(0);
        QCOMPARE(asked.kind, QStringLiteral("question"));
        // The question names the new province, then each person with the province left and that
        // person's forms, starting with the NS428.
        QVERIFY2(asked.text.startsWith(QLatin1String("Moving to Ontario removes these forms of the province left "
                                                     "behind, with everything typed on them:\n\nAnn Roy (Nova Scotia): "
                                                     "NS428")),
                 qPrintable(asked.text));
        QVERIFY2(asked.text.contains(QLatin1String("the Provincial Information page")), qPrintable(asked.text));
        QCOMPARE(r->self()->province(), provinceAfter);
        // On Cancel, the question is the only message, and the forms, the form object, its typed
        // mark and the modified flag are all as before.
        if (answer == MsgButton::Cancel) {
            QCOMPARE(m_messages.shown().size(), 1);
            QCOMPARE(formTypes(r->self()), before);
            QCOMPARE(r->self()->getForm(FormType::NS428, 0, false), ns428);
            QCOMPARE(ns428->valueByKey("DependantsLivedWithYou"), QStringLiteral("1"));
            QCOMPARE(w.isModified(), modifiedBefore);
        } else {
            QVERIFY(!hasForm(r->self(), FormType::NS428));
            QVERIFY(w.isModified());
        }
    }

    // A province whose plug-in is not in the library folder is refused.
    void provinceWithoutPlugin()
    {
        QTemporaryDir libs;
        // Each library of the real folder is linked into a temporary one, except Alberta's, so
        // that province's plug-in cannot be found.
        const QString binDir = CMultiProvsTaxMgr::libraryFolder();
        CMultiProvsTaxMgr probe(0, nullptr);
        for (int p = 1; p < kProvinceCount; ++p) {
            QString name;
            // getProvinceLibraryName returns false for a province that has no library name, and
            // the loop skips it.
            if (p != Province::Alberta && probe.getProvinceLibraryName(p, name))
                QVERIFY(QFile::link(binDir + "/" + name, libs.filePath(name)));
        }
        // The redirect stays in force until the reset below, which runs before the checks so a
        // failing check does not leave it in place.
        CMultiProvsTaxMgr::setLibraryFolder(libs.path());
        Form_Return w(nullptr, newReturn(true), nullptr, nullptr, 1, -1, 12);
        expectUnchanged(w, [&] {
            onModal([](QWidget *wz) {
                wz->findChild<CT1ComboBox *>("fld_NewTaxProv")->SetCurSelData(Province::Alberta);
                finishWizard(wz);
            });
            w.changeProvince();
        });
        CMultiProvsTaxMgr::setLibraryFolder(QString());
        // Exactly one message: the refusal, with no removal question before it.
        QCOMPARE(m_messages.texts(), QStringList{"Tax Province is not supported!"});
        QCOMPARE(w.returnFile()->self()->province(), Province::Ontario);
        // The ON428 is still there, so nothing was removed before the refusal.
        QVERIFY(hasForm(w.returnFile()->self(), FormType::ON428));
    }

    // ---- de-coupling

    void deCouple_data()
    {
        QTest::addColumn<int>("keep");
        QTest::newRow("keep self") << 0;
        QTest::newRow("keep the spouse") << 1;
    }
    void deCouple()
    {
        QFETCH(int, keep);
        Form_Return w(nullptr, newReturn(true), nullptr, nullptr, 1, -1, 12);
        // A file name is set so that the test can see the title fall back to "Untitled (unsaved)"
        // after de-coupling.
        const QFileInfo info(path("couple.r24"));
        w.setFileInfo(&info);
        CReturnFile *r = w.returnFile();
        // The spouse's ON428 is opened first, so the spouse's forms leave while one of them is on
        // screen.
        w.openForm(0, r->spouse()->getForm(FormType::ON428, 0, false));
        onModal([keep](QWidget *d) {
            // Index 0 keeps self and index 1 keeps the spouse. The person kept becomes self, so in
            // the second row self now has the spouse's first name.
            d->findChild<QComboBox *>("comboBox")->setCurrentIndex(keep);
            d->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        });
        w.deCoupleReturn();
        QVERIFY(!r->isCoupled());
        QCOMPARE(w.returnTitle(), QStringLiteral("Untitled (unsaved)"));
        QCOMPARE(w.personCombo()->count(), 1);
        QCOMPARE(r->self()->firstName(), keep ? QStringLiteral("Ben") : QStringLiteral("Ann"));
        // The spouse is left with no forms, yet still points at the return's dependants and shares
        // its mode, so later calculations find those in place.
        QCOMPARE(r->spouse()->forms().count(), 0);
        QCOMPARE(r->spouse()->dependants(), &r->dependants());
        QCOMPARE(r->spouse()->provinceManager().mode(), r->mode());
        QCOMPARE(w.currentForm(), r->self()->getForm(FormType::T1, 0, false));
        // the result saves and reopens, and a later recalculation is sound
        r->recalculate(-1, nullptr);
        QCOMPARE(r->save(path("single.r24"), 1), 0);
        int code = -1;
        std::unique_ptr<CReturnFile> back(CReturnFile::load(path("single.r24"), code));
        QCOMPARE(code, 0);
        QVERIFY(back && !back->isCoupled());
    }

    void deCoupleSingleDoesNothing()
    {
        Form_Return w(nullptr, newReturn(false), nullptr, nullptr, 1, -1, 12);
        // A single return cannot be de-coupled: no dialog and no message come.
        w.deCoupleReturn(); // no dialog: a modal one would hang here
        QVERIFY(m_messages.shown().isEmpty());
    }

    // ---- tax planning

    void planningMaximum_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Negative and non-numeric input shows 0; 1e12 is held at the largest int, 2147483647;
        // 2500.7 shows rounded as 2501.
        QTest::newRow("negative") << "-50" << "0";
        QTest::newRow("not a number") << "12x" << "0";
        QTest::newRow("beyond the slider") << "1e12" << "2147483647";
        QTest::newRow("fine") << "2500.7" << "2501";
    }
    void planningMaximum()
    {
        QFETCH(QString, typed);
        std::unique_ptr<CReturnFile> r(newReturn(false));
        DlgTaxPlanning d(r.get());
        auto *edit = d.findChild<QLineEdit *>("edtIncomeMax");
        edit->setText(typed);
        emit edit->editingFinished();
        QTEST(edit->text(), "shown");
        auto *slider = d.findChild<QSlider *>("sldIncome");
        QCOMPARE(slider->maximum(), int(qMin(2147483647.0, qMax(0.0, typed.toDouble()))));
    }

    // A donation moved back to 0 plans no donation, as if never moved.
    void planningDonationBackToZero()
    {
        std::unique_ptr<CReturnFile> r(newReturn(false));
        addSlip(r->self(), SlipType::T4, 14, 90000.0);
        // Makes the Schedule 9 on which the donation plan can work.
        r->self()->getForm(FormType::Schedule9, 0, true);
        r->recalculate(-1, nullptr);
        QString never;
        {
            CReturnFile copy(0);
            copy.assign(*r);
            DlgTaxPlanning d(&copy);
            auto *edit = d.findChild<QLineEdit *>("edtDonationMax");
            edit->setText("1000");
            emit edit->editingFinished();
            // Setting the income slider to 0 is what makes the dialog show a result for the
            // baseline.
            d.findChild<QSlider *>("sldIncome")->setValue(0);
            never = d.findChild<QLabel *>("lblResult1_1")->text();
        }
        // A fresh copy of the same return, so nothing from the first dialog carries over.
        CReturnFile copy(0);
        copy.assign(*r);
        DlgTaxPlanning d(&copy);
        auto *edit = d.findChild<QLineEdit *>("edtDonationMax");
        edit->setText("1000");
        emit edit->editingFinished();
        auto *slider = d.findChild<QSlider *>("sldDonation");
        slider->setValue(800);
        const QString moved = d.findChild<QLabel *>("lblResult1_1")->text();
        // Moving the donation slider to 800 has to change the result, or returning to 0 would
        // prove nothing.
        QVERIFY(moved != never);
        slider->setValue(0);
        QCOMPARE(d.findChild<QLabel *>("lblResult1_1")->text(), never);
        // The current donation label also goes back to "0".
        QCOMPARE(d.findChild<QLabel *>("lblCurDonation")->text(), QStringLiteral("0"));
    }

    void planningWithoutT1()
    {
        std::unique_ptr<CReturnFile> r(newReturn(false));
        // With the T1 removed, moving the RRSP slider must neither fail nor make a Schedule 7.
        r->self()->removeForm(r->self()->t1(), true, false);
        DlgTaxPlanning d(r.get());
        auto *edit = d.findChild<QLineEdit *>("edtRRSPMax");
        edit->setText("3000");
        emit edit->editingFinished();
        d.findChild<QSlider *>("sldRRSP")->setValue(2000);
        QVERIFY(!hasForm(r->self(), FormType::Schedule7));
    }

    // ---- optimisation

    void optimizeRefusals_data()
    {
        QTest::addColumn<bool>("coupled");
        QTest::addColumn<QString>("message");
        // Each row's text is compared exactly as the first message the command shows.
        QTest::newRow("single") << false
                                << "Right now, optimize function is only targeted coupled tax return for "
                                   "married/common-law tax returns.";
        QTest::newRow("no transferer") << true << "Please answer who is the pension transferer in form T1032 first.";
    }
    void optimizeRefusals()
    {
        QFETCH(bool, coupled);
        std::unique_ptr<CReturnFile> r = coupled ? optimisableCouple() : newReturn(false);
        if (coupled)
            r->self()->getForm(FormType::T1032, 0, false)->setIntValue(T1032::F_Role, 1);
        Form_Return w(nullptr, std::move(r), nullptr, nullptr, 1, -1, 12);
        // The refusal comes before any wizard; a modal wizard would block the test here.
        w.optimizeReturn(); // stops before any wizard: a modal one would hang here
        QTEST(m_messages.texts().value(0), "message");
    }

    void shareAmountsPage()
    {
        std::unique_ptr<CReturnFile> r(optimisableCouple());
        DataShareAmtDlg data;
        // The claimed donation starts at 300, before the page is made.
        data.fld_Donation_1_Claimed = 300.0;
        WizardBase wizard(nullptr, QStringLiteral("t"));
        auto *page = new ShareAmtDlg_tab1(&data, r.get(), &wizard);
        wizard.addPage(page);
        // The page is shown so that it sets its labels and enables or disables its fields as it
        // does on screen.
        wizard.show();
        QCOMPARE(page->findChild<QLabel *>("FullName1")->text(), QStringLiteral("Ann Roy"));
        QCOMPARE(page->findChild<QLabel *>("FullName2")->text(), QStringLiteral("Ben Roy"));
        // The claimed fields and the pension rows cannot be edited; fld_Donation_1 can.
        for (const char *name : {"fld_Donation_1_Claimed", "fld_Pension_1", "fld_Pension_2", "fld_CapGain_2_Claimed"})
            QVERIFY2(!page->findChild<DoubleLineEdit *>(name)->isEnabled(), name);
        auto *edit = page->findChild<DoubleLineEdit *>("fld_Donation_1");
        QVERIFY(edit->isEnabled());
        edit->setText("450");
        emit edit->editingFinished();
        QCOMPARE(data.fld_Donation_1.value(), 450.0);
        QVERIFY(page->validatePage());
        // validatePage keeps the 450 as typed; checkData then sets the donation back to 300, the
        // claimed amount set above.
        data.checkData();
        QCOMPARE(data.fld_Donation_1.value(), 300.0);
    }

    // The result dialog shows the optimiser's state as best and restores it exactly.
    void resultDialog()
    {
        std::unique_ptr<CReturnFile> r(optimisableCouple());
        r->self()->getForm(FormType::Schedule9, 0, true);
        r->spouse()->getForm(FormType::Schedule9, 0, true);
        DataShareAmtDlg shares;
        // The pension to share is the largest split the self's T1032 allows.
        shares.fld_Pension_1 = t1032Of(r->self())->amount(T1032::F_MaxSplit);
        shares.fld_Donation_3 = 1234.5;
        shares.fld_Donation_1 = 10.25;
        // optimize applies the shares to the return. The status text, self's donation adjustment
        // and the split read right after it are the best state the dialog has to show and restore.
        r->optimize(shares);
        const QString family = r->statusText();
        const double adjustment = sch9Of(r->self())->donationAdjustment();
        const double split = t1032Of(r->self())->amount(T1032::F_SplitAmount);
        QVERIFY(split > 0.0);

        // The dialog is built after optimize, so it has to take the return's current state as its
        // best.
        DlgOptimizeReturn d(r.get(), &shares);
        d.show();
        QCOMPARE(d.findChild<QLabel *>("lblFamilyBest")->text(), family);
        QCOMPARE(d.findChild<QLabel *>("lblFamilyResult")->text(), family);
        QCOMPARE(d.m_bestPensionSplit, split);
        // Building and showing the dialog leave the donation adjustment as it was.
        QCOMPARE(sch9Of(r->self())->donationAdjustment(), adjustment); // showing applied nothing
        d.findChild<QSlider *>("sldDonation")->setValue(0);
        d.findChild<QSlider *>("sldPensionSplit")->setValue(0);
        // The sliders act on the return at once: with the pension slider at 0, the spouse's split
        // amount is 0.
        QCOMPARE(t1032Of(r->spouse())->amount(T1032::F_SplitAmount), 0.0);
        // The best label keeps the state from the start; only the result label follows the
        // sliders.
        QCOMPARE(d.findChild<QLabel *>("lblFamilyBest")->text(), family);
        // btnReCalc puts back the best state exactly: the adjustment, the split and the status
        // text all match what optimize gave.
        d.findChild<QPushButton *>("btnReCalc")->click();
        QCOMPARE(sch9Of(r->self())->donationAdjustment(), adjustment);
        QCOMPARE(t1032Of(r->self())->amount(T1032::F_SplitAmount), split);
        QCOMPARE(r->statusText(), family);
    }

    // One side without a T1032: the dialog makes none and offers no pension split.
    void resultDialogWithoutT1032()
    {
        // optimisableCouple(false) gives the spouse no T1032, and 500 of pension is still offered
        // on the page.
        std::unique_ptr<CReturnFile> r(optimisableCouple(false));
        DataShareAmtDlg shares;
        shares.fld_Pension_1 = 500.0;
        r->optimize(shares);
        DlgOptimizeReturn d(r.get(), &shares);
        d.show();
        QVERIFY(!r->spouse()->getForm(FormType::T1032, 0, false));
        QVERIFY(!d.findChild<QSlider *>("sldPensionSplit")->isEnabled());
    }

    // "Set T1032 and Close" changes only the T1032 split amounts and election flags.
    void setT1032AndClose()
    {
        Form_Return w(nullptr, optimisableCouple(), nullptr, nullptr, 1, -1, 12);
        CReturnFile *r = w.returnFile();
        // expected copies the return before the command runs, so everything besides the T1032
        // changes can be checked against it.
        CReturnFile expected(0);
        expected.assign(*r);
        double best = -1.0;
        onModal([&best](QWidget *wz) {
            // The inner handler answers the result dialog that opens after the wizard. It takes
            // the dialog's best split before clicking btnOptimize.
            onModal([&best](QWidget *d) {
                best = static_cast<DlgOptimizeReturn *>(d)->m_bestPensionSplit;
                d->findChild<QPushButton *>("btnOptimize")->click();
            });
            finishWizard(wz);
        });
        w.optimizeReturn();
        QVERIFY(best > 0.0);
        // The expected return gets only what the command should change: on both T1032s the
        // election flag is set and the split amount becomes the best value. It is then
        // recalculated.
        for (IndividualTaxData *p : {expected.self(), expected.spouse()}) {
            auto *f = t1032Of(p);
            f->setFlag(T1032::F_Elected, true);
            f->setAmount(T1032::F_SplitAmount, best);
        }
        expected.recalculate(-1, nullptr);
        // differsFrom being false means nothing else in the return moved.
        QVERIFY(!r->differsFrom(expected));
        QCOMPARE(t1032Of(r->self())->amount(T1032::F_SplitAmount), best);
        // The command makes no Schedule 9 on its way.
        QVERIFY(!hasForm(r->self(), FormType::Schedule9));
        // Exactly one message, the outcome report.
        QCOMPARE(m_messages.texts().size(), 1);
    }

    // The message after "Set T1032 and Close" says what was changed in the return, and
    // names only the shared amounts there were that it leaves to the preparer.
    void optimizeOutcomeMessage_data()
    {
        QTest::addColumn<bool>("t1032");
        // The part before "=" names the field on the shareable amounts page, and the part after it
        // is the text typed there.
        QTest::addColumn<QStringList>("typed");   // "field=amount" on the shareable amounts page
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");
        const QString pension = QStringLiteral("Changed in both spouses' T1032: the election to split pension income "
                                               "is made; the pension split goes from 0.00 to ");
        const QString donations = QStringLiteral("The donations are not moved: to claim them as proposed, enter on "
                                                 "each spouse's Schedule 9 the donations of Ann Roy (");
        const QString shares = QStringLiteral("The shares of bank interest and capital gains are not moved: each "
                                              "spouse's slips keep them as entered.");
        QTest::newRow("a pension split alone") << true << QStringList() << QStringList{pension, "Family result: "}
                                               << QStringList{"donation", "interest", "Nothing was changed"};
        QTest::newRow("shareable donations")
            << true << QStringList{"fld_Donation_3=1000"} << QStringList{pension, donations}
            << QStringList{"interest"};
        QTest::newRow("shareable interest and capital gains")
            << true << QStringList{"fld_BankInterest_3=400", "fld_CapGain_2=250"} << QStringList{pension, shares}
            << QStringList{"donation"};
        // With no T1032 the whole message is the explanation, and no change or family line
        // appears.
        QTest::newRow("no T1032")
            << false << QStringList()
            << QStringList{"Nothing was changed in the return. No pension split is tried: a pension split needs form "
                           "T1032 (Joint Election to Split Pension Income) in the returns of both spouses, and this "
                           "return has none. To add it, choose Forms > Add a Tax Form ..., then T1032 (the spouse's "
                           "return gets its copy with it); answer who is the pensioner and run Optimize again."}
            << QStringList{"Changed in", "Family result", "donation"};
    }
    void optimizeOutcomeMessage()
    {
        QFETCH(bool, t1032);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);
        std::unique_ptr<CReturnFile> made = optimisableCouple();
        // Takes out both T1032s for the "no T1032" row, through the return that the window is
        // about to own.
        if (!t1032)
            for (IndividualTaxData *p : {made->self(), made->spouse()})
                if (CTaxData_Form *f = p->getForm(FormType::T1032, 0, false))
                    p->removeForm(f, true, false);
        Form_Return w(nullptr, std::move(made), nullptr, nullptr, 1, -1, 12);
        onModal([&typed](QWidget *wz) {
            for (const QString &entry : typed) {
                // section gives the object name before "=" and the value after it, for example
                // "fld_Donation_3" and "1000".
                auto *edit = wz->findChild<DoubleLineEdit *>(entry.section(QLatin1Char('='), 0, 0));
                // A missing field fails here, but QVERIFY returns only from this handler, so the
                // wizard is not finished for that row.
                QVERIFY(edit);
                edit->setText(entry.section(QLatin1Char('='), 1));
                emit edit->editingFinished();
            }
            onModal([](QWidget *d) { d->findChild<QPushButton *>("btnOptimize")->click(); });
            finishWizard(wz);
        });
        w.optimizeReturn();
        // Only one message, so first() is the outcome report.
        QCOMPARE(m_messages.texts().size(), 1);
        const QString text = m_messages.texts().first();
        for (const QString &s : shown)
            QVERIFY2(text.contains(s), qPrintable(text));
        for (const QString &s : notShown)
            QVERIFY2(!text.contains(s), qPrintable(text));
        // the shareable donations, 1000, are proposed whole: the two totals add up to them
        const QRegularExpression proposed(QStringLiteral("Ann Roy \\(([\\d,.]+)\\) and of Ben Roy \\(([\\d,.]+)\\)"));
        const QRegularExpressionMatch m = proposed.match(text);
        // The two totals appear exactly when the donations sentence does.
        QCOMPARE(m.hasMatch(), text.contains(QLatin1String("The donations are not moved")));
        if (m.hasMatch())
            QCOMPARE(QLocale(QLocale::English).toDouble(m.captured(1)) + QLocale(QLocale::English).toDouble(m.captured(2)),
                     1000.0);
        // the family line gives the return's balance after the change
        if (t1032) {
            double self = 0.0, spouse = 0.0, family = 0.0;
            // getBalances fills the three values by reference. A negative family balance is named
            // "refund" and any other "balance due", with the absolute amount to two places:
            // -1234.5 reads "refund 1,234.50".
            w.returnFile()->getBalances(self, spouse, family);
            QVERIFY2(text.contains(QStringLiteral("Family result: %1 %2 (before: ")
                                       .arg(family < 0 ? "refund" : "balance due",
                                            QLocale(QLocale::English).toString(qAbs(family), 'f', 2))),
                     qPrintable(text));
        }
    }

    // A pension row of 0 on the shareable amounts page and in the result dialog says why.
    void pensionSplitNote_data()
    {
        // Case 0 has neither T1032, case 1 lacks the spouse's, case 2 has both forms and no
        // pension, and case 3 has both with a pension.
        QTest::addColumn<int>("case_");   // 0 neither T1032, 1 the spouse's missing, 2 no pension, 3 a pension
        QTest::addColumn<QString>("note");   // empty: no note shown
        QTest::newRow("no T1032") << 0
                                  << "No pension split is tried: a pension split needs form T1032 (Joint Election to "
                                     "Split Pension Income) in the returns of both spouses, and this return has none. To "
                                     "add it, choose Forms > Add a Tax Form ..., then T1032 (the spouse's return gets its "
                                     "copy with it); answer who is the pensioner and run Optimize again.";
        QTest::newRow("the spouse's T1032 missing")
            << 1
            << "No pension split is tried: a pension split needs form T1032 (Joint Election to Split Pension Income) in "
               "the returns of both spouses, and Ben Roy's return has none. To add it, show Ben Roy's return, choose "
               "Forms > Add a Tax Form ..., then T1032, and run Optimize again.";
        QTest::newRow("no pension to split")
            << 2
            << "No pension split is tried: the T1032 of Ann Roy, the pensioner, shows no pension income that can be "
               "split (Maximum amount that can be split: 0.00).";
        QTest::newRow("a pension to split") << 3 << "";
    }
    void pensionSplitNote()
    {
        QFETCH(int, case_);
        QFETCH(QString, note);
        // Case 2 uses a plain couple without slips, so there is no pension; case 3 alone gives the
        // spouse a T1032.
        std::unique_ptr<CReturnFile> r(case_ == 2 ? newReturn(true) : optimisableCouple(case_ == 3));
        if (case_ == 0)
            r->self()->removeForm(r->self()->getForm(FormType::T1032, 0, false), true, false);
        if (case_ == 2) {
            // a pensioner without pension income: nothing can be split
            r->self()->getForm(FormType::T1032, 0, true)->setIntValue(T1032::F_Role, 0);
            r->spouse()->getForm(FormType::T1032, 0, true)->setIntValue(T1032::F_Role, 1);
            r->recalculate(-1, nullptr);
        }
        DataShareAmtDlg data;
        WizardBase wizard(nullptr, QStringLiteral("t"));
        auto *page = new ShareAmtDlg_tab1(&data, r.get(), &wizard);
        wizard.addPage(page);
        wizard.show();
        auto *pageNote = page->findChild<QLabel *>("lblPensionNote");
        QVERIFY(pageNote);
        // A hidden label counts as an empty note, which is what row 3 expects.
        QCOMPARE(pageNote->isHidden() ? QString() : pageNote->text(), note);

        // The result dialog gets the same page data and has to show the same note as the page.
        DlgOptimizeReturn d(r.get(), &data);
        d.show();
        auto *dialogNote = d.findChild<QLabel *>("lblPensionNote");
        QVERIFY(dialogNote);
        QCOMPARE(dialogNote->isHidden() ? QString() : dialogNote->text(), note);
    }

    // ---- online mail sign-up page

    void signupPage()
    {
        DataPpgSignupEmail data;
        WizardBase wizard(nullptr, QStringLiteral("t"));
        auto *page = new PpgSignupEmail_tab1(&data, &wizard);
        wizard.addPage(page);
        // With no sign-up choice the page does not validate; choosing button 1 stores 1.
        QVERIFY(!page->validatePage());
        page->findChild<QAbstractButton *>("fld_signup_1")->click();
        QVERIFY(page->validatePage());
        QCOMPARE(data.fld_signup.value(), 1);
    }

    // ---- the new-return wizard and the coupling page

    void newReturnSpouseProvince()
    {
        // A library folder with only Ontario's plug-in, so any other province is refused where it
        // is checked.
        QTemporaryDir libs;
        const QString binDir = CMultiProvsTaxMgr::libraryFolder();
        CMultiProvsTaxMgr probe(0, nullptr);
        QString name;
        QVERIFY(probe.getProvinceLibraryName(Province::Ontario, name));
        QVERIFY(QFile::link(binDir + "/" + name, libs.filePath(name)));
        CMultiProvsTaxMgr::setLibraryFolder(libs.path());
        DataNewReturnBasic data;
        data.fld_TaxPronv = Province::Ontario;
        WizardBase wizard(nullptr, QStringLiteral("t"));
        auto *page = new NewReturnBasic_Spouse(&data, nullptr, &wizard);
        wizard.addPage(page);
        page->initializePage();
        page->findChild<StringLineEdit *>("fld_FirstNameSpouse")->setText("Bob");
        page->findChild<StringLineEdit *>("fld_LastNameSpouse")->setText("Roy");
        page->findChild<CT1ComboBox *>("fld_TaxPronvSpouse")->SetCurSelData(Province::Alberta);
        // Not coupled, the spouse's Alberta is accepted without a message.
        QVERIFY(page->validatePage());   // not coupled: the province is only the spouse's address
        QVERIFY(m_messages.shown().isEmpty());
        page->findChild<StyledCheckBox *>("fld_Coupled")->setChecked(true);
        // Results are kept in flags and checked only after the library folder is reset, so a
        // failing check cannot leave the folder redirected.
        const bool refused = !page->validatePage();
        page->findChild<CT1ComboBox *>("fld_TaxPronvSpouse")->SetCurSelData(Province::Ontario);
        const bool ontarioAccepted = page->validatePage();
        // the taxpayer's page tests its province the same way
        auto *first = new NewReturnBasic_tab1(&data, nullptr, &wizard);
        wizard.addPage(first);
        first->findChild<StringLineEdit *>("fld_LastName")->setText("Roy");
        first->findChild<CT1ComboBox *>("fld_TaxPronv")->SetCurSelData(Province::Alberta);
        const bool taxpayerRefused = !first->validatePage();
        CMultiProvsTaxMgr::setLibraryFolder(QString());
        QVERIFY(refused);
        QVERIFY(ontarioAccepted);
        QVERIFY(taxpayerRefused);
        // One refusal message for the spouse's page and one for the taxpayer's page, and none for
        // the uncoupled try.
        QCOMPARE(m_messages.texts(), QStringList({"Tax Province is not supported!", "Tax Province is not supported!"}));
    }

    void couplePageRefusesOneFileTwice_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("same name") << false;
        QTest::newRow("through a link") << true;
    }
    void couplePageRefusesOneFileTwice()
    {
        QFETCH(bool, throughLink);
        const QString a = path("one.r24");
        const QString b = path("one-link.r24");
        // A one-byte file is enough; the page only has to see that both names lead to one file.
        QFile f(a);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        // Both rows share m_dir, so a link left by the earlier row is removed before it is made
        // again.
        QFile::remove(b);
        QVERIFY(QFile::link(a, b));
        DlgCoupleReturn_tab1 page(TabWndApp::instance());
        page.findChild<QLineEdit *>("fld_Filename1")->setText(a);
        // In the second row the two names differ, yet the test expects the link to be caught as
        // the same file.
        page.findChild<QLineEdit *>("fld_Filename2")->setText(throughLink ? b : a);
        QVERIFY(!page.validatePage());
        QCOMPARE(m_messages.texts(), QStringList{"Please choose two different return files for coupling"});
    }

private:
    // getForm with false makes nothing, and dynamic_cast gives null when the form is missing or of
    // another class.
    static T1032 *t1032Of(IndividualTaxData *p) { return dynamic_cast<T1032 *>(p->getForm(FormType::T1032, 0, false)); }
    static TaxData_Sch9 *sch9Of(IndividualTaxData *p)
    {
        return dynamic_cast<TaxData_Sch9 *>(p->getForm(FormType::Schedule9, 0, false));
    }
};

int main(int argc, char **argv)
{
    // Called before the application is created.
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        // The test object lives in its own scope, so its windows and temporary directory go before
        // the application is deleted.
        TestPlanning tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}
#include "tst_planning.moc"
