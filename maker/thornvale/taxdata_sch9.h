#pragma once
#include "ctaxdata_form.h"

// Schedule 9: donations and gifts, one row per receipt.
class TaxData_Sch9 : public CTaxData_Form
{
public:
#define TAXDATA_SCH9_FIELDS(X, K) \
        /* F_Donations: carried in from the slips (T4 box 46, T4A box 046) or the Express Wizard */ \
        X(NetIncome, Amount.code(23600)) \
        X(Deceased, Flag) \
        X(Donations, Amount) \
        X(EcologicalGifts, Amount.code(34200)) \
        X(CulturalGifts, Amount.code(34210)) \
        X(DepreciableGifts, Amount.code(33700)) \
        X(Total, Amount.code(34500)) \
        X(Credit, Amount.code(34900)) \
        /* taxable capital gains of the gifts of form T1170 (the limit adds 25 % of them) */ \
        X(CapitalGains, Amount) \
        /* taxable income (the 33 % tier); the gifts claimed this year within the limit */ \
        X(TaxableIncome, Amount) \
        X(Allowable, Amount.code(34000)) \
        /* internal, set only on a scratch copy (never saved): the couple optimiser's adjustment added */ \
        /* to (or taken from) the person's own gifts; the planner's donation, which stands for the */ \
        /* donations claimed while the plan is not cleared */ \
        X(DonationAdjustment, Amount.transient()) \
        X(PlannedDonations, Amount.transient()) \
        X(PlanCleared, Flag.defaultValue(1.0).transient()) \
        /* amount of line 33900 */ \
        K(33900, "Line33900", Amount) \
        /* the form's first line: the receipts and the donations carried in (F_Donations) */ \
        X(CharityDonations, Amount) \
        /* donations and ecological gifts typed on the General Information page (the */ \
        /* calculation adds them to F_Donations and F_EcologicalGifts) */ \
        X(WizardDonations, Amount) \
        X(WizardEcologicalGifts, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_SCH9_FIELDS) F_Count };
    // Columns of a donation row.
#define TAXDATA_SCH9_COLUMNS(X, K) \
        X(Charity, Text) \
        X(ReceiptNumber, Text) \
        X(Amount, Amount) \
        X(Kind, Int)
    enum Column { BQ_COLUMN_ENUMS(TAXDATA_SCH9_COLUMNS) C_ColumnCount };

    TaxData_Sch9();

    void Calculate01() override;
    // The donations claimed this year (line 34000).
    double donationsClaimed() const { return amount(F_Allowable); }
    double donationAdjustment() const { return amount(F_DonationAdjustment); }
    void setDonationAdjustment(double v) { setAmount(F_DonationAdjustment, v); }
    // Puts a planned donation in force (cleared false) or takes it away.
    void setPlan(double planned, bool cleared);
};
