// Calculation stages 3 to 6 of one person: the order of their calls and their edge cases.
#include "bqtest.h"
#include "calctrace.h"
#include "ctaxdata_rc71.h"
#include "ctaxdata_t1adj.h"
#include "settingsseam.h"
#include "stagefixture.h"
#include "taxdata_instalmentcalc.h"
#include "taxdata_sch11.h"
#include "taxdata_sch2.h"
#include "taxdata_sch3.h"
#include "taxdata_sch5.h"
#include "taxdata_t1anew.h"
#include "taxdata_t1ksnew.h"
#include "taxdata_t691new.h"
#include "utils.h"
#include "formtypes.h"
#include <QMap>
#include <cmath>

using namespace stagefixture;
using T1 = TaxData_T1New;

namespace {

// Settings source backed by two maps. QMap::value gives an empty QString for a missing name, so an
// unset setting reads as empty.
class MapSettings : public SettingsSource
{
public:
    QString userSetting(const QString &name) const override { return user.value(name); }
    QString configValue(const QString &key) const override { return config.value(key); }
    // Tests fill user by setting name and config by key; cleanup empties both after each test.
    QMap<QString, QString> user;
    QMap<QString, QString> config;
};

// The calls a stage recorded, without the dispatch's own marker.
QStringList runTraced(IndividualTaxData &p, unsigned int stage)
{
    // Unlike tracedCalls, every entry of the stage is kept, so the comparison checks the stage's
    // full list of steps, with nothing extra allowed.
    QStringList trace;
    {
        calctrace::Scope scope(trace);
        p.calculateStage(false, 0, stage, false);
    }
    // Entries without this stage's prefix, such as the dispatch's own marker, are dropped.
    const QString prefix = QStringLiteral("stage %1: ").arg(stage);
    QStringList calls;
    for (const QString &s : qAsConst(trace))
        if (s.startsWith(prefix))
            calls << s.mid(prefix.size());
    return calls;
}

} // namespace

// Covers stages 3 to 6 and a stage 7 call, with settings read through MapSettings during each
// test.
class TestStage36 : public QObject
{
    Q_OBJECT

private:
    // no date of birth; taxed in the person's province from the start
    StagePersons m_persons{QDate(), true};
    // Installed before each test by init and removed by cleanup, so settings never outlive a test.
    MapSettings m_settings;

private slots:
    // QtTest calls init before each test function, so every stage run here reads its settings from
    // m_settings.
    void init() { setSettingsSource(&m_settings); }
    // Detaching the source and clearing both maps keeps settings such as the discounter code from
    // one test out of the next.
    void cleanup()
    {
        setSettingsSource(nullptr);
        m_settings.user.clear();
        m_settings.config.clear();
    }

    void stage3DayCounts_data()
    {
        QTest::addColumn<QDate>("bankruptDate");
        QTest::addColumn<QDate>("entryDate");
        QTest::addColumn<int>("bankruptDays");
        QTest::addColumn<int>("residenceDays");
        // The tax year is the leap year 2024. A bankruptcy on 2 July leaves 31 + 29 + 31 + 30 + 31
        // + 30 + 1 = 183 days before it. An arrival date takes its residence days from
        // DaysInCanadaInTaxYear.
        QTest::newRow("whole year") << QDate() << QDate() << 366 << 366;
        QTest::newRow("bankrupt on 2 July") << QDate(2024, 7, 2) << QDate() << 183 << 366;
        QTest::newRow("arrived on 2 July") << QDate() << QDate(2024, 7, 2)
                                           << 366 << DaysInCanadaInTaxYear(QDate(2024, 7, 2), QDate(), 2024);
    }
    void stage3DayCounts()
    {
        QFETCH(QDate, bankruptDate);
        QFETCH(QDate, entryDate);
        QFETCH(int, bankruptDays);
        QFETCH(int, residenceDays);
        auto p = m_persons.person(Province::Ontario, {FormType::Schedule5});
        T1 *t = p->t1();
        t->setDate(T1::F_BankruptDate, bankruptDate);
        t->setDate(T1::F_EntryDate, entryDate);
        QCOMPARE(p->calculateStage(false, 0, 3, false), 0);
        // Every row is in 2024, so the year always counts 366 days.
        QCOMPARE(t->amount(T1::F_DaysInYear), 366.0);
        QCOMPARE(t->amount(T1::F_DaysBeforeBankruptcy), double(bankruptDays));
        QCOMPARE(t->amount(T1::F_ResidenceDays), double(residenceDays));
        QCOMPARE(t->amount(T1::F_ResidenceDays2), double(residenceDays));
        // The prorated days are the smaller of the two counts: 183 in the bankruptcy row, the
        // residence days in the arrival row.
        QCOMPARE(t->amount(T1::F_ProratedDays), double(qMin(bankruptDays, residenceDays)));
        // Schedule 5 gets the same three counts as the T1.
        CTaxData_Form *sch5 = p->getForm(FormType::Schedule5, 0, false);
        QCOMPARE(sch5->amount(TaxData_Sch5::F_ProratedDays), double(qMin(bankruptDays, residenceDays)));
        QCOMPARE(sch5->amount(TaxData_Sch5::F_BankruptDays), double(bankruptDays));
        QCOMPARE(sch5->amount(TaxData_Sch5::F_DaysInYear), 366.0);
    }

