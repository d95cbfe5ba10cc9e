#pragma once
#include "ctaxdata_form.h"
#include "provincial2024.h"

// Provincial or territorial tax (form 428) of any province.
// Rates and amounts come from the province's own 2024 tables; the class holds
// the lines and the facts of the person that the lines are worked from.
class TaxData_ProvTax428 final : public CTaxData_Form
{
public:
#define TAXDATA_PROVTAX428_FIELDS(X, K) \
        X(TaxableIncome, Amount.code(26000)) \
        X(TaxOnIncome, Amount) \
        X(BasicPersonal, Amount.code(58040)) \
        X(Age, Amount.code(58080)) \
        X(Spouse, Amount.code(58120)) \
        X(EligibleDependant, Amount.code(58160)) \
        X(Caregiver, Amount.code(58185)) \
        X(CPP, Amount.code(58240)) \
        X(CPPSelf, Amount.code(58280)) \
        X(EI, Amount.code(58300)) \
        X(EISelf, Amount.code(58305)) \
        X(Pension, Amount.code(58360)) \
        X(Disability, Amount.code(58440)) \
        X(DisabilityTransferred, Amount.code(58480)) \
        X(Tuition, Amount.code(58560)) \
        X(SpouseTransfer, Amount.code(58640)) \
        X(Medical, Amount.code(58689)) \
        X(MedicalOther, Amount.code(58729)) \
        X(TotalAmounts, Amount.code(58800)) \
        X(NonRefundableCredits, Amount.code(58840)) \
        X(Donations, Amount.code(58969)) \
        X(DividendCredit, Amount.code(61520)) \
        X(ForeignCredit, Amount.code(61800)) \
        X(ProvincialTax, Amount.code(42800)) \
        /* the person's facts, filled from the T1 before the form calculates */ \
        X(NetIncome, Amount.code(23600)) \
        X(Age65, Flag) \
        X(HasSpouse, Flag) \
        X(SpouseNetIncome, Amount) \
        X(SpouseAge65, Flag) \
        X(ClaimsSpouse, Flag) \
        X(ClaimsEligibleDependant, Flag) \
        X(DependantNetIncome, Amount) \
        X(Dependants, Int) \
        X(FamilyClaimant, Flag.defaultValue(1)) \
        X(DisabilityClaims, Int) \
        X(EligiblePension, Amount) \
        X(EmploymentIncome, Amount) \
        X(EligibleDividends, Amount) \
        X(OtherDividends, Amount) \
        X(DonationsAllowed, Amount) \
        /* further lines of the form */ \
        X(EmploymentAmount, Amount.code(58310)) \
        X(ChildAmount, Amount.code(58210)) \
        X(TotalCredits, Amount.code(61500)) \
        X(TaxAfterCredits, Amount) \
        X(Surtax, Amount) \
        X(LowIncomeReduction, Amount) \
        X(LowIncomeCredit, Amount) \
        X(HealthPremium, Amount) \
        /* interest paid on student loans (line 58520, from the T1's line 31900) */ \
        X(StudentLoanInterest, Amount.code(58520)) \
        /* the part of the year a newcomer or emigrant was resident (1 for everyone else) */ \
        X(ResidenceShare, Amount.defaultValue(1.0)) \
        /* minimum tax: the federal excess of the T691 and line 40427 (facts), the province's */ \
        /* share of the carryover applied and its additional tax for minimum tax purposes */ \
        X(FederalMinimumTax, Amount) \
        X(FederalMinimumTaxCarryover, Amount) \
        X(MinimumTaxCarryover, Amount) \
        X(AdditionalMinimumTax, Amount) \
        /* further credit lines: caregivers and infirm dependants (58175, 58400, 58200; Yukon's */ \
        /* copies of the federal 30425, 30450 and 30500), volunteers, children, adoption, home */ \
        /* buyers, Saskatchewan's senior supplement and child count, the amounts typed below, */ \
        /* tuition transferred from a child (typed) */ \
        X(CaregiverBC, Amount.code(58175)) \
        X(CaregiverAmount, Amount.code(58400)) \
        X(InfirmDependants, Amount.code(58200)) \
        X(YukonCaregiverSpouse, Amount.code(58170)) \
        X(YukonInfirmDependants, Amount.code(58180)) \
        X(YukonInfirmChildren, Amount.code(58189)) \
        X(VolunteerFirefighters, Amount.code(58315)) \
        X(SearchAndRescue, Amount.code(58316)) \
        X(FirstResponders, Amount.code(58317)) \
        X(YoungChildren, Amount.code(58230)) \
        X(YoungChildrenCount, Int) \
        X(ChildCare, Amount.code(58320)) \
        X(Fitness, Amount.code(58325)) \
        X(ChildrenArts, Amount.code(58326)) \
        X(Adoption, Amount.code(58330)) \
        X(HomeBuyers, Amount.code(58357)) \
        X(SeniorSupplement, Amount.code(58220)) \
        X(ChildrenCount, Int.code(58209)) \
        X(Wellness, Amount.code(58365)) \
        X(TeacherSupplies, Amount.code(58500)) \
        X(TuitionFromChild, Amount.code(58600)) \
        /* Part C: tax on split income, the part of the spouse's low-income reduction claimed */ \
        /* and the part of this person's left unused (NB, NL, PE), farmers' food donations */ \
        /* (BC 58980, NS and ON 62150), political contributions (NB), the volunteer */ \
        /* firefighters' credit (NU) */ \
        X(SplitIncomeTax, Amount.code(61510)) \
        X(SpouseLowIncomeReduction, Amount) \
        X(LowIncomeUnused, Amount) \
        X(FoodDonationCreditBC, Amount.code(58980)) \
        X(FoodDonationCredit, Amount.code(62150)) \
        X(PoliticalCredit, Amount.code(61550)) \
        X(VolunteerCredit, Amount) \
        /* amounts and answers the preparer types; the spouse's unused low-income reduction */ \
        /* (a couple's comes from the spouse's form) */ \
        X(FitnessFees, Amount) \
        X(ArtsFees, Amount) \
        X(WellnessFees, Amount) \
        X(TeacherSupplyExpenses, Amount) \
        X(FarmerFoodGifts, Amount) \
        X(PoliticalContributions, Amount) \
        X(FirstResponderVolunteer, Flag) \
        X(DependantsLivedWithYou, Flag) \
        X(SpouseUnusedReduction, Amount) \
        /* facts: split income (T1206), the federal 30300 or 30400 amount, a disabled spouse, */ \
        /* a firefighter's federal claim (line 31220) */ \
        X(SplitIncome, Amount) \
        X(FederalSpouseAmount, Amount) \
        X(SpouseDisabled, Flag) \
        X(FirefighterClaimed, Flag) \
        /* fact: Ontario's dependants with an impairment (60970), beside the children of F_Dependants */ \
        X(ImpairedDependants, Int) \
        /* typed in files of before: NL's line 58330 as the preparer worked it (not counted) */ \
        X(AdoptionClaimed, Amount) \
        /* typed: the political contributions made in 2024, on each province's own line (AB 60030, */ \
        /* BC 60400, MB 61794, NL 61750, NS 62100, PE 63420, SK 63554, YT 63850, NT 62550), and */ \
        /* their credit in Part C; Nova Scotia's age tax credit (Part C); Prince Edward Island's */ \
        /* refundable volunteer firefighter and search and rescue credit (63510, to line 47900) */ \
        X(PoliticalContributionsAB, Amount.code(60030)) \
        X(PoliticalContributionsBC, Amount.code(60400)) \
        X(PoliticalContributionsMB, Amount.code(61794)) \
        X(PoliticalContributionsNL, Amount.code(61750)) \
        X(PoliticalContributionsNS, Amount.code(62100)) \
        X(PoliticalContributionsPE, Amount.code(63420)) \
        X(PoliticalContributionsSK, Amount.code(63554)) \
        X(PoliticalContributionsYT, Amount.code(63850)) \
        X(PoliticalContributionsNT, Amount.code(62550)) \
        X(ContributionCredit, Amount) \
        X(AgeTaxCredit, Amount) \
        X(VolunteerRefundCredit, Amount.code(63510)) \
        /* typed as worked on the form, where only the line's maximum for each person is known: */ \
        /* NT's 58200 and the supplement for a person under 18 (58440, 58480) of SK and MB (typed */ \
        /* in place of the worked one in AB and NT, alone in NU); the 58200 and 58400 typed in */ \
        /* files of before where they are now worked are not counted */ \
        X(InfirmDependantsClaimed, Amount) \
        X(CaregiverClaimed, Amount) \
        X(DisabilitySupplementClaimed, Amount) \
        /* contributions to a foreign social security arrangement credited with the CPP (RC269) */ \
        X(ForeignSocialSecurity, Amount) \
        /* typed as the slips, certificates and forms give them: the investment, labour-sponsored, */ \
        /* flow-through and venture credits of Part C, each at its own line, which reduce the tax */ \
        /* up to the tax left (their total claimed after them); Alberta's stock savings plan credit */ \
        /* (Part D) and New Brunswick's seniors' home renovation credit (Schedule NB(S12)) are */ \
        /* refundable, to line 47900 */ \
        X(InvestorCreditAB, Amount) \
        X(StockSavingsCreditAB, Amount) \
        X(EsopCreditBC, Amount.code(60450)) \
        X(EvccCreditBC, Amount.code(60470)) \
        X(MiningFlowThroughCreditBC, Amount.code(68810)) \
        X(LoggingCreditBC, Amount) \
        X(LabourSponsoredCreditMB, Amount.code(60800)) \
        X(VentureCapitalCreditMB, Amount.code(60850)) \
        X(MineralExplorationCreditMB, Amount.code(60920)) \
        X(LabourSponsoredCreditNB, Amount.code(61670)) \
        X(SmallBusinessInvestorCreditNB, Amount) \
        X(SeniorsHomeRenovationCreditNB, Amount) \
        X(DirectEquityCreditNL, Amount) \
        X(VentureCapitalCreditNL, Amount) \
        X(ResortPropertyCreditNL, Amount) \
        X(LabourSponsoredCreditNS, Amount) \
        X(EquityCreditNS, Amount) \
        X(InnovationEquityCreditNS, Amount) \
        X(VentureCapitalCreditNS, Amount) \
        X(EquityCreditPE, Amount.code(63500)) \
        X(LabourSponsoredCreditSK, Amount) \
        X(MineralExplorationCreditSK, Amount) \
        X(BusinessInvestmentCreditYT, Amount.code(63810)) \
        X(FirstNationsCreditYT, Amount.code(63860)) \
        X(InvestmentCredits, Amount) \
        /* Manitoba: the credits of forms T224 (T1256) and T225 (T1256-2) left for the MB428 */ \
        /* (facts), the Manitoba tax before each (line 6 of T1256, line 7 of T1256-2) and the */ \
        /* community enterprise development and employee share purchase credits claimed */ \
        X(CommunityEnterpriseAvailable, Amount) \
        X(TaxBeforeCommunityEnterprise, Amount) \
        X(CommunityEnterpriseCredit, Amount.code(60830)) \
        X(EmployeeShareAvailable, Amount) \
        X(TaxBeforeEmployeeShare, Amount) \
        X(EmployeeShareCredit, Amount.code(60860))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_PROVTAX428_FIELDS) F_Count };

    // One class serves every province: province is the maker, formType its form.
    TaxData_ProvTax428(int province, int formType);

    // Works every line from the facts and the amounts of the credit lines that
    // come from other forms (CPP/EI, disability, tuition, transfers, medical,
    // caregiver); the provincial foreign tax credit is taken as entered.
    void Calculate01() override;

    // A credit typed as its certificate, slip or form gives it: its province, its field, the most
    // it may be a year (0: the form prints none), whether it is refundable (to line 47900) and
    // its name.
    struct TypedCreditLine
    {
        int province;
        int field;
        double maximum;
        bool refundable;
        const char *name;
    };
    static const TypedCreditLine *typedCreditLines(int &count);
    // The typed credit of the line as claimed: up to its maximum.
    double typedCredit(const TypedCreditLine &line) const;
    // The refundable credits typed on the form of its province (to line 47900).
    double refundableTypedCredits() const;

    // Credit amounts before tuition (lines 58040 to 58520), for the tuition schedule.
    double amountsBeforeTuition() const;
    // Only the tax on taxable income and the lines the form works before tuition.
    void calculateCreditAmounts();

private:
    void setWorkedAmounts(const tax2024::ProvincialResult &r);
    tax2024::ProvincialInput provincialInput() const;
    double otherCredits(double tax);
    double laterCredits(double tax);
    double investmentCredits(double tax);
    double manitobaShareCredits(double tax);
};
