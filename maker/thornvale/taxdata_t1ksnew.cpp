#include "taxdata_t1ksnew.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1KSNEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T1KSNew::TaxData_T1KSNew() : CTaxData_Form(formFields(), KindForm, 93)
{
}

void TaxData_T1KSNew::Calculate01()
{
    const double net = amount(F_TotalPayable) - amount(F_TotalCredits);
    setAmount(F_BalanceOwing, net > 0 ? net : 0.0);
    setAmount(F_Refund, net < 0 ? -net : 0.0);
}

void TaxData_T1KSNew::resetT1Part()
{
    for (int f = F_Province; f <= F_BalanceOwing; ++f) {
        if (FieldTable::isNumeric(fieldTable().spec(f).kind))
            setAmount(f, 0.0);
        else
            setText(f, QString());
    }
    for (int f = F_Line11600; f <= F_Line25300; ++f)
        setAmount(f, 0.0);
}
