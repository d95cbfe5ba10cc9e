/*
 * Declares the T1153 form: trustee details the user types, then taxpayer details that the page
 * marks as calculated.
 */
#pragma once
#include "ctaxdata_form.h"

// T1153: pre-bankruptcy and post-bankruptcy return information.
class CTaxData_T1153 : public CTaxData_Form
{
public:
// These enums start at zero rather than after common slip fields, and they follow this list's
// order, not the page's caption order.
#define CTAXDATA_T1153_FIELDS(X, K) \
        X(TrusteeName, Text) \
        X(DiscounterCode, Text) \
        X(TrusteeAddress, Text) \
        X(EFileNumber, Text) \
        X(City, Text) \
        X(Province, Text) \
        X(Postcode, Text) \
        X(BankruptcyDate, Date) \
        /* the taxpayer from the T1 */ \
        X(FullName, Text) \
        X(SIN, Text) \
        X(Street, Text) \
        X(TaxpayerCity, Text) \
        X(ProvinceName, Text) \
        X(TaxpayerPostcode, Text)
    enum Field { BQ_FIELD_ENUMS(CTAXDATA_T1153_FIELDS) F_Count };

    CTaxData_T1153();

    void Calculate01() override;
};
