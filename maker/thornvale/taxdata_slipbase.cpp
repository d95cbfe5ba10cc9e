/*
 * Implements what all slips share: the Payer and AccountNumber table, a description taken from the
 * payer, and the claimant's share. sharedBoxes pairs boxes with counterparts, which
 * applySharePercent fills; copySharedPart and setSharePercent keep two copies summing to 100
 * percent.
 */
#include "taxdata_slipbase.h"

const FieldTable &TaxData_SlipBase::commonFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SLIPBASE_COMMON_FIELDS)};
    return table;
}

TaxData_SlipBase::TaxData_SlipBase(const FieldTable &table, int slipType)
    : CTaxData_Form(table, KindSlip, slipType)
{
}

void TaxData_SlipBase::getDescription(CString &out) const
{
    out = CString(text(F_Payer));
}

// A box coded 10 pairs with the field coded 1010. Fields coded 0, fields coded 1000 or more, and
// non-Amount fields are skipped, as is any box whose counterpart is missing or not numeric.
std::vector<TaxData_SlipBase::SharedBox> TaxData_SlipBase::sharedBoxes(const FieldTable &t)
{
    std::vector<SharedBox> boxes;
    for (int i = 0; i < t.count(); ++i) {
        const int code = t.spec(i).code;
        if (code <= 0 || code >= kCalculatedCode || t.spec(i).kind != FieldKind::Amount)
            continue;
        const int calculated = t.indexOfCode(kCalculatedCode + code);
        if (calculated >= 0 && FieldTable::isNumeric(t.spec(calculated).kind))
            boxes.push_back({i, calculated});
    }
    return boxes;
}

void TaxData_SlipBase::applySharePercent(int shareField, const std::vector<SharedBox> &boxes)
{
    // A share of 60 gives 0.6, so a box of 250 yields 150, with no rounding.
    const double share = amount(shareField) / 100.0;
    for (const SharedBox &b : boxes)
        setAmount(b.calculated, amount(b.box) * share);
}

void TaxData_SlipBase::copySharedPart(const CTaxData_Form &partner)
{
    // Fields are copied by index, so a partner built on another table is refused.
    if (&partner == this || &partner.fieldTable() != &fieldTable())
        return;
    const int share = shareField();
    fields().copyFrom(partner.fields());
    // Partner 30 gives this copy 70; setSharePercent clamps to 0..100.
    if (share >= 0)
        setSharePercent(100.0 - partner.amount(share));
}

bool TaxData_SlipBase::isShared() const
{
    // The tolerance treats 99.991 and above as whole.
    return shareField() >= 0 && sharePercent() < 100.0 - 0.009;
}

void TaxData_SlipBase::setSharePercent(double percent)
{
    if (shareField() >= 0)
        setAmount(shareField(), qBound(0.0, percent, 100.0));
}
