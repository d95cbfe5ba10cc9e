#pragma once
#include "ctaxdata_form.h"

// T185: pre-authorized debit agreement.
class TaxData_T185 : public CTaxData_Form
{
public:
#define TAXDATA_T185_FIELDS(X, K) \
        X(Institution, Text) \
        X(Branch, Text) \
        X(Account, Text) \
        X(Amount, Amount) \
        X(DebitDate, Date) \
        X(PadDate, Text) \
        X(Confirmation, Text) \
        X(Message, Text) \
        X(PreparerName, Text) \
        X(EFileNumber, Text) \
        X(EFilePassword, Text.transient()) \
        X(SoftwareCode, Text) \
        /* the payer from the T1; set: the amount is typed, not the balance */ \
        X(FirstName, Text) \
        X(LastName, Text) \
        X(SIN, Text) \
        X(Street, Text) \
        X(City, Text) \
        X(Postcode, Text) \
        X(Province, Int) \
        X(Phone, Text) \
        X(Email, Text) \
        X(FixedAmount, Flag)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T185_FIELDS) F_Count };

    TaxData_T185();

    void Calculate01() override;

    // The agreement's own checks: institution (3 digits), branch (5 digits), account
    // (5 to 12 digits), an amount, a withdrawal date. Appends a message per fault and
    // gives the size of the list.
    int ValidatePAD(int edition, QList<CString> &messages);
    // The PAD document and the sentence the filing dialog shows; 0, or -1 (nothing
    // written) when the agreement's own checks find a fault.
    int getT185PadXMLContent(CString &document, CString &summary);
};
