/*
 * Writes the NETFILE line-code records of one person's return, and the selected financial data
 * (SFD) records that go with it. addNetfileFieldRecords first walks every form with
 * CNetfileGenObj, then runs a fixed chain of steps on the T1. Many of those steps decide what to
 * write by testing the map of codes already written, which is reached through
 * context.writtenCodes. So the walk must come first, and the spouse step's result is passed on to
 * the workers benefit step. The SFD writers wrap each picked statement's own conversion in open
 * and close tags. Each record gets a private code map, and tags are written only to XML record
 * text.
 */
#include "linecoderecords.h"
#include "cnetfilegenobj.h"
#include "ctaxdata_t5013.h"
#include "individualtaxdata.h"
#include "netfilerecords.h"
#include "sfdstatements.h"
#include "taxdata_sch3.h"
#include "taxdata_sch6.h"
#include "taxdata_t1new.h"
#include "xmlwriters.h"
#include <cmath>
#include <functional>

namespace {

using T1 = TaxData_T1New;
using WrittenCodes = QMap<int, NetfileWrittenCode>;

const QLatin1String kSfdTag("sfd:SelectedFinancialData");
const QLatin1String kSfdCountTag("t1:SelectedFinancialDataRecordCount");

// Form-type keys, as given to hasForm and withKey; the numbers are used only as keys.
enum FormType {
    T776 = 12, T1163 = 15, T2042 = 21, T2121 = 51, T777 = 59, T2125 = 125, T2125Partnership = 131,
    T5013 = 38, TL2 = 92, T2091Designation = 147, T2091 = 160, T778 = 13, T5004 = 55, T691 = 31,
    T936 = 32, RC71 = 53, Schedule3 = 4, Schedule6 = 119, Schedule8 = 150, RC381 = 148,
};
// The values stored as the T1's special record marker: -1 when the CPP step wrote nothing, 8 when
// it did.
constexpr int kSpecialRecordNone = -1;
constexpr int kSpecialRecordCpp = 8;
// Compared with the T1's maritalStatus() in the workers benefit step.
constexpr int kMaritalWidowed = 2;

// Anything under 0.009 counts as nothing, so 0.01 reaches and 0.008 does not; every negative
// amount fails.
bool reaches(double v) { return v >= 0.009; }
bool present(double v) { return isAmountEntered(v); }

// N is deduced from the array, so callers pass a static code table without counting it; an empty
// map gives false.
template <int N>
bool anyWritten(const WrittenCodes &written, const int (&codes)[N])
{
    return hasAnyFieldCode(written, codes, N);
}

// Gives the first entry of the type whose object really is a Form, skipping entries of another
// dynamic type; nullptr when there are none.
template <class Form>
Form *firstForm(const IndividualTaxData &person, int type)
{
    for (const FormEntry *e : person.forms().withKey(type))
        if (auto *f = dynamic_cast<Form *>(e->object.get()))
            return f;
    return nullptr;
}

// ---- the steps of addNetfileFieldRecords, each on the T1

// Step 3: CPP on self-employment without a CPP form.
int writeCppWithoutForm(const IndividualTaxData &person, T1 &t, NetfileGenObjParamStru &c)
{
    double cpp = 0.0, qpp = 0.0;
    t.getSelfEmploymentIncomeForCPP(cpp, qpp);
    // Nothing is written unless CPP or QPP self-employment income reaches a cent, and nothing is
    // written when a Schedule 8 or RC381 is on file.
    if (!(reaches(cpp) || reaches(qpp)) || person.hasForm(Schedule8) || person.hasForm(RC381))
        return kSpecialRecordNone;
    // The first pair is written only under this election flag; 50340 and 50339 are written
    // whenever the step gets this far.
    if (t.flag(T1::F_CppElectionFirstPair)) {
        NETFILE_DOLLAR_VALUE_Func(50329, 1, c);
        NETFILE_DOLLAR_VALUE_Func(50330, 1, c);
    }
    NETFILE_DOLLAR_VALUE_Func(50340, 1, c);
    NETFILE_DOLLAR_VALUE_Func(50339, 1, c);
    // The caller stores this as the T1's special record marker.
    return kSpecialRecordCpp;
}

// Step 4: gross and net self-employment lines, zero written as one.
void writeSelfEmploymentPairs(const IndividualTaxData &person, const T1 &t, NetfileGenObjParamStru &c)
{
    // One row per kind of self-employment income: the person's test, called through a member
    // pointer, and the gross and net codes with the T1 fields they are read from.
    struct Pair
    {
        bool (IndividualTaxData::*test)() const;
        int grossCode, grossField, netCode, netField;
    };
    static const Pair pairs[] = {
        {&IndividualTaxData::hasRentalIncome, 12599, T1::F_12599, 12600, T1::F_12600},
        {&IndividualTaxData::hasBusinessIncome, 13499, T1::F_13499, 13500, T1::F_13500},
        {&IndividualTaxData::hasFishingIncome, 14299, T1::F_14299, 14300, T1::F_14300},
        {&IndividualTaxData::hasFarmingIncome, 14099, T1::F_14099, 14100, T1::F_14100},
        {&IndividualTaxData::hasCommissionIncome, 13899, T1::F_13899, 13900, T1::F_13900},
        {&IndividualTaxData::hasProfessionalIncome, 13699, T1::F_13699, 13700, T1::F_13700},
    };
    for (const Pair &p : pairs) {
        // A row whose income test fails writes neither code.
        if (!(person.*p.test)())
            continue;
        NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(p.grossCode, t.amount(p.grossField), c);
        NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(p.netCode, t.amount(p.netField), c);
    }
}

// Step 5: the mark of a return without income.
void writeNoIncomeMark(const T1 &t, const WrittenCodes &written, NetfileGenObjParamStru &c)
{
    static const int incomeCodes[] = {10100, 10400, 11300, 11400, 11500, 11600, 11700, 11900,
                                      12000, 12100, 12200, 12500, 12600, 12700, 12800, 12900,
                                      13000, 13010, 13500, 13700, 13900, 14100, 14300, 14700};
    // 9915 goes out only when the T1 total is not entered and none of these income codes is in the
    // map, including codes written earlier by the form walk.
    if (!present(t.totalIncome()) && !anyWritten(written, incomeCodes))
        NETFILE_NUMERIC_VALUE_Func(9915, 1, c);
}

// Steps 6 and 7: the spouse marks; true when 55220 was written.
bool writeSpouseMarks(const T1 &t, const WrittenCodes &written, NetfileGenObjParamStru &c)
{
    // With a spouse, only 55290 can be written here, and the result is always false, so the
    // workers benefit step may still write 55220.
    if (t.HasSpouse()) {
        static const int spouseCodes[] = {30400, 58160};
        if (anyWritten(written, spouseCodes))
            NETFILE_NUMERIC_VALUE_Func(55290, 1, c);
        return false;
    }
    static const int singleCodes[] = {30300, 52300, 52630, 52670, 53680, 55370, 55380,
                                      58120, 60900, 61580, 61880, 61970, 9918};
    bool wrote55220 = false;
    if (t.flag(T1::F_SelfEmployedJune15) || anyWritten(written, singleCodes))
        wrote55220 = NETFILE_NUMERIC_VALUE_Func(55220, 1, c) > 0 || written.contains(55220);
    // These credit codes are tested only on the path without a spouse.
    static const int creditCodes[] = {32600, 58640, 68020};
    if (anyWritten(written, creditCodes))
        NETFILE_NUMERIC_VALUE_Func(57730, 1, c);
    return wrote55220;
}

// Step 8: taxable capital gains when Schedule 3 reports gains or losses.
void writeCapitalGains(const IndividualTaxData &person, const T1 &t, const WrittenCodes &written,
                       NetfileGenObjParamStru &c)
{
    auto *sch3 = firstForm<TaxData_Sch3>(person, Schedule3);
    // Only the first Schedule 3 is read, and 12700 is skipped when it was already written, so it
    // never goes out twice.
    if (sch3 && present(sch3->amount(TaxData_Sch3::F_Total)) && !written.contains(12700))
        NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(12700, t.amount(T1::F_12700), c);
}

// Steps 9 and 10: the Canada workers benefit marks.
void writeWorkersBenefit(const IndividualTaxData &person, const T1 &t, bool wrote55220, NetfileGenObjParamStru &c)
{
    auto *sch6 = firstForm<TaxData_Sch6>(person, Schedule6);
    // 55220 is written here only when the spouse step did not write it, the first part of Schedule
    // 6 is in NETFILE, the status is widowed (value 2) and Schedule 6 is not excluded.
    if (!wrote55220 && sch6 && sch6->isFirstPartInNetfile() && t.maritalStatus() == kMaritalWidowed
        && !sch6->flag(TaxData_Sch6::F_Excluded))
        NETFILE_NUMERIC_VALUE_Func(55220, 1, c);

    const double line55320 = t.amount(T1::F_55320);
    // There are three cases for 55320. Without 45300, it is written only when entered. With 45300
    // and both disability flags set, it is written as 1. Otherwise the T1 amount is written as it
    // stands, even 0.
    if (!present(t.amount(T1::F_45300))) {
        if (present(line55320))
            NETFILE_DOLLAR_VALUE_Func(55320, line55320, c);
    } else if (sch6 && t.flag(T1::F_Disabled) && sch6->flag(TaxData_Sch6::F_Disabled)) {
        NETFILE_DOLLAR_VALUE_Func(55320, 1, c);
    } else {
        NETFILE_DOLLAR_VALUE_Func(55320, line55320, c);
    }
}

// Steps 11 to 14: supporting amounts of forms the return does not hold.
void writeSupportingAmounts(const IndividualTaxData &person, const T1 &t, NetfileGenObjParamStru &c)
{
    if (person.hasForm(T778) && reaches(t.amount(T1::F_21400)))
        NETFILE_DOLLAR_VALUE_Func(55300, person.getT778IncomeAdjustment(), c);
    // Without the form on file, its supporting amounts are written straight from the T1 fields.
    if (!person.hasForm(T5004))
        NETFILE_DOLLAR_VALUE_Func(67650, t.amount(T1::F_67650), c);
    if (!person.hasForm(T691)) {
        NETFILE_DOLLAR_VALUE_Func(67830, t.amount(T1::F_67830), c);
        // At least one tax shelter, with float tolerance: a count of 0.999999995 already counts.
        const bool counted = t.amount(T1::F_TaxShelterCount) > 0.99999999;
        bool triggered = counted;
        // Once triggered is true, || stops calling reaches for the remaining fields.
        for (int f : {T1::F_12700, T1::F_SecurityOptions, T1::F_22100, T1::F_T1212Deferred, T1::F_12200})
            triggered = triggered || reaches(t.amount(f));
        // Chooses the zero-as-one writer when the flag is set. For example, with a count of 0 and
        // F_22100 at 50, 67820 and 67860 use it, but 67840 does not.
        const auto write = [&c](bool zeroAsOne, int code, double v) {
            zeroAsOne ? NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(code, v, c) : NETFILE_DOLLAR_VALUE_Func(code, v, c);
        };
        write(triggered, 67820, t.amount(T1::F_67820));
        write(triggered, 67860, t.amount(T1::F_67860));
        write(counted, 67840, t.amount(T1::F_67840));
        // 67910 is the sum of the two T1 parts, written as one amount.
        NETFILE_DOLLAR_VALUE_Func(67910, t.amount(T1::F_67910Part1) + t.amount(T1::F_67910Part2), c);
    }
    if (!person.hasForm(T936)) {
        NETFILE_DOLLAR_VALUE_Func(68080, t.amount(T1::F_68080), c);
        NETFILE_DOLLAR_VALUE_Func(68100, t.amount(T1::F_68100), c);
        NETFILE_DOLLAR_VALUE_Func(68110, t.amount(T1::F_68110), c);
    }
}

// Step 15: a farming loss as a positive whole amount.
void writeFarmingLoss(const IndividualTaxData &person, const T1 &t, NetfileGenObjParamStru &c)
{
    const double farming = t.amount(T1::F_14100);
    // Only a loss (a negative amount) is written, and only with farming income and the loss flag
    // both set.
    if (person.hasFarmingIncome() && t.flag(T1::F_FarmingLossReported) && farming < 0)
        NETFILE_DOLLAR_VALUE_Func(54950, -std::trunc(farming), c);
}

// Step 16: the EFILE filer record: 3 with an RC71, 2 when no fee was charged, else 1.
void writeEfileFilerRecord(const IndividualTaxData &person, const T1 &t, int mode, NetfileGenObjParamStru &c)
{
    // Bit 2 of the mode suppresses the record entirely.
    if (mode & 2)
        return;
    // An RC71 wins over the no-fee flag: with both, 3 is written.
    const int value = person.hasForm(RC71) ? 3 : t.flag(T1::F_NoFeeCharged) ? 2 : 1;
    NETFILE_NUMERIC_VALUE_Func(49000, value, c);
}

// ---- selected financial data

// One SFD record: the wrapper around the form's own records. The form's codes go
// into a map of the record's own, apart from the person's line codes, so that two
// forms of a kind both write theirs and no statement code joins the T1's lines.
void writeSfdRecord(NetfileGenObjParamStru &context, const std::function<void(NetfileGenObjParamStru &)> &convert)
{
    WrittenCodes own;
    // The copy shares the caller's output, because recordText is a pointer. Only the code map is
    // swapped, and the local map is dropped on return.
    NetfileGenObjParamStru recordContext = context;
    recordContext.writtenCodes = &own;
    writeSfdOpenTag(recordContext);
    convert(recordContext);
    writeSfdCloseTag(recordContext);
}

// Writes the records of the statements taken by pick; gives how many.
template <class Pick>
int writeSfdRecords(const QList<SfdStatement> &statements, int mode, NetfileGenObjParamStru &context, Pick pick)
{
    int written = 0;
    for (const SfdStatement &s : statements) {
        // pick decides which statements become records here: the counted ones, or the rest.
        if (!pick(s))
            continue;
        writeSfdRecord(context, [&s, mode](NetfileGenObjParamStru &c) {
            // A statement with a row is one row of a T5013 and converts through that form's row
            // overload; one with a negative row converts the whole form.
            if (s.row >= 0)
                static_cast<CTaxData_T5013 *>(s.form)->ConvertToNetfile(mode, s.row, c);
            else
                s.form->ConvertToNetfile(mode, c);
        });
        // This counts records converted, even when the output kind writes no tags.
        ++written;
    }
    return written;
}

} // namespace

