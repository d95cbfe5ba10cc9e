#pragma once
#include "ctaxdata_form.h"
#include "fieldtable.h"
#include <initializer_list>
#include <vector>

// The one body of Schedule 8 and RC381: the CPP (and QPP) contributions of one
// person against what the 2024 rates require. Both forms' tables open with the
// common rows below; each adds its own, with the slip and election rows both hold
// (CPP_SLIP_AND_ELECTION_FIELDS) among them, and ends with the T4 slips' second
// additional contributions. The fields this body works are found by their keys.
class TaxData_CppContributionForm : public CTaxData_Form
{
public:
#define TAXDATA_CPPCONTRIBUTIONFORM_COMMON_FIELDS(X, K) \
        X(Province, Int) \
        X(Months, Int) \
        X(SecondMonths, Int) \
        X(SelfEmployment, Amount) \
        X(SelfEmploymentQPP, Amount) \
        X(CPT20Line16, Amount) \
        X(CPT20Line17, Amount) \
        X(Age, Int) \
        X(Deceased, Flag) \
        X(CPT30Needed, Flag) \
        X(Allow372, Flag) \
        X(Allow374, Flag) \
        X(Switch, Flag) \
        X(BaseContribution, Amount.code(30800)) \
        X(EnhancedContribution, Amount) \
        X(SelfContribution, Amount.code(42100)) \
        X(Line310, Amount.code(31000)) \
        X(Line222, Amount.code(22200)) \
        X(Line22215, Amount) \
        X(Line421, Amount)
    enum CommonField { BQ_FIELD_ENUMS(TAXDATA_CPPCONTRIBUTIONFORM_COMMON_FIELDS) F_CommonCount };

    // The rows every table opens with (CommonField), the base of each form's table.
    static const FieldTable &commonFields();
    // The rows of the T4 slips' totals, the overpayment and the election's part and
    // answer, which both forms' field lists hold in this order among their own:
    // some T4 slip holds CPP or QPP amounts; CPP and QPP earnings and contributions;
    // slips with CPP and Quebec slips without it; some slip is exempt from
    // contributions; contributions deducted over what was required (line 44800);
    // the election part in use and its answer (-1 none).
#define CPP_SLIP_AND_ELECTION_FIELDS(X, K) \
    X(T4Amounts, Flag) \
    X(T4CppEarnings, Amount) \
    X(T4CppContributions, Amount) \
    X(T4QppEarnings, Amount) \
    X(T4QppContributions, Amount) \
    X(T4CppSlips, Int) \
    X(T4QuebecOnlySlips, Int) \
    X(T4Exempt, Flag) \
    X(Overpayment, Amount) \
    X(ElectionPart, Flag) \
    X(ElectionAnswer, Int.defaultValue(-1))

    // The T4 slips' totals: pensionable earnings (box 26) and the contributions
    // deducted, those of the base and first additional rates (boxes 16 and 17) apart
    // from the second additional ones (boxes 16A and 17A).
    struct T4Contributions
    {
        double cppEarnings, cpp, cpp2, qppEarnings, qpp, qpp2;
    };
    void setT4Contributions(const T4Contributions &c);

    void Calculate01() override;
    // Whole months of the year that count when age or death cuts the year.
    void mockCPPQPPMonthIfNeeded();
    // The six CPP lines of the T1: 22200 and 31000 (self-employment), 22215 and
    // 30800 (employment), 42100 (payable on self-employment), 44800 (overpayment).
    void getCPPRelatedAmounts(double &line22200, double &line22215, double &line31000, double &line42100,
                              double &line30800, double &line44800) const;

protected:
    // bothPlans: the form works the Quebec plan's amounts beside the CPP's, and
    // a resident of Quebec pays to the Quebec plan (RC381).
    TaxData_CppContributionForm(const FieldTable &fields, int formType, bool bothPlans);

private:
    struct Keys
    {
        int province, months, age, cpt30Needed, selfEmployment, selfEmploymentQpp;
        int cppEarnings, cppContributions, qppEarnings, qppContributions, cpp2Contributions, qpp2Contributions;
        int base, enhanced, selfContribution, line310, line222, line22215, line421, overpayment;
    };
    static Keys keysOf(const FieldTable &fields);
    int contributionMonths() const;

    Keys m_keys;
    bool m_bothPlans;
};

