// The recalculation driver: the order of stages, persons and exchanges, the
// set-up of stage 0, the exchanges between spouses and the persons the stages skip.
#include "bqtest.h"
#include "calctrace.h"
#include "creturnfile.h"
#include "ctaxdata_t1dd.h"
#include "ctaxdata_t2205.h"
#include "formtables.h"
#include "messages.h"
#include "settingsseam.h"
#include "stagefixture.h"
#include "taxdata_sch2.h"
#include "taxdata_sch6.h"
#include "taxdata_t1013new.h"
#include "taxdata_t1032_new.h"
#include "taxdata_t183new.h"
#include "taxdata_t778new.h"
#include <QRegularExpression>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <memory>
#include <typeinfo>

using namespace stagefixture;
using T1 = TaxData_T1New;

namespace {

// A settings source that answers from two maps. An unknown name or key gives an empty QString,
// which is what QMap::value returns when the key is missing.
class MapSettings : public SettingsSource
{
public:
    QString userSetting(const QString &name) const override { return values.value(name); }
    QString configValue(const QString &key) const override { return config.value(key); }
    QMap<QString, QString> values;
    QMap<QString, QString> config;
};

// The driver's own entries of a trace: stages per person, exchanges, estimates.
QStringList driverOrder(const QStringList &trace)
{
    // Anchored on both ends, so the stage-0 step entries such as "stage 0: preparer" are dropped:
    // after the digit they have a colon where a person name is needed. The pattern is static, so
    // it is built once for every call.
    static const QRegularExpression re(QStringLiteral("^(stage \\d (self|spouse)|exchange \\d|estimateBenefits \\w+)$"));
    QStringList out;
    for (const QString &s : trace)
        if (re.match(s).hasMatch())
            out.append(s);
    return out;
}

// Builds the coupled order the driver must follow: for each stage from 0 to 6, the current
// person's stage, then the other's, then the exchange of that stage; after stage 6, the two
// benefit estimates in the same person order. That is 7 × 3 + 2 = 23 entries, and doubling them
// gives 46.
QStringList expectedCoupled(const QString &cur, const QString &other)
{
    QStringList round;
    for (int s = 0; s < 7; ++s)
        round << QStringLiteral("stage %1 %2").arg(s).arg(cur) << QStringLiteral("stage %1 %2").arg(s).arg(other)
              << QStringLiteral("exchange %1").arg(s);
    round << QStringLiteral("estimateBenefits %1").arg(cur) << QStringLiteral("estimateBenefits %1").arg(other);
    // The whole round is expected twice, because one recalculate call runs every stage, exchange
    // and estimate two times.
    return round + round;
}

} // namespace

// Each test runs with the member settings and message handler installed as the global hooks by
// init, and cleanup detaches them again with nullptr.
class TestRecalc : public QObject
{
    Q_OBJECT
    MapSettings m_settings;
    ScriptedMessages m_messages;

private slots:
    void init()
    {
        // Cleared before each test so the business settings that t183Settings writes are not seen
        // by later tests.
        m_settings.values.clear();
        m_settings.config.clear();
        setSettingsSource(&m_settings);
        setMessageHandler(&m_messages);
    }
    void cleanup()
    {
        setSettingsSource(nullptr);
        setMessageHandler(nullptr);
    }

    // ---- order of the stages, the persons and the exchanges

    void singleOrder_data()
    {
        QTest::addColumn<int>("current");
        // With a single file, even the spouse index as current must give stages for self only. Row
        // two's trace checks that the current index does not add a spouse pass.
        QTest::newRow("self current") << int(CReturnFile::kSelf);
        QTest::newRow("spouse index current") << int(CReturnFile::kSpouse);
    }
    void singleOrder()
    {
        QFETCH(int, current);
        CReturnFile rf;
        anne(*rf.self());
        rf.setCurrentPerson(current);
        QStringList trace;
        {
            // The scope collects trace entries only while it is alive. The braces end it before
            // the comparison, so nothing done later is added to the list.
            calctrace::Scope scope(trace);
            // Full recalculation with a null edited item; other tests pass the edited form or slip
            // here.
            rf.recalculate(-1, nullptr);
        }
        QStringList round;
        for (int s = 0; s < 7; ++s)
            round << QStringLiteral("stage %1 self").arg(s);
        round << QStringLiteral("estimateBenefits self");
        // A single file has no exchanges: 7 stages and one estimate, run twice, make 16 entries.
        QCOMPARE(driverOrder(trace), round + round);
    }

