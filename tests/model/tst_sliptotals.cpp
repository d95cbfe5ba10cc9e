// The slip totals of a person, the forms the slips require and the slip summary page.
#include "bqtest.h"
#include "dependantinfostruct.h"
#include "individualtaxdata.h"
#include "sliptotals.h"
#include "taxdata_slip_t3.h"
#include "taxdata_slip_t4.h"
#include "taxdata_slip_t4a.h"
#include "taxdata_slip_t4ap.h"
#include "taxdata_slip_t5.h"
#include "cslipdata_t5007.h"
#include "taxdata_t1new.h"
#include "taxfactory.h"
#include "formtypes.h"
#include <QTextStream>
#include <initializer_list>
#include <utility>

// Field index and value of a slip; slot and amount of the totals.
using Pairs = QVector<QPair<int, double>>;
// Registers Pairs with Qt's metatype system so QTest::addColumn<Pairs> and QFETCH in slipPositions
// can carry a list of index and value pairs as one data column.
Q_DECLARE_METATYPE(Pairs)

namespace {

using Values = std::initializer_list<std::pair<int, double>>;

// Adds a slip of the given type to the person, then writes each listed number into the slip's
// field at its index. It returns the slip's form so a caller can set more fields.
CTaxData_Form *addSlip(IndividualTaxData &p, int type, Values values)
{
    // The slip's form is reached through the object the person's addSlip hands back. The pointer
    // stays owned by that object, so callers must not delete it.
    CTaxData_Form *s = p.addSlip(type, 0, 0)->object.get();
    for (const auto &v : values)
        s->fields().setNumber(v.first, v.second);
    return s;
}

// Renders the person's slip summary into a string. The stream is flushed before returning so text
// still buffered in the QTextStream reaches html; without the flush the comparison could see a
// short string.
QString summaryOf(IndividualTaxData &p)
{
    QString html;
    QTextStream out(&html);
    p.writeSlipSummaryHtml(out);
    out.flush();
    return html;
}

// Builds one summary row in the exact shape the summary writes: amount, label, then an empty third
// cell, ending in a newline. The expected strings are compared character for character.
QString row(const char *amount, const char *label)
{
    return QStringLiteral("<tr><td>%1</td><td>%2</td><td></td></tr>\n").arg(QLatin1String(amount), QLatin1String(label));
}

// Builds a whole expected summary table: the fixed "Amounts" / "Totalled into" heading row, each
// given row in order, and the closing tag.
QString table(std::initializer_list<std::pair<const char *, const char *>> rows)
{
    QString t = QStringLiteral("<table>\n") + row("Amounts", "Totalled into");
    for (const auto &r : rows)
        t += row(r.first, r.second);
    return t + QStringLiteral("</table>\n");
}

// The opening line every summary begins with, including the trailing newline. Both summary tests
// prepend it to their expected text.
const char *const kHead = "*this summary is only for purpose of return preparation check, not accurate/full*<br><br>\n";

} // namespace

