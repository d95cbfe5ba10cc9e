#pragma once
#include "ctaxdata_form.h"
#include "struct_tax_stairs_jurisdiction.h"
#include <QList>

// The T1 return itself. Lines are keyed by their 2024 line numbers; the few
// facts the return model queries by a short code answer to that code
// (3 multiple-year filing, 10 e-mail address, 367 caregiver amount for children).
class TaxData_T1New : public CTaxData_Form
{
public:
#define TAXDATA_T1NEW_FIELDS(X, K) \
        /* identification */ \
        X(FirstName, Text) \
        X(LastName, Text) \
        X(Initial, Text) \
        X(SIN, Text) \
        X(DateOfBirth, Date) \
        X(MaritalStatus, Int.defaultValue(5)) \
        X(Language, Int) \
        X(CareOf, Text) \
        X(AptNo, Text) \
        X(Street, Text) \
        X(POBox, Text) \
        X(RuralRoute, Text) \
        X(City, Text) \
        X(MailProvince, Text) \
        X(Postcode, Text) \
        X(Email, Text.code(10)) \
        X(Phone, Text) \
        X(ProvinceOfResidence, Int) \
        X(ProvinceName, Text) \
        X(ProvinceOfBusiness, Int) \
        X(MaritalChangeDate, Date) \
        X(Sch5Date, Date) \
        X(DeceasedDate, Date) \
        X(EntryDate, Date) \
        X(DepartureDate, Date) \
        X(BankruptDate, Date) \
        X(PostBankrupt, Flag) \
        X(RevokeFiscalPeriod, Flag) \
        X(SelfEmployedJune15, Flag) \
        X(FactualResident, Flag) \
        X(RuralSupplement, Flag) \
        X(OrganDonor, Flag) \
        X(ElectionsCanada, Flag) \
        X(ForeignPropertyOver100K, Flag) \
        X(SpouseSIN, Text) \
        X(SpouseFirstName, Text) \
        X(SpouseLastName, Text) \
        X(SpouseDateOfBirth, Date) \
        X(SpouseNetIncome, Amount) \
        X(SpouseUCCB, Amount) \
        X(SpouseSelfEmployed, Flag) \
        X(LeaveSpouseOut, Flag) \
        /* filing */ \
        X(ReFile, Flag) \
        X(MultipleYearFiling, Flag.code(3)) \
        X(FilingStatus, Int) \
        X(FilingTime, Text) \
        X(ConfirmationNumber, Text) \
        X(AutoFill, Flag) \
        X(AutoFillDate, Date) \
        X(PreparerName, Text) \
        X(PreparerAddress, Text) \
        X(PreparerCityLine, Text) \
        X(PreparerPhone, Text) \
        X(EFileNumber, Text) \
        /* total income */ \
        X(10100, Amount.code(10100)) \
        X(10105, Amount.code(10105)) \
        X(10120, Amount.code(10120)) \
        X(10130, Amount.code(10130)) \
        X(10400, Amount.code(10400)) \
        X(11300, Amount.code(11300)) \
        X(11400, Amount.code(11400)) \
        X(11410, Amount.code(11410)) \
        X(11500, Amount.code(11500)) \
        X(11600, Amount.code(11600)) \
        X(11700, Amount.code(11700)) \
        X(11900, Amount.code(11900)) \
        X(11905, Amount.code(11905)) \
        X(12000, Amount.code(12000)) \
        X(12010, Amount.code(12010)) \
        X(12100, Amount.code(12100)) \
        X(12200, Amount.code(12200)) \
        X(12500, Amount.code(12500)) \
        X(12600, Amount.code(12600)) \
        X(12700, Amount.code(12700)) \
        X(12799, Amount.code(12799)) \
        X(12900, Amount.code(12900)) \
        X(12905, Amount.code(12905)) \
        X(12906, Amount.code(12906)) \
        X(13000, Amount.code(13000)) \
        X(13010, Amount.code(13010)) \
        X(13500, Amount.code(13500)) \
        X(13700, Amount.code(13700)) \
        X(13900, Amount.code(13900)) \
        X(14100, Amount.code(14100)) \
        X(14300, Amount.code(14300)) \
        X(14400, Amount.code(14400)) \
        X(14500, Amount.code(14500)) \
        X(14600, Amount.code(14600)) \
        X(14700, Amount.code(14700)) \
        X(15000, Amount.code(15000)) \
        /* net income */ \
        X(20600, Amount.code(20600)) \
        X(20700, Amount.code(20700)) \
        X(20800, Amount.code(20800)) \
        X(20805, Amount.code(20805)) \
        X(20810, Amount.code(20810)) \
        X(21000, Amount.code(21000)) \
        X(21200, Amount.code(21200)) \
        X(21300, Amount.code(21300)) \
        X(21400, Amount.code(21400)) \
        X(21500, Amount.code(21500)) \
        X(21700, Amount.code(21700)) \
        X(21900, Amount.code(21900)) \
        X(22000, Amount.code(22000)) \
        X(22100, Amount.code(22100)) \
        X(22200, Amount.code(22200)) \
        X(22215, Amount.code(22215)) \
        X(22300, Amount.code(22300)) \
        X(22400, Amount.code(22400)) \
        X(22900, Amount.code(22900)) \
        X(23100, Amount.code(23100)) \
        X(23200, Amount.code(23200)) \
        X(23300, Amount.code(23300)) \
        X(23400, Amount.code(23400)) \
        X(23500, Amount.code(23500)) \
        X(23600, Amount.code(23600)) \
        /* taxable income */ \
        X(24400, Amount.code(24400)) \
        X(24900, Amount.code(24900)) \
        X(25000, Amount.code(25000)) \
        X(25100, Amount.code(25100)) \
        X(25200, Amount.code(25200)) \
        X(25300, Amount.code(25300)) \
        X(25400, Amount.code(25400)) \
        X(25500, Amount.code(25500)) \
        X(25600, Amount.code(25600)) \
        X(25700, Amount.code(25700)) \
        X(26000, Amount.code(26000)) \
        /* federal non-refundable credits */ \
        X(30000, Amount.code(30000)) \
        X(30100, Amount.code(30100)) \
        X(30300, Amount.code(30300)) \
        X(30400, Amount.code(30400)) \
        X(30425, Amount.code(30425)) \
        X(30450, Amount.code(30450)) \
        X(30500, Amount.code(30500)) \
        X(30800, Amount.code(30800)) \
        X(31000, Amount.code(31000)) \
        X(31200, Amount.code(31200)) \
        X(31217, Amount.code(31217)) \
        X(31220, Amount.code(31220)) \
        X(31240, Amount.code(31240)) \
        X(31260, Amount.code(31260)) \
        X(31270, Amount.code(31270)) \
        X(31285, Amount.code(31285)) \
        X(31300, Amount.code(31300)) \
        X(31350, Amount.code(31350)) \
        X(31400, Amount.code(31400)) \
        X(31600, Amount.code(31600)) \
        X(31800, Amount.code(31800)) \
        X(31900, Amount.code(31900)) \
        X(32300, Amount.code(32300)) \
        X(32400, Amount.code(32400)) \
        X(32600, Amount.code(32600)) \
        X(33099, Amount.code(33099)) \
        X(33199, Amount.code(33199)) \
        X(33200, Amount.code(33200)) \
        X(33500, Amount.code(33500)) \
        X(33800, Amount.code(33800)) \
        X(34900, Amount.code(34900)) \
        X(35000, Amount.code(35000)) \
        /* federal tax */ \
        X(40400, Amount.code(40400)) \
        X(40424, Amount.code(40424)) \
        X(40425, Amount.code(40425)) \
        X(40427, Amount.code(40427)) \
        X(40500, Amount.code(40500)) \
        X(40600, Amount.code(40600)) \
        X(40900, Amount.code(40900)) \
        X(41000, Amount.code(41000)) \
        X(41200, Amount.code(41200)) \
        X(41400, Amount.code(41400)) \
        X(41600, Amount.code(41600)) \
        X(41700, Amount.code(41700)) \
        X(41500, Amount.code(41500)) \
        X(41800, Amount.code(41800)) \
        X(42900, Amount.code(42900)) \
        X(42000, Amount.code(42000)) \
        X(42100, Amount.code(42100)) \
        X(42120, Amount.code(42120)) \
        X(42200, Amount.code(42200)) \
        X(42800, Amount.code(42800)) \
        X(43500, Amount.code(43500)) \
        /* refund or balance owing */ \
        X(43700, Amount.code(43700)) \
        X(43800, Amount.code(43800)) \
        X(44000, Amount.code(44000)) \
        X(44800, Amount.code(44800)) \
        X(45000, Amount.code(45000)) \
        X(45200, Amount.code(45200)) \
        X(45300, Amount.code(45300)) \
        X(45350, Amount.code(45350)) \
        X(45355, Amount.code(45355)) \
        X(45400, Amount.code(45400)) \
        X(45600, Amount.code(45600)) \
        X(45700, Amount.code(45700)) \
        X(46900, Amount.code(46900)) \
        X(47555, Amount.code(47555)) \
        X(47556, Amount.code(47556)) \
        X(47557, Amount.code(47557)) \
        X(47600, Amount.code(47600)) \
        X(47900, Amount.code(47900)) \
        X(48200, Amount.code(48200)) \
        X(48400, Amount.code(48400)) \
        X(48500, Amount.code(48500)) \
        X(NetBalance, Amount) \
        /* carried from last year */ \
        X(LYFedTuition, Amount) \
        X(LYProvTuition, Amount) \
        X(LYRRSPLimit, Amount) \
        X(LYUnusedRRSP, Amount) \
        X(HBPRepayment, Amount) \
        X(LLPRepayment, Amount) \
        X(RRSPContribFirst60, Amount) \
        X(RRSPContribRest, Amount) \
        X(LYT1212Balance, Amount) \
        X(LYNetCapitalLosses, Amount) \
        /* worked values of the stages */ \
        X(DaysInYear, Amount.defaultValue(366)) \
        X(DaysBeforeBankruptcy, Amount) \
        X(ResidenceDays, Amount) \
        X(ResidenceDays2, Amount) \
        X(ProratedDays, Amount) \
        X(SelfEmploymentTotal, Amount) \
        X(SelfEmploymentRemainder, Amount) \
        X(SplitIncomeFlag, Flag) \
        X(T90Flag, Flag) \
        X(DeceasedFlag, Flag) \
        X(Under18Flag, Flag) \
        X(SpouseInfoFlag, Flag) \
        X(AllCreditsUsed, Flag) \
        X(Bill51K, Amount) \
        /* CPP form (1 Schedule 8, 2 RC381), disability credit, foreign tax credit totals, */ \
        /* pension split results, default answer of the dividend question */ \
        X(CppFormSelector, Int) \
        X(Disabled, Flag) \
        X(ForeignTaxAdjusted, Amount) \
        X(FtcNonBusIncome, Amount) \
        X(FtcNonBusTax, Amount) \
        X(FtcBusIncome, Amount) \
        X(FtcBusTax, Amount) \
        X(FtcCreditTotal, Amount) \
        X(SplitPensionTax, Amount) \
        X(SplitPensionAmount, Amount) \
        X(SplitPensionAdjust, Amount) \
        X(DividendAnswer, Amount) \
        /* unused moving expenses carried from last year's T1-M */ \
        X(LYMovingExpenses, Amount) \
        /* PPIP premiums on employment; dependant counts; income-source counters (rental, */ \
        /* business, professional, farming, commission, fishing); restricted farm loss answer; */ \
        /* status overwrite switch and discounter note; security option benefits; CPP months; */ \
        /* CPP retirement or disability pension received; no CPP/QPP on self-employment */ \
        X(31205, Amount.code(31205)) \
        X(InfirmDependants18, Int) \
        X(ChildrenUnder18, Int) \
        X(InfirmDependants, Int) \
        X(RentalSources, Int) \
        X(BusinessSources, Int) \
        X(ProfessionalSources, Int) \
        X(FarmingSources, Int) \
        X(CommissionSources, Int) \
        X(FishingSources, Int) \
        X(RestrictedFarmLoss, Flag) \
        X(OverwriteStatus, Int) \
        X(DiscounterNote, Text) \
        X(SecurityOptions, Amount) \
        X(CppMonths, Int) \
        X(CppPensionReceived, Flag) \
        X(NoSelfEmployedCpp, Flag) \
        X(NoCppBenefits, Flag) \
        /* gifts of capital property (T1170); mortgage foreclosures and conditional sales (Schedule 3) */ \
        X(T1170Amount, Amount) \
        X(MortgageForeclosure, Amount) \
        /* the T4 slips show Quebec employment income, QPP or QPIP amounts */ \
        X(QuebecPlans, Flag) \
        /* capital gains inclusion rate (percent); pension plan contributions of the slips (RC269 aside) */ \
        X(InclusionRate, Amount.defaultValue(50)) \
        X(RppFromSlips, Amount) \
        /* spousal RRSP/RRIF attribution (T2205); direct deposit (from T1DD); online mail consent (0/1); */ \
        /* electronic return; preparer data typed on this return (0: from the settings); the */ \
        /* spouse's amounts of the CWB adjusted net income and taxable income */ \
        X(SpousalTransfer, Amount) \
        X(DDBranch, Text) \
        X(DDInstitution, Text) \
        X(DDAccount, Text) \
        X(OnlineMail, Int) \
        X(ElectronicReturn, Int) \
        X(OwnPreparerData, Int) \
        X(SpouseRDSPIncome, Amount) \
        X(SpouseUCCBRepayment, Amount) \
        X(SpouseOtherDeductions, Amount) \
        X(SpouseTaxableIncome, Amount) \
        /* stages 4 and 5: deferred security option benefits of the T1212, basic federal tax copies for the */ \
        /* minimum tax and the Quebec abatement, minimum tax over regular tax, AIP tax of the T1172, Yukon */ \
        /* First Nations tax and abatement, mailing address outside Canada */ \
        X(T1212Deferred, Amount) \
        X(BasicFedTaxCopy, Amount) \
        X(AbatementBase, Amount) \
        X(MinimumTaxExcess, Amount) \
        X(T1172Tax, Amount) \
        X(43200, Amount.code(43200)) \
        X(44100, Amount.code(44100)) \
        X(ForeignMailing, Flag) \
        /* support payments received (taxable amount) */ \
        X(12800, Amount.code(12800)) \
        /* internal, set only on a scratch copy by the couple optimiser and the planner (never saved): */ \
        /* shared interest and taxable capital gain allocated to this person (added to lines 12100 */ \
        /* and 12700), a planned income item (in total income) and deduction item (before net income) */ \
        X(SharedInterest, Amount.transient()) \
        X(SharedCapitalGain, Amount.transient()) \
        X(PlanIncome, Amount.transient()) \
        X(PlanDeduction, Amount.transient()) \
        /* ---- filing records */ \
        /* gross rental, business, professional, commission, farming and fishing income */ \
        /* the line-code records write these themselves: no code of their own, so that */ \
        /* the walk over the forms leaves them to the records of the T1 */ \
        K(12599, "Gross12599", Amount) \
        K(13499, "Gross13499", Amount) \
        K(13699, "Gross13699", Amount) \
        K(13899, "Gross13899", Amount) \
        K(14099, "Gross14099", Amount) \
        K(14299, "Gross14299", Amount) \
        /* election of the first CPP record pair (50329, 50330) when no CPP form is held; */ \
        /* tax shelter count and the T691, T5004 and T936 supporting amounts typed on the T1 */ \
        /* when the form itself is not held; farming loss reported; no fee charged for the return */ \
        X(CppElectionFirstPair, Flag) \
        X(TaxShelterCount, Int) \
        K(67650, "Line67650", Amount) \
        K(67820, "Line67820", Amount) \
        K(67830, "Line67830", Amount) \
        K(67840, "Line67840", Amount) \
        K(67860, "Line67860", Amount) \
        K(67910Part1, "Line67910Part1", Amount) \
        K(67910Part2, "Line67910Part2", Amount) \
        K(68080, "Line68080", Amount) \
        K(68100, "Line68100", Amount) \
        K(68110, "Line68110", Amount) \
        K(68150, "Line68150", Amount) \
        X(FarmingLossReported, Flag) \
        X(NoFeeCharged, Flag) \
        K(55320, "Line55320", Amount) \
        /* the special-record marker of the records built last (transient: building the */ \
        /* records never changes the return) */ \
        X(SpecialRecordMarker, Int.transient()) \
        /* ---- identity and residence of the filing document */ \
        /* choices are 0 yes, 1 no unless noted */ \
        X(PriorFiler, Flag) \
        X(NetfileAccessCode, Text) \
        X(YukonFirstNation, Int.defaultValue(-1)) \
        X(YukonSettlementNumber, Text) \
        X(FirstNationIdentification, Int.defaultValue(-1)) \
        X(SettlementLand, Int.defaultValue(-1)) \
        X(Tlicho, Int.defaultValue(-1)) \
        X(Deline, Int.defaultValue(-1)) \
        X(DelineFirstNation, Int.defaultValue(-1)) \
        X(LabradorInuit, Int.defaultValue(-1)) \
        X(CurrentProvince, Int) \
        X(DateOfMove, Date) \
        X(HomeAddressSame, Int.defaultValue(-1)) \
        X(ForeignCountry, Text) \
        X(ForeignState, Text) \
        X(Citizenship, Int.defaultValue(-1)) \
        X(SurnameChange, Int.defaultValue(-1)) \
        X(TaxBeneficiaryElection, Flag) \
        K(52080, "Line52080", Amount) \
        X(PostBankruptNetIncome, Amount) \
        X(PostBankruptAdjNetIncome, Amount) \
        X(ManitobaBankruptAmount, Amount) \
        /* ---- values of the checks */ \
        X(MultiJurisdiction440, Amount) \
        X(HBP12900, Amount) \
        X(LLP12900, Amount) \
        X(LYHBPMinimum, Amount) \
        X(LYLLPMinimum, Amount) \
        X(TaxExemptIndicator, Int) \
        X(TaxExemptIncome, Amount) \
        X(FishingT4Indicator, Flag) \
        X(T2121Count, Int) \
        X(ContributionIndicator, Int) \
        /* PPIP premiums payable on employment and on self-employment income (Schedule 10) */ \
        X(31210, Amount.code(31210)) \
        X(31215, Amount.code(31215)) \
        /* capital gains deduction for a qualifying business transfer (T2048) */ \
        X(25395, Amount.code(25395)) \
        /* number of children claimed at line 30500 */ \
        X(Children30500, Int) \
        /* ---- the checks between spouses and the confirmations before filing */ \
        /* adoption expenses of field 31300 by child (children 1 to 6); question 4 on page 1 */ \
        /* answered Yes (name, address, phone or direct deposit changed); UCCB designated to a */ \
        /* dependant; limited partnership loss carried forward (supporting field 5354); farming */ \
        /* income before the restricted-farm-loss limit (negative: a loss) */ \
        X(31300Child1, Amount) \
        X(31300Child2, Amount) \
        X(31300Child3, Amount) \
        X(31300Child4, Amount) \
        X(31300Child5, Amount) \
        X(31300Child6, Amount) \
        X(InfoChanged, Flag) \
        X(UCCBDesignated, Amount) \
        K(5354, "Line5354", Amount) \
        X(FarmingLoss, Amount) \
        /* carrying charges and interest expenses typed by the preparer (line 22100 adds them */ \
        /* to those of the T5013 slips) */ \
        X(CarryingCharges, Amount) \
        /* eligible educator school supplies (line 46800; the credit at 46900) */ \
        X(46800, Amount.code(46800)) \
        /* RRSP annuity payments that are eligible pension income (line 31400) at 65 or older */ \
        X(AnnuityPensionIncome, Amount) \
        /* union and professional dues paid by receipt (line 21200 adds those of the T4 slips) */ \
        X(DuesPaid, Amount) \
        /* net capital losses of other years the preparer claims (line 25300 holds what the year */ \
        /* allows), and whether a line 25300 typed before this field existed was taken into it */ \
        X(NetCapitalLossClaim, Amount) \
        X(NetCapitalLossClaimTaken, Flag) \
        /* ---- kept for the Express Wizard pages */ \
        /* other income typed on the General Information page (line 13000 adds it to the slips'); */ \
        /* the person's own medical expenses and the part reimbursed, as typed on the Medical */ \
        /* Expenses page (line 33099 adds the children's); non-capital losses and the Canada */ \
        /* training credit limit carried from last year */ \
        X(OtherIncome, Amount) \
        X(MedicalSelfExpenses, Amount) \
        X(MedicalSelfReimbursed, Amount) \
        X(LYNonCapitalLosses, Amount) \
        X(LYTrainingCreditLimit, Amount) \
        /* the spouse's net income was typed (a 0 too) or taken from a coupled return */ \
        X(SpouseNetIncomeTyped, Flag) \
        /* the medical table (row list 0) is worked from the Medical Expenses page (1), or */ \
        /* is the T1's own (0): 1 once the page puts an amount into the return; -1 in a T1 */ \
        /* read from a file written before this field */ \
        X(MedicalFromPage, Int.defaultValue(-1)) \
        /* the RC359's tax on excess EPSP amounts that line 41800 holds beside what was typed */ \
        X(EpspTax, Amount) \
        /* contributions to a foreign social security arrangement credited with the CPP (RC269 */ \
        /* Part A), in line 33500 */ \
        X(ForeignSocialSecurity, Amount) \
        /* the slips' part of a line the preparer may also type (T4 box 87 on 10105, T4E box 37 */ \
        /* on 11905, T4 box 43 on 24400, T4E box 21 on 25600, T4 box 85 and T4A box 135 on */ \
        /* 33099, T3 box 38 on 45600): the line holds what was typed plus this part */ \
        X(SlipPart10105, Amount) \
        X(SlipPart11905, Amount) \
        X(SlipPart24400, Amount) \
        X(SlipPart25600, Amount) \
        X(SlipPart33099, Amount) \
        X(SlipPart45600, Amount) \
        /* ---- lines typed and held to the 2024 form: what the preparer claims on each (the line */ \
        /* holds what the form allows), and whether a T1 read from a file written before these */ \
        /* fields took the lines' amounts into them; the other deductions of line 23200 typed beside */ \
        /* those of the forms, their description and the RDSP income repaid (line 23200 adds it); */ \
        /* the net cost of labour-sponsored fund shares (line 41400 is worked from it) */ \
        X(Claim31220, Amount) \
        X(Claim31240, Amount) \
        X(Claim31270, Amount) \
        X(Claim31350, Amount) \
        X(Claim31600, Amount) \
        X(Claim46800, Amount) \
        X(ClaimsTaken, Flag) \
        X(OtherDeductions, Amount) \
        X(OtherDeductionsText, Text) \
        X(RdspRepayment, Amount) \
        X(41300, Amount.code(41300))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1NEW_FIELDS) F_Count };
    // Columns of the per-dependant medical table (12 rows).
