#pragma once
#include "ctaxdata_form.h"

// T2222: northern residents deductions.
class CTaxData_T2222 : public CTaxData_Form
{
public:
#define CTAXDATA_T2222_FIELDS(X, K) \
        X(Zone, Int) \
        X(Days, Int) \
        X(ResidencyDeduction, Amount) \
        X(TravelDeduction, Amount) \
        X(Deduction, Amount.code(25500)) \
        /* the other three day counts */ \
        X(Days2, Int) \
        X(Days3, Int) \
        X(Days4, Int) \
        /* days of the additional residency amount: the person maintained and lived in a */ \
        /* dwelling in the zone and no one else living in it claims the basic amount */ \
        X(AdditionalDays, Int) \
        /* non-taxable benefits for board and lodging in the zone */ \
        X(BoardAndLodging, Amount) \
        /* set by the recalculation of a coupled return: the spouse claims the basic amount too */ \
        X(SpouseClaimsBasic, Flag)
    enum Field { BQ_FIELD_ENUMS(CTAXDATA_T2222_FIELDS) F_Count };
    // Columns of the trips of the travel deduction.
#define CTAXDATA_T2222_COLUMNS(X, K) \
        X(Traveller, Text) \
        X(Medical, Flag) \
        X(EmployerBenefit, Amount) \
        X(StandardAmount, Amount) \
        X(Expenses, Amount) \
        X(Airfare, Amount) \
        X(Deduction, Amount)
    enum Column { BQ_COLUMN_ENUMS(CTAXDATA_T2222_COLUMNS) C_ColumnCount };

    CTaxData_T2222();

    void Calculate01() override;
    int validate(int edition, QList<CString> &messages) override;
    void collectWarnings(QList<CString> &warnings) const override;
    // The deductions with the residency deduction held to 20 % of the net income.
    void calculateWithNetIncome(double netIncome);
    // Days of residence are claimed in a zone.
    bool claimsBasicAmount() const;

private:
    void calculate(double residencyLimit);
    double zoneShare() const;
    double residencyAmount() const;
    double calculateTrips();
};