// Tests SlipTotals defaults and slot kinds, how the person's slips accumulate into the totals and
// the forms they require, and the HTML slip summary.
class TstSlipTotals : public QObject
{
    Q_OBJECT

private slots:
    // A new SlipTotals is not all zero. The T5007 smallest third amount starts at 1.0, so it acts
    // as a running minimum capped at 1. The three-flag slot starts with flag 2 set and flags 0 and
    // 1 clear.
    void freshRecord()
    {
        SlipTotals t;
        QCOMPARE(t.amount(SlipSlot::T5007Code3SmallestThirdAmount), 1.0);
        QVERIFY(t.flag(SlipSlot::T4SecondSwitchByBox26PlaceEveryFirstSwitchSet, 2));
        QVERIFY(!t.flag(SlipSlot::T4SecondSwitchByBox26PlaceEveryFirstSwitchSet, 0) &&
                !t.flag(SlipSlot::T4SecondSwitchByBox26PlaceEveryFirstSwitchSet, 1) && !t.hasExemptIncome());
        QCOMPARE(t.code11T4Count(), 0);
        // the kinds of the named positions
        for (int s : {SlipSlot::T3Box52Given, SlipSlot::T3Box53Given, SlipSlot::ExemptIncomeUnderTheIndianAct,
                      SlipSlot::T4FirstSelector0, SlipSlot::T4FirstSelector1, SlipSlot::T4FirstSelector2,
                      SlipSlot::T4ThirdSwitch, SlipSlot::T4APAmountAWithThirdSwitch,
                      SlipSlot::T5007Code3SecondAmountPositive})
            QCOMPARE(int(SlipTotals::slotSpec(s).kind), int(SlipTotals::Flag));
        // Only these five slot kinds are exercised here: Flag, Flags3, Counters2, Counter and
        // Amount.
        QCOMPARE(int(SlipTotals::slotSpec(SlipSlot::T4SecondSwitchByBox26PlaceEveryFirstSwitchSet).kind), int(SlipTotals::Flags3));
        QCOMPARE(int(SlipTotals::slotSpec(SlipSlot::T4SlipsQuebecWithoutBox16Others).kind), int(SlipTotals::Counters2));
        QCOMPARE(int(SlipTotals::slotSpec(SlipSlot::T1204Slips).kind), int(SlipTotals::Counter));
        QCOMPARE(int(SlipTotals::slotSpec(SlipSlot::T4FHSABox38).kind), int(SlipTotals::Amount));
    }

    // A person without slips still gets the heading and a count line of 0. Writing the summary
    // adds no forms.
    void summaryWithoutSlips()
    {
        IndividualTaxData p(0, &m_deps);
        QCOMPARE(summaryOf(p), QString::fromLatin1(kHead) + "<b>There are totally 0 tax slip(s)</b><br><br>\n");
        QCOMPARE(p.forms().count(), 0);
    }

    // Four slips added as T4, T5, T3, T4A come out in the summary as T3, T4, T4A, T5. Only the T4
    // and T5 section lines end in a newline after "<br>", and the expected text must keep that
    // difference.
    void summaryOfFourSlips()
    {
        IndividualTaxData p(0, &m_deps);
        addSlip(p, SlipType::T4, {{TaxData_Slip_T4::F_Province, Province::Ontario},
                                 {TaxData_Slip_T4::F_Box14, 52000}, {TaxData_Slip_T4::F_Box16, 2900.5},
                       {TaxData_Slip_T4::F_Box18, 860.4}, {TaxData_Slip_T4::F_Box22, 7100}, {TaxData_Slip_T4::F_Box26, 52000}});
        addSlip(p, SlipType::T5, {{TaxData_Slip_T5::F_Box10, 100}, {TaxData_Slip_T5::F_Box11, 115}, {TaxData_Slip_T5::F_Box12, 10.35},
                       {TaxData_Slip_T5::F_Box13, 250.75}, {TaxData_Slip_T5::F_Box24, 200}, {TaxData_Slip_T5::F_Box25, 276},
                       {TaxData_Slip_T5::F_Box26, 41.45}});
        addSlip(p, SlipType::T3, {{TaxData_Slip_T3::F_Box21, 1000}, {TaxData_Slip_T3::F_Box23, 300}, {TaxData_Slip_T3::F_Box26, 400},
                       {TaxData_Slip_T3::F_Box32, 345}, {TaxData_Slip_T3::F_Box39, 31.79}, {TaxData_Slip_T3::F_Box49, 500},
                       {TaxData_Slip_T3::F_Box50, 690}, {TaxData_Slip_T3::F_Box51, 103.64}});
        // A T4A holding only box 105 still gets a T4A section, but both of its totals read 0.00.
        addSlip(p, SlipType::T4A, {{TaxData_Slip_T4A::F_Box105, 700}});

        const QString expected = QString::fromLatin1(kHead) + "<b>There are totally 4 tax slip(s)</b><br><br>\n"
            + "<br><br>T3 tax slip: 1 <br>"
            + table({{"300.00", "Actual non-eligible dividend"}, {"345.00", "Taxable non-eligible dividend"},
                     {"31.79", "Tax credit of non-eligible dividend"}, {"400.00", "Total Income"},
                     {"500.00", "Actual eligible dividend"}, {"690.00", "Taxable eligible dividend"},
                     {"103.64", "Tax credit of eligible dividend"}})
            + "<br><br>T4 tax slip: 1 <br>\n"
            + table({{"52000.00", "Total Income"}, {"2900.50", "CPP Payment"}, {"0.00", "QPP Payment"},
                     {"860.40", "EI Payment"}, {"7100.00", "Income Tax Withheld"}})
            + "<br><br>T4A tax slip: 1 <br>"
            + table({{"0.00", "Field 10400"}, {"0.00", "Field 11500"}})
            + "<br><br>T5 tax slip: 1 <br>\n"
            + table({{"100.00", "Actual non-eligible dividend"}, {"115.00", "Taxable non-eligible dividend"},
                     {"10.35", "Tax credit of non-eligible dividend"}, {"250.75", "Interest income"},
                     {"200.00", "Actual eligible dividend"}, {"276.00", "Taxable eligible dividend"},
                     {"41.45", "Tax credit of eligible dividend"}});
        QCOMPARE(summaryOf(p), expected);

        // the summary added the forms the slips require: Schedule 3 and T936 for the T3
        // capital gains, the dividend worksheet, Schedule 8 for the CPP and T2204 for EI
        for (int type : {FormType::Schedule3, FormType::T936, FormType::Worksheet5000D1, FormType::Schedule8, FormType::T2204})
            QVERIFY2(p.hasForm(type), qPrintable(QString::number(type)));
        // The Ontario T4 carries CPP, so RC381 is not added, and no slip here needs T2209 or T90.
        for (int type : {FormType::RC381, FormType::T2209, FormType::T90})
            QVERIFY2(!p.hasForm(type), qPrintable(QString::number(type)));
        // Exactly the five forms above. Nothing else is created as a side effect of writing the
        // summary.
        QCOMPARE(p.forms().count(), 5);
    }

