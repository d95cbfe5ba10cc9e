// Each slip box on the line the 2024 guide sends it to: the same Ontario return (a T4 of
// 60,000) is built with and without the box, and the line must move by the amount worked
// out by hand in the row.
#include "bqtest.h"
#include "formtypes.h"
#include "creturnfile.h"
#include "returnbuilder.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

namespace {

// The T4 of every return: Ontario employment of 60,000 with its CPP (5.95 % of 56,500),
// EI (1.66 %) and tax deducted.
const char *const kBaseT4 = R"({"type": 1, "fields": {"Province": 9, "Box14": 60000, "Box16": 3361.75,
    "Box18": 996, "Box22": 9000, "Box24": 60000, "Box26": 60000}})";

QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The person's lines; slips are the slips besides or in place of the base T4.
QJsonObject linesOf(const QJsonArray &slips, const QString &birthDate)
{
    QJsonObject person{{"firstName", "Ann"}, {"lastName", "Lee"}, {"sin", "046454286"},
                       {"birthDate", birthDate}, {"province", int(Province::Ontario)}, {"maritalStatus", 5}, {"slips", slips}};
    QString error;
    std::unique_ptr<CReturnFile> file(
        returnbuilder::build(QJsonObject{{"persons", QJsonArray{person}}}, &error));
    if (!file) {
        qWarning().noquote() << error;
        return QJsonObject();
    }
    returnbuilder::recalculate(*file);
    return returnbuilder::calculatedLines(*file).value(QStringLiteral("self")).toObject();
}

} // namespace

