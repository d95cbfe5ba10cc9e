/*
 * Declares the record of last year's amounts: ten amount fields generated from one X-macro list,
 * plus accessors for the two unused tuition amounts.
 */
#pragma once
#include "ctaxdata_form.h"

// Tax-wizard record 2: amounts carried from the prior year's return.
class TaxData_LastYearAmounts : public CTaxData_Form
{
public:
// The order of this list fixes the F_ enum values that captions and amount() index by.
#define TAXDATA_LASTYEARAMOUNTS_FIELDS(X, K) \
        X(FedUnusedTuition, Amount) \
        X(ProvUnusedTuition, Amount.code(CProvincialTaxManager::kUnusedTuitionCode)) \
        X(RRSPDeductionLimit, Amount) \
        X(UnusedRRSPContrib, Amount) \
        X(HBPRepayment, Amount.code(24630)) \
        X(LLPRepayment, Amount.code(24620)) \
        X(T1212Balance, Amount) \
        X(NetCapitalLosses, Amount) \
        X(NonCapitalLosses, Amount) \
        X(CanadaTrainingCreditLimit, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_LASTYEARAMOUNTS_FIELDS) F_Count };

    TaxData_LastYearAmounts();

    // Returns the stored amount as entered, with no calculation.
    double fedUnusedTuition() const { return amount(F_FedUnusedTuition); }
    double provUnusedTuition() const { return amount(F_ProvUnusedTuition); }
};
