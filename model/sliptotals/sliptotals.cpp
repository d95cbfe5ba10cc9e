/*
 * Implements the slip-totals record as a fixed array of slots. Every read or write goes through
 * at(), which asserts that the slot's kind in the table matches the accessor. Flag and counter
 * accessors accept an index above 0 only for three-flag or two-counter slots. Two T4 counts and
 * the pre-1990 past-service split are worked out from stored values. Four writers build HTML
 * summary tables from fixed amount positions through one shared table builder.
 */
#include "sliptotals.h"
#include "utils.h"
#include <QStringList>
#include <algorithm>

// The Slot member initializers zero every other slot; these two seeds must be set here before any
// slip is added.
SlipTotals::SlipTotals()
{
    m_slots[SlipSlot::T5007Code3SmallestThirdAmount].amount = 1.0;       // running minimum of the T5007 amounts
    m_slots[SlipSlot::T4SecondSwitchByBox26PlaceEveryFirstSwitchSet].flags[2] = true;     // stays true while every T4 has its first switch set
}

bool SlipTotals::flag(int slot, int which) const
{
    // An index above 0 is asserted only for a Flags3 slot, while at() accepts either Flag or
    // Flags3.
    Q_ASSERT(which == 0 || (which < 3 && slotSpec(slot).kind == Flags3));
    return at(slot, Flag, Flags3).flags[which];
}

void SlipTotals::setFlag(int slot, bool value, int which)
{
    Q_ASSERT(which == 0 || (which < 3 && slotSpec(slot).kind == Flags3));
    at(slot, Flag, Flags3).flags[which] = value;
}

int SlipTotals::counter(int slot, int which) const
{
    Q_ASSERT(which == 0 || (which == 1 && slotSpec(slot).kind == Counters2));
    return at(slot, Counter, Counters2).counters[which];
}

void SlipTotals::increment(int slot, int which)
{
    Q_ASSERT(which == 0 || (which == 1 && slotSpec(slot).kind == Counters2));
    ++at(slot, Counter, Counters2).counters[which];
}

int SlipTotals::code11T4Count() const
{
    // Counter 0 and counter 1 split the T4 slips counted, so their sum is the count of both
    // groups.
    return counter(SlipSlot::T4SlipsQuebecWithoutBox16Others, 0) + counter(SlipSlot::T4SlipsQuebecWithoutBox16Others, 1);
}

int SlipTotals::code11T4WithAmountCount() const
{
    return counter(SlipSlot::T4SlipsQuebecWithoutBox16Others, 1);
}

namespace {
// The yearly limit of the deduction for past service contributions for 1989 and earlier.
constexpr double kPre1990PastServiceLimit = 3500.0;
} // namespace

double SlipTotals::pre1990PastServiceDeduction() const
{
    // Worked example: box 20 is 1000, so room is 2500. Box 74 is 2000 and takes 2000. Box 75 is
    // 1000 and takes min(1000, 500), which is 500. The total is 2500. Negative boxes count as 0,
    // and box 20 at 3500 or more leaves no room.
    const double room = std::max(0.0, kPre1990PastServiceLimit - amount(SlipSlot::T4Box20));
    const double whileContributor = std::min(std::max(0.0, amount(SlipSlot::T4Box74)), room);
    const double whileNot = std::min(std::max(0.0, amount(SlipSlot::T4Box75)), room - whileContributor);
    return whileContributor + whileNot;
}

double SlipTotals::pre1990PastServiceNotDeducted() const
{
    // With the example above, 3000 less 2500 leaves 500 not deducted.
    return std::max(0.0, amount(SlipSlot::T4Box74)) + std::max(0.0, amount(SlipSlot::T4Box75))
        - pre1990PastServiceDeduction();
}

namespace {

struct TableRow
{
    const char *label;
    double value;
};

// Appends a header row and then one row per entry, each value at two decimals and with an empty
// third column.
void writeTable(CString &out, std::initializer_list<TableRow> rows)
{
    out += toHtmlTableStart(QStringList());
    out += toHtmlOneTableRow({QStringLiteral("Amounts"), QStringLiteral("Totalled into"), QString()});
    for (const TableRow &r : rows)
        out += toHtmlOneTableRow({QString::fromStdString(myDoubleToString(r.value, 2)),
                                  QString::fromLatin1(r.label), QString()});
    out += toHtmlTableEnd();
}

} // namespace

void SlipTotals::toHtmlT3Table(CString &out) const
{
    // The numbers are slot positions. Only the part of position 24 above 10000 is added: 10500
    // adds 500, while 10000.005 adds nothing because the 0.009 threshold ignores rounding residue.
    double income = amount(20) + amount(16) + amount(10);
    if (amount(24) - 10000.0 >= 0.009)
        income += amount(24) - 10000.0;
    writeTable(out, {{"Actual non-eligible dividend", amount(11)},
                     {"Taxable non-eligible dividend", amount(21)},
                     {"Tax credit of non-eligible dividend", amount(27)},
                     {"Total Income", income},
                     {"Actual eligible dividend", amount(28)},
                     {"Taxable eligible dividend", amount(29)},
                     {"Tax credit of eligible dividend", amount(30)}});
}

void SlipTotals::toHtmlT4Table(CString &out) const
{
    // Clears the text first, so this table replaces what is in out, unlike the T3 writer.
    out.Empty();
    writeTable(out, {{"Total Income", amount(32)},
                     {"CPP Payment", amount(36)},
                     {"QPP Payment", amount(65)},
                     {"EI Payment", amount(40)},
                     {"Income Tax Withheld", amount(42)}});
}

void SlipTotals::toHtmlT4ATable(CString &out) const
{
    out.Empty();
    // Each row is the sum of the listed amount positions, taken at the time of the call.
    writeTable(out, {{"Field 10400", amount(193) + amount(176) + amount(196) + amount(197) + amount(200)
                                         + amount(205) + amount(213) + amount(215)},
                     {"Field 11500", amount(163) + amount(167) + amount(206) + amount(216)}});
}

void SlipTotals::toHtmlT5Table(CString &out) const
{
    out.Empty();
    writeTable(out, {{"Actual non-eligible dividend", amount(87)},
                     {"Taxable non-eligible dividend", amount(88)},
                     {"Tax credit of non-eligible dividend", amount(89)},
                     {"Interest income", amount(90)},
                     {"Actual eligible dividend", amount(103)},
                     {"Taxable eligible dividend", amount(104)},
                     {"Tax credit of eligible dividend", amount(105)}});
}