class TestSlipBoxLines : public QObject
{
    Q_OBJECT

private slots:
    // slip: the slip without the box; box: its field (a key, or the box number); line: the
    // T1 line; moves: what the box adds to the line (worked from the 2024 guide).
    void boxOnItsLine_data()
    {
        QTest::addColumn<QString>("slip");
        QTest::addColumn<bool>("withBaseT4");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("moves");
        QTest::addColumn<QString>("birthDate");
        const QString adult = QStringLiteral("1980-01-31");
        const QString senior = QStringLiteral("1955-03-01");
        const QString t4 = QString::fromLatin1(kBaseT4);
        const QString t4a = QStringLiteral(R"({"type": 2, "fields": {"Payer": "Plan"}})");
        auto row = [&](const char *name, const QString &slip, bool base, const char *box, double amount,
                       const char *line, double moves, const QString &born) {
            QTest::newRow(name) << slip << base << QString::fromLatin1(box) << amount << QString::fromLatin1(line)
                                << moves << born;
        };
        // T4: the box typed on the base T4 itself
        row("T4 66 eligible retiring allowance", t4, false, "66", 5000, "13000", 5000, adult);
        row("T4 67 non-eligible retiring allowance", t4, false, "67", 4000, "13000", 4000, adult);
        row("T4 43 Armed Forces and police deduction", t4, false, "43", 2000, "24400", 2000, adult);
        row("T4 77 workers' compensation repaid", t4, false, "77", 700, "22900", 700, adult);
        row("T4 87 emergency volunteer exempt amount", t4, false, "87", 1000, "10105", 1000, adult);
        // boxes 74 and 75: $3,500 less box 20 (none here) in all
        row("T4 74 pre-1990 past service while a contributor", t4, false, "74", 2000, "20700", 2000, adult);
        row("T4 74 above its limit", t4, false, "74", 5000, "20700", 3500, adult);
        row("T4 75 pre-1990 past service while not a contributor", t4, false, "75", 1500, "20700", 1500, adult);
        row("T4 91 security options deduction 110(1)(d)", t4, false, "91", 4000, "24900", 4000, adult);
        row("T4 92 security options deduction 110(1)(d.1)", t4, false, "92", 4000, "24900", 4000, adult);
        row("T4 52 pension adjustment", t4, false, "52", 6000, "20600", 6000, adult);
        row("T4 85 private health plan premiums", t4, false, "85", 600, "33099", 600, adult);
        // T4A
        row("T4A 018 lump-sum payments", t4a, true, "18", 5000, "13000", 5000, adult);
        row("T4A 024 annuities under 65", t4a, true, "24", 3000, "13000", 3000, adult);
        row("T4A 032 RPP past service contributions", t4a, true, "32", 1200, "20700", 1200, adult);
        row("T4A 034 pension adjustment", t4a, true, "34", 4000, "20600", 4000, adult);
        row("T4A 040 RESP accumulated income payments", t4a, true, "40", 2000, "13000", 2000, adult);
        row("T4A 199 CRB", t4a, true, "199", 2000, "13000", 2000, adult);
        row("T4A 202 CRSB", t4a, true, "202", 1500, "13000", 1500, adult);
        row("T4A 211 pandemic benefit", t4a, true, "211", 1000, "13000", 1000, adult);
        row("T4A 125 disability benefits of a pension plan", t4a, true, "125", 3000, "11500", 3000, adult);
        row("T4A 210 postdoctoral fellowship", t4a, true, "210", 8000, "10400", 8000, adult);
        row("T4A 133 variable pension benefits under 65", t4a, true, "133", 2500, "13000", 2500, adult);
        row("T4A 194 PRPP payments from 65", t4a, true, "194", 2500, "11500", 2500, senior);
        row("T4A 130 apprenticeship grant", t4a, true, "130", 2000, "13000", 2000, adult);
        row("T4A 117 loan benefits", t4a, true, "117", 300, "10400", 300, adult);
        // boxes that are no other income
        row("T4A 128 inside box 016", QStringLiteral(R"({"type": 2, "fields": {"16": 3000}})"), true, "128", 3000,
            "13000", 0, adult);
        row("T4A 135 premiums: a medical expense", t4a, true, "135", 500, "33099", 500, adult);
        row("T4A 135 premiums: no income", t4a, true, "135", 500, "13000", 0, adult);
        row("T4A 201 repayment: no income", t4a, true, "201", 1000, "13000", 0, adult);
        row("T4A 048 fees for services: not on 13000", t4a, true, "48", 5000, "13000", 0, adult);
        // T4A(P): boxes 16 and 18 are inside box 20
        row("T4A(P) 16 disability benefit", QStringLiteral(R"({"type": 3, "fields": {"20": 5000}})"), true, "16",
            5000, "11410", 5000, adult);
        row("T4A(P) 18 death benefit", QStringLiteral(R"({"type": 3, "fields": {"20": 2500}})"), true, "18", 2500,
            "11410", 0, adult);
        // T4E (box 21 and box 37 are inside box 14)
        row("T4E 21 non-taxable tuition assistance", QStringLiteral(R"({"type": 5, "fields": {"14": 1000}})"), true,
            "21", 1000, "25600", 1000, adult);
        row("T4E 37 maternity and parental benefits", QStringLiteral(R"({"type": 5, "fields": {"14": 4000}})"), true,
            "37", 4000, "11905", 4000, adult);
        row("T4E 23 Quebec tax outside Quebec", QStringLiteral(R"({"type": 5, "fields": {"14": 4000}})"), true, "23",
            300, "43700", 300, adult);
        row("T4A(OAS) 20 overpayment recovered", QStringLiteral(R"({"type": 6, "fields": {"18": 7000}})"), true, "20",
            300, "23200", 300, senior);
        row("T4A(OAS) 23 Quebec tax outside Quebec", QStringLiteral(R"({"type": 6, "fields": {"18": 7000}})"), true,
            "23", 200, "43700", 200, senior);
        row("T4RIF 18 deemed received by a deceased annuitant",
            QStringLiteral(R"({"type": 7, "fields": {"Payer": "Fund"}})"), true, "18", 10000, "13000", 10000, adult);
        // T5 box 17: royalties are investment income unless the work or invention is the person's
        row("T5 17 royalties", QStringLiteral(R"({"type": 8, "fields": {"Payer": "Press"}})"), true, "17", 500, "12100",
            500, adult);
        row("T5 17 royalties of the person's own work",
            QStringLiteral(R"({"type": 8, "fields": {"Switch1": 1}})"), true, "17", 500, "10400", 500, adult);
        // capital gains: half is taxable
        row("T5 34 capital gains dividends, period 1", QStringLiteral(R"({"type": 8, "fields": {"Payer": "Fund"}})"),
            true, "34", 1000, "12700", 500, adult);
        row("T4PS 38 foreign capital gains", QStringLiteral(R"({"type": 14, "fields": {"Payer": "Plan"}})"), true,
            "38", 1000, "12700", 500, adult);
        row("T4PS 37 foreign non-business income", QStringLiteral(R"({"type": 14, "fields": {"Payer": "Plan"}})"),
            true, "37", 800, "12100", 800, adult);
        row("T4FHSA 30 income tax deducted", QStringLiteral(R"({"type": 26, "fields": {"22": 2000}})"), true, "30",
            400, "43700", 400, adult);
        row("T4A-RCA 22 income tax deducted", QStringLiteral(R"({"type": 15, "fields": {"14": 2000}})"), true, "22",
            500, "43700", 500, adult);
        // T3: box 31 is the part of box 26 that is pension income
        row("T3 31 qualifying pension income", QStringLiteral(R"({"type": 9, "fields": {"26": 1000}})"), true, "31",
            1000, "11500", 1000, adult);
        row("T3 24 foreign business income", QStringLiteral(R"({"type": 9, "fields": {"Payer": "Trust"}})"), true,
            "24", 1000, "13000", 1000, adult);
        row("T3 37 segregated fund capital losses", QStringLiteral(R"({"type": 9, "fields": {"21": 4000}})"), true,
            "37", 1000, "12700", -500, adult);
        row("T3 38 Part XII.2 tax credit", QStringLiteral(R"({"type": 9, "fields": {"Payer": "Trust"}})"), true, "38",
            100, "45600", 100, adult);
    }
    void boxOnItsLine()
    {
        QFETCH(QString, slip);
        QFETCH(bool, withBaseT4);
        QFETCH(QString, box);
        QFETCH(double, amount);
        QFETCH(QString, line);
        QFETCH(double, moves);
        QFETCH(QString, birthDate);
        const QJsonObject without = QJsonDocument::fromJson(slip.toUtf8()).object();
        QVERIFY(!without.isEmpty());
        QJsonObject with = without;
        QJsonObject fields = with.value(QStringLiteral("fields")).toObject();
        fields.insert(box, amount);
        with.insert(QStringLiteral("fields"), fields);
        QJsonArray before, after;
        if (withBaseT4) {
            before.append(object(kBaseT4));
            after.append(object(kBaseT4));
        }
        before.append(without);
        after.append(with);
        const QJsonObject a = linesOf(before, birthDate), b = linesOf(after, birthDate);
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        const double moved = b.value(line).toDouble() - a.value(line).toDouble();
        QVERIFY2(qAbs(moved - moves) < 0.005, qPrintable(QStringLiteral("line %1 moved by %2, not %3")
                                                               .arg(line).arg(moved, 0, 'f', 2).arg(moves, 0, 'f', 2)));
    }

