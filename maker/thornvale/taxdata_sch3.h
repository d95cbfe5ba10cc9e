#pragma once
#include "ctaxdata_form.h"

// Schedule 3: capital gains (or losses) in 2024, with one row per disposition.
class TaxData_Sch3 : public CTaxData_Form
{
public:
#define TAXDATA_SCH3_FIELDS(X, K) \
        /* deceased; a T2091 is in the return; the life event of the designation (17906) */ \
        X(Deceased, Flag) \
        X(PrincipalResidence, Flag) \
        X(LifeEvent, Text.code(17906)) \
        X(QualifiedSmallBusiness, Amount.code(10700)) \
        X(FarmFishProperty, Amount.code(11000)) \
        X(MutualFunds, Amount.code(13200)) \
        X(RealEstate, Amount.code(13600)) \
        X(Bonds, Amount.code(13800)) \
        X(OtherMortgage, Amount.code(15300)) \
        X(PersonalUse, Amount.code(15800)) \
        X(ListedPersonal, Amount.code(15900)) \
        X(T3T5Gains, Amount.code(17600)) \
        X(T5013Gains, Amount.code(17400)) \
        X(T2017Reserves, Amount.code(19200)) \
        X(T1170Gains, Amount) \
        X(Total, Amount.code(19700)) \
        X(CapitalGainsReduction, Amount.code(19800)) \
        X(TaxableGain, Amount.code(19900)) \
        X(MortgageForeclosure, Amount.code(18000)) \
        X(CapitalLoss, Amount.code(19000)) \
        X(GiftCapitalGains, Amount.code(17950)) \
        /* gains come from T3 slips, from T5 slips */ \
        X(FromT3, Flag) \
        X(FromT5, Flag) \
        /* fields 17599, 13200, 10684 and 10686; answers at 17900 and 17905 (-1 none) */ \
        K(17599, "Line17599", Amount) \
        K(13200, "Line13200", Amount) \
        K(10684, "Line10684", Amount) \
        K(10686, "Line10686", Amount) \
        X(DesignationAnswer, Int.defaultValue(-1)) \
        X(FlippingAnswer, Int.defaultValue(-1)) \
        /* the capital gain of the T2091 forms (on line 15800); the box of line 17900 as filed */ \
        X(PrincipalResidenceGain, Amount) \
        K(17900, "Line17900", Int.code(17900))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_SCH3_FIELDS) F_Count };
    // Columns of a disposition row.
#define TAXDATA_SCH3_COLUMNS(X, K) \
        X(Description, Text) \
        X(Year, Int) \
        X(Proceeds, Amount) \
        X(Cost, Amount) \
        X(Outlays, Amount) \
        X(GainOrLoss, Amount) \
        X(Category, Int) \
        /* 1 on a row that Auto-fill appended */ \
        X(AutoFill, Flag)
    enum Column { BQ_COLUMN_ENUMS(TAXDATA_SCH3_COLUMNS) C_ColumnCount };

    // Kind of property of a disposition row (column C_Category): the schedule's sections.
    enum Kind {
        K_None, K_SmallBusinessShares, K_FarmFishProperty, K_Shares, K_RealEstate, K_Bonds, K_OtherMortgage,
        K_PersonalUse, K_ListedPersonal,
        K_KindCount
    };

    TaxData_Sch3();

    void Calculate01() override;
    void CalculateBeforeLine193();
    void CalculateTaxableCapGain();
    // The mortgage foreclosures and conditional sales amount.
    double getMortgageForClosureAndConditionSale() const;
    // True when a life event is given at 17906; its text in out.
    bool getF17906LifeEvents(CString &out) const;
    FieldRowList &dispositions() { return rows(0); }

private:
    double sumDispositionsByKind();
};