    // Each totalled slip type reaches its own positions: the slip is found by its
    // type, with every amount of the slip entered.
    void everyTotalledSlipTypeAdds_data()
    {
        // Rows cover slip types 1 to 26 except 12, T5008 and RRSP, which the test treats as
        // feeding no totals.
        QTest::addColumn<int>("type");
        for (int type = 1; type <= 26; ++type)
            if (type != 12 && type != SlipType::T5008 && type != SlipType::RRSP)   // types that add nothing
                QTest::addRow("slip %d", type) << type;
    }
    // Every Amount field is set to 100 plus its index, so each is non-zero. The test then passes
    // if any Amount, Counter or Counters2 slot whose spec names this slip type differs from a
    // fresh SlipTotals. Flag slots are never checked, so a type feeding only flags would fail.
    void everyTotalledSlipTypeAdds()
    {
        QFETCH(int, type);
        IndividualTaxData p(0, &m_deps);
        CTaxData_Form *slip = p.addSlip(type, 0, 0)->object.get();
        const FieldTable &table = slip->fieldTable();
        for (int i = 0; i < table.count(); ++i)
            if (table.spec(i).kind == FieldKind::Amount)
                slip->fields().setNumber(i, 100.0 + i);
        SlipTotals t;
        // The comparison is against a fresh record rather than zero because some slots, such as
        // the T5007 third amount at 1.0, start non-zero.
        const SlipTotals fresh;
        RequiredFormSet forms;
        p.accumulateSlipTotals(t, forms);
        bool reached = false;
        // The loop stops at the first slot that moved. Later slots of the same type are not
        // checked.
        for (int slot = 0; slot < SlipTotals::kSlotCount && !reached; ++slot) {
            const SlipTotals::SlotSpec &spec = SlipTotals::slotSpec(slot);
            if (spec.slipType != type)
                continue;
            if (spec.kind == SlipTotals::Amount)
                reached = t.amount(slot) != fresh.amount(slot);
            else if (spec.kind == SlipTotals::Counter || spec.kind == SlipTotals::Counters2)
                reached = t.counter(slot) != fresh.counter(slot);
        }
        QVERIFY(reached);
    }

