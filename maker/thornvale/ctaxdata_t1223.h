#pragma once
#include "ctaxdata_form.h"

// T1223: clergy residence deduction.
class CTaxData_T1223 : public CTaxData_Form
{
public:
#define CTAXDATA_T1223_FIELDS(X, K) \
        X(FirstName, Text) \
        X(LastName, Text) \
        X(Year, Text) \
        X(SIN, Text) \
        X(Address, Text) \
        X(Remuneration, Amount) \
        X(RentPaid, Amount) \
        X(Deduction, Amount.code(23100)) \
        /* residence provided by the employer (included in income), qualifying months */ \
        X(ProvidedResidence, Amount) \
        X(Months, Int.defaultValue(12)) \
        /* the employer of the clergy office (Part A), as its T4 slip names it: the remuneration */ \
        /* is that slip's box 14 (blank: every T4 slip's) */ \
        X(Employer, Text)
    enum Field { BQ_FIELD_ENUMS(CTAXDATA_T1223_FIELDS) F_Count };

    CTaxData_T1223();

    void Calculate01() override;
    // True when the employer typed is the payer a T4 slip names (letter case and spaces aside).
    bool isEmployer(const QString &payer) const;
    bool employerNamed() const { return !text(F_Employer).trimmed().isEmpty(); }
};
