/*
 * Keeps the former Schedule 8 loadable while nothing on it reaches the 2024 return. The
 * calculation zeroes its result line, the filing conversion writes nothing, and the warning pass
 * names any amount still typed on it. A static field table built from the header's field list
 * serves every instance, and a namespace-scope registration ties the caption rows to the
 * Schedule8Old form type.
 */
#include "taxdata_sch8.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    // Function-local static: the table is built once, on the first call, and shared by all
    // instances.
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH8_FIELDS)};
    return table;
}

} // namespace

TaxData_Sch8::TaxData_Sch8() : CTaxData_Form(formFields(), KindForm, 8)
{
}

void TaxData_Sch8::Calculate01()
{
    // Result carries line code 22200; zeroing it on each calculation leaves that line nothing from
    // this form, whatever an older file stored there.
    setAmount(F_Result, 0.0);
}

int TaxData_Sch8::ConvertToNetfile(int, NetfileGenObjParamStru &)
{
    // Returns 0 and leaves the context untouched.
    return 0;
}

void TaxData_Sch8::collectWarnings(QList<CString> &warnings) const
{
    // Any one of the three amounts being entered raises the warning; Months is not checked.
    if (isAmountEntered(amount(F_PensionableEarnings)) || isAmountEntered(amount(F_Contributions))
        || isAmountEntered(amount(F_SelfEmployedEarnings)))
        warnings.append(CString("The former Schedule 8 holds amounts, but nothing on it reaches the 2024 return: the "
                                "2024 CPP contributions are worked on Schedule 8 (or form RC381). Please remove the "
                                "former Schedule 8."));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch8Old = TaxData_Sch8;

// Schedule 8 (former layout) – CPP contributions and overpayment
const Caption<Sch8Old::Field> kSch8Old[] = {
    {Sch8Old::F_PensionableEarnings, "Former layout, not used for 2024: total CPP pensionable earnings (box 26 of "
                                     "all T4 slips)", 0, nullptr, 0},
    {Sch8Old::F_Contributions, "Former layout, not used for 2024: total CPP contributions deducted (box 16 of all "
                               "T4 slips)", 0, nullptr, 0},
    {Sch8Old::F_SelfEmployedEarnings, "Former layout, not used for 2024: net self-employment earnings", 0, nullptr,
     FieldCaption::NoLine},
    {Sch8Old::F_Months, "Former layout, not used for 2024: months for which CPP contributions are required", 0,
     nullptr, 0},
    {Sch8Old::F_Result, "Nothing on this form reaches the 2024 return: the CPP contributions of 2024 are worked on "
                        "Schedule 8 (or form RC381)", 0, nullptr, FieldCaption::Calculated | FieldCaption::NoLine},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule8Old, formFields, captionRows(kSch8Old)},
});
} // namespace