    // A Quebec T4 with QPP in box 17 and no CPP in box 16 is counted as one code 11 T4 with no
    // amount. Its box 26 goes only to the Quebec-without-box-16 slot, and RC381 is the only
    // required form.
    void requiredForms()
    {
        IndividualTaxData p(0, &m_deps);
        addSlip(p, SlipType::T4, {{TaxData_Slip_T4::F_Province, Province::Quebec}, {TaxData_Slip_T4::F_Box14, 40000},
                       {TaxData_Slip_T4::F_Box17, 2000}, {TaxData_Slip_T4::F_Box26, 40000},
                       {TaxData_Slip_T4::F_Box71, 0.005}});
        SlipTotals t;
        RequiredFormSet forms;
        p.accumulateSlipTotals(t, forms);
        // Quebec T4 without CPP: counted apart, earnings to 68, RC381 rather than Schedule 8
        QCOMPARE(t.code11T4Count(), 1);
        QCOMPARE(t.code11T4WithAmountCount(), 0);
        QCOMPARE(t.amount(SlipSlot::T4Box26QuebecWithoutBox16), 40000.0);
        QCOMPARE(t.amount(SlipSlot::T4Box26Others), 0.0);
        QCOMPARE(forms, (RequiredFormSet{{FormType::RC381}}));
        QVERIFY(p.hasForm(FormType::RC381) && !p.hasForm(FormType::Schedule8) && !p.hasForm(FormType::T90));   // 0.005 is no exempt income

        // an existing form stays as it is, and an exempt slip requires the T90
        addSlip(p, SlipType::T5007, {{CSlipData_T5007::F_Box10, 1200}, {CSlipData_T5007::F_Switch1, 1}});
        // The RC381 pointer is kept so the second accumulation can be checked to reuse that same
        // form rather than build a new one.
        CTaxData_Form *rc381 = p.getForm(FormType::RC381, 0, false);
        SlipTotals t2;
        RequiredFormSet forms2;
        p.accumulateSlipTotals(t2, forms2);
        QCOMPARE(p.getForm(FormType::RC381, 0, false), rc381);
        // RC381 is listed again although it already exists. The returned set names every form the
        // slips require, not only the forms created on this pass.
        QCOMPARE(forms2, (RequiredFormSet{{FormType::RC381, FormType::T90}}));
        QVERIFY(p.hasForm(FormType::T90));
        // A T5007 box 10 with Switch1 set lands in the first-amount-with-switch slot. That switch
        // is also what makes the T90 required here.
        QCOMPARE(t2.amount(SlipSlot::T5007FirstAmountSwitch), 1200.0);
    }

