#include "ctaxdata_t1adj.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T1ADJ_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T1ADJ_COLUMNS)};
    return table;
}

} // namespace

CTaxData_T1ADJ::CTaxData_T1ADJ() : CTaxData_Form(formFields(), KindForm, 116)
{
    addRowList(rowFields());
}

void CTaxData_T1ADJ::Calculate01()
{
    for (int i = 0; i < rows(0).count(); ++i) {
        FieldRecord &r = rows(0).row(i);
        r.setNumber(C_RevisedAmount, r.number(C_PreviousAmount) + r.number(C_Change));
    }
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1ADJ = CTaxData_T1ADJ;

// T1-ADJ – T1 adjustment request
const Caption<T1ADJ::Field> kT1ADJ[] = {
    {T1ADJ::F_Name, "Name", 0, nullptr, FieldCaption::Calculated},
    {T1ADJ::F_SIN, "Social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T1ADJ::F_Year, "Tax year to adjust", 0, nullptr, FieldCaption::Calculated},
    {T1ADJ::F_Date, "Date of the request", 0, nullptr, 0},
    {T1ADJ::F_Reason, "Explanation of the change", 0, nullptr, 0},
    {T1ADJ::F_RepID, "Representative identifier (RepID)", 0, nullptr, 0},
    {T1ADJ::F_EFileNumber, "EFILE number", 0, nullptr, 0},
};
// T1-ADJ: one row per line to change
const Caption<T1ADJ::Column> kT1ADJLines[] = {
    {T1ADJ::C_Line, "Line number", 0, nullptr, 0},
    {T1ADJ::C_PreviousAmount, "Amount previously reported", 0, nullptr, 0},
    {T1ADJ::C_Change, "Amount of change (+ or –)", 0, nullptr, 0},
    {T1ADJ::C_RevisedAmount, "Revised amount", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::T1_ADJ, formFields, captionRows(kT1ADJ)},
    },
    {
        {CTaxData_Form::KindForm, FormType::T1_ADJ, 0, "Lines to change", 0, rowFields, captionRows(kT1ADJLines)},
    });
} // namespace
