#pragma once
#include "ctaxdata_form.h"
#include <QList>

// T2017: summary of reserves on dispositions of capital property, one row per property.
class TaxData_T2017New : public CTaxData_Form
{
public:
#define TAXDATA_T2017NEW_FIELDS(X, K) \
        /* typed without rows; with rows, their totals */ \
        X(ReserveLastYear, Amount) \
        X(ReserveThisYear, Amount) \
        X(GainFromReserve, Amount) \
        /* the reserves deducted: the ones claimed, each held to its limit */ \
        X(Deduction, Amount) \
        /* fields 66843 and 66844 (qualified farm or fishing property: reserves of 2023 and */ \
        /* 2024), 66850, 66883 and 66905 */ \
        K(66843, "Line66843", Amount) \
        K(66844, "Line66844", Amount) \
        K(66850, "Line66850", Amount) \
        K(66883, "Line66883", Amount) \
        K(66905, "Line66905", Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T2017NEW_FIELDS) F_Count };
    // Columns of a property's row.
#define TAXDATA_T2017NEW_COLUMNS(X, K) \
        X(Description, Text) \
        X(Kind, Int) \
        X(ToChild, Flag) \
        X(DispositionDate, Date) \
        X(Proceeds, Amount) \
        X(Gain, Amount) \
        X(AmountDue, Amount) \
        X(LastYearReserve, Amount) \
        X(Reserve, Amount) \
        X(Limit, Amount) \
        X(AllowedReserve, Amount)
    enum Column { BQ_COLUMN_ENUMS(TAXDATA_T2017NEW_COLUMNS) C_ColumnCount };
    // The kind of property of a row (column C_Kind).
    enum PropertyKind { OtherProperty = 0, SmallBusinessShares = 1, FarmFishProperty = 2 };

    TaxData_T2017New();

    FieldRowList &properties() { return rows(0); }
    const FieldRowList &properties() const { return rows(0); }
    bool hasProperties() const { return properties().count() > 0; }

    void Calculate01() override;
    // The reserves on qualified property (small business shares, farm or fishing property)
    // that the capital gains deduction counts: Period 1 (reserves of the 2023 return and of
    // dispositions before June 25, 2024), brought in less claimed; Period 2, claimed.
    void qualifiedReserves(double &period1Net, double &period2Claimed) const;
    // Next year opens with this year's reserves, which it brings back into income.
    void carryForward(bool keepData) override;
    FieldView fieldView(int field) const override;
    void collectWarnings(QList<CString> &warnings) const override;

private:
    void calculateProperties();
};
