// Downloaded Auto-fill data copied into a return: what each choice fills, and a
// second run that replaces what the first one added and keeps what the user typed.
#include "bqtest.h"
#include "creturnfile.h"
#include "dataafr.h"
#include "formtypes.h"
#include "messages.h"
#include "returnfilefixture.h"
#include "taxdata_lastyearamounts.h"
#include "taxdata_sch11.h"
#include "taxdata_sch3.h"
#include "taxdata_sch7.h"
#include "taxdata_t1ksnew.h"
#include "taxdata_t2125_new.h"
#include "taxsliprrspreceipt.h"
#include "taxslipt1204.h"
#include "taxslipt4.h"
#include "taxslipt5.h"
#include "taxslipt5008.h"
#include "tddtaxdataoneperson.h"
#include "utils.h"
#include "taxdata_slip_t4rsp.h"
#include "taxdata_slipbase.h"
#include "taxdata_slip_prpp.h"
#include "taxdata_slip_t2202.h"
#include "taxslipt2202.h"
#include <QFile>
#include <tinyxml.h>

using namespace returnfixture;
using T1 = TaxData_T1New;
// Read and written with valueByCode and setValueByCode on slips already in a return, while the
// download helper t4 sets the same box through setBox with the text label; changedSlipKept and
// besideSlipTypedByHand rely on both meaning one box so typed and downloaded amounts can be summed
// and compared.
constexpr int kBox14 = 14; // T4 employment income

namespace {

// Bundles one return with the dependant structure it is built on. deps is declared before p, so it
// is constructed first and the address p keeps points at a live object; AllocData and newPerson
// then run in the constructor body, after both members exist.
struct Person
{
    // Ontario by default because most assertions expect the Ontario tuition form ON_S11;
    // quebecTuition passes province 11 to see which forms a different province gets.
    explicit Person(int province = Province::Ontario)
    {
        // Sizes the dependant slots before newPerson fills the return, so the person starts from a
        // complete dependant structure.
        deps.AllocData(DependantInfoStruct::kSlots);
        // Makes a fresh return with marital status 5, the value stagefixture calls kSingle, and
        // not coupled. Tests that must start without Schedule 7, Schedule 11 or ON_S11 remove them
        // explicitly rather than assume what newPerson creates.
        newPerson(p, province, QStringLiteral("Ann"), QStringLiteral("Lee"), 5, false);
    }
    DependantInfoStruct deps;
    IndividualTaxData p{0, &deps};
};

// Builds a download-side T4 with the payer and the box 14 amount kept as text, as the service
// sends it; the apply step converts it, so "52000.00" reads back as 52000.0. The slip is returned
// as a raw pointer and every caller passes it straight to addSlip without keeping it.
TaxSlip *t4(const char *employment, const char *employer = "Acme")
{
    auto *s = new TaxSlipT4;
    s->employerName = employer;
    // The box is addressed by its label as text, unlike the numeric codes used on the return side.
    s->setBox("14", CString(employment));
    return s;
}

// Only box 13 is set; personFromFixtureReply reads the same code 13 back from the T5 in the
// return.
TaxSlip *t5(const char *interest)
{
    auto *s = new TaxSlipT5;
    s->setBox("13", CString(interest));
    return s;
}

// The quantity in box16 is fixed at "100", and the run joins it to box17 with a space to make the
// Schedule 3 description, as everythingOnce shows. Note the argument order: proceeds go to box21
// and cost to box20, so t5008("B", "800", "1200") gives proceeds 800 and cost 1200.
TaxSlip *t5008(const char *what, const char *proceeds, const char *cost)
{
    auto *s = new TaxSlipT5008;
    s->box16 = "100";
    s->box17 = what;
    s->box21 = proceeds;
    s->box20 = cost;
    return s;
}

// The run turns this slip into a T2125 business form whose gross income is box82 plus box84: with
// "4000" and "1500.25" the form holds 5500.25.
TaxSlip *t1204(const char *box82, const char *box84)
{
    auto *s = new TaxSlipT1204;
    s->box82 = box82;
    s->box84 = box84;
    return s;
}

// The indicator picks the plan: empty means the person's own plan and "1" a spouse's, per
// rrspReceipts. Prior-year contributions land on Schedule 7's first-60-days line and current-year
// ones on its rest-of-year line, or on the spousal lines when the indicator is "1".
TaxSlip *receipt(const char *indicator, const char *prior, const char *current)
{
    auto *s = new TaxSlipRRSPReceipt;
    s->spouseContributionIndicator = indicator;
    s->priorYearContribution = prior;
    s->currentYearContribution = current;
    return s;
}

// A download with every kind that the copy treats on its own.
void fillDownload(TDDTaxDataOnePerson &d)
{
    // Three ordinary slips, two T5008 dispositions (one gain, one loss) and a T1204, then an own
    // and a spousal receipt; the T5008s and receipts become Schedule 3 rows and Schedule 7
    // amounts, not slips.
    d.addSlip(t4("52000.00"));
    d.addSlip(t5("125.50"));
    d.addSlip(t5008("ABC Corp", "5000", "3000"));
    d.addSlip(t5008("XYZ Ltd", "800", "1200"));
    d.addSlip(t1204("4000", "1500.25"));
    d.addSlip(receipt("", "1000", "2000"));
    d.addSlip(receipt("1", "300", "400"));
    // Each summary and carry-over field is distinct, so every assertion can trace a value back to
    // one source: instalments 1200 go to the T1, the training limit 500 to Schedule 11, the
    // deduction limit 18000 to Schedule 7 and the last-year record.
    d.summary.instalmentAmount = "1200";
    d.summary.trainingCreditLimit = "500";
    d.summary.rrspDeductionLimit = "18000";
    d.summary.rrspUnusedContribution = "250";
    // Each repayment entry is a pair of year text and amount text; the T1's HBP and LLP repayment
    // fields take the amount, 1000 and 700 here.
    d.summary.hbp.requiredRepayments.push_back({"2024", "1000"});
    d.summary.llp.requiredRepayments.push_back({"2024", "700"});
    // The federal carry-forward fills both the T1 field and Schedule 11's carried-forward line
    // with 3300; the provincial one fills the T1 field and provincial value 11001 with 2200.
    d.carryOver.federalTuition.push_back({"2023", "3300"});
    d.carryOver.provincialTuition.push_back({"2023", "2200"});
}

// The options of a run that takes everything.
struct Everything : DataAFR
{
    // Option 0 takes every kind in the download; the tests that pick kinds set fld_iFillOption to
    // 1 and turn on only the fld_b flags they want.
    Everything() { fld_iFillOption = 0; }
};

// Joins the text of every field in table order with '|', so two records compare equal only when
// each field shows the same text; an empty field still takes a slot, which keeps positions
// aligned.
QString describeRecord(const FieldRecord &r)
{
    QStringList values;
    for (int i = 0; i < r.table().count(); ++i)
        values << r.valueText(i);
    return values.join(QLatin1Char('|'));
}

// One line per entry: its type, its flags, its fields, then each row of each row list after " / ".
// Entry ids are left out so two persons built apart can still compare equal.
QString describe(const FormEntry *e)
{
    // The flags are part of the text so a difference in the auto-fill mark alone makes two
    // snapshots differ.
    QString text = QStringLiteral("%1 flags %2: %3").arg(e->type).arg(e->object->flags()).arg(describeRecord(e->object->fields()));
    for (int l = 0; l < e->object->rowListCount(); ++l)
        for (int r = 0; r < e->object->rows(l).count(); ++r)
            text += QStringLiteral(" / ") + describeRecord(e->object->rows(l).row(r));
    return text;
}

// Every form, slip and wizard record with its data, without the entry ids.
QStringList snapshot(const IndividualTaxData &p)
{
    // Forms, then slips, then wizard records, each in stored order, so two runs compare equal only
    // if they create the same entries in the same order.
    QStringList out;
    for (const FormEntry *e : p.forms())
        out << QStringLiteral("form ") + describe(e);
    for (const FormEntry *e : p.slips())
        out << QStringLiteral("slip ") + describe(e);
    for (const WizardEntry *w : p.wizardData())
        out << QStringLiteral("wizard %1: %2").arg(w->type).arg(describeRecord(w->object->fields()));
    return out;
}

// Counts slips of one type whose auto-fill mark equals marked, telling imported slips (true) from
// typed ones (false).
int countSlips(const IndividualTaxData &p, int type, bool marked)
{
    int n = 0;
    for (const FormEntry *e : p.slips())
        n += e->type == type && e->object->isAutoFill() == marked;
    return n;
}

// What the preparer typed before the import: instalments, tuition carried from 2023
// (federal, Ontario), the training credit limit, Schedule 7 and the plan repayments.
void typeAmounts(IndividualTaxData &p)
{
    // Makes sure the last-year record exists before any amount is typed, matching the setup
    // everythingOnce does before a run.
    p.findWizardData(WizardRecord::LastYearAmounts, true);
    T1 *t = p.t1();
    // 500 must survive any download without instalments, as typedAmountsKeptUnlessDownloaded and
    // refundKeptWhenDownloadHoldsNeither check.
    t->setInstalmentsPaid(500);
    // Schedule 11 gets a carry-forward of 2000 and a training limit of 400; the T1 field below
    // holds the same 2000, so a download with a federal carry-forward reports "replaces 2,000.00".
    CTaxData_Form *sch11 = p.getForm(FormType::Schedule11, 0, true);
    sch11->setAmount(TaxData_Sch11::F_CarriedForward, 2000);
    sch11->setAmount(TaxData_Sch11::F_TrainingCreditLimit, 400);
    t->setAmount(T1::F_LYFedTuition, 2000);
    // ON_S11 is created before the provincial value is set so that value has a form to live on;
    // 600 is then mirrored on the T1 field.
    p.getForm(FormType::ON_S11, 0, true);
    p.provinceManager().setProvincialAmount(11001, 600);
    t->setAmount(T1::F_LYProvTuition, 600);
    // Each Schedule 7 value is picked for a later check: the unused 1500 and spousal current 300
    // stay when the download lacks them, the limit 6000 and rest-of-year 2500 are replaced and
    // named in the notes.
    CTaxData_Form *sch7 = p.getForm(FormType::Schedule7, 0, true);
    sch7->setAmount(TaxData_Sch7::F_UnusedContributions, 1500);
    sch7->setAmount(TaxData_Sch7::F_DeductionLimit, 6000);
    sch7->setAmount(TaxData_Sch7::F_ContribRestOfYear, 2500);
    sch7->setAmount(TaxData_Sch7::F_SpousalCurrent, 300);
    // The HBP 1000 is replaced by a downloaded 1200, while LLP 700 stays because that download has
    // no LLP entry.
    t->setAmount(T1::F_HBPRepayment, 1000);
    t->setAmount(T1::F_LLPRepayment, 700);
    // the import's own record of itself, as the run sets it
    t->setFlag(T1::F_AutoFill, true);
    // Matches the fixed clock from initTestCase, so a run that changes nothing leaves the T1
    // identical and snapshots taken before and after compare equal.
    t->setDate(T1::F_AutoFillDate, QDate(2025, 3, 3));
}

} // namespace