// The rows Schedule 8 and the RC381 share on their pages (C: the form's class): the
// election, the T4 slips' totals, the contributions on employment and on
// self-employment, on the pages "Election", "Employment income" and
// "Self-employment" (CPP_CONTRIBUTION_SECTIONS). qpp: the flags of the Quebec plan's
// rows, which only the RC381 shows.
#define CPP_CONTRIBUTION_SECTIONS "Election", "Employment income", "Self-employment"
#define CPP_CONTRIBUTION_CAPTIONS(C, qpp) \
    {C::F_ElectionPart, "Completing the part to stop contributing or revoke a prior election", 0, nullptr, 0}, \
    {C::F_ElectionAnswer, "Election to stop contributing to the CPP, or to revoke it", 0, "cppelection", 0}, \
    {C::F_T4CppEarnings, "Total CPP pensionable earnings (box 26 of all T4 slips)", \
     1, nullptr, FieldCaption::Calculated, "50339"}, \
    {C::F_T4CppContributions, \
     "Total base and first additional CPP contributions deducted (box 16 of all T4 slips)", \
     1, nullptr, FieldCaption::Calculated, "50340"}, \
    {C::F_T4QppEarnings, "Total QPP pensionable earnings (box 26 of the T4 slips with QPP contributions)", \
     1, nullptr, qpp}, \
    {C::F_T4QppContributions, "Total base and first additional QPP contributions deducted (box 17 of all T4 slips)", \
     1, nullptr, qpp}, \
    {C::F_T4Cpp2Contributions, "Total second additional CPP contributions deducted (box 16A of all T4 slips)", \
     1, nullptr, FieldCaption::Calculated, "50341"}, \
    {C::F_T4Qpp2Contributions, "Total second additional QPP contributions deducted (box 17A of all T4 slips)", \
     1, nullptr, qpp}, \
    {C::F_CPT20Line16, "Form CPT20: employment earnings not on a T4 slip elected for CPP contributions", \
     1, nullptr, 0}, \
    {C::F_CPT20Line17, "Form CPT20: employment earnings on a T4 slip elected for CPP contributions", 1, nullptr, 0}, \
    {C::F_BaseContribution, "Base CPP or QPP contributions through employment income", \
     1, nullptr, FieldCaption::Calculated}, \
    {C::F_Line22215, "Deduction for CPP or QPP enhanced contributions on employment income", \
     1, nullptr, FieldCaption::Calculated, "22215"}, \
    {C::F_Overpayment, "CPP or QPP overpayment", 1, nullptr, FieldCaption::Calculated, "44800"}, \
    {C::F_SelfEmployment, "Net self-employment earnings", 2, nullptr, FieldCaption::Calculated}, \
    {C::F_SelfEmploymentQPP, "Net self-employment earnings under the QPP", 2, nullptr, qpp}, \
    {C::F_ElectedAmount, "Self-employment earnings elected for CPP contributions", 2, nullptr, 0}, \
    {C::F_Line310, "Base CPP or QPP contributions on self-employment income and other earnings", \
     2, nullptr, FieldCaption::Calculated}, \
    {C::F_Line222, "Deduction for CPP or QPP contributions on self-employment income and other earnings", \
     2, nullptr, FieldCaption::Calculated}, \
    {C::F_SelfContribution, "CPP contributions payable on self-employment income and other earnings", \
     2, nullptr, FieldCaption::Calculated}, \
    {C::F_Province, "", 0, nullptr, FieldCaption::Internal}, \
    {C::F_Months, "", 0, nullptr, FieldCaption::Internal}, \
    {C::F_SecondMonths, "", 0, nullptr, FieldCaption::Internal}, \
    {C::F_Age, "", 0, nullptr, FieldCaption::Internal}, \
    {C::F_Deceased, "", 0, nullptr, FieldCaption::Internal}, \
    {C::F_CPT30Needed, "", 0, nullptr, FieldCaption::Internal}, \
    {C::F_Allow372, "", 0, nullptr, FieldCaption::Internal}, \
    {C::F_Allow374, "", 0, nullptr, FieldCaption::Internal}, \
    {C::F_Switch, "", 0, nullptr, FieldCaption::Internal}, \
    {C::F_EnhancedContribution, "", 0, nullptr, FieldCaption::Internal}, \
    {C::F_Line421, "", 0, nullptr, FieldCaption::Internal}, \
    {C::F_T4Amounts, "", 0, nullptr, FieldCaption::Internal}, \
    {C::F_T4CppSlips, "", 0, nullptr, FieldCaption::Internal}, \
    {C::F_T4QuebecOnlySlips, "", 0, nullptr, FieldCaption::Internal}, \
    {C::F_T4Exempt, "", 0, nullptr, FieldCaption::Internal},
