#pragma once
#include "ctaxdata_form.h"
#include <QMap>
#include <QVector>
#include <functional>

// T778: child care expenses deduction. Part A lists the payments, each for a child of the
// dependants record (the form's table), and the family's eligible children; Part B counts them
// (lines 1 to 3) into the basic limit; Part C limits the claim of the supporting person with
// the higher net income to the weeks and months of the other's situation; Part D adds the
// claim of a claimant at school.
class TaxData_T778New : public CTaxData_Form
{
public:
#define TAXDATA_T778NEW_FIELDS(X, K) \
        /* a payment for no named child: the single amount of a return saved before the table */ \
        /* (read into a row of the table), or typed so by a tool; counted with the rows */ \
        X(Expenses, Amount) \
        X(EarnedIncome, Amount) \
        /* the net income the rules compare: line 23400 before the deduction (23600 + 21400 + 23500) */ \
        X(NetIncome, Amount.code(23600)) \
        /* Part B, lines 1 and 3 (from the dependants record unless typed) */ \
        X(ChildrenUnder7, Int) \
        X(ChildrenOther, Int) \
        X(Deduction, Amount.code(21400)) \
        /* the partner claims as the spouse with the higher income; that partner's net income */ \
        X(PartnerMark, Flag) \
        X(PartnerNetIncome, Amount) \
        /* Part B, line 2: children the disability amount is claimed for, of any age */ \
        X(ChildrenDisabled, Int) \
        /* the Part C box: a situation of the other supporting person lets the higher income claim; */ \
        /* who has the higher net income (set: the spouse) and the amount that adds to this person's side */ \
        X(Exempt, Flag) \
        X(HigherIncomeSelected, Flag) \
        X(SelectionAmount, Amount) \
        /* of a coupled return: the payments counted on the other supporting person's T778, and */ \
        /* whether the other person claims on their return */ \
        X(OtherExpenses, Amount) \
        X(OtherClaims, Flag) \
        /* appended fields: 1 for a form with the table of payments (a file saved before lacks it) */ \
        X(Layout, Int) \
        /* the Part B counts the preparer typed over the dependants record's */ \
        X(Under7Typed, Flag) \
        X(OtherTyped, Flag) \
        X(DisabledTyped, Flag) \
        /* the counts a return saved before the table held (-1: none), for the note before filing */ \
        X(SavedUnder7, Int.defaultValue(-1.0)) \
        X(SavedOther, Int.defaultValue(-1.0)) \
        X(SavedDisabled, Int.defaultValue(-1.0)) \
        /* the family's line 31800 claims (the children of line 2) */ \
        X(DisabilityClaim, Amount) \
        /* line 67950: the payments counted (a boarding school or camp at most its weekly amount) */ \
        X(Payments, Amount) \
        /* Part B line 4 (the basic limit) and 1/40 of it (the periodic amounts of Parts C and D) */ \
        X(Limit, Amount) \
        X(PeriodicAmount, Amount) \
        /* Part C: the weeks (full-time school, infirmity, prison, separation) and the months of */ \
        /* part-time school of the other supporting person's situation; the claim they allow */ \
        X(PartCWeeks, Int) \
        X(PartCMonths, Int) \
        X(PartCLimit, Amount) \
        /* Part D: the weeks and months of school of the claimant (with a supporting person: */ \
        /* those both were students); the further claim */ \
        X(PartDWeeks, Int) \
        X(PartDMonths, Int) \
        X(PartDClaim, Amount) \
        /* what the other supporting person deducts before this person (their Part C and D claim): */ \
        /* typed on a single return, worked from the other return in a coupled one */ \
        X(OtherDeduction, Amount) \
        /* of a coupled return, the other supporting person's facts for that claim, and province */ \
        X(OtherEarnedIncome, Amount) \
        X(OtherPartC, Flag) \
        X(OtherPartCWeeks, Int) \
        X(OtherPartCMonths, Int) \
        X(OtherPartDWeeks, Int) \
        X(OtherPartDMonths, Int) \
        X(OtherProvince, Int)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T778NEW_FIELDS) F_Count };
    // Part A, one row per payment: the child, the amount, the payee (an organisation, or an
    // individual's name and S.I.N.), the weeks at a boarding school or overnight camp the
    // payment is for; the amount counted and the child's slot in the record (-1: none), worked
    // out. The child is the dependant of ChildId (its identity in the return file); Child is
    // its name as shown. A row naming a child by its name alone (a return saved before the
    // identities, a tool) takes the identity of the one child the name fits; empty and 0: a
    // payment for no named child.