    void coupledOrder_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("cur");
        QTest::addColumn<QString>("other");
        QTest::newRow("self current") << int(CReturnFile::kSelf) << "self" << "spouse";
        QTest::newRow("spouse current") << int(CReturnFile::kSpouse) << "spouse" << "self";
    }
    // Whichever of self or spouse is current goes first in every stage and in the estimates; the
    // other person always follows, and then comes the exchange.
    void coupledOrder()
    {
        QFETCH(int, current);
        QFETCH(QString, cur);
        QFETCH(QString, other);
        CReturnFile rf;
        makeCouple(rf);
        QVERIFY(rf.isCoupled());
        rf.setCurrentPerson(current);
        QStringList trace;
        {
            calctrace::Scope scope(trace);
            rf.recalculate(-1, nullptr);
        }
        QCOMPARE(driverOrder(trace), expectedCoupled(cur, other));
    }

    void stage0Order()
    {
        CReturnFile rf;
        anne(*rf.self());
        IndividualTaxData &p = *rf.self();
        // Each optional form is made first so that its step of stage 0 has a form to work on and
        // leaves an entry in the trace.
        for (int type : {FormType::T183, FormType::T185, FormType::T1013, FormType::T1DD, FormType::T1198})
            QVERIFY(p.getForm(type, 0, true));
        QStringList trace;
        {
            calctrace::Scope scope(trace);
            // Runs stage 0 of one person directly, without the file's driver, so only that
            // person's step entries appear.
            p.calculateStage(false, 0, 0, false);
        }
        QStringList stage0;
        for (const QString &s : trace)
            if (s.startsWith(QLatin1String("stage 0:")))
                stage0.append(s.mid(9));
        // The set-up order: the provincial forms and their information come before the filing
        // forms, and the preparer step runs before the T183 and T1013 that receive the preparer's
        // data.
        const QStringList expected{"provincial forms", "Schedule 5 date", "provincial form info",
                                   "provincial set-up", "filing marks", "preparer", "T183", "T185", "T1013",
                                   "direct deposit", "T1198"};
        QCOMPARE(stage0, expected);
    }

    // ---- what is done before every stage and in stage 0

    void sinNormalised_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Blanks and dashes are removed, and a tenth digit is cut off, so "0464542861" keeps its
        // first nine digits, "046454286".
        QTest::newRow("blanks") << "046 454 286" << "046454286";
        QTest::newRow("dashes") << "046-454-286" << "046454286";
        QTest::newRow("ten digits") << "0464542861" << "046454286";
    }
    void sinNormalised()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        CReturnFile rf;
        anne(*rf.self(), Province::Ontario, kMarried);
        T1 *t = rf.self()->t1();
        t->setSin(typed);
        t->setSpouseSin(typed);
        // Stage 7 still normalises both numbers, so the clean-up runs before any stage's own work.
        rf.self()->calculateStage(false, 0, 7, false);
        QCOMPARE(t->sin(), stored);
        QCOMPARE(t->spouseSin(), stored);
        // A spouse number of blanks only is left exactly as typed, not reduced to an empty string.
        t->setSpouseSin(QStringLiteral("   "));
        rf.self()->calculateStage(false, 0, 7, false);
        QCOMPARE(t->spouseSin(), QStringLiteral("   "));
    }

    // The province of residence on the T1 is the return's province, so the filing forms
    // carry it (the T183 shows it) and the donor and rural questions are asked.
    void provinceOfResidence_data()
    {
        QTest::addColumn<int>("province");
        QTest::newRow("Ontario") << int(Province::Ontario);
        QTest::newRow("Alberta") << int(Province::Alberta);
    }
    void provinceOfResidence()
    {
        QFETCH(int, province);
        CReturnFile rf;
        anne(*rf.self(), province, kMarried);
        auto *t183 = rf.self()->getForm(FormType::T183, 0, true);
        QVERIFY(t183);
        // After a full recalculation, the T1's province of residence must equal the province given
        // to anne, and the T183 must carry the same value.
        rf.recalculate(-1, nullptr);
        const T1 *t = rf.self()->t1();
        QCOMPARE(t->provinceOfResidence(), province);
        QCOMPARE(t183->intValue(TaxData_T183New::F_Province), province);
        // CAI eligibility is expected for both rows, but the donor question only for Ontario.
        QVERIFY(t->isProvEligibleForCAI());
        QCOMPARE(t->isDonorInfoNeeded(), province == Province::Ontario);
    }

    void stageSevenDoesNothing()
    {
        CReturnFile rf;
        anne(*rf.self());
        // A Schedule 2 is made without the provincial form that goes with it, so there is work
        // that stage 0 would do.
        rf.self()->getForm(FormType::Schedule2, 0, true); // without its provincial partner
        CReturnFile copy;
        // The copy is taken before stage 7, so differsFrom later shows whether stage 7 changed
        // anything at all.
        copy.assign(rf);
        QStringList trace;
        {
            calctrace::Scope scope(trace);
            // Stage 7 returns 0, writes no trace entry and leaves the file equal to its copy.
            QCOMPARE(rf.self()->calculateStage(false, 0, 7, false), 0);
        }
        QVERIFY(trace.isEmpty());
        QVERIFY(!rf.differsFrom(copy));
        // stage 0 makes the partner and reports it
        QVERIFY(rf.self()->calculateStage(false, 0, 0, false) >= 1);
    }

    void t183Settings_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // A typed number is kept when no setting is given.
        QTest::newRow("no setting keeps the typed number") << "" << "X1234" << "X1234";
        // A field holding only a blank counts as empty, so the setting fills it.
        QTest::newRow("setting fills a blank field") << "E9999" << " " << "E9999";
        QTest::newRow("setting leaves a filled field") << "E9999" << "X1234" << "X1234";
    }
    void t183Settings()
    {
        QFETCH(QString, setting);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        // The preparer's name, password and e-file number come from the user settings; the
        // software code comes from the configuration.
        m_settings.values["BusinessEFileNum"] = setting;
        m_settings.values["BusinessName"] = "Tax Shop";
        m_settings.values["BusinessEFilePassword"] = "secret";
        m_settings.config["EfileSoftwareCode"] = "0777";
        CReturnFile rf;
        anne(*rf.self());
        auto *t183 = static_cast<TaxData_T183New *>(rf.self()->getForm(FormType::T183, 0, true));
        auto *t1013 = static_cast<TaxData_T1013New *>(rf.self()->getForm(FormType::T1013, 0, true));
        t183->setText(TaxData_T183New::F_EFileNumber, typed);
        // All of the T183 and T1013 set-up shown here happens in stage 0 of the one person.
        rf.self()->calculateStage(false, 0, 0, false);
        QCOMPARE(t183->text(TaxData_T183New::F_EFileNumber), result);
        QCOMPARE(t183->text(TaxData_T183New::F_PreparerName), QStringLiteral("Tax Shop"));
        QCOMPARE(t183->text(TaxData_T183New::F_EFilePassword), QStringLiteral("secret"));
        // The configured code "0777" is stored with an "H" appended, as "0777H".
        QCOMPARE(t1013->text(TaxData_T1013New::F_SoftwareCode), QStringLiteral("0777H"));
        // The T1013 takes the SIN from the person's T1.
        QCOMPARE(t1013->text(TaxData_T1013New::F_SIN), rf.self()->t1()->sin());
    }

    void directDeposit()
    {
        CReturnFile rf;
        anne(*rf.self());
        T1 *t = rf.self()->t1();
        t->setText(T1::F_DDAccount, QStringLiteral("stale"));
        // With no T1DD held, stage 0 clears the account on the T1, so a stale value typed there
        // does not survive.
        rf.self()->calculateStage(false, 0, 0, false);
        QVERIFY(t->text(T1::F_DDAccount).isEmpty());
        CTaxData_Form *dd = rf.self()->getForm(FormType::T1DD, 0, true);
        dd->setText(CTaxData_T1DD::F_Account, QStringLiteral("1234567"));
        dd->setText(CTaxData_T1DD::F_Branch, QStringLiteral("00011"));
        // Once a T1DD holds an account and a branch, stage 0 copies both onto the T1.
        rf.self()->calculateStage(false, 0, 0, false);
        QCOMPARE(t->text(T1::F_DDAccount), QStringLiteral("1234567"));
        QCOMPARE(t->text(T1::F_DDBranch), QStringLiteral("00011"));
    }

    // ---- persons the stages leave out

    void personWithoutT1()
    {
        CReturnFile rf;
        // a coupled file whose self holds no T1: the spouse holds a T1 and the provincial credits
        ben(*rf.spouse());
        // The spouse's provincial credits form is what makes the file coupled while self has no
        // T1, as isCoupled's rows in tst_returnfile also require.
        QVERIFY(rf.spouse()->getForm(FormType::ProvincialCredits, 0, true));
        QVERIFY(rf.isCoupled());
        QStringList trace;
        {
            calctrace::Scope scope(trace);
            rf.recalculate(-1, nullptr);
        }
        const QStringList order = driverOrder(trace);
        // The driver skips the person without a T1 in every stage. Across the two rounds, the
        // spouse's stage 0 appears twice and the exchanges still run once per round, so exchange 3
        // appears twice.
        QCOMPARE(order.count(QStringLiteral("stage 0 self")), 0);
        QCOMPARE(order.count(QStringLiteral("stage 0 spouse")), 2);
        QCOMPARE(order.count(QStringLiteral("exchange 3")), 2);
        // Called directly, every stage from 0 through 7 returns 0 for the person without a T1.
        for (unsigned int stage = 0; stage < 8; ++stage)
            QCOMPARE(rf.self()->calculateStage(false, 0, stage, false), 0);
    }

    // ---- the province change and the provincial wizard record

    void provinceChangeRemakesWizardRecord()
    {
        CReturnFile rf;
        anne(*rf.self());
        IndividualTaxData &p = *rf.self();
        // A person set up by anne already holds a provincial wizard record before the province
        // changes.
        QVERIFY(p.findWizardData(WizardRecord::Provincial, false));
        // Changing from Ontario to Alberta must unload Ontario's plug-in and make the record again
        // through the new plug-in's manager.
        p.setProvince(Province::Ontario, Province::Alberta);
        CTaxData_Form *record = p.findWizardData(WizardRecord::Provincial, false);
        QVERIFY(record);
        // the record is the one the loaded (new) plug-in holds
        QCOMPARE(record, p.provinceManager().createWizardData());
        QList<int> loaded;
        p.provinceManager().listLoadedProvinces(loaded);
        QCOMPARE(loaded, QList<int>{Province::Alberta});
        rf.recalculate(-1, nullptr);

        // the same province again keeps its plug-in and its record
        CProvincialTaxManager *manager = p.provinceManager().loadedManager(Province::Alberta);
        // Counts plug-in loads so the same-province call below can be checked to load nothing.
        const int loads = CMultiProvsTaxMgr::loadAttempts();
        // Setting the province it already has must keep the manager object, make no load attempt
        // and keep the same record.
        p.setProvince(Province::Alberta, Province::Alberta);
        QCOMPARE(p.provinceManager().loadedManager(Province::Alberta), manager);
        QCOMPARE(CMultiProvsTaxMgr::loadAttempts(), loads);
        QCOMPARE(p.findWizardData(WizardRecord::Provincial, false), record);
    }

    // A form that belongs to no province but that the plug-in made stays with the person
    // when the province changes (its plug-in's manager goes), keeps what was typed on it,
    // recalculates, saves, reads back and is released once.
    void provinceChangeKeepsPluginMadeForms_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        // The three rows are forms the plug-in makes that belong to no province; each gets one
        // field typed by key, to check that the value survives.
        QTest::newRow("T1273") << int(FormType::T1273) << "ParticipantPin" << "PIN-4471";
        QTest::newRow("provincial worksheet") << int(FormType::ProvincialWorksheet) << "AgeAmount" << "1234.56";
        QTest::newRow("provincial credits information") << int(FormType::ProvincialCredits) << "RentPaid" << "8400.00";
    }
    void provinceChangeKeepsPluginMadeForms()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file lives in a temporary directory, which is removed when dir goes out of scope at
        // the end of the test.
        const QString path = dir.filePath(QStringLiteral("anne.r24"));
        {
            CReturnFile rf;
            anne(*rf.self());
            CTaxData_Form *form = rf.self()->getForm(type, 0, true);
            QVERIFY(form);
            // getFormProv must report no province for the form type, which is why the form is kept
            // when Ontario's manager goes.
            QCOMPARE(getFormProv(type), int(Province::None));
            QVERIFY(form->setValueByKey(key, typed));
            // what the return window's Change Tax Province runs
            QCOMPARE(rf.setProvince(Province::Alberta, true), 1);
            rf.recalculate(-1, nullptr);
            QCOMPARE(rf.self()->province(), int(Province::Alberta));
            QCOMPARE(rf.self()->getForm(type, 0, false), form);
            QCOMPARE(form->valueByKey(key), typed);
            // its code is the Ontario plug-in's, which stays loaded with Ontario's manager
            // gone, also after a probe of the library loaded and unloaded it once more
            QVERIFY(CMultiProvsTaxMgr::canLoadProvince(Province::Ontario));
            Dl_info code{};
            // dladdr on the form's type information finds the shared library that holds the form's
            // class code.
            QVERIFY(dladdr(&typeid(*form), &code) && code.dli_fname);
            // QVERIFY2 prints the library path if the check fails.
            QVERIFY2(QByteArray(code.dli_fname).endsWith("libProvON.so"), code.dli_fname);
            // With RTLD_NOLOAD, dlopen returns a handle only if the library is already loaded, and
            // never loads it. The dlclose that follows gives back the reference this call took.
            void *stillLoaded = dlopen(code.dli_fname, RTLD_NOW | RTLD_NOLOAD);
            QVERIFY(stillLoaded);
            dlclose(stillLoaded);
            // a copy (the window's saved snapshot, planning) holds it as the return does
            CReturnFile copy;
            // A copy made with assign must hold the form and its value as well, and it must
            // neither differ from nor fail to match the return.
            copy.assign(rf);
            QCOMPARE(copy.self()->getForm(type, 0, false)->valueByKey(key), typed);
            QVERIFY(!copy.differsFrom(rf));
            QVERIFY(copy.matches(rf));
            QString error;
            // save returns 0 on success; error receives the text of a failure.
            QCOMPARE(rf.save(path, 1, &error), 0);
        }
        int code = -1;
        // load hands the new return to unique_ptr, which owns it, and writes its result code into
        // code; 0 is expected.
        std::unique_ptr<CReturnFile> opened(CReturnFile::load(path, code));
        QVERIFY(opened);
        QCOMPARE(code, 0);
        // The saved province and the plug-in-made form with its typed value must both be read
        // back.
        QCOMPARE(opened->self()->province(), int(Province::Alberta));
        CTaxData_Form *read = opened->self()->getForm(type, 0, false);
        QVERIFY(read);
        QCOMPARE(read->valueByKey(key), typed);
    }

    // ---- the edited item

    void editedSharedForm()
    {
        CReturnFile rf;
        makeCouple(rf);
        CTaxData_Form *mine = rf.self()->getForm(FormType::T776, 0, true);
        // Sharing gives the spouse a linked copy, and the entry's linkedId then names it.
        rf.shareFormWithSpouse(mine);
        FormEntry *entry = rf.self()->formEntryOf(mine);
        QVERIFY(entry->linkedId > 0);
        // the partner's copy deleted: the link goes, the calculation goes on
        rf.spouse()->removeForm(rf.spouse()->getForm(FormType::T776, entry->linkedId, false), true, false);
        QVERIFY(!rf.spouse()->hasForm(FormType::T776));
        // Recalculating with that form as the edited item must reset the stale link to 0 instead
        // of stopping.
        rf.recalculate(0, mine);
        QCOMPARE(entry->linkedId, 0);
    }

    // ---- the exchanges, stage by stage

    void exchangeIdentity()
    {
        CReturnFile rf;
        makeCouple(rf);
        T1 *a = rf.self()->t1();
        T1 *b = rf.spouse()->t1();
        // Exchange 0 copies identity crosswise: each T1's spouse fields receive the other person's
        // name, SIN and birth date.
        b->setSin(QStringLiteral("193456787"));
        b->setDateOfBirth(QDate(1979, 2, 3));
        // A blank spouse first name on self's T1 is filled from the spouse's T1 as "Ben".
        a->setSpouseFirstName(QString());
        rf.exchangeBetweenSpouses(0);
        QCOMPARE(a->spouseFirstName(), QStringLiteral("Ben"));
        QCOMPARE(a->spouseSin(), QStringLiteral("193456787"));
        QCOMPARE(a->spouseDateOfBirth(), QDate(1979, 2, 3));
        QCOMPARE(b->spouseFirstName(), QStringLiteral("Anne"));
    }

    void exchangeT1032_data()
    {
        QTest::addColumn<int>("currentRole");
        QTest::newRow("current transfers") << 0;
        QTest::newRow("current receives") << 1;
    }
    void exchangeT1032()
    {
        QFETCH(int, currentRole);
        using S = TaxData_T1032_New;
        CReturnFile rf;
        makeCouple(rf);
        CTaxData_Form *c = rf.self()->getForm(FormType::T1032, 0, true);
        CTaxData_Form *o = rf.spouse()->getForm(FormType::T1032, 0, true);
        // Both copies start with the same role; the exchange must set the other's role to the
        // opposite one, 1 - currentRole.
        c->setIntValue(S::F_Role, currentRole);
        o->setIntValue(S::F_Role, currentRole);
        c->setAmount(S::F_SplitAmount, 1000);
        o->setAmount(S::F_SplitAmount, 2000);
        rf.exchangeBetweenSpouses(0);
        QCOMPARE(o->intValue(S::F_Role), 1 - currentRole);
        // the election goes from the transferring copy to the receiving one
        const double expected = currentRole == 0 ? 1000 : 2000;
        QCOMPARE(c->amount(S::F_SplitAmount), expected);
        QCOMPARE(o->amount(S::F_SplitAmount), expected);
    }

    void exchangeStage1()
    {
        CReturnFile rf;
        makeCouple(rf);
        T1 *a = rf.self()->t1();
        T1 *b = rf.spouse()->t1();
        a->setAmount(T1::F_11700, 120);
        a->setAmount(T1::F_21300, 30);
        b->setDateOfBirth(QDate(1950, 1, 1)); // 74: the RRIF line of 65 and over
        CTaxData_Form *t2205 = rf.self()->getForm(FormType::T2205, 0, true);
        // the contributor's RRSP part (line 12900) and RRIF part (line 11500 from 65)
        t2205->setAmount(CTaxData_T2205::F_RRSPIncome, 300);
        t2205->setAmount(CTaxData_T2205::F_RRIFIncome, 200);
        // The T2205 income of 500 is moved as a transfer: self's transfer is -500 and the spouse's
        // is +500.
        t2205->setAmount(CTaxData_T2205::F_Income, 500);
        b->setAmount(T1::F_11500, 100);
        b->setAmount(T1::F_12900, 50);
        rf.exchangeBetweenSpouses(1);
        QCOMPARE(b->amount(T1::F_SpouseUCCB), 120.0);
        QCOMPARE(b->amount(T1::F_SpouseUCCBRepayment), 30.0);
        QCOMPARE(a->amount(T1::F_SpousalTransfer), -500.0);
        QCOMPARE(b->amount(T1::F_SpousalTransfer), 500.0);
        QCOMPARE(b->amount(T1::F_12900), 350.0);
        QCOMPARE(b->amount(T1::F_11500), 300.0);
        // The T2205 gets the spouse's first and last names, joined by a space.
        QCOMPARE(t2205->text(CTaxData_T2205::F_SpouseName), QStringLiteral("Ben Roy"));
    }

    // The incomes cross as the spouse's; the T778s learn the other's net income before the
    // deduction (line 15000 less the deductions other than line 21400) and which one claims:
    // the lower, self at 41,000 against 53,000 - (1,000 - 800) = 52,800.
    void exchangeStage2()
    {
        using S = TaxData_T778New;
        CReturnFile rf;
        makeCouple(rf);
        T1 *a = rf.self()->t1();
        T1 *b = rf.spouse()->t1();
        // Self has no deductions set, so self's net income before the deduction stays 41,000.
        a->setAmount(T1::F_15000, 41000);
        a->setAmount(T1::F_23600, 41000);
        a->setAmount(T1::F_26000, 40000);
        b->setAmount(T1::F_15000, 53000);
        b->setAmount(T1::F_23300, 1000);
        b->setAmount(T1::F_21400, 800);
        b->setAmount(T1::F_23600, 52000);
        CTaxData_Form *ca = rf.self()->getForm(FormType::T778, 0, true);
        CTaxData_Form *cb = rf.spouse()->getForm(FormType::T778, 0, true);
        ca->setAmount(S::F_Expenses, 3000);
        cb->setAmount(S::F_Expenses, 2000);
        cb->setFlag(S::F_PartnerMark, true);
        rf.exchangeBetweenSpouses(2);
        QCOMPARE(b->amount(T1::F_SpouseNetIncome), 41000.0);
        QCOMPARE(b->amount(T1::F_SpouseTaxableIncome), 40000.0);
        QCOMPARE(a->amount(T1::F_SpouseNetIncome), 52000.0);
        QVERIFY(a->spouseNetIncomeGiven() && b->spouseNetIncomeGiven());
        QCOMPARE(ca->amount(S::F_PartnerNetIncome), 52800.0);
        QCOMPARE(cb->amount(S::F_PartnerNetIncome), 41000.0);
        // Each T778 receives the other's expenses: 2,000 reach self's form and 3,000 reach the
        // spouse's.
        QCOMPARE(ca->amount(S::F_OtherExpenses), 2000.0);
        QCOMPARE(cb->amount(S::F_OtherExpenses), 3000.0);
        // Self, with the lower income, claims, so self's form has no other-claims flag and the
        // spouse's has it. The mark set on the spouse's form must end on self's form.
        QVERIFY(!ca->flag(S::F_OtherClaims));
        QVERIFY(cb->flag(S::F_OtherClaims));
        QVERIFY(ca->flag(S::F_PartnerMark));
        QVERIFY(!cb->flag(S::F_PartnerMark));
    }

    // The family's expenses on the higher income's T778 bring the claimant a T778.
    void exchangeStage2MakesTheClaimantsT778()
    {
        using S = TaxData_T778New;
        CReturnFile rf;
        makeCouple(rf);
        // Here the spouse's 20,000 is the lower income, so the spouse is the claimant, and self's
        // 5,000 of expenses must go to a T778 that the spouse does not hold yet.
        rf.self()->t1()->setAmount(T1::F_15000, 60000);
        rf.spouse()->t1()->setAmount(T1::F_15000, 20000);
        rf.self()->getForm(FormType::T778, 0, true)->setAmount(S::F_Expenses, 5000);
        QVERIFY(!rf.spouse()->hasForm(FormType::T778));
        rf.exchangeBetweenSpouses(2);
        CTaxData_Form *made = rf.spouse()->getForm(FormType::T778, 0, false);
        QVERIFY(made);
        QCOMPARE(made->amount(S::F_OtherExpenses), 5000.0);
        // The made form has no other-claims flag, because its holder is the one who claims.
        QVERIFY(!made->flag(S::F_OtherClaims));
    }

    void exchangeStage3Proration_data()
    {
        QTest::addColumn<bool>("receiverImmigrant");
        QTest::addColumn<double>("pension");
        QTest::addColumn<double>("caregiver");
        // the partner's 31400 of 2,000 and 30500 of 2,616, at 183 / 366 for an immigrant
        QTest::newRow("resident receiver") << false << 2000.0 << 2616.0;
        // Worked numbers: 2,000 × 183 / 366 = 1,000, and 2,616 × 183 / 366 = 1,308. A resident
        // receiver gets the full amounts.
        QTest::newRow("immigrant receiver") << true << 1000.0 << 1308.0;
    }
    void exchangeStage3Proration()
    {
        QFETCH(bool, receiverImmigrant);
        QFETCH(double, pension);
        QFETCH(double, caregiver);
        CReturnFile rf;
        makeCouple(rf);
        T1 *a = rf.self()->t1();
        T1 *b = rf.spouse()->t1();
        if (receiverImmigrant)
            a->setDate(T1::F_EntryDate, QDate(2024, 7, 2));
        QCOMPARE(a->shouldProrateAsImmigrant(), receiverImmigrant);
        a->setAmount(T1::F_ResidenceDays, 183);
        a->setAmount(T1::F_DaysInYear, 366);
        b->setAmount(T1::F_31400, 2000);
        b->setAmount(T1::F_30500, 2616);
        CTaxData_Form *sch2 = rf.self()->getForm(FormType::Schedule2, 0, true);
        rf.exchangeBetweenSpouses(3);
        QCOMPARE(sch2->amount(TaxData_Sch2::F_Pension), pension);
        QCOMPARE(sch2->amount(TaxData_Sch2::F_CaregiverChildren), caregiver);
        QCOMPARE(sch2->amount(TaxData_Sch2::F_Tuition), 0.0); // the partner holds no Schedule 11 amount
    }

    void exchangeStage4Sch6()
    {
        using S = TaxData_Sch6;
        CReturnFile rf;
        makeCouple(rf);
        rf.spouse()->t1()->setAmount(T1::F_10100, 15000);
        CTaxData_Form *mine = rf.self()->getForm(FormType::Schedule6, 0, true);
        rf.exchangeBetweenSpouses(4);
        QVERIFY(mine->flag(S::F_SpouseFlag));
        QCOMPARE(mine->amount(S::F_SpouseWorkingIncome), 15000.0);

        CTaxData_Form *theirs = rf.spouse()->getForm(FormType::Schedule6, 0, true);
        mine->setAmount(S::F_WorkingIncome, 8000);
        theirs->setAmount(S::F_WorkingIncome, 15000);
        // Once both hold a Schedule 6, each one's working income comes from the other's Schedule
        // 6: 8,000 reaches the spouse's and 15,000 reaches self's.
        rf.exchangeBetweenSpouses(4);
        QCOMPARE(theirs->amount(S::F_SpouseWorkingIncome), 8000.0);
        QCOMPARE(mine->amount(S::F_SpouseWorkingIncome), 15000.0);
    }

    void singleFileExchangesNothing()
    {
        CReturnFile rf;
        anne(*rf.self());
        rf.self()->t1()->setSpouseFirstName(QStringLiteral("Kept"));
        // In a single file the exchange must leave self's spouse fields as typed, so "Kept" stays.
        rf.exchangeBetweenSpouses(0);
        QCOMPARE(rf.self()->t1()->spouseFirstName(), QStringLiteral("Kept"));
    }
};

BQ_TEST_MAIN_CORE(TestRecalc)
#include "tst_recalc.moc"
