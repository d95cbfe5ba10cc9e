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
