#pragma once
#include "ctaxdata_form.h"

// Provincial credits and benefits information.
class TaxData_ProvCreditsInfo final : public CTaxData_Form
{
public:
#define TAXDATA_PROVCREDITSINFO_FIELDS(X, K) \
        X(Residence, Int) \
        X(MovedIn, Date) \
        X(RentPaid, Amount) \
        X(PropertyTax, Amount) \
        X(Occupants, Int) \
        X(Notes, Text)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_PROVCREDITSINFO_FIELDS) F_Count };

    // One class serves every province: province is the maker, formType its form.
    TaxData_ProvCreditsInfo(int province, int formType);
};
