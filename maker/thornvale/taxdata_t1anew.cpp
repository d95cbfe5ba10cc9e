#include "taxdata_t1anew.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1ANEW_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1ANEW_COLUMNS)};
    return table;
}

} // namespace

TaxData_T1ANew::TaxData_T1ANew() : CTaxData_Form(formFields(), KindForm, 39)
{
    addRowList(rowFields());
}

void TaxData_T1ANew::Calculate01()
{
    const double used = amount(F_CarryBack2021) + amount(F_CarryBack2022) + amount(F_CarryBack2023);
    setAmount(F_NonCapitalLoss, rows(0).sum(C_Loss));
    setAmount(F_CarryForward, qMax(0.0, amount(F_NonCapitalLoss) - used));
}