#define TAXDATA_T778NEW_COLUMNS(X, K) \
        X(Child, Text) \
        X(Amount, Amount) \
        X(Payee, Text) \
        X(PayeeSIN, Text) \
        X(Weeks, Int) \
        X(Counted, Amount) \
        X(Slot, Int.defaultValue(-1.0)) \
        X(ChildId, Int)
    enum Column { BQ_COLUMN_ENUMS(TAXDATA_T778NEW_COLUMNS) C_ColumnCount };
    // Part A, the family's eligible children, kept by the program from the dependants record:
    // the name, the date of birth, the Part B line (1 under 7, 2 the disability amount claimed,
    // 3 the others), the annual limit, the payments counted on this form, the slot.
#define TAXDATA_T778NEW_CHILDREN(X, K) \
        X(Name, Text) \
        X(BirthDate, Date) \
        X(Line, Int) \
        X(Limit, Amount) \
        X(Paid, Amount) \
        X(Slot, Int)
    enum ChildColumn { BQ_PREFIXED_ENUMS(D_, TAXDATA_T778NEW_CHILDREN) D_ColumnCount };
    enum RowList { PaymentRows = 0, ChildRows = 1 };
    static constexpr int kLayoutTable = 1;

    TaxData_T778New();

    // The deduction of the person whose return holds the form. Net incomes are compared
    // before the deduction: this person's (F_NetIncome) and the other supporting person's.
    void Calculate01() override;
    // In a coupled return the other person's facts come from the other return: shown, not typed.
    FieldView fieldView(int field) const override;
    // This person has the lower net income (or is the first of a couple on equal incomes),
    // or is single.
    bool isLowerIncome() const;
    // This person claims: the lower income (or alone), or the higher one with the Part C box.
    bool claimsDeduction() const;
    // The payments the claim covers: those counted here and, in a coupled return, on the
    // other person's T778 (each counted once, for the family).
    double familyExpenses() const;
    // The payments counted on this form (line 67950, as the last calculation counted them).
    double ownPayments() const;
    // The payments counted on this form for no named child (those for each listed child are
    // its row's D_Paid).
    double countedForNoChild() const;
    // A return saved before the table: its single amount becomes a payment for no named child.
    int serialise(int version, const CString &marker, MyDataStream &ar) override;
    // A count typed over the record's stays typed (cleared: the record's again); the single
    // amount typed (a tool) becomes a payment for no named child.
    bool noteTyped(int field, bool cleared) override;
    // Payments without an eligible child, a count typed over the record's, Part C without weeks.
    void collectWarnings(QList<CString> &warnings) const override;
    // A payment whose child is no longer on the Dependants page, or whose name fits several
    // children: it counts nothing until its child is chosen.
    int validate(int edition, QList<CString> &messages) override;
    // The identities the payments name (0 left out).
    QVector<int> childIds() const;
    // Each payment's identity through the map (an identity not in it: a new one from
    // unknown): the payments of a return brought into another file.
    void renameChildIds(const QMap<int, int> &ids, const std::function<int()> &unknown);

private:
    // A supporting person's facts for Parts C and D: earned income, the net income compared,
    // the Part C box with its weeks and months, the weeks and months of school (Part D).
    struct Claimant
    {
        double earned;
        double income;
        bool partC;
        int partCWeeks;
        int partCMonths;
        int partDWeeks;
        int partDMonths;
    };
    void listChildren();
    void countChildren();
    void countPayments();
    int childSlotOf(FieldRecord &payment) const;
    double countedFor(int slot) const;
    double periodicFor(int weeks, int months) const;
    double partDClaim(double paid, double claimed, const Claimant &c, double partCLimit, bool supported) const;
    double higherIncomeClaim(double paid, const Claimant &c, double &partD) const;
    Claimant thisClaimant() const;
    Claimant otherClaimant() const;
    void claim();
};