    void stage3TuitionBase_data()
    {
        QTest::addColumn<double>("previousBase");
        QTest::addColumn<bool>("withT1206");
        QTest::addColumn<double>("splitDeduction");
        QTest::addColumn<double>("expected");
        // T1: taxable income 60000, basic federal tax 9300 (9300 / 0.15 = 62000)
        QTest::newRow("first pass") << 0.0 << false << 0.0 << 60000.0;
        // The bracket here is 55867. A previous base 0.005 above it still gives taxable income,
        // while 0.01 above it gives 9300 / 0.15 = 62000.
        QTest::newRow("less than 0.009 above the bracket") << 55867.005 << false << 0.0 << 60000.0;
        QTest::newRow("above the bracket") << 55867.01 << false << 0.0 << 62000.0;
        // With a T1206, the split income deduction of 500 raises 60000 to 60500.
        QTest::newRow("split income added") << 0.0 << true << 500.0 << 60500.0;
        // Whether 60000 or 62000 is the start, adding a deduction of -70000 goes below 0, and the
        // base is held at 0.
        QTest::newRow("negative base is 0") << 55900.0 << true << -70000.0 << 0.0;
    }
    void stage3TuitionBase()
    {
        QFETCH(double, previousBase);
        QFETCH(bool, withT1206);
        QFETCH(double, splitDeduction);
        QFETCH(double, expected);
        auto p = m_persons.person(Province::Ontario, {FormType::Schedule11});
        if (withT1206)
            p->getForm(FormType::T1206, 0, true);
        T1 *t = p->t1();
        t->setAmount(T1::F_26000, 60000.0);
        t->setAmount(T1::F_40400, 9300.0);
        t->setAmount(T1::F_23200, splitDeduction);
        CTaxData_Form *sch11 = p->getForm(FormType::Schedule11, 0, false);
        // The previous pass's base is seeded in Schedule 11's own field; the stage reads it to
        // pick the branch and then overwrites it.
        sch11->setAmount(TaxData_Sch11::F_IncomeBase, previousBase);
        p->calculateStage(false, 0, 3, false);
        QCOMPARE(sch11->amount(TaxData_Sch11::F_IncomeBase), expected);
    }

