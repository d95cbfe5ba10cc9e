#pragma once
#include "ctaxdata_form.h"
#include "templatefiller.h"

// T1135: foreign income verification statement, one row per property.
class TaxData_T1135New : public CTaxData_Form
{
public:
#define TAXDATA_T1135NEW_FIELDS(X, K) \
        X(Kind, Int) \
        X(FirstName, Text) \
        X(FirstName2, Text) \
        X(LastName, Text) \
        X(SIN, Text) \
        X(Address, Text) \
        X(City, Text) \
        X(Province, Text) \
        X(Postcode, Text) \
        X(Country, Text) \
        X(YearStart, Date) \
        X(Amended, Flag) \
        X(FilingStatus, Int) \
        X(FilingTime, Text) \
        X(Confirmation, Text) \
        X(TotalCost, Amount) \
        /* the status overwrite switch of the configuration */ \
        X(OverwriteStatus, Flag) \
        /* the reporting method (Method: 0 simplified, 1 detailed); for the simplified */ \
        /* method the kinds of property held, the country codes (separated by spaces or */ \
        /* commas) and the totals of income and gain */ \
        X(Method, Int) \
        X(HasFunds, Flag) \
        X(HasShares, Flag) \
        X(HasIndebtedness, Flag) \
        X(HasTrustInterests, Flag) \
        X(HasRealProperty, Flag) \
        X(HasOtherProperty, Flag) \
        X(HasDealerAccount, Flag) \
        X(Countries, Text) \
        X(SimpleIncome, Amount) \
        X(SimpleGain, Amount) \
        /* the self-employment answer (set: self-employed), the certification and the preparer */ \
        X(SelfEmployed, Flag) \
        X(CertDate, Date) \
        X(Phone, Text) \
        X(PreparerName, Text) \
        X(PreparerAddress, Text) \
        X(PreparerPostcode, Text) \
        X(PreparerPhone, Text)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1135NEW_FIELDS) F_Count };
    // Columns of a property row.
#define TAXDATA_T1135NEW_COLUMNS(X, K) \
        X(Description, Text) \
        X(Country, Text) \
        X(MaxCost, Amount) \
        X(YearEndCost, Amount) \
        X(Income, Amount) \
        X(Gain, Amount) \
        /* the property's category (Category below) and, for a trust, the capital received */ \
        X(Category, Int) \
        X(CapitalReceived, Amount)
    enum Column { BQ_COLUMN_ENUMS(TAXDATA_T1135NEW_COLUMNS) C_ColumnCount };
    enum Method { MethodSimplified = 0, MethodDetailed = 1 };
    // The categories of specified foreign property, in the form's order.
    enum Category {
        CategoryFunds = 1, CategoryShares, CategoryIndebtedness, CategoryTrustInterests, CategoryRealProperty,
        CategoryOtherProperty, CategoryDealerAccount, CategoryCount = CategoryDealerAccount
    };

    TaxData_T1135New();

    void Calculate01() override;
    // True when the filer is an individual (kind 0).
    bool isIndividual() const { return intValue(F_Kind) == 0; }

    // The checks of the 2024 form: an individual's identification and address, and
    // the properties of the method chosen.
    int validate(int edition, QList<CString> &messages) override;
    // The statement's body: the template texts "t1135part2" and "t1135part3" of vars
    // filled from vars and the form, with the properties between them; appended to
    // text. 0; -1 (nothing appended) when the own checks find a fault; else the
    // template filler's result.
    int getT1135XMLContent(CString &text, TemplateVars &vars);
    // The country codes of the simplified method, upper case, in their order.
    QStringList simplifiedCountries() const;
};
