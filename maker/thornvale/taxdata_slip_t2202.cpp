/*
 * Builds the T2202 field table from the header's field list, chained after the common slip fields,
 * and hands it to every T2202 slip the constructor makes. It also registers the caption rows that
 * the pages show for slip kind T2202. Some rows name a box that differs from the field's stored
 * code, such as "Box 15" for the account number.
 */
#include "taxdata_slip_t2202.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

// The static table is built on the first call and returned by reference on every later call. This
// is why all T2202 slips share one table, and why the reference stays valid for the life of the
// program.
const FieldTable &formFields()
{
    // the months of a session are whole numbers, not amounts
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T2202_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

// Each instance gets the one shared table plus the value 25, which the base class keeps.
TaxData_Slip_T2202::TaxData_Slip_T2202() : TaxData_SlipBase(formFields(), 25)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T2202 = TaxData_Slip_T2202;

// T2202 – Tuition and Enrolment Certificate
const Caption<T2202::Field, T2202::CommonField> kT2202[] = {
    {T2202::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T2202::F_AccountNumber, "Filer account number", 0, nullptr, 0, "Box 15"},
    {T2202::F_Box10, "Box 10", 0, nullptr, 0},
    {T2202::F_SchoolType, "School type", 0, nullptr, 0},
    {T2202::F_FlyingSchool, "Flying school or club", 0, nullptr, 0},
    {T2202::F_ProgramName, "Name of program or course", 0, nullptr, 0},
    {T2202::F_StudentNumber, "Student number", 0, nullptr, 0},
    {T2202::F_Period1From, "Session 1: from (YYYY-MM)", 0, nullptr, 0},
    {T2202::F_Period1To, "Session 1: to (YYYY-MM)", 0, nullptr, 0},
    {T2202::F_Period1PartTime, "Session 1: months part-time", 0, nullptr, 0, "Box 21"},
    {T2202::F_Period1FullTime, "Session 1: months full-time", 0, nullptr, 0, "Box 22"},
    {T2202::F_Period1Fees, "Session 1: eligible tuition fees", 0, nullptr, 0, "Box 23"},
    {T2202::F_Period2From, "Session 2: from (YYYY-MM)", 0, nullptr, 0, "Box 19"},
    {T2202::F_Period2To, "Session 2: to (YYYY-MM)", 0, nullptr, 0, "Box 20"},
    {T2202::F_Period2PartTime, "Session 2: months part-time", 0, nullptr, 0, "Box 21"},
    {T2202::F_Period2FullTime, "Session 2: months full-time", 0, nullptr, 0, "Box 22"},
    {T2202::F_Period2Fees, "Session 2: eligible tuition fees", 0, nullptr, 0, "Box 23"},
    {T2202::F_Period3From, "Session 3: from (YYYY-MM)", 0, nullptr, 0, "Box 19"},
    {T2202::F_Period3To, "Session 3: to (YYYY-MM)", 0, nullptr, 0, "Box 20"},
    {T2202::F_Period3PartTime, "Session 3: months part-time", 0, nullptr, 0, "Box 21"},
    {T2202::F_Period3FullTime, "Session 3: months full-time", 0, nullptr, 0, "Box 22"},
    {T2202::F_Period3Fees, "Session 3: eligible tuition fees", 0, nullptr, 0, "Box 23"},
    {T2202::F_Period4From, "Session 4: from (YYYY-MM)", 0, nullptr, 0, "Box 19"},
    {T2202::F_Period4To, "Session 4: to (YYYY-MM)", 0, nullptr, 0, "Box 20"},
    {T2202::F_Period4PartTime, "Session 4: months part-time", 0, nullptr, 0, "Box 21"},
    {T2202::F_Period4FullTime, "Session 4: months full-time", 0, nullptr, 0, "Box 22"},
    {T2202::F_Period4Fees, "Session 4: eligible tuition fees", 0, nullptr, 0, "Box 23"},
};

// Registration happens while static objects are initialized. It ties slip kind T2202 to formFields
// and to the caption rows above, so the pages can find both without a T2202 slip existing.
const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T2202, formFields, captionRows(kT2202)},
});
} // namespace
