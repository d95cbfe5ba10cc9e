#pragma once
#include "ctaxdata_form.h"

// T2048: capital gains deduction for a qualifying business transfer (line 25395).
class TaxData_T2048 : public CTaxData_Form
{
public:
#define TAXDATA_T2048_FIELDS(X, K) \
        /* kept for the files of earlier builds, which read the form as a labour credit */ \
        X(LabourCosts, Amount) \
        X(Credit, Amount) \
        /* typed: the capital gains of the year from qualifying business transfers and the */ \
        /* part of the 10,000,000 exemption the vendors' agreement assigns to this person */ \
        /* (blank: the whole) */ \
        X(QualifyingGain, Amount) \
        X(ExemptionShare, Amount) \
        /* from the return: the inclusion rate (percent) and line 12700 less line 25300 */ \
        X(InclusionRate, Amount.defaultValue(50.0)) \
        X(NetTaxableGains, Amount) \
        /* worked */ \
        X(TaxableQualifyingGain, Amount) \
        X(ExemptionLimit, Amount) \
        X(Deduction, Amount.code(25395))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T2048_FIELDS) F_Count };

    TaxData_T2048();

    void Calculate01() override;
};
