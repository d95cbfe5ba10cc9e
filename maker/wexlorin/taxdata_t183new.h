#pragma once
#include "ctaxdata_form.h"

// T183: information return for electronic filing of an individual's return.
class TaxData_T183New : public CTaxData_Form
{
public:
#define TAXDATA_T183NEW_FIELDS(X, K) \
        X(PreparerName, Text) \
        X(EFileNumber, Text) \
        X(PreAssessment, Flag) \
        X(PostAssessment, Flag) \
        X(SignDate, Date) \
        X(Text, Text.code(10002)) \
        X(DCN, Text) \
        X(RepId, Text) \
        X(EFilePassword, Text.transient()) \
        X(SoftwareCode, Text) \
        X(Amended, Flag) \
        X(Email, Text) \
        /* the taxpayer and the return's main amounts from the T1 */ \
        X(FirstName, Text) \
        X(LastName, Text) \
        X(SIN, Text) \
        X(Street, Text) \
        X(City, Text) \
        X(Postcode, Text) \
        X(Province, Int) \
        X(Phone, Text) \
        X(MailProvince, Text) \
        X(TotalIncome, Amount) \
        X(NetIncome, Amount) \
        X(TaxableIncome, Amount) \
        X(Refund, Amount) \
        X(BalanceOwing, Amount) \
        X(DirectDeposit, Flag) \
        /* the e-signature: local time of signing ("HH:mm:ss", with F_SignDate) and the signed switch */ \
        X(SignTime, Text) \
        X(ESigned, Flag) \
        /* the representative's authorisation and its expiry; the preparer may retrieve the */ \
        /* notice of assessment */ \
        X(RepresentativeAuthorized, Flag) \
        X(AuthorizationExpiry, Date) \
        X(NoaRetrieval, Flag)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T183NEW_FIELDS) F_Count };

    TaxData_T183New();

    void Calculate01() override;
    bool hasSignDate() const { return date(F_SignDate).isValid(); }
    // The document control number of the filing.
    CString getDCN() const { return CString(text(F_DCN)); }
};
