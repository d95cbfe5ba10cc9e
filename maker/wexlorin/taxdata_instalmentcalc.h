#pragma once
#include "ctaxdata_form.h"
#include "taxdata_t1new.h"

// Instalment calculation worksheet.
class TaxData_InstalmentCalc : public CTaxData_Form
{
public:
#define TAXDATA_INSTALMENTCALC_FIELDS(X, K) \
        X(ProvincialValue1, Amount) \
        X(ProvincialValue2, Amount) \
        X(NetTaxOwing, Amount) \
        X(Instalment2025, Amount) \
        X(Quarter, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_INSTALMENTCALC_FIELDS) F_Count };

    TaxData_InstalmentCalc();

    // Works out the 2025 instalments from the T1 (and the plug-in values stored
    // on the form) and writes the quarterly amount into the summary.
    void Calculate(TaxData_T1New *t1, CTaxData_Form *t1ks);
};