// Each slot builds its own returns from the helpers above and checks only the state after
// applyAutoFillData or CReturnFile::importAutoFill, with messages routed to m_messages.
class TestAutoFillApply : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fixes the current time for the whole class, so the date a run writes to the T1 is
        // predictable and everythingOnce can compare it exactly.
        setCurTimeSource([] { return QDateTime(QDate(2025, 3, 3), QTime(9, 0)); });
    }
    // Removes the fixed clock so later test classes see real time again.
    void cleanupTestCase() { setCurTimeSource(nullptr); }
    void init()
    {
        // Starts each test function with an empty script and installs it as the handler, so
        // messages from one test cannot reach the next.
        m_messages.clear();
        setMessageHandler(&m_messages);
    }
    // Uninstalls the handler after each test so no message reaches a member of a finished test.
    void cleanup() { setMessageHandler(nullptr); }

    // One run with every option on a download holding every kind, checking where each item lands;
    // a return value of 0 is taken as success.
    void everythingOnce()
    {
        Person x;
        x.p.findWizardData(WizardRecord::LastYearAmounts, true);
        TDDTaxDataOnePerson d(2024);
        fillDownload(d);
        QCOMPARE(x.p.applyAutoFillData(d, Everything()), 0);

        QCOMPARE(countSlips(x.p, SlipType::T4, true), 1);
        QCOMPARE(x.p.slips().withKey(SlipType::T4).first()->object->valueByCode(14), 52000.0);
        QCOMPARE(countSlips(x.p, SlipType::T5, true), 1);
        QCOMPARE(countSlips(x.p, SlipType::T1204, true), 1);
        // T5008s become Schedule 3 rows and receipts become Schedule 7 amounts, so neither kind
        // leaves a slip.
        QCOMPARE(x.p.slips().withKey(SlipType::T5008).size() + x.p.slips().withKey(SlipType::RRSP).size(), 0);

        // The T1204 becomes a marked T2125 whose gross income is 4000 + 1500.25 = 5500.25.
        auto *business = dynamic_cast<TaxData_T2125_New *>(x.p.getForm(FormType::T2125, 0, false));
        QVERIFY(business && business->isAutoFill());
        QCOMPARE(business->text(TaxData_T2125_New::F_Description), QStringLiteral("Government Service Contract"));
        QCOMPARE(business->incomeKind(), 0);
        QCOMPARE(business->amount(TaxData_T2125_New::F_GrossIncome), 5500.25);

        auto *sch3 = dynamic_cast<TaxData_Sch3 *>(x.p.getForm(FormType::Schedule3, 0, false));
        QVERIFY(sch3);
        QCOMPARE(sch3->dispositions().count(), 2);
        // The description joins box16 "100" and box17 with one space.
        QCOMPARE(sch3->dispositions().row(0).text(TaxData_Sch3::C_Description), QStringLiteral("100 ABC Corp"));
        QCOMPARE(sch3->dispositions().row(1).number(TaxData_Sch3::C_Proceeds), 800.0);
        QCOMPARE(sch3->dispositions().row(1).number(TaxData_Sch3::C_Cost), 1200.0);

        const T1 *t = x.p.t1();
        QCOMPARE(t->instalmentsPaid(), 1200.0);
        QCOMPARE(t->amount(T1::F_LYFedTuition), 3300.0);
        QCOMPARE(t->amount(T1::F_LYProvTuition), 2200.0);
        QCOMPARE(t->amount(T1::F_HBPRepayment), 1000.0);
        QCOMPARE(t->amount(T1::F_LLPRepayment), 700.0);
        QVERIFY(t->flag(T1::F_AutoFill));
        QCOMPARE(t->date(T1::F_AutoFillDate), QDate(2025, 3, 3));

        const CTaxData_Form *sch11 = x.p.getForm(FormType::Schedule11, 0, false);
        // An Ontario person with a provincial carry-forward also gets ON_S11.
        QVERIFY(sch11 && x.p.hasForm(FormType::ON_S11));   // Ontario's tuition schedule
        QCOMPARE(sch11->amount(TaxData_Sch11::F_TrainingCreditLimit), 500.0);
        QCOMPARE(sch11->amount(TaxData_Sch11::F_CarriedForward), 3300.0);
        double provincial = 0.0;
        // getProvincialValue reports through its bool result whether value 11001 exists and writes
        // the value to its out-parameter, so the QVERIFY guards the compare after it.
        QVERIFY(x.p.provinceManager().getProvincialValue(11001, provincial));
        QCOMPARE(provincial, 2200.0);

        const CTaxData_Form *sch7 = x.p.getForm(FormType::Schedule7, 0, false);
        QVERIFY(sch7);
        // Own receipt: prior 1000 goes to the first 60 days and current 2000 to the rest of the
        // year; the spousal receipt's 300 and 400 go to the spousal lines.
        QCOMPARE(sch7->amount(TaxData_Sch7::F_ContribFirst60Days), 1000.0);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_ContribRestOfYear), 2000.0);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_SpousalPrior), 300.0);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_SpousalCurrent), 400.0);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_DeductionLimit), 18000.0);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_UnusedContributions), 250.0);

        const CTaxData_Form *lastYear = x.p.findWizardData(WizardRecord::LastYearAmounts, false);
        // The last-year record gets copies of the deduction limit, the HBP repayment and the
        // federal carry-forward as well as the forms.
        QCOMPARE(lastYear->amount(TaxData_LastYearAmounts::F_RRSPDeductionLimit), 18000.0);
        QCOMPARE(lastYear->amount(TaxData_LastYearAmounts::F_HBPRepayment), 1000.0);
        QCOMPARE(lastYear->amount(TaxData_LastYearAmounts::F_FedUnusedTuition), 3300.0);
    }

    // A record read from a reply's Slips element: the slips the return takes, copied.
    void slipsFromFixtureReply()
    {
        // A failed open stops the test at the QVERIFY, before parsing an empty buffer.
        QFile f(QStringLiteral(BQ_AUTOFILL_FIXTURES "/slips-all-kinds.xml"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        TiXmlDocument doc;
        doc.Parse(f.readAll().constData(), nullptr, TIXML_ENCODING_UTF8);
        TDDTaxDataOnePerson d(2024);
        // parseSlips returns the count of slips it read, 20 for this fixture.
        QCOMPARE(d.parseSlips(doc.RootElement()), 20);

        Person x;
        QCOMPARE(x.p.applyAutoFillData(d, Everything()), 0);
        // first() takes the first T4 in stored order, the one this fixture's single T4 produced.
        const CTaxData_Form *t4 = x.p.slips().withKey(SlipType::T4).first()->object.get();
        QCOMPARE(t4->valueByCode(14), 61250.0);
        QCOMPARE(t4->text(0), QStringLiteral("A&B <Co>"));   // the name as the CRA gave it
        const CTaxData_Form *t4rsp = x.p.slips().withKey(SlipType::T4RSP).first()->object.get();
        QVERIFY(t4rsp->flag(TaxData_Slip_T4RSP::F_SpousalPlan));
        QCOMPARE(t4rsp->valueByCode(22), 5000.0);
        QCOMPARE(x.p.slips().withKey(SlipType::T2202).first()->object->valueByCode(26), 3100.0);
        QCOMPARE(x.p.slips().withKey(SlipType::T4FHSA).first()->object->valueByCode(18), 8000.0);
        auto *sch3 = dynamic_cast<TaxData_Sch3 *>(x.p.getForm(FormType::Schedule3, 0, false));
        QVERIFY(sch3);
        QCOMPARE(sch3->dispositions().row(0).number(TaxData_Sch3::C_Proceeds), 5200.0);
    }

    // A whole person read by parse from a fixture item: the plans, tuition,
    // limits and slips that the return takes.
    void personFromFixtureReply()
    {
        // Unlike the test above, parse reads the whole person item, with summary and carry-over as
        // well as slips, and returns 0 on success.
        QFile f(QStringLiteral(BQ_AUTOFILL_FIXTURES "/person-full.xml"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        TiXmlDocument doc;
        doc.Parse(f.readAll().constData(), nullptr, TIXML_ENCODING_UTF8);
        TDDTaxDataOnePerson d(2024);
        QCOMPARE(d.parse(doc.RootElement()), 0);

        Person x;
        // Made ahead so the run can fill the last-year record, as in everythingOnce.
        x.p.findWizardData(WizardRecord::LastYearAmounts, true);
        QCOMPARE(x.p.applyAutoFillData(d, Everything()), 0);
        const T1 *t = x.p.t1();
        QCOMPARE(t->instalmentsPaid(), 1200.0);
        QCOMPARE(t->amount(T1::F_LYFedTuition), 3300.0);
        QCOMPARE(t->amount(T1::F_LYProvTuition), 2200.0);
        QCOMPARE(t->amount(T1::F_HBPRepayment), 1000.0);   // the first of two 2024 repayments
        QCOMPARE(t->amount(T1::F_LLPRepayment), 700.0);
        const CTaxData_Form *sch7 = x.p.getForm(FormType::Schedule7, 0, false);
        QVERIFY(sch7);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_DeductionLimit), 18000.0);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_UnusedContributions), 250.0);
        QCOMPARE(x.p.getForm(FormType::Schedule11, 0, false)->amount(TaxData_Sch11::F_TrainingCreditLimit), 500.0);
        QCOMPARE(x.p.slips().withKey(SlipType::T4).first()->object->valueByCode(14), 61250.0);
        QCOMPARE(x.p.slips().withKey(SlipType::T5).first()->object->valueByCode(13), 312.18);
        QVERIFY(x.p.slips().withKey(SlipType::T4RSP).first()->object->flag(TaxData_Slip_T4RSP::F_SpousalPlan));
    }

    // Twice gives the return that once gives: slips, the business form and the
    // Schedule 3 rows are replaced; what the user typed stays.
    void twiceAsOnce()
    {
        // Two persons with the same typed data; one gets one run, the other two. Equal snapshots
        // prove the second run removes everything the first one added before adding again, so
        // nothing doubles.
        Person once, twice;
        for (Person *x : {&once, &twice}) {
            x->p.findWizardData(WizardRecord::LastYearAmounts, true);
            // An unmarked T4 typed by hand, which no run may remove.
            x->p.addSlip(SlipType::T4, 0, 0)->object->setValueByCode(14, 999);           // typed T4
            // A typed business form; after the runs there are two, this one and the one from the
            // T1204.
            x->p.addForm(FormType::T2125, 0, true, 0, false);                              // typed business
            auto *sch3 = dynamic_cast<TaxData_Sch3 *>(x->p.getForm(FormType::Schedule3, 0, true));
            // Two typed rows, which must stay at 0 and 1 while the two T5008 rows of the last run
            // take 2 and 3, so the count is 4, not 6.
            sch3->dispositions().append().setText(TaxData_Sch3::C_Description, QStringLiteral("typed 1"));
            sch3->dispositions().append().setText(TaxData_Sch3::C_Description, QStringLiteral("typed 2"));
        }
        TDDTaxDataOnePerson d(2024);
        fillDownload(d);
        once.p.applyAutoFillData(d, Everything());
        twice.p.applyAutoFillData(d, Everything());
        twice.p.applyAutoFillData(d, Everything());
        QCOMPARE(snapshot(twice.p), snapshot(once.p));

        QCOMPARE(countSlips(twice.p, SlipType::T4, false), 1);
        QCOMPARE(countSlips(twice.p, SlipType::T4, true), 1);
        QCOMPARE(twice.p.countForms(FormType::T2125), 2);
        const FieldRowList &rows = dynamic_cast<TaxData_Sch3 *>(twice.p.getForm(FormType::Schedule3, 0, false))->dispositions();
        QCOMPARE(rows.count(), 4);
        QCOMPARE(rows.row(1).text(TaxData_Sch3::C_Description), QStringLiteral("typed 2"));
        QCOMPARE(rows.row(3).text(TaxData_Sch3::C_Description), QStringLiteral("100 XYZ Ltd"));
    }

    // The business form of a T1204 is refilled in place: what the user added to it stays.
    void businessFormRefilled()
    {
        // Checks that a second run updates the existing T2125 object rather than making a new one.
        Person x;
        TDDTaxDataOnePerson d(2024);
        d.addSlip(t1204("4000", "0"));
        x.p.applyAutoFillData(d, Everything());
        CTaxData_Form *business = x.p.getForm(FormType::T2125, 0, false);
        // A value the download never carries; it must survive the refill.
        business->setAmount(TaxData_T2125_New::F_CCA, 300);
        TDDTaxDataOnePerson again(2024);
        again.addSlip(t1204("4500", "0"));
        x.p.applyAutoFillData(again, Everything());
        QCOMPARE(x.p.countForms(FormType::T2125), 1);
        // The pointer compare proves the same object was refilled, not replaced by an equal one.
        QCOMPARE(x.p.getForm(FormType::T2125, 0, false), business);
        QCOMPARE(business->amount(TaxData_T2125_New::F_GrossIncome), 4500.0);
        QCOMPARE(business->amount(TaxData_T2125_New::F_CCA), 300.0);
        // a run whose download has no T1204 any more drops it
        TDDTaxDataOnePerson none(2024);
        // An empty download drops the marked T2125 even though the user put CCA on it, because the
        // form belonged to a T1204 that is gone.
        x.p.applyAutoFillData(none, Everything());
        QCOMPARE(x.p.countForms(FormType::T2125), 0);
    }

    // Three T5008 slips after two rows: rows 3 to 5.
    void t5008AfterTwoRows()
    {
        // Two blank rows typed first, then three T5008s: the new rows must be appended at indexes
        // 2, 3 and 4 with proceeds 1, 2 and 3.
        Person x;
        auto *sch3 = dynamic_cast<TaxData_Sch3 *>(x.p.getForm(FormType::Schedule3, 0, true));
        sch3->dispositions().append();
        sch3->dispositions().append();
        TDDTaxDataOnePerson d(2024);
        d.addSlip(t5008("A", "1", "1"));
        d.addSlip(t5008("B", "2", "1"));
        d.addSlip(t5008("C", "3", "1"));
        DataAFR o;
        // Option 1 with only T5008 chosen; no slip should appear because dispositions go to
        // Schedule 3.
        o.fld_iFillOption = 1;
        o.fld_bT5008 = true;
        x.p.applyAutoFillData(d, o);
        QCOMPARE(sch3->dispositions().count(), 5);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(sch3->dispositions().row(2 + k).number(TaxData_Sch3::C_Proceeds), double(k + 1));
        QVERIFY(x.p.slips().isEmpty());
    }

    // A marked slip of a kind not chosen this time stays; the chosen kind is replaced.
    void unselectedKindsKept()
    {
        // A full first run, then a run choosing only T5: T4, T1204, the T2125 and the two Schedule
        // 3 rows from the first run stay, while T5 is replaced so exactly one remains.
        Person x;
        TDDTaxDataOnePerson d(2024);
        fillDownload(d);
        x.p.applyAutoFillData(d, Everything());
        DataAFR onlyT5;
        onlyT5.fld_iFillOption = 1;
        onlyT5.fld_bT5 = true;
        x.p.applyAutoFillData(d, onlyT5);
        QCOMPARE(countSlips(x.p, SlipType::T4, true), 1);
        QCOMPARE(countSlips(x.p, SlipType::T5, true), 1);
        QCOMPARE(countSlips(x.p, SlipType::T1204, true), 1);
        QCOMPARE(x.p.countForms(FormType::T2125), 1);
        QCOMPARE(dynamic_cast<TaxData_Sch3 *>(x.p.getForm(FormType::Schedule3, 0, false))->dispositions().count(), 2);
    }

    // The third row holds only 0.005, which counts as no amount, so no Schedule 7 is created.
    void rrspReceipts_data()
    {
        QTest::addColumn<QString>("indicator");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("spousal");
        QTest::addColumn<bool>("madeSch7");
        QTest::newRow("empty indicator: own") << QString() << QStringLiteral("500") << false << true;
        QTest::newRow("indicator 1: spousal") << QStringLiteral("1") << QStringLiteral("500") << true << true;
        QTest::newRow("all below a cent") << QString() << QStringLiteral("0.005") << false << false;
    }
    void rrspReceipts()
    {
        QFETCH(QString, indicator);
        QFETCH(QString, amount);
        QFETCH(bool, spousal);
        QFETCH(bool, madeSch7);
        Person x;
        // Removes any Schedule 7 so the test can see whether the run creates one.
        x.p.removeForm(x.p.getForm(FormType::Schedule7, 0, false), true, false);
        TDDTaxDataOnePerson d(2024);
        // Keeps the converted text alive in a named string for as long as its c_str pointer is
        // used in the call below.
        const std::string a = amount.toStdString();
        d.addSlip(receipt(indicator.toLatin1().constData(), "", a.c_str()));
        DataAFR o;
        o.fld_iFillOption = 1;
        o.fld_bRRSPContribution = true;
        x.p.applyAutoFillData(d, o);
        const CTaxData_Form *sch7 = x.p.getForm(FormType::Schedule7, 0, false);
        QCOMPARE(sch7 != nullptr, madeSch7);
        if (sch7) {
            // An own receipt fills rest-of-year and a spousal one fills spousal current; the other
            // line stays 0.
            QCOMPARE(sch7->amount(TaxData_Sch7::F_ContribRestOfYear), spousal ? 0.0 : 500.0);
            QCOMPARE(sch7->amount(TaxData_Sch7::F_SpousalCurrent), spousal ? 500.0 : 0.0);
        }
    }

    void quebecTuition()
    {
        // Province 11 with only tuition chosen: the run may add Schedule 11 and nothing else, and
        // makes no slips even though the download holds them.
        Person x(11);
        TDDTaxDataOnePerson d(2024);
        fillDownload(d);
        DataAFR o;
        o.fld_iFillOption = 1;
        o.fld_bTuition = true;
        const int formsBefore = x.p.forms().count();
        const bool hadSch11 = x.p.hasForm(FormType::Schedule11);
        x.p.applyAutoFillData(d, o);
        QVERIFY(x.p.hasForm(FormType::Schedule11));
        // The form count grows by at most the one Schedule 11, so no provincial tuition form is
        // made for this province.
        QCOMPARE(x.p.forms().count(), formsBefore + (hadSch11 ? 0 : 1));
        QVERIFY(x.p.slips().isEmpty());
    }

    // The tuition forms come only with something to hold: a carry-forward or a T2202 slip;
    // Schedule 11 alone for a training credit limit.
    void tuitionFormsOnlyWithSomethingToHold_data()
    {
        // Zero texts like "0.00" and "0" count as nothing to hold; a training limit alone makes
        // Schedule 11 only; a provincial carry-forward makes both forms.
        QTest::addColumn<QString>("federal");
        QTest::addColumn<QString>("provincial");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<bool>("withT2202");
        QTest::addColumn<bool>("schedule11");
        QTest::addColumn<bool>("provincialForm");
        QTest::newRow("nothing but instalments") << "" << "" << "" << false << false << false;
        QTest::newRow("zero carry-forwards") << "0.00" << "0" << "0.00" << false << false << false;
        QTest::newRow("training credit limit only") << "" << "" << "500" << false << true << false;
        // Ontario gives no tuition amount of its own: its form comes only with an amount carried
        QTest::newRow("federal carry-forward") << "1200" << "" << "500" << false << true << false;
        QTest::newRow("provincial carry-forward") << "" << "800" << "" << false << true << true;
        QTest::newRow("a T2202 slip") << "" << "" << "500" << true << true << false;
    }
    void tuitionFormsOnlyWithSomethingToHold()
    {
        QFETCH(QString, federal);
        QFETCH(QString, provincial);
        QFETCH(QString, limit);
        QFETCH(bool, withT2202);
        QFETCH(bool, schedule11);
        QFETCH(bool, provincialForm);
        Person x;   // Ontario: Schedule 11 and the provincial tuition form (type 27)
        // Both forms are removed first, so hasForm after the run shows only what the run created.
        x.p.removeForm(x.p.getForm(FormType::Schedule11, 0, false), true, false);
        x.p.removeForm(x.p.getForm(FormType::ON_S11, 0, false), true, false);
        TDDTaxDataOnePerson d(2024);
        d.summary.instalmentAmount = "100.00";
        d.summary.trainingCreditLimit = limit.toStdString();
        if (!federal.isEmpty())
            d.carryOver.federalTuition.push_back({"2023", federal.toStdString()});
        if (!provincial.isEmpty())
            d.carryOver.provincialTuition.push_back({"2023", provincial.toStdString()});
        // A T2202 with no sessions still brings Schedule 11.
        if (withT2202)
            d.addSlip(new TaxSlipT2202);
        x.p.applyAutoFillData(d, Everything());
        QCOMPARE(x.p.hasForm(FormType::Schedule11), schedule11);
        QCOMPARE(x.p.hasForm(FormType::ON_S11), provincialForm);
        QCOMPARE(x.p.t1()->instalmentsPaid(), 100.0);
        // Reached only in rows with a limit text; in the rows that reach it, "500" gives 500.
        if (schedule11)
            QCOMPARE(x.p.getForm(FormType::Schedule11, 0, false)->amount(TaxData_Sch11::F_TrainingCreditLimit), limit.toDouble());
    }

    // The closing message's lines: each slip and amount that came in, nothing else.
    void importListsWhatCameIn()
    {
        // The list order is slips first, then the business statement and the Schedule 3 summary,
        // then each amount; amounts get thousands separators and two decimals, so "1200" shows as
        // "1,200.00".
        Person x;
        x.p.findWizardData(WizardRecord::LastYearAmounts, true);
        TDDTaxDataOnePerson d(2024);
        fillDownload(d);
        QStringList imported;
        x.p.applyAutoFillData(d, Everything(), &imported);
        QCOMPARE(imported, (QStringList{
                               "T4 slip: Acme",
                               "T5 slip",
                               "T1204 slip",
                               "Business statement \"Government Service Contract\": gross income 5,500.25",
                               "T5008 slips: 2 disposition(s) added to Schedule 3",
                               "Instalments paid: 1,200.00",
                               "Unused federal tuition amounts from 2023: 3,300.00",
                               "Unused provincial tuition amounts from 2023: 2,200.00",
                               "Canada training credit limit: 500.00",
                               "RRSP receipts, prior-year contributions: 1,000.00",
                               "RRSP receipts, current-year contributions: 2,000.00",
                               "RRSP receipts to a spouse's plan, prior-year contributions: 300.00",
                               "RRSP receipts to a spouse's plan, current-year contributions: 400.00",
                               "RRSP deduction limit: 18,000.00",
                               "Unused RRSP contributions: 250.00",
                               "Home Buyers' Plan repayment required for 2024: 1,000.00",
                               "Lifelong Learning Plan repayment required for 2024: 700.00",
                           }));

        // A separate person and an empty download must add nothing; the join shows any stray line
        // when the check fails.
        QStringList none;
        Person y;
        TDDTaxDataOnePerson empty(2024);
        y.p.applyAutoFillData(empty, Everything(), &none);
        QVERIFY2(none.isEmpty(), qPrintable(none.join(QLatin1Char('\n'))));
    }

    // A download that holds none of the items changes nothing and says nothing; one that
    // holds some changes only those, and names each typed amount it replaces.
    void typedAmountsKeptUnlessDownloaded()
    {
        // Two runs over typed data: one with an empty download, then one holding only some items.
        // Only the items present change, and each typed amount replaced is named with "(replaces
        // …)".
        Person x;
        typeAmounts(x.p);
        const QStringList before = snapshot(x.p);
        QStringList imported;
        TDDTaxDataOnePerson none(2024);
        x.p.applyAutoFillData(none, Everything(), &imported);
        QCOMPARE(snapshot(x.p), before);
        QVERIFY2(imported.isEmpty(), qPrintable(imported.join(QLatin1Char('\n'))));

        TDDTaxDataOnePerson some(2024);
        some.summary.rrspDeductionLimit = "18000";          // no unused contributions
        some.summary.hbp.requiredRepayments.push_back({"2024", "1200"});   // no LLP
        some.carryOver.federalTuition.push_back({"2023", "3300"});       // no provincial
        // Own receipt with only a current-year amount: rest-of-year becomes 2000 replacing 2500,
        // first-60-days stays 0, and spousal current keeps 300.
        some.addSlip(receipt("", "", "2000"));              // own, current year only
        x.p.applyAutoFillData(some, Everything(), &imported);
        QCOMPARE(imported, (QStringList{
                               "Unused federal tuition amounts from 2023: 3,300.00 (replaces 2,000.00)",
                               "RRSP receipts, current-year contributions: 2,000.00 (replaces 2,500.00)",
                               "RRSP deduction limit: 18,000.00 (replaces 6,000.00)",
                               "Home Buyers' Plan repayment required for 2024: 1,200.00 (replaces 1,000.00)",
                           }));
        const T1 *t = x.p.t1();
        QCOMPARE(t->instalmentsPaid(), 500.0);
        QCOMPARE(t->amount(T1::F_LLPRepayment), 700.0);
        QCOMPARE(t->amount(T1::F_HBPRepayment), 1200.0);
        const CTaxData_Form *sch11 = x.p.getForm(FormType::Schedule11, 0, false);
        QCOMPARE(sch11->amount(TaxData_Sch11::F_CarriedForward), 3300.0);
        // 400 stays because this download has no training limit.
        QCOMPARE(sch11->amount(TaxData_Sch11::F_TrainingCreditLimit), 400.0);
        double provincial = 0.0;
        QVERIFY(x.p.provinceManager().getProvincialValue(11001, provincial));
        QCOMPARE(provincial, 600.0);
        const CTaxData_Form *sch7 = x.p.getForm(FormType::Schedule7, 0, false);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_DeductionLimit), 18000.0);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_UnusedContributions), 1500.0);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_ContribRestOfYear), 2000.0);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_ContribFirst60Days), 0.0);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_SpousalCurrent), 300.0);
    }

    // A downloaded text that is not a number holds no amount: what the user typed
    // stays, and the closing message names nothing.
    void textsThatAreNoNumberKeepTypedAmounts()
    {
        // Every item is present but holds text that is not a number; each must be treated as
        // absent, so the snapshot is unchanged and no line is written.
        Person x;
        typeAmounts(x.p);
        const QStringList before = snapshot(x.p);
        TDDTaxDataOnePerson d(2024);
        d.summary.instalmentAmount = "n/a";
        d.summary.trainingCreditLimit = "N/A";
        d.summary.rrspDeductionLimit = "-";
        d.summary.rrspUnusedContribution = "unknown";
        d.summary.hbp.requiredRepayments.push_back({"2024", "n/a"});
        d.summary.llp.requiredRepayments.push_back({"2024", "none"});
        d.carryOver.federalTuition.push_back({"2023", "n/a"});
        d.carryOver.provincialTuition.push_back({"2023", "n/a"});
        d.addSlip(receipt("", "n/a", "n/a"));
        QStringList imported;
        x.p.applyAutoFillData(d, Everything(), &imported);
        QCOMPARE(snapshot(x.p), before);
        QVERIFY2(imported.isEmpty(), qPrintable(imported.join(QLatin1Char('\n'))));
        double provincial = 0.0;
        QVERIFY(x.p.provinceManager().getProvincialValue(11001, provincial));
        QCOMPARE(provincial, 600.0);
    }

    // Through the return file, as the issue saw it: instalments of 500 and a 2023 tuition
    // carry-forward of 2,000 typed, a download with neither, and the refund stays as it was.
    void refundKeptWhenDownloadHoldsNeither()
    {
        // Runs through CReturnFile so the recalculated return is checked, not just the copied
        // fields.
        CReturnFile rf;
        newPerson(*rf.self(), Province::Ontario, QStringLiteral("Ann"), QStringLiteral("Lee"), 5, false);
        IndividualTaxData &p = *rf.self();
        p.addSlip(SlipType::T4, 0, 0)->object->setValueByCode(14, 40000);
        p.t1()->setInstalmentsPaid(500);
        p.getForm(FormType::Schedule11, 0, true)->setAmount(TaxData_Sch11::F_CarriedForward, 2000);
        // Recalculates so the T1 totals exist before the refund is taken and compared after the
        // import.
        rf.recalculate(-1, nullptr);
        // The difference of the two T1 fields this test treats as the refund; it must be the same
        // after the import.
        const double refund = p.t1()->amount(T1::F_48400) - p.t1()->amount(T1::F_48500);
        QCOMPARE(p.t1()->amount(T1::F_32300), 2000.0);

        TDDTaxDataOnePerson none(2024);
        QStringList imported;
        // An empty download through the file returns 0 and leaves instalments, carry-forward and
        // refund as they were.
        QCOMPARE(rf.importAutoFill(none, Everything(), &imported), 0);
        QCOMPARE(p.t1()->instalmentsPaid(), 500.0);
        QCOMPARE(p.t1()->amount(T1::F_32300), 2000.0);
        QCOMPARE(p.t1()->amount(T1::F_48400) - p.t1()->amount(T1::F_48500), refund);
        QVERIFY(imported.isEmpty());
    }

    // Ontario gives no tuition amount for 2024: a T2202 brings Schedule 11, and the ON(S11)
    // only with an Ontario amount carried from 2023 to hold, also after the recalculation.
    void ontarioTuitionFormOnlyWithCarryForward_data()
    {
        // A carry-forward text of "0.00" counts as none, so only the 800 row gives ON_S11.
        QTest::addColumn<QString>("provincial");
        QTest::addColumn<bool>("ontarioForm");
        QTest::newRow("T2202 alone") << QString() << false;
        QTest::newRow("T2202 and an Ontario carry-forward of 0") << QStringLiteral("0.00") << false;
        QTest::newRow("T2202 and an Ontario carry-forward of 800") << QStringLiteral("800") << true;
    }
    void ontarioTuitionFormOnlyWithCarryForward()
    {
        QFETCH(QString, provincial);
        QFETCH(bool, ontarioForm);
        CReturnFile rf;
        newPerson(*rf.self(), Province::Ontario, QStringLiteral("Ann"), QStringLiteral("Lee"), 5, false);
        IndividualTaxData &p = *rf.self();
        // Confirms a new person has neither tuition form, so any present afterwards come from the
        // import.
        QVERIFY(!p.hasForm(FormType::Schedule11) && !p.hasForm(FormType::ON_S11));
        TDDTaxDataOnePerson d(2024);
        auto *slip = new TaxSlipT2202;
        // A single session whose last element is its fees; the 3100 shows up as Schedule 11's
        // eligible tuition.
        slip->sessions.push_back({"2024-09", "2024-12", "0", "4", "3100.00"});
        d.addSlip(slip);
        if (!provincial.isEmpty())
            d.carryOver.provincialTuition.push_back({"2023", provincial.toStdString()});
        QCOMPARE(rf.importAutoFill(d, Everything()), 0);
        QVERIFY(p.hasForm(FormType::Schedule11));
        QCOMPARE(p.getForm(FormType::Schedule11, 0, false)->amount(TaxData_Sch11::F_EligibleTuition), 3100.0);
        QCOMPARE(p.hasForm(FormType::ON_S11), ontarioForm);
        // Recalculation must neither add nor drop ON_S11, so the form count from the import holds.
        rf.recalculate(-1, nullptr);
        QCOMPARE(p.hasForm(FormType::ON_S11), ontarioForm);
        if (ontarioForm)
            QCOMPARE(p.getForm(FormType::ON_S11, 0, false)->valueByCode(11001), 800.0);   // its carried amount
    }

    // A downloaded person whose elements carry a namespace prefix: the T2202 with its
    // school, program, student and sessions, and the PRPP slip with its version, come in whole.
    void prefixedT2202AndPrppImportWhole()
    {
        // Every element carries a namespace prefix, so parse must match by local name; the student
        // number is padded with spaces that the import trims.
        const QByteArray xml = R"(<ns2:EFileIndividualIncomeTaxDataItem xmlns:ns2="urn:x">
  <ns2:IndividualTaxpayerIdentifier>abc</ns2:IndividualTaxpayerIdentifier>
  <ns2:Slips>
    <ns2:T2202Slip>
      <ns2:TaxYear>2024</ns2:TaxYear>
      <ns2:SchoolIssuerName>Northern College</ns2:SchoolIssuerName>
      <ns2:SchoolTypeCode boxNumber="11">1</ns2:SchoolTypeCode>
      <ns2:FlyingSchoolClubCode boxNumber="12">0</ns2:FlyingSchoolClubCode>
      <ns2:ProgramName boxNumber="13">Practical Nursing</ns2:ProgramName>
      <ns2:StudentNumber boxNumber="14"> S-4471 </ns2:StudentNumber>
      <ns2:FilerAccountNumber boxNumber="15">123456789RZ0001</ns2:FilerAccountNumber>
      <ns2:TuitionSessionPeriods>
        <ns2:TuitionSessionPeriod>
          <ns2:FromPeriod>2024-01</ns2:FromPeriod><ns2:ToPeriod>2024-04</ns2:ToPeriod>
          <ns2:PartTimeMonthCount>0</ns2:PartTimeMonthCount><ns2:FullTimeMonthCount>4</ns2:FullTimeMonthCount>
          <ns2:TuitionSessionEligibleFeesAmount>3100.00</ns2:TuitionSessionEligibleFeesAmount>
        </ns2:TuitionSessionPeriod>
        <ns2:TuitionSessionPeriod>
          <ns2:FromPeriod>2024-09</ns2:FromPeriod><ns2:ToPeriod>2024-12</ns2:ToPeriod>
          <ns2:PartTimeMonthCount>4</ns2:PartTimeMonthCount><ns2:FullTimeMonthCount>0</ns2:FullTimeMonthCount>
          <ns2:TuitionSessionEligibleFeesAmount>2950.50</ns2:TuitionSessionEligibleFeesAmount>
        </ns2:TuitionSessionPeriod>
      </ns2:TuitionSessionPeriods>
    </ns2:T2202Slip>
    <ns2:PRPPSlip>
      <ns2:SlipVersionDescription>Amended</ns2:SlipVersionDescription>
      <ns2:PooledRegisteredPensionPlanContractNumber>PR-88</ns2:PooledRegisteredPensionPlanContractNumber>
      <ns2:EmployeeCurrentYearPooledRegisteredPensionPlanContributionAmount>1500.00</ns2:EmployeeCurrentYearPooledRegisteredPensionPlanContributionAmount>
      <ns2:EmployerPooledRegisteredPensionPlanContributionAmount>750.00</ns2:EmployerPooledRegisteredPensionPlanContributionAmount>
    </ns2:PRPPSlip>
  </ns2:Slips>
</ns2:EFileIndividualIncomeTaxDataItem>)";
        TiXmlDocument doc;
        doc.Parse(xml.constData(), nullptr, TIXML_ENCODING_UTF8);
        QVERIFY(!doc.Error());
        TDDTaxDataOnePerson d(2024);
        QCOMPARE(d.parse(doc.RootElement()), 0);
        // One T2202 and one PRPP slip, counted before any apply.
        QCOMPARE(d.slipCount(), 2);

        Person x;
        QStringList imported;
        x.p.applyAutoFillData(d, Everything(), &imported);
        // Only the first two lines are compared: the T2202 line names the school, the PRPP line
        // names no payer.
        QCOMPARE(imported.mid(0, 2), (QStringList{"T2202 slip: Northern College", "PRPP slip"}));

        const auto *t = dynamic_cast<const TaxData_Slip_T2202 *>(x.p.slips().withKey(SlipType::T2202).first()->object.get());
        QVERIFY(t);
        QCOMPARE(t->text(TaxData_Slip_T2202::F_SchoolType), QStringLiteral("1"));
        QCOMPARE(t->text(TaxData_Slip_T2202::F_FlyingSchool), QStringLiteral("0"));
        QCOMPARE(t->text(TaxData_Slip_T2202::F_ProgramName), QStringLiteral("Practical Nursing"));
        QCOMPARE(t->text(TaxData_Slip_T2202::F_StudentNumber), QStringLiteral("S-4471"));
        QCOMPARE(t->text(TaxData_Slip_T2202::F_AccountNumber), QStringLiteral("123456789RZ0001"));
        QCOMPARE(t->periodFrom(0), QStringLiteral("2024-01"));
        QCOMPARE(t->periodTo(0), QStringLiteral("2024-04"));
        QCOMPARE(t->periodFrom(1), QStringLiteral("2024-09"));
        QCOMPARE(t->periodTo(1), QStringLiteral("2024-12"));
        // Only two sessions were sent, so index 2 is empty text.
        QCOMPARE(t->periodFrom(2), QString());
        QCOMPARE(t->fees(0), 3100.0);
        QCOMPARE(t->fullTimeMonths(0), 4.0);
        QCOMPARE(t->fees(1), 2950.5);
        QCOMPARE(t->partTimeMonths(1), 4.0);

        const CTaxData_Form *prpp = x.p.slips().withKey(SlipType::PRPP).first()->object.get();
        QCOMPARE(prpp->text(TaxData_Slip_PRPP::F_Version), QStringLiteral("Amended"));
        QCOMPARE(prpp->text(TaxData_Slip_PRPP::F_AccountNumber), QStringLiteral("PR-88"));
        QCOMPARE(prpp->amount(TaxData_Slip_PRPP::F_Box10), 1500.0);
        QCOMPARE(prpp->amount(TaxData_Slip_PRPP::F_Box12), 750.0);
    }

    // A slip holds four sessions: the closing message names those not copied.
    void sessionsBeyondTheFourthNamed()
    {
        QByteArray sessions;
        // Six sessions, one per month, with the month padded to two digits; the slip holds four,
        // so 6 - 4 = 2 are reported as not copied.
        for (int month = 1; month <= 6; ++month)
            sessions += QStringLiteral("<TuitionSessionPeriod><FromPeriod>2024-%1</FromPeriod><ToPeriod>2024-%1</ToPeriod>"
                                       "<TuitionSessionEligibleFeesAmount>100.00</TuitionSessionEligibleFeesAmount>"
                                       "</TuitionSessionPeriod>")
                            .arg(month, 2, 10, QLatin1Char('0'))
                            .toLatin1();
        // Built without namespace prefixes, the plain form of the item.
        const QByteArray xml = "<EFileIndividualIncomeTaxDataItem><IndividualTaxpayerIdentifier>abc"
                               "</IndividualTaxpayerIdentifier><Slips><T2202Slip><TaxYear>2024</TaxYear>"
                               "<SchoolIssuerName>Northern College</SchoolIssuerName><TuitionSessionPeriods>"
                               + sessions + "</TuitionSessionPeriods></T2202Slip></Slips></EFileIndividualIncomeTaxDataItem>";
        TiXmlDocument doc;
        doc.Parse(xml.constData(), nullptr, TIXML_ENCODING_UTF8);
        QVERIFY(!doc.Error());
        TDDTaxDataOnePerson d(2024);
        QCOMPARE(d.parse(doc.RootElement()), 0);
        Person x;
        QStringList imported;
        x.p.applyAutoFillData(d, Everything(), &imported);
        QCOMPARE(imported.mid(0, 2),
                 (QStringList{"T2202 slip: Northern College",
                              "T2202 slip: 2 tuition session(s) after the first 4 were not copied; enter them on the "
                              "slip yourself"}));
    }

    // A slip the preparer changed after an import is the preparer's: the next run keeps it
    // and names the downloaded slip it did not apply, or the kept slip that nothing matched.
    void changedSlipKept_data()
    {
        // The rows cover the same payer, the same payer written differently, another payer, and T4
        // not chosen.
        QTest::addColumn<QString>("payer"); // of the T4 the second run brings
        QTest::addColumn<bool>("t4Chosen");
        QTest::addColumn<double>("box14Total"); // the return's T4s after the second run
        QTest::addColumn<QStringList>("notes");
        // %1 is the downloaded payer with its spaces trimmed, so " ACME " appears as "ACME" in the
        // note.
        const QString notApplied = "T4 slip: %1: not applied; the T4 slip of this payer changed after an earlier "
                                   "import is kept";
        QTest::newRow("same payer") << "Acme" << true << 65000.0 << QStringList{notApplied.arg("Acme"), "T5 slip"};
        QTest::newRow("same payer, other letter case and spaces")
            << " ACME " << true << 65000.0 << QStringList{notApplied.arg("ACME"), "T5 slip"};
        // 65,000 kept + 52,000 downloaded
        QTest::newRow("another payer") << "Acme Ltd" << true << 117000.0
                                       << QStringList{"T4 slip: Acme Ltd", "T5 slip",
                                                      "T4 slip: Acme: changed after an earlier import and kept; the "
                                                      "download holds no T4 slip of this payer"};
        QTest::newRow("T4 not chosen") << "Acme" << false << 65000.0 << QStringList{"T5 slip"};
    }
    void changedSlipKept()
    {
        QFETCH(QString, payer);
        QFETCH(bool, t4Chosen);
        QFETCH(QStringList, notes);
        Person x;
        TDDTaxDataOnePerson first(2024);
        first.addSlip(t4("52000.00"));
        first.addSlip(t5("125.50"));
        x.p.applyAutoFillData(first, Everything());
        // The edit plus noteEdited marks the imported slip as changed after auto-fill, which the
        // second run must then keep.
        CTaxData_Form *t4slip = x.p.slips().firstWithKey(SlipType::T4)->object.get();
        t4slip->setValueByCode(kBox14, 65000.0);
        t4slip->noteEdited();
        QVERIFY(t4slip->isChangedAfterAutoFill());

        TDDTaxDataOnePerson second(2024);
        // The second download carries the same box 14 amount under the row's payer; only the payer
        // match decides between skipping it and adding it.
        second.addSlip(t4("52000.00", payer.toUtf8().constData()));
        second.addSlip(t5("125.50"));
        DataAFR options;
        options.fld_iFillOption = 1;
        options.fld_bT4 = t4Chosen;
        options.fld_bT5 = true;
        QStringList imported;
        x.p.applyAutoFillData(second, options, &imported);
        QCOMPARE(imported, notes);
        // holding finds the entry that owns the edited object, so this proves the same slip is
        // still in the return.
        QVERIFY(x.p.slips().withKey(SlipType::T4).contains(x.p.slips().holding(t4slip)));
        double total = 0.0;
        for (const FormEntry *e : x.p.slips().withKey(SlipType::T4))
            total += e->object->valueByCode(kBox14);
        // Another payer: 65000 kept plus 52000 added gives 117000; the other rows keep only the
        // edited 65000.
        QTEST(total, "box14Total");
        QCOMPARE(t4slip->valueByCode(kBox14), 65000.0);
        QCOMPARE(countSlips(x.p, SlipType::T5, true), 1);
    }

    // Only an edit of a slip an import made marks it; the mark is kept by the file.
    void changedMarkKeptByTheFile()
    {
        // Only the imported T4 gets the changed mark from noteEdited: a typed slip and a form
        // flagged auto-fill do not, and the mark survives a write and read.
        CReturnFile rf;
        newPerson(*rf.self(), Province::Ontario, QStringLiteral("Ann"), QStringLiteral("Lee"), 5, false);
        TDDTaxDataOnePerson d(2024);
        d.addSlip(t4("52000.00"));
        rf.importAutoFill(d, Everything());
        CTaxData_Form *typed = rf.self()->addSlip(SlipType::T4, 0, 0)->object.get();
        CTaxData_Form *form = rf.self()->getForm(FormType::Schedule7, 0, true);
        form->setAutoFill(true);
        for (CTaxData_Form *o : {typed, form, rf.self()->slips().firstWithKey(SlipType::T4)->object.get()})
            o->noteEdited();
        QVERIFY(!typed->isChangedAfterAutoFill());
        QVERIFY(!form->isChangedAfterAutoFill());
        CReturnFile back;
        // Writes the file and reads it into a new one; 0 means the read succeeded.
        QCOMPARE(read(write(rf), back), 0);
        QList<bool> marks;
        for (const FormEntry *e : back.self()->slips().withKey(SlipType::T4))
            marks << e->object->isChangedAfterAutoFill();
        // Stored order is the imported slip first, then the typed one, so the marks read true then
        // false.
        QCOMPARE(marks, (QList<bool>{true, false}));
    }

    // A downloaded slip beside a slip of its payer typed by hand: both stay (a typed
    // slip is never removed), and the notes name the typed one so that one is removed.
    void besideSlipTypedByHand_data()
    {
        // Payer matching ignores letter case and surrounding and doubled spaces, so "a&b  <co> "
        // matches; an empty or different payer gives no extra note.
        QTest::addColumn<QString>("typedPayer");
        QTest::addColumn<QStringList>("notes");
        const QStringList beside{"T4 slip: A&B <Co>",
                                 "T4 slip: A&B <Co>: a T4 slip of this payer typed by hand is also in the return; "
                                 "remove one if they are the same slip"};
        QTest::newRow("same payer") << "A&B <Co>" << beside;
        QTest::newRow("other letter case and spaces") << "a&b  <co> " << beside;
        QTest::newRow("another payer") << "A&B Holdings" << QStringList{"T4 slip: A&B <Co>"};
        QTest::newRow("no payer") << "" << QStringList{"T4 slip: A&B <Co>"};
    }
    void besideSlipTypedByHand()
    {
        QFETCH(QString, typedPayer);
        Person x;
        CTaxData_Form *typed = x.p.addSlip(SlipType::T4, 0, 0)->object.get();
        typed->setText(TaxData_SlipBase::F_Payer, typedPayer);
        typed->setValueByCode(kBox14, 61250.0);
        TDDTaxDataOnePerson d(2024);
        d.addSlip(t4("61250.00", "A&B <Co>"));
        QStringList imported;
        x.p.applyAutoFillData(d, Everything(), &imported);
        QTEST(imported, "notes");
        // The typed slip stays unmarked beside the marked downloaded one; neither is removed.
        QCOMPARE(countSlips(x.p, SlipType::T4, false), 1);
        QCOMPARE(countSlips(x.p, SlipType::T4, true), 1);
    }

    // Through the return file: the current person gets the data and the file is recalculated.
    void importThroughReturnFile()
    {
        // Two imports through the file with only T4 chosen must still leave one marked T4.
        CReturnFile rf;
        newPerson(*rf.self(), Province::Ontario, QStringLiteral("Ann"), QStringLiteral("Lee"), 5, false);
        TDDTaxDataOnePerson d(2024);
        d.addSlip(t4("40000"));
        DataAFR o;
        o.fld_iFillOption = 1;
        o.fld_bT4 = true;
        QCOMPARE(rf.importAutoFill(d, o), 0);
        QCOMPARE(rf.importAutoFill(d, o), 0);
        QCOMPARE(countSlips(*rf.self(), SlipType::T4, true), 1);
        auto *ks = dynamic_cast<TaxData_T1KSNew *>(rf.self()->getForm(FormType::T1Summary, 0, false));
        // The T1 summary's tax year text matches the year the download was built with.
        QCOMPARE(ks->text(TaxData_T1KSNew::F_TaxYear), QStringLiteral("2024"));
    }

private:
    // The scripted handler installed in init and removed in cleanup for each test function.
    ScriptedMessages m_messages;
};

BQ_TEST_MAIN_CORE(TestAutoFillApply)
#include "tst_autofillapply.moc"