    // One slip with one value: the positions it feeds.
    void slipPositions_data()
    {
        // Each row gives one slip type, the fields to set, and the slots to check with their
        // expected amounts. Slots not listed are not checked.
        QTest::addColumn<int>("type");
        QTest::addColumn<Pairs>("values");
        QTest::addColumn<Pairs>("expected");
        using V = Pairs;
        // An Ontario T4 puts box 14 in both the general and the other-provinces slots, leaving the
        // Quebec and first-switch slots at 0.
        QTest::newRow("T4 box 14 other province") << int(SlipType::T4)
            << V{{TaxData_Slip_T4::F_Province, Province::Ontario}, {TaxData_Slip_T4::F_Box14, 1000}}
            << V{{SlipSlot::T4Box14, 1000}, {SlipSlot::T4Box14OtherProvinces, 1000}, {SlipSlot::T4Box14Quebec, 0},
                 {SlipSlot::T4Box14FirstSwitch, 0}};
        // With amount a set on a Quebec T4, boxes 14 and 66 add up, 1000 + 50 = 1050, in the
        // combined slot.
        QTest::newRow("T4 Quebec box 14 with amount a") << int(SlipType::T4)
            << V{{TaxData_Slip_T4::F_Province, Province::Quebec}, {TaxData_Slip_T4::F_Box14, 1000},
                 {TaxData_Slip_T4::F_Box66, 50}, {TaxData_Slip_T4::F_AmountA, 1}}
            << V{{SlipSlot::T4Box14Quebec, 1000}, {SlipSlot::T4Box14OtherProvinces, 0},
                 {SlipSlot::T4Boxes146667QuebecWithAmountA, 1050}, {SlipSlot::T4AmountA, 1}};
        // With tax withheld and no box 14, the combined 66/67 slot holds 300, not 300 + (-5) =
        // 295, so the negative box 67 is left out there. T4Box67 still keeps -5.
        QTest::newRow("T4 retiring allowance with tax and no box 14") << int(SlipType::T4)
            << V{{TaxData_Slip_T4::F_Box22, 100}, {TaxData_Slip_T4::F_Box66, 300}, {TaxData_Slip_T4::F_Box67, -5}}
            << V{{SlipSlot::T4Boxes6667WithTaxAndNoBox14, 300}, {SlipSlot::T4Box22, 100}, {SlipSlot::T4Box66, 300},
                 {SlipSlot::T4Box67, -5}};
        // With selector 0, box 105 of 700 gives taxable scholarships of 200, that is 700 less 500.
        // The selector 1 row gives 0, and any other selector keeps the full amount, as the 300 row
        // shows.
        QTest::newRow("T4A box 105 selector 0") << int(SlipType::T4A) << V{{TaxData_Slip_T4A::F_Box105, 700}}
                                                << V{{SlipSlot::T4ABox105FirstSelector0, 700},
                                                     {SlipSlot::T4ATaxableScholarships, 200},
                                                     {SlipSlot::T4ABox105FirstSelector1, 0},
                                                     {SlipSlot::T4ABox105OtherSelector, 0}};
        QTest::newRow("T4A box 105 selector 1") << int(SlipType::T4A) << V{{TaxData_Slip_T4A::F_Box105, 700}, {TaxData_Slip_T4A::F_Selector1, 1}}
                                                << V{{SlipSlot::T4ABox105FirstSelector1, 700},
                                                     {SlipSlot::T4ATaxableScholarships, 0},
                                                     {SlipSlot::T4ABox105FirstSelector0, 0}};
        QTest::newRow("T4A box 105 other selector") << int(SlipType::T4A) << V{{TaxData_Slip_T4A::F_Box105, 300}, {TaxData_Slip_T4A::F_Selector1, 2}}
                                                    << V{{SlipSlot::T4ABox105OtherSelector, 300},
                                                         {SlipSlot::T4ATaxableScholarships, 300}};
        // Income with tax withheld is 410 = box 18 of 100 + the taxable part of box 105 (800 - 500
        // = 300) + box 28 of 10.
        QTest::newRow("T4A tax withheld") << int(SlipType::T4A)
            << V{{TaxData_Slip_T4A::F_Box22, 50}, {TaxData_Slip_T4A::F_Box18, 100}, {TaxData_Slip_T4A::F_Box105, 800},
                 {TaxData_Slip_T4A::F_Box28, 10}}
            << V{{SlipSlot::T4AIncomeWithTaxWithheld, 410}, {SlipSlot::T4ABox22, 50}};
        // Box 22 is split by box 16's share of boxes 16 and 18: 40 × 300 / (300 + 100) = 30.
        QTest::newRow("T4A pension share of tax") << int(SlipType::T4A)
            << V{{TaxData_Slip_T4A::F_Box16, 300}, {TaxData_Slip_T4A::F_Box18, 100}, {TaxData_Slip_T4A::F_Box22, 40}}
            << V{{SlipSlot::T4ABox22ShareOfBox16T4RIFBox28, 30}, {SlipSlot::T4ABox16, 300}};
        // The person here has no birth date set, and box 24 goes entirely to the under-65 slot
        // while the plain box 24 slot stays 0.
        QTest::newRow("T4A box 24 under 65") << int(SlipType::T4A) << V{{TaxData_Slip_T4A::F_Box24, 90}} << V{{SlipSlot::T4ABox24Under65, 90}, {SlipSlot::T4ABox24, 0}};
        // The difference is floored at zero: 90 - 120 gives 0, not -30.
        QTest::newRow("T4A box 104 less amount d") << int(SlipType::T4A) << V{{TaxData_Slip_T4A::F_Box104, 90}, {TaxData_Slip_T4A::F_AmountD, 120}}
                                                   << V{{SlipSlot::T4ABox104LessAmountD, 0}};
        // A share percent of 50 halves each amount: 300 → 150, 40 → 20, 20 → 10.
        QTest::newRow("T5 share of 50%") << int(SlipType::T5)
            << V{{TaxData_Slip_T5::F_SharePercent, 50}, {TaxData_Slip_T5::F_Box13, 300}, {TaxData_Slip_T5::F_Box17, 40},
                 {TaxData_Slip_T5::F_AmountA, 20}}
            << V{{SlipSlot::T5Box13, 150}, {SlipSlot::T5Box17, 20}, {SlipSlot::T5Box17FirstSwitch, 0},
                 {SlipSlot::T5AmountA, 10}, {SlipSlot::T5AmountASecondSwitchOr65, 0}};
        // 100 - 150 floors to 0. A box 52 of 0.005 passes through unchanged to the slot less boxes
        // 54, 56 and 58, none of which are given.
        QTest::newRow("T3 other income less amount c") << int(SlipType::T3)
            << V{{TaxData_Slip_T3::F_Box26, 100}, {TaxData_Slip_T3::F_AmountC, 150}, {TaxData_Slip_T3::F_Box52, 0.005}}
            << V{{SlipSlot::T3Box26LessAmountC, 0}, {SlipSlot::T3AmountC, 150}, {SlipSlot::T3Box52Less545658, 0.005}};
        // The largest H and K are 4 and 7. Amount G less E is 30 - 5 = 25.
        QTest::newRow("T4AP running maxima") << int(SlipType::T4AP)
            << V{{TaxData_Slip_T4AP::F_AmountA, 10}, {TaxData_Slip_T4AP::F_AmountH, 4}, {TaxData_Slip_T4AP::F_AmountK, 7},
                 {TaxData_Slip_T4AP::F_AmountG, 30}, {TaxData_Slip_T4AP::F_AmountE, 5}}
            << V{{SlipSlot::T4APLargestAmountH, 4}, {SlipSlot::T4APLargestAmountHFirstSwitchClear, 4},
                 {SlipSlot::T4APLargestAmountK, 7}, {SlipSlot::T4APLargestAmountKFirstSwitchClear, 7},
                 {SlipSlot::T4APAmountGLessE, 25}, {SlipSlot::T4APAmountEWithEOrI, 5}};
        // The third amount takes the smaller of its starting 1.0 and box 12, here 0.4. Box 11 of 8
        // lands in the second amount, and the first amount stays 0.
        QTest::newRow("T5007 code 3 minimum") << int(SlipType::T5007)
            << V{{CSlipData_T5007::F_Code, 3}, {CSlipData_T5007::F_Box11, 8}, {CSlipData_T5007::F_Box12, 0.4}}
            << V{{SlipSlot::T5007Code3SmallestThirdAmount, 0.4}, {SlipSlot::T5007SecondAmount, 8},
                 {SlipSlot::T5007FirstAmount, 0}};
        // Box 12 of 1.5 exceeds the starting 1.0, so the minimum stays 1.0.
        QTest::newRow("T5007 third amount above 1") << int(SlipType::T5007) << V{{CSlipData_T5007::F_Code, 3}, {CSlipData_T5007::F_Box12, 1.5}}
                                                    << V{{SlipSlot::T5007Code3SmallestThirdAmount, 1.0}};
    }

    void slipPositions()
    {
        QFETCH(int, type);
        QFETCH(Pairs, values);
        QFETCH(Pairs, expected);
        IndividualTaxData p(0, &m_deps);
        CTaxData_Form *s = p.addSlip(type, 0, 0)->object.get();
        for (const auto &v : values)
            s->fields().setNumber(v.first, v.second);
        SlipTotals t;
        RequiredFormSet forms;
        p.accumulateSlipTotals(t, forms);
        // Every expected slot is read through amount(), with a 1e-9 tolerance so products like 40
        // × 0.75 compare cleanly.
        for (const auto &e : expected)
            QVERIFY2(qAbs(t.amount(e.first) - e.second) < 1e-9,
                     qPrintable(QStringLiteral("slot %1: %2").arg(e.first).arg(t.amount(e.first))));
    }

private:
    // One default dependants record shared by every person the tests build. Each IndividualTaxData
    // keeps a pointer to it, so it must outlive them; as a member it does.
    DependantInfoStruct m_deps;
};

BQ_TEST_MAIN_CORE(TstSlipTotals)
#include "tst_sliptotals.moc"