    // A T4 of Quebec employment with QPP contributions (box 17) of an Ontario resident: the
    // contributions are worked at the QPP's rates, (60,000 - 3,500) x 6.40 % = 3,616: none
    // is overpaid, the base part 5.40 / 6.40 is on line 30800 (3,051.00) and the first
    // additional part 1.00 / 6.40 on line 22215 (565.00).
    void qppContributionsOutsideQuebec()
    {
        const QJsonObject t4 = object(R"({"type": 1, "fields": {"Province": 11, "Box14": 60000, "Box17": 3616,
            "Box18": 792, "Box22": 9000, "Box24": 60000, "Box26": 60000}})");
        const QJsonObject lines = linesOf(QJsonArray{t4}, QStringLiteral("1980-01-31"));
        QCOMPARE(lines.value(QStringLiteral("44800")).toDouble(), 0.0);
        QCOMPARE(lines.value(QStringLiteral("30800")).toDouble(), 3051.00);
        QCOMPARE(lines.value(QStringLiteral("22215")).toDouble(), 565.00);
    }

    // A line the preparer types keeps what was typed beside the slips' part, however often
    // the return is calculated: 10105 typed as 200 with a T4 box 87 of 1,000.
    void typedLineKeepsTypedPart()
    {
        QJsonObject t4 = object(kBaseT4);
        QJsonObject fields = t4.value(QStringLiteral("fields")).toObject();
        fields.insert(QStringLiteral("87"), 1000);
        t4.insert(QStringLiteral("fields"), fields);
        QJsonObject person{{"firstName", "Ann"}, {"lastName", "Lee"}, {"sin", "046454286"},
                           {"birthDate", "1980-01-31"}, {"province", int(Province::Ontario)}, {"maritalStatus", 5},
                           {"t1", QJsonObject{{"10105", 200}}}, {"slips", QJsonArray{t4}}};
        QString error;
        std::unique_ptr<CReturnFile> file(returnbuilder::build(QJsonObject{{"persons", QJsonArray{person}}}, &error));
        QVERIFY2(file, qPrintable(error));
        for (int i = 0; i < 3; ++i) {
            returnbuilder::recalculate(*file);
            const QJsonObject lines = returnbuilder::calculatedLines(*file).value(QStringLiteral("self")).toObject();
            QCOMPARE(lines.value(QStringLiteral("10105")).toDouble(), 1200.0);
        }
    }
};

BQ_TEST_MAIN_CORE(TestSlipBoxLines)
#include "tst_slipboxlines.moc"
