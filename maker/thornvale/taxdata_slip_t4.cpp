#include "taxdata_slip_t4.h"
#include "taxrates2024.h"

#include <algorithm>

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4::TaxData_Slip_T4() : TaxData_SlipBase(formFields(), 1)
{
}

bool TaxData_Slip_T4::containIndianItem() const
{
    for (int f : {F_Box71, F_Box87, F_Box88})
        if (isAmountEntered(amount(f)))
            return true;
    return false;
}

double TaxData_Slip_T4::pensionableEarnings() const
{
    const double box26 = amount(F_Box26);
    if (isAmountEntered(box26) || isCppQppExempt())
        return box26;
    const double contributions = amount(F_Box16) + amount(F_Box16A) + amount(F_Box17) + amount(F_Box17A);
    return isAmountEntered(contributions) ? amount(F_Box14) : box26;
}

double TaxData_Slip_T4::insurableEarnings() const
{
    const double box24 = amount(F_Box24);
    if (isAmountEntered(box24) || flag(F_EiExempt) || !isAmountEntered(amount(F_Box18)))
        return box24;
    return std::min(amount(F_Box14), tax2024::payroll::kEiMaxInsurable);
}

void TaxData_Slip_T4::collectWarnings(QList<CString> &warnings) const
{
    const double cpp = amount(F_Box16) + amount(F_Box16A);
    if (isAmountEntered(cpp) && !isAmountEntered(amount(F_Box26)) && !isCppQppExempt())
        warnings.append(CString("A T4 slip shows CPP contributions in box 16 but no pensionable earnings in box 26: the "
                                "employment income of box 14 is used as the pensionable earnings. Please confirm box 26 "
                                "of the T4 slip."));
    if (isAmountEntered(amount(F_Box18)) && !isAmountEntered(amount(F_Box24)) && !flag(F_EiExempt))
        warnings.append(CString("A T4 slip shows EI premiums in box 18 but no insurable earnings in box 24: the "
                                "employment income of box 14, up to the maximum insurable earnings, is used. Please "
                                "confirm box 24 of the T4 slip."));
}