    void stage4QuebecAbatement_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("mainTaxProvince");
        QTest::addColumn<bool>("abated");
        // The main tax province decides: a Quebec person taxed mainly in Ontario gets no
        // abatement, and an Ontario person taxed mainly in Quebec does.
        QTest::newRow("Quebec") << int(Province::Quebec) << int(Province::Quebec) << true;
        QTest::newRow("Ontario") << int(Province::Ontario) << int(Province::Ontario) << false;
        QTest::newRow("Quebec person, Ontario main tax province")
            << int(Province::Quebec) << int(Province::Ontario) << false;
        QTest::newRow("main tax province Quebec decides")
            << int(Province::Ontario) << int(Province::Quebec) << true;
    }
    void stage4QuebecAbatement()
    {
        QFETCH(int, province);
        QFETCH(int, mainTaxProvince);
        QFETCH(bool, abated);
        auto p = m_persons.person(province);
        T1 *t = p->t1();
        t->setMainTaxProvince(mainTaxProvince);
        t->setAmount(T1::F_26000, 80000.0);
        t->setAmount(T1::F_44000, 123.0); // a value of an earlier pass
        QCOMPARE(p->calculateStage(false, 0, 4, false), 0);
        const double basic = t->amount(T1::F_42900);
        // A basic federal tax above 1000 makes 16.5 % of it far larger than the 0.006 tolerance,
        // so the check below cannot pass by accident.
        QVERIFY(basic > 1000.0);
        // the abatement is kept to the cent
        QVERIFY(qAbs(t->amount(T1::F_44000) - (abated ? 0.165 * basic : 0.0)) < 0.006);
        QCOMPARE(t->amount(T1::F_44000) != 0.0, abated);
    }

    // The T691 counts the security options deductions whole and takes Schedule 3's
    // taxable gain without the gifts' left-out gains (those come at 30 % from the T1170).
    void stage4MinimumTaxInputs()
    {
        auto p = m_persons.person(Province::Ontario, {FormType::Schedule3, FormType::T691});
        T1 *t = p->t1();
        t->setAmount(T1::F_26000, 300000.0);
        t->setAmount(T1::F_24900, 100000.0);
        auto *sch3 = formAs<TaxData_Sch3>(p->getForm(FormType::Schedule3, 0, false), FormType::Schedule3);
        sch3->setAmount(TaxData_Sch3::F_TaxableGain, 10000.0);
        sch3->setAmount(TaxData_Sch3::F_GiftCapitalGains, 5000.0);
        QCOMPARE(p->calculateStage(false, 0, 4, false), 0);
        auto *t691 = formAs<TaxData_T691New>(p->getForm(FormType::T691, 0, false), FormType::T691);
        QCOMPARE(t691->amount(TaxData_T691New::F_SecurityOptions), 100000.0);
        // The T691 gain equals the 10000 of taxable gain alone; the 5000 of gift gains leaves it
        // unchanged.
        QCOMPARE(t691->amount(TaxData_T691New::F_CapitalGains), 10000.0);
    }

    void stage4SpouseTransfer_data()
    {
        QTest::addColumn<bool>("withSch2");
        QTest::addColumn<QDate>("bankruptDate");
        QTest::addColumn<double>("ratio");
        QTest::newRow("no Schedule 2") << false << QDate() << 0.0;
        QTest::newRow("whole year") << true << QDate() << 1.0;
        QTest::newRow("183 days before bankruptcy") << true << QDate(2024, 7, 2) << 183.0 / 366.0;
    }
    void stage4SpouseTransfer()
    {
        QFETCH(bool, withSch2);
        QFETCH(QDate, bankruptDate);
        QFETCH(double, ratio);
        auto p = withSch2 ? m_persons.person(Province::Ontario, {FormType::Schedule2})
                          : m_persons.person(Province::Ontario);
        T1 *t = p->t1();
        t->setMaritalStatus(0);
        t->setAmount(T1::F_SpouseNetIncome, 5000.0);
        t->setAmount(T1::F_32600, 999.0);
        t->setDate(T1::F_BankruptDate, bankruptDate);
        if (withSch2)
            p->getForm(FormType::Schedule2, 0, false)->setAmount(TaxData_Sch2::F_Pension, 2000.0);
        p->calculateStage(false, 0, 4, false);
        const double result =
            withSch2 ? p->getForm(FormType::Schedule2, 0, false)->amount(TaxData_Sch2::F_Result) : 0.0;
        // A positive result keeps the ratio check from passing with 0 on both sides.
        QVERIFY(!withSch2 || result > 0.0);
        QCOMPARE(t->amount(T1::F_32600), result * ratio);
    }

    // Without the form a line comes from, the amount of an earlier pass is cleared.
    void stagesClearLinesWithoutForms_data()
    {
        QTest::addColumn<uint>("stage");
        QTest::addColumn<int>("field");
        // Stage 3 clears these lines when Schedule 5, 11 or 12 is missing; the later rows are
        // cleared by stage 4.
        QTest::newRow("spouse amount, no Schedule 5") << 3u << int(T1::F_30300);
        QTest::newRow("eligible dependant, no Schedule 5") << 3u << int(T1::F_30400);
        QTest::newRow("caregiver amount, no Schedule 5") << 3u << int(T1::F_30450);
        QTest::newRow("tuition, no Schedule 11") << 3u << int(T1::F_32300);
        QTest::newRow("training credit, no Schedule 11") << 3u << int(T1::F_45350);
        QTest::newRow("home accessibility, no Schedule 12") << 3u << int(T1::F_31285);
        QTest::newRow("donations, no Schedule 9") << 4u << int(T1::F_34900);
        QTest::newRow("minimum tax carryover, no T691") << 4u << int(T1::F_40427);
        QTest::newRow("minimum tax excess, no T691") << 4u << int(T1::F_MinimumTaxExcess);
        QTest::newRow("investment tax credit, no T2038") << 4u << int(T1::F_41200);
        QTest::newRow("investment tax credit refund, no T2038") << 4u << int(T1::F_45400);
        QTest::newRow("split income tax, no T1206") << 4u << int(T1::F_40424);
        QTest::newRow("accumulated income payments, no T1172") << 4u << int(T1::F_T1172Tax);
    }
    void stagesClearLinesWithoutForms()
    {
        QFETCH(uint, stage);
        QFETCH(int, field);
        auto p = m_persons.person(Province::Ontario);
        T1 *t = p->t1();
        // Taxable income of 50000 gives the stage something to work on, so the 321 can only vanish
        // because the form is missing.
        t->setAmount(T1::F_26000, 50000.0);
        t->setAmount(field, 321.0);
        QCOMPARE(p->calculateStage(false, 0, stage, false), 0);
        QCOMPARE(t->amount(field), 0.0);
    }

    void stage5YukonLines_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<double>("expected");
        QTest::newRow("Yukon keeps them") << int(Province::Yukon) << 250.0;
        QTest::newRow("elsewhere 0") << int(Province::Saskatchewan) << 0.0;
    }
    void stage5YukonLines()
    {
        QFETCH(int, province);
        QFETCH(double, expected);
        auto p = m_persons.person(province);
        T1 *t = p->t1();
        t->setAmount(T1::F_43200, 250.0);
        t->setAmount(T1::F_44100, 250.0);
        QCOMPARE(p->calculateStage(false, 0, 5, false), 0);
        QCOMPARE(t->amount(T1::F_43200), expected);
        QCOMPARE(t->amount(T1::F_44100), expected);
    }

    // Settings fill a form only when they hold something.
    void stage5PreparerSettings_data()
    {
        QTest::addColumn<QString>("discounter");
        QTest::addColumn<QString>("repId");
        QTest::addColumn<QString>("expectedDiscounter");
        QTest::addColumn<QString>("expectedRepId");
        // Null QStrings stand for empty settings: the texts typed on the RC71 and the T1-ADJ stay
        // as they are.
        QTest::newRow("empty settings keep the typed values") << QString() << QString() << "TYPED" << "REPTYPED";
        QTest::newRow("settings replace them") << "D123" << "R9" << "D123" << "R9";
    }
    void stage5PreparerSettings()
    {
        QFETCH(QString, discounter);
        QFETCH(QString, repId);
        QFETCH(QString, expectedDiscounter);
        QFETCH(QString, expectedRepId);
        auto p = m_persons.person(Province::Ontario, {FormType::RC71, FormType::T1_ADJ});
        CTaxData_Form *rc71 = p->getForm(FormType::RC71, 0, false);
        CTaxData_Form *adj = p->getForm(FormType::T1_ADJ, 0, false);
        rc71->setText(CTaxData_RC71::F_DiscounterCode, QStringLiteral("TYPED"));
        adj->setText(CTaxData_T1ADJ::F_RepID, QStringLiteral("REPTYPED"));
        // The setting names the stage reads are DiscounterCode for the RC71 and T1013RepID for the
        // T1-ADJ.
        m_settings.user[QStringLiteral("DiscounterCode")] = discounter;
        m_settings.user[QStringLiteral("T1013RepID")] = repId;
        p->calculateStage(false, 0, 5, false);
        QCOMPARE(rc71->text(CTaxData_RC71::F_DiscounterCode), expectedDiscounter);
        QCOMPARE(adj->text(CTaxData_T1ADJ::F_RepID), expectedRepId);
        // The name is filled in as last name, comma, first name, and the year is 2024, whatever
        // the settings hold.
        QCOMPARE(adj->text(CTaxData_T1ADJ::F_Name), QStringLiteral("Lamont, Ada"));
        QCOMPARE(adj->intValue(CTaxData_T1ADJ::F_Year), 2024);
    }

    // The RC71 keeps the e-signature request id through a recalculation; the client's
    // telephone has its own field.
    void stage5KeepsRC71RequestId()
    {
        auto p = m_persons.person(Province::Ontario, {FormType::RC71});
        CTaxData_Form *rc71 = p->getForm(FormType::RC71, 0, false);
        // The T1 already exists, so getForm returns it and the telephone goes on the person's own
        // T1.
        p->getForm(FormType::T1, 0, true)->setText(T1::F_Phone, QStringLiteral("6135550101"));
        // setText returns true, so the person accepted the text; stage 5 must leave it in the
        // RC71's F_Text.
        QVERIFY(p->setText(10005, QStringLiteral("123")));
        p->calculateStage(false, 0, 5, false);
        QCOMPARE(rc71->text(CTaxData_RC71::F_Text), QStringLiteral("123"));
        QCOMPARE(rc71->text(CTaxData_RC71::F_ClientPhone), QStringLiteral("6135550101"));
    }

    void stage5LossCarryBack_data()
    {
        QTest::addColumn<double>("rental");
        QTest::addColumn<double>("income");
        QTest::addColumn<double>("loss");
        // A rental amount of exactly 0 gives neither income nor loss. A loss of 1500 is stored as
        // a positive 1500, and income goes to the income column.
        QTest::newRow("exactly 0") << 0.0 << 0.0 << 0.0;
        QTest::newRow("loss") << -1500.0 << 0.0 << 1500.0;
        QTest::newRow("income") << 800.0 << 800.0 << 0.0;
    }
    void stage5LossCarryBack()
    {
        QFETCH(double, rental);
        QFETCH(double, income);
        QFETCH(double, loss);
        auto p = m_persons.person(Province::Ontario, {FormType::T1A});
        p->t1()->setAmount(T1::F_12600, rental);
        p->calculateStage(false, 0, 5, false);
        const FieldRowList &rows = p->getForm(FormType::T1A, 0, false)->rows(0);
        QVERIFY(rows.count() >= 3);
        const FieldRecord &r = rows.row(2); // rental source
        QCOMPARE(r.number(TaxData_T1ANew::C_Income), income);
        QCOMPARE(r.number(TaxData_T1ANew::C_Loss), loss);
        // QCOMPARE treats -0.0 as equal to 0.0, so signbit is what shows the loss was not stored
        // as a negated zero.
        QVERIFY(!std::signbit(r.number(TaxData_T1ANew::C_Loss)));
    }

    void stage6Instalments_data()
    {
        QTest::addColumn<bool>("withT1KS");
        QTest::addColumn<bool>("withWorksheet");
        QTest::newRow("neither") << false << false;
        QTest::newRow("summary without worksheet") << true << false;
        QTest::newRow("worksheet") << true << true;
    }
    void stage6Instalments()
    {
        QFETCH(bool, withT1KS);
        QFETCH(bool, withWorksheet);
        auto p = m_persons.person(Province::Ontario);
        if (withT1KS)
            p->getForm(FormType::T1Summary, 0, true);
        if (withWorksheet)
            p->getForm(FormType::Instalments, 0, true);
        // Counted after the forms are added, so the check below shows that stage 6 neither adds
        // nor removes a form.
        const int formsBefore = p->formCount(0);
        CTaxData_Form *t1ks = p->getForm(FormType::T1Summary, 0, false);
        // Instalments 1 and 4 of the summary start at 700, values the stage must replace.
        if (t1ks)
            for (int f : {TaxData_T1KSNew::F_Instalment1, TaxData_T1KSNew::F_Instalment4})
                t1ks->setAmount(f, 700.0);
        CTaxData_Form *sheet = p->getForm(FormType::Instalments, 0, false);
        if (sheet)
            sheet->setAmount(TaxData_InstalmentCalc::F_ProvincialValue1, 55.0);
        QCOMPARE(p->calculateStage(false, 0, 6, false), 0);
        QCOMPARE(p->formCount(0), formsBefore);
        if (sheet) {
            // no plug-in answers: both provincial values are 0
            QCOMPARE(sheet->amount(TaxData_InstalmentCalc::F_ProvincialValue1), 0.0);
            QCOMPARE(sheet->amount(TaxData_InstalmentCalc::F_ProvincialValue2), 0.0);
        } else if (t1ks) {
            QCOMPARE(t1ks->amount(TaxData_T1KSNew::F_Instalment1), 0.0);
            QCOMPARE(t1ks->amount(TaxData_T1KSNew::F_Instalment4), 0.0);
        }
    }

    void stage6RemovesCppForm_data()
    {
        QTest::addColumn<int>("selector");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("has148");
        QTest::addColumn<bool>("has150");
        // has148 tracks the RC381 and has150 Schedule 8. The stage returns 1 when it removes the
        // form not chosen, and 0 when neither is chosen and both stay.
        QTest::newRow("RC381 chosen: Schedule 8 goes") << 2 << 1 << true << false;
        QTest::newRow("Schedule 8 chosen: RC381 goes") << 1 << 1 << false << true;
        QTest::newRow("neither chosen") << 0 << 0 << true << true;
    }
    void stage6RemovesCppForm()
    {
        QFETCH(int, selector);
        QFETCH(int, result);
        QFETCH(bool, has148);
        QFETCH(bool, has150);
        auto p = m_persons.person(Province::Ontario, {FormType::RC381, FormType::Schedule8});
        p->t1()->setCppFormSelector(selector);
        QCOMPARE(p->calculateStage(false, 0, 6, false), result);
        QCOMPARE(p->hasForm(FormType::RC381), has148);
        QCOMPARE(p->hasForm(FormType::Schedule8), has150);
    }

    // A person without a T1 passes every stage untouched; stage 7 does nothing.
    void stagesWithoutT1_data()
    {
        QTest::addColumn<bool>("withT1");
        QTest::addColumn<uint>("stage");
        for (uint s = 3; s <= 6; ++s)
            QTest::addRow("no T1, stage %u", s) << false << s;
        QTest::newRow("stage 7") << true << 7u;
    }
    void stagesWithoutT1()
    {
        QFETCH(bool, withT1);
        QFETCH(uint, stage);
        IndividualTaxData p(0, &m_persons.deps);
        p.storeReadProvince(Province::Ontario);
        if (withT1)
            p.getForm(FormType::T1, 0, true)->setAmount(T1::F_DaysInYear, 1.0);
        for (int type : {FormType::Schedule5, FormType::T1Summary, FormType::Schedule8, FormType::RC381,
                         FormType::Instalments, FormType::T1A})
            p.getForm(type, 0, true);
        CTaxData_Form *sch5 = p.getForm(FormType::Schedule5, 0, false);
        sch5->setAmount(TaxData_Sch5::F_DaysInYear, 1.0);
        QStringList trace;
        {
            calctrace::Scope scope(trace);
            QCOMPARE(p.calculateStage(false, 0, stage, false), 0);
        }
        // Nothing may be traced. On failure the message lists every traced entry, comma-separated.
        QVERIFY2(trace.isEmpty(), qPrintable(trace.join(QLatin1Char(','))));
        QCOMPARE(sch5->amount(TaxData_Sch5::F_DaysInYear), 1.0);
        QCOMPARE(p.formCount(0), withT1 ? 7 : 6);
        if (withT1)
            QCOMPARE(p.t1()->amount(T1::F_DaysInYear), 1.0);
    }

    // Every step of stages 3 and 4 runs in this order, with or without the forms it works on.
    void stage3And4Order_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<QList<int>>("types");
        QTest::newRow("Quebec, every form") << int(Province::Quebec)
                                            << QList<int>{FormType::Schedule2, FormType::Schedule3,
                                                          FormType::Schedule5, FormType::Schedule9,
                                                          FormType::Schedule11, FormType::Schedule12HAE,
                                                          FormType::T1172, FormType::T1212, FormType::T2038IND,
                                                          FormType::T1206, FormType::T691, FormType::T1170,
                                                          FormType::Schedule6, FormType::T90,
                                                          FormType::Worksheet5000D1};
        QTest::newRow("Ontario, T1 alone") << int(Province::Ontario) << QList<int>{};
    }
    void stage3And4Order()
    {
        QFETCH(int, province);
        QFETCH(QList<int>, types);
        auto p = m_persons.person(province);
        for (int type : qAsConst(types))
            QVERIFY(p->getForm(type, 0, true));
        const QStringList expected3{"day counts", "Schedule 5", "Schedule 11", "Schedule 12", "adoption expenses",
                                    "Schedule 2 inputs"};
        // The full stage 3 list must match for Quebec with every form and for Ontario with a T1
        // alone.
        QCOMPARE(runTraced(*p, 3), expected3);
        const QStringList expected4{"Schedule 2 transfer",
                                    "donations",
                                    "T1 flags and medical expenses",
                                    "federal tax first step",
                                    "basic federal tax",
                                    "minimum tax to line 65",
                                    "Quebec abatement",
                                    "foreign tax credits",
                                    "provinces first part",
                                    "investment tax credit to line D",
                                    "minimum tax to line 95",
                                    "investment tax credit",
                                    "net federal tax before split income",
                                    "federal tax on split income",
                                    "minimum tax",
                                    "accumulated income payments",
                                    "net federal tax",
                                    "provincial tax",
                                    "self-employment totals",
                                    "Canada workers benefit inputs",
                                    "Indian Act income"};
        // "foreign tax credits" and "provincial tax" also appear in stage 5; runTraced's stage
        // prefix keeps the two lists apart.
        QCOMPARE(runTraced(*p, 4), expected4);
    }

    // Stages 5 and 6 run their named steps in order, whatever forms exist.
    void stage5And6Order_data()
    {
        QTest::addColumn<QList<int>>("forms");
        QTest::newRow("every form of the stages")
            << QList<int>{FormType::GST370, FormType::T1A, FormType::T1DD, FormType::RC71, FormType::T5004,
                          FormType::T1153, FormType::T1135, FormType::T1_ADJ, FormType::T1032, FormType::Schedule6,
                          FormType::Schedule12, FormType::T224, FormType::T225, FormType::T185, FormType::T183,
                          FormType::Instalments, FormType::T1Summary};
        QTest::newRow("a T1 alone") << QList<int>{};
    }
    void stage5And6Order()
    {
        QFETCH(QList<int>, forms);
        auto p = m_persons.person(Province::Ontario);
        for (int type : forms)
            QVERIFY(p->getForm(type, 0, true));
        // A General wizard record is added before stage 5 runs; stage 5's list ends with
        // "tax-wizard records".
        p->addWizardData(WizardRecord::General);
        const QStringList expected5{"foreign tax credits", "provincial credits", "fuel charge forms", "Yukon lines",
                                    "provincial tax", "Canada workers benefit", "medical expense supplement",
                                    "multigenerational home renovation", "GST/HST rebate", "total payable",
                                    "pension split", "balance", "loss carry-back", "tax shelter", "direct deposit",
                                    "electronic filing information", "pre-authorised debit", "discounted refund",
                                    "adjustment request", "foreign income verification", "bankruptcy information",
                                    "tax-wizard records"};
        QCOMPARE(runTraced(*p, 5), expected5);
        const QStringList expected6{"default answers", "unused CPP form", "instalments"};
        // Stage 6 has exactly three traced steps, checked with every form of the stages and with a
        // T1 alone.
        QCOMPARE(runTraced(*p, 6), expected6);
    }
};

BQ_TEST_MAIN_CORE(TestStage36)
#include "tst_stage36.moc"
