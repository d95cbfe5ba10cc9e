#pragma once
#include "ctaxdata_form.h"
#include "templatefiller.h"

// T1013: authorizing or cancelling a representative.
class TaxData_T1013New : public CTaxData_Form
{
public:
#define TAXDATA_T1013NEW_FIELDS(X, K) \
        X(Date, Date) \
        X(Text, Text) \
        X(RepId, Text) \
        X(BusinessNumber, Text) \
        X(Level, Int) \
        X(Expiry, Date) \
        X(SignDate, Date) \
        X(FilingStatus, Int) \
        X(FilingTime, Text) \
        X(Confirmation, Text) \
        X(Error, Text) \
        X(SoftwareCode, Text) \
        X(FirstName, Text) \
        X(LastName, Text) \
        X(SIN, Text) \
        X(Postcode, Text) \
        /* the representative as the preparer's settings give it (with F_RepId and F_BusinessNumber) */ \
        X(RepFirstName, Text) \
        X(RepLastName, Text) \
        X(GroupId, Text) \
        X(GroupName, Text) \
        X(BusinessName, Text) \
        X(MailAddress, Text) \
        X(Phone, Text) \
        /* the preparer's EFILE number, set when the document is made */ \
        X(EFileNumber, Text)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1013NEW_FIELDS) F_Count };

    TaxData_T1013New();

    bool hasSignDate() const { return date(F_SignDate).isValid(); }

    // The checks of the 2024 form: the taxpayer's SIN and name, one well-formed
    // representative identifier, the level, the dates of signature and expiry.
    // None once the form has been filed and accepted.
    int validate(int edition, QList<CString> &messages) override;
    // The T1013 document: the templates "t1013part1", "t1013part2" and "t1013partend"
    // of vars (texts) filled from vars and the form, with the form's sections between
    // the last two. 0 and the document appended; -1 (nothing appended) when the own
    // checks find a fault; else the template filler's result.
    int getT1013XMLContent(CString &document, TemplateVars &vars);
    // The representative identifier sent: the RepID, else the GroupID, else the business number.
    QString representativeId() const;
};
