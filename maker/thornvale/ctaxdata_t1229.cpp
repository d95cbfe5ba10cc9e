#include "ctaxdata_t1229.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T1229_FIELDS)};
    return table;
}

} // namespace

CTaxData_T1229::CTaxData_T1229() : CTaxData_Form(formFields(), KindForm, 107)
{
}

void CTaxData_T1229::Calculate01()
{
    setAmount(F_Deduction, amount(F_Expenses));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1229 = CTaxData_T1229;

// T1229 – Statement of resource expenses and depletion allowance
const Caption<T1229::Field> kT1229[] = {
    {T1229::F_Expenses, "Resource expenses and depletion allowance claimed", 0, nullptr, 0},
    {T1229::F_Deduction, "Exploration and development expenses", 0, nullptr, FieldCaption::Calculated},
    {T1229::F_MiningExpenditures, "Part IV: flow-through mining expenditures eligible for the investment tax credit "
                                  "(T2038(IND))", 0, nullptr, 0},
    {T1229::F_CriticalMineralExpenditures, "Part IV: flow-through critical mineral mining expenditures eligible for "
                                           "the investment tax credit (T2038(IND))", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1229, formFields, captionRows(kT1229)},
});
} // namespace
