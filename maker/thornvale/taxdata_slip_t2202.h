#pragma once
#include "taxdata_slipbase.h"

// T2202: tuition and enrolment certificate, four study periods.
// Period n answers the boxes 24, 25 and 26 at codes 100 * (n - 1) + box, and its
// dates (boxes 19 and 20, "YYYY-MM" as printed) at 100 * (n - 1) + 19 and + 20.
// Fields after Period4Fees came later; files written before lack them.
class TaxData_Slip_T2202 : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T2202_FIELDS(X, K) \
        X(Period1PartTime, Int.code(24)) \
        X(Period1FullTime, Int.code(25)) \
        X(Period1Fees, Amount.code(26)) \
        X(Period2PartTime, Int.code(124)) \
        X(Period2FullTime, Int.code(125)) \
        X(Period2Fees, Amount.code(126)) \
        X(Period3PartTime, Int.code(224)) \
        X(Period3FullTime, Int.code(225)) \
        X(Period3Fees, Amount.code(226)) \
        X(Period4PartTime, Int.code(324)) \
        X(Period4FullTime, Int.code(325)) \
        X(Period4Fees, Amount.code(326)) \
        X(Box10, Text.code(10)) \
        X(SchoolType, Text.code(11)) \
        X(FlyingSchool, Text.code(12)) \
        X(ProgramName, Text.code(13)) \
        X(StudentNumber, Text.code(14)) \
        X(Period1From, Text.code(19)) \
        X(Period1To, Text.code(20)) \
        X(Period2From, Text.code(119)) \
        X(Period2To, Text.code(120)) \
        X(Period3From, Text.code(219)) \
        X(Period3To, Text.code(220)) \
        X(Period4From, Text.code(319)) \
        X(Period4To, Text.code(320))
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T2202_FIELDS) F_Count };

    TaxData_Slip_T2202();

    static constexpr int kPeriods = 4;
    // Part-time months, full-time months and eligible fees of period p (0 to 3).
    double partTimeMonths(int p) const { return amount(F_Period1PartTime + 3 * p); }
    double fullTimeMonths(int p) const { return amount(F_Period1FullTime + 3 * p); }
    double fees(int p) const { return amount(F_Period1Fees + 3 * p); }
    // The first and last month of period p as the slip prints them.
    QString periodFrom(int p) const { return text(F_Period1From + 2 * p); }
    QString periodTo(int p) const { return text(F_Period1To + 2 * p); }
};
