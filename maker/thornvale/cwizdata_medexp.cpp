#include "cwizdata_medexp.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CWIZDATA_MEDEXP_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CWIZDATA_MEDEXP_COLUMNS)};
    return table;
}

} // namespace

CWizData_MedExp::CWizData_MedExp() : CTaxData_Form(formFields(), KindOther, 4)
{
    addRowList(rowFields());
    for (int i = 0; i < kDependants; ++i)
        rows().append();
}

void CWizData_MedExp::carryForward(bool keepData)
{
    CTaxData_Form::carryForward(keepData);
    while (rows().count() < kDependants)
        rows().append();
}