#define TAXDATA_T1NEW_MEDICAL_COLUMNS(X, K) \
        X(Expenses, Amount) \
        X(Reimbursed, Amount) \
        X(Other1, Amount) \
        X(Other2, Amount) \
        X(Allowable, Amount)
    enum MedicalColumn { BQ_PREFIXED_ENUMS(M_, TAXDATA_T1NEW_MEDICAL_COLUMNS) M_ColumnCount };
    static constexpr int kMedicalRows = 12;
    // Row list 1: each dependant's medical expenses as typed, one row per slot of the
    // family's dependants (row list 0 holds the lines they go to); appended, the
    // dependant's identity in the return file, kept here when the file is written.
#define TAXDATA_T1NEW_DEPENDANT_MEDICAL_COLUMNS(X, K) \
        X(Name, Text) \
        X(Expenses, Amount) \
        X(Reimbursed, Amount) \
        X(Other2, Amount) \
        X(DependantId, Int)
    enum DependantMedicalColumn { BQ_PREFIXED_ENUMS(D_, TAXDATA_T1NEW_DEPENDANT_MEDICAL_COLUMNS) D_ColumnCount };
    static constexpr int kDependantMedicalList = 1;

    TaxData_T1New();

    // The 2024 federal brackets.
    static const STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;

    void Calculate01() override;
    void carryForward(bool keepData) override;
    // The records of the lines, then the foreign property answer of line 26600.
    int ConvertToNetfile(int mode, NetfileGenObjParamStru &context) override;

    // Identity as stored.
    QString firstName() const { return text(F_FirstName); }
    void setFirstName(const QString &v) { setText(F_FirstName, v); }
    QString lastName() const { return text(F_LastName); }
    void setLastName(const QString &v) { setText(F_LastName, v); }
    QString sin() const { return text(F_SIN); }
    void setSin(const QString &v) { setText(F_SIN, v); }
    QDate dateOfBirth() const { return date(F_DateOfBirth); }
    void setDateOfBirth(const QDate &d) { setDate(F_DateOfBirth, d); }
    // 0 married, 1 common-law, 2 widowed, 3 divorced, 4 separated, 5 single.
    int maritalStatus() const { return intValue(F_MaritalStatus); }
    void setMaritalStatus(int v) { setIntValue(F_MaritalStatus, v); }
    QString spouseSin() const { return text(F_SpouseSIN); }
    void setSpouseSin(const QString &v) { setText(F_SpouseSIN, v); }
    QString spouseFirstName() const { return text(F_SpouseFirstName); }
    void setSpouseFirstName(const QString &v) { setText(F_SpouseFirstName, v); }
    QString spouseLastName() const { return text(F_SpouseLastName); }
    void setSpouseLastName(const QString &v) { setText(F_SpouseLastName, v); }
    QDate spouseDateOfBirth() const { return date(F_SpouseDateOfBirth); }
    void setSpouseDateOfBirth(const QDate &d) { setDate(F_SpouseDateOfBirth, d); }
    int provinceOfResidence() const { return intValue(F_ProvinceOfResidence); }
    void setProvinceOfResidence(int p) { setIntValue(F_ProvinceOfResidence, p); }
    QString provinceName() const { return text(F_ProvinceName); }
    void setProvinceName(const QString &v) { setText(F_ProvinceName, v); }
    QString emailAddress() const { return text(F_Email); }
    void setEmailAddress(const QString &v) { setText(F_Email, v); }

    // Filing.
    bool isReFile() const { return flag(F_ReFile); }
    void setReFile(bool on) { setFlag(F_ReFile, on); }
    bool isMultipleYearFiling() const { return flag(F_MultipleYearFiling); }
    void setMultipleYearFiling(bool on) { setFlag(F_MultipleYearFiling, on); }
    // 0 not filed, 1 filed, 2 amended return in preparation, 3 amended return filed.
    int filingStatus() const { return intValue(F_FilingStatus); }
    void setFilingStatus(int s) { setIntValue(F_FilingStatus, s); }
    // Filed and accepted by the CRA, as an original or as a ReFile.
    bool acceptedByCra() const { return filingStatus() == 1 || filingStatus() == 3; }
    QString filingTime() const { return text(F_FilingTime); }
    void setFilingTime(const QString &v) { setText(F_FilingTime, v); }
    QString confirmationNumber() const { return text(F_ConfirmationNumber); }
    void setConfirmationNumber(const QString &v) { setText(F_ConfirmationNumber, v); }

    // Main amounts.
    double totalIncome() const { return amount(F_15000); }
    double netIncome() const { return amount(F_23600); }
    double taxableIncome() const { return amount(F_26000); }
    double refund() const { return amount(F_48400); }
    double balanceDue() const { return amount(F_48500); }
    // Positive owing, negative refund.
    double netBalance() const { return amount(F_NetBalance); }
    double instalmentsPaid() const { return amount(F_47600); }
    void setInstalmentsPaid(double v) { setAmount(F_47600, v); }
    double caregiverChildAmount() const { return amount(F_30500); }
    double spouseAmountClaim() const { return amount(F_30300); }
    double lastYearMovingExpenses() const { return amount(F_LYMovingExpenses); }
    void setLastYearMovingExpenses(double v) { setAmount(F_LYMovingExpenses, v); }
    // Which CPP form the return takes: Schedule 8 (form 150), RC381 (form 148) or neither.
    enum CppForm { NoCppForm = 0, Schedule8Form = 1, Rc381Form = 2 };
    int cppFormSelector() const { return intValue(F_CppFormSelector); }
    void setCppFormSelector(int v) { setIntValue(F_CppFormSelector, v); }
    bool isDisabled() const { return flag(F_Disabled); }
    QDate sch5Date() const { return date(F_Sch5Date); }
    void setSch5Date(const QDate &d) { setDate(F_Sch5Date, d); }
    void setSpouseAmountClaim(double v) { setAmount(F_30300, v); }

    // Per-dependant medical table: kMedicalRows rows of M_ColumnCount amounts.
    double medicalAmount(int dependant, int column) const;
    void setMedicalAmount(int dependant, int column, double v);
    // The typed medical expenses of the dependant of a slot (0 to 11); a T1 read from a
    // file written before the list existed holds no rows (hasDependantMedical false).
    bool hasDependantMedical() const { return rows(kDependantMedicalList).count() > 0; }
    void ensureDependantMedicalRows();
    FieldRecord &dependantMedical(int slot) { return rows(kDependantMedicalList).row(slot); }
    const FieldRecord &dependantMedical(int slot) const { return rows(kDependantMedicalList).row(slot); }
    // The Medical Expenses page holds an amount: the person's own or a dependant's.
    bool medicalTypedOnPage() const;
    // The medical table (row list 0) is worked out from the Medical Expenses page since
    // the page put an amount into the return: its table takes no typing then.
    bool rowListWorkedOut(int list) const override;

    // Person queries.
    int GetAge() const;                   // age at the end of 2024; 0 without a date of birth
    bool IsAgeNotUnder65() const;
    bool IsAgeUnder18() const;
    bool HasSpouse() const;               // married or common-law
    bool CanClaimSpouse() const;
    bool canClaimSch2() const;
    bool canClaimT1032() const;
    bool canNotOverwriteSpouseAgeAmount() const;
    bool IsSpouseAgeNotUnder65() const;
    bool IsSpouseAgeNotUnder18() const;
    bool HasMaritalChange() const;
    // Widowed, with the box of a marital status changed in the tax year ticked.
    bool IsWidowedInTaxYear() const;
    bool IsDeceased() const;
    bool KnowDeceasedDate() const;
    bool IsDeceasedForEfileReporting() const;
    bool IsImmigrant() const;
    bool IsEmmigrant() const;
    bool shouldProrateAsImmigrant() const;
    bool IsBankrupt() const;
    bool IsPostBankrupt() const;
    int GetBankruptDaysInTaxYear() const;
    bool HasSelfEmploymentIncome() const;
    // Net or gross self-employment income of any kind entered.
    bool HasSelfEmploymentIncome2() const;
    // The spouse's age at the end of 2024; 0 without a date of birth.
    int GetSpouseAge() const;
    // Net income for the credits: the post-bankruptcy net income on a post-bankruptcy
    // return, else line 23600.
    double getNetIncForCredit() const;
    // Months of the year the return covers, counted as GetBankruptDaysInTaxYear counts days
    // (a month begun counts); 12 without a bankruptcy in the year.
    int GetBankruptMonthsInTaxYear() const;
    int specialRecordMarker() const { return intValue(F_SpecialRecordMarker); }
    void setSpecialRecordMarker(int v) { setIntValue(F_SpecialRecordMarker, v); }
    bool IsNonRefTaxCreditAllUsed() const;
    bool isEligibleForCAI() const;
    bool isProvEligibleForCAI() const;
    bool isDonorInfoNeeded() const;
    bool isClaimAllowed(int province, int code) const;
    bool isCPT30AnswerNeeded(int province) const;
    bool isField372Allowed(int province) const;
    bool isField374Allowed(int province) const;
    double getSpouseNetIncForSpouseCredit(bool forSpouseAmount) const;
    double getBill51AmountK() const;
    void getSelfEmploymentIncomeForCPP(double &cppEarnings, double &qppEarnings) const;
    void GetIncomeThresholds(QList<double> &amounts) const;
    CString ConstructFullName() const;
    // kind 0: one line; 10: street part for filing; 11: street and unit for business forms.
    void GetFullAddressWithoutPostcode(int kind, CString &out) const;
    // Copies the mailing address of other into this T1; false when nothing changed.
    bool SyncWithSpouseMailingAddr(const TaxData_T1New &other);
    void clearSpouseInfo();
    // The spouse's net income is known: typed (a 0 too) or taken from a coupled return;
    // a return saved before the mark existed knows it when it holds an amount.
    bool spouseNetIncomeGiven() const { return flag(F_SpouseNetIncomeTyped) || isAmountEntered(amount(F_SpouseNetIncome)); }
    bool isLeftBlank(int field) const override;
    bool noteTyped(int field, bool cleared) override;
    // A line typed over what the 2024 form allows: its claim field says what the line holds.
    QString fieldNote(int field) const override;
    // Line 23200 typed without its description.
    int validate(int edition, QList<CString> &messages) override;
    // Each line typed over what the 2024 form allows, which the line holds to it.
    void collectWarnings(QList<CString> &warnings) const override;

    // The net income Schedule 6 reads (the adjusted net income of the Canada workers benefit):
    // line 23600 with the UCCB and RDSP income (lines 11700, 12500) taken out and their
    // repayments (line 21300, the RDSP income repaid on line 23200) added back.
    double cwbAdjustedNetIncome() const;
    // The other deductions of line 23200 the preparer types: the amount and the RDSP income repaid.
    double typedOtherDeductions() const;

    // Calculation steps, called in the order of the calculation stages: total,
    // net and taxable income, the credits of Schedule 1, federal tax on the 2024
    // brackets, the Quebec abatement, total payable and the refund or balance.
    void CalculateTotalIncome(bool final);
    void CalculateLine213ByWorkSheet();
    void CalculateNetIncomeBeforeF21700();
    void CalculateNetIncomeBeforeCCT();
    void CalculateNetIncomeBeforeF23500();
    void CalculateNetIncomeAfterCCT(bool final);
    // The net income the child care rules compare: line 23400 as it would be without the
    // child care expenses deduction (line 21400), before the social benefits repayment
    // (line 23500), from the deductions of line 23300 as they stand. Ontario's CARE credit
    // adds the same (23600 + 21400 + 23500) to make the adjusted family income.
    double netIncomeBeforeChildCare() const;
    void CalculateTaxableIncome(bool final);
    void CalculateNetCapitalLosses();
    double CalculateAgeAmount(bool eligible, double netIncome, int days, int daysInYear,
                              double maxAmount, double threshold, double rate) const;
    void CalculateLine314ByWorkSheet();
    // The typed lines of the 2024 form that have a maximum or a rule (31220, 31240, 31270, 31350,
    // 46800, 41400 from the net cost of line 41300): each line holds what its claim allows. A T1
    // read from a file written before the claims had fields of their own takes the lines in first.
    void holdTypedLines();
    // Line 31600: worked out with the disability mark; without it, the amount typed held to the
    // same figure.
    void holdDisabilityAmount();
    // The part of the year a newcomer or emigrant was resident (1 for everyone else).
    double residenceShare() const;
    void CalculateField338AndField410_414();
    void CalculateField350();
    void CalculateFedTax1stStep();
    void CalculateField404();
    void CalculateField406();
    void CalculateField417(bool minimumTax);
    void CalculateField429AndNonResiSurTax();
    void CalculateFedTax();
    void CalculateBeforeLine437(bool final);
    void CalculateBalance(bool final);

    // EI benefits subject to repayment: box 15 of the T4E slips whose box 7 rate
    // is not 0 %. The stages set it before line 23500 is worked.
    void setEiRepaymentBase(double amount) { m_eiRepaymentBase = amount; }
    double eiRepaymentBase() const { return m_eiRepaymentBase; }

private:
    // Line 23500 on a net income before adjustments (line 23400).
    double socialBenefitsRepaymentOn(double beforeAdjustments) const;
    void takeOldTypedLines();
    // Why the claim's line holds less than typed (the 2024 form's rule); empty when it holds it all.
    QString heldLineRule(int claim) const;

    double m_eiRepaymentBase = 0.0;
};