bool hasAnyFieldCode(const QMap<int, NetfileWrittenCode> &written, const int *codes, int count)
{
    // Returns false without consulting the lookup when there are no codes to test or nothing was
    // written.
    if (count <= 0 || written.isEmpty())
        return false;
    return containsAnyCode(written, codes, count);
}

void writeSfdOpenTag(NetfileGenObjParamStru &context)
{
    // Tags exist only in XML record text: output kind 0 with a text to write into. The close tag
    // keeps the same condition, so the two stay balanced.
    if (context.outputKind == 0 && context.recordText)
        writeSfdOpenTag2(*context.recordText);
}

// Writes without any check on the context, straight into the given text.
void writeSfdOpenTag2(CString &text)
{
    writeXMLOpenTagString(text, kSfdTag);
}

void writeSfdCloseTag(NetfileGenObjParamStru &context)
{
    if (context.outputKind == 0 && context.recordText)
        writeXMLCloseTagString(*context.recordText, kSfdTag);
}

void addNetfileFieldRecords(IndividualTaxData &person, int mode, NetfileGenObjParamStru &context)
{
    WrittenCodes ownCodes;
    // When the caller gave no map, a local one is installed so the steps can still test what was
    // written.
    WrittenCodes *callerCodes = context.writtenCodes;
    if (!callerCodes)
        context.writtenCodes = &ownCodes; // the steps test what was written
    const WrittenCodes &written = *context.writtenCodes;

    CNetfileGenObj walk;
    // The form walk gets the context, and with it the map, before any T1 step runs.
    person.forEachForm(&walk, &context);

    if (T1 *t = person.t1()) {
        // The marker is cleared before the CPP step, and then holds that step's result: 8 or -1.
        t->setSpecialRecordMarker(kSpecialRecordNone);
        const int marker = writeCppWithoutForm(person, *t, context);
        t->setSpecialRecordMarker(marker);
        writeSelfEmploymentPairs(person, *t, context);
        writeNoIncomeMark(*t, written, context);
        // This flag is handed on so that the workers benefit step does not write 55220 a second
        // time.
        const bool wrote55220 = writeSpouseMarks(*t, written, context);
        writeCapitalGains(person, *t, written, context);
        writeWorkersBenefit(person, *t, wrote55220, context);
        writeSupportingAmounts(person, *t, context);
        writeFarmingLoss(person, *t, context);
        writeEfileFilerRecord(person, *t, mode, context);
    }
    // The caller's map is put back (null when there was none), so the context never keeps a
    // pointer to the local map.
    context.writtenCodes = callerCodes;
}

int writeSelectedFinancialData(IndividualTaxData &person, int mode, NetfileGenObjParamStru &context)
{
    // the count is of the records that follow, as the barcode's item 31
    const QList<SfdStatement> statements = sfdStatements(person);
    const int count = sfdRecordCount(statements);
    // With no counted statements, neither the count tag nor any record is written, and the result
    // is 0.
    if (count <= 0)
        return 0;
    if (context.outputKind == 0 && context.recordText)
        writeXMLString(*context.recordText, kSfdCountTag, QStringLiteral("%1").arg(count, 2, 10, QLatin1Char('0')), 0);
    return writeSfdRecords(statements, mode, context, [](const SfdStatement &s) { return s.counted; });
}

int writeT2091FinancialData(IndividualTaxData &person, int mode, NetfileGenObjParamStru &context)
{
    // Writes the statements left out of the count, with no count tag of its own.
    return writeSfdRecords(sfdStatements(person), mode, context, [](const SfdStatement &s) { return !s.counted; });
}
