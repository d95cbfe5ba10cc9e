#include "taxdata_cpt20_new.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

// Built once on first call and then shared by every instance and by the caption registration
// below.
const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_CPT20_NEW_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_CPT20_NEW_COLUMNS)};
    return table;
}

} // namespace

TaxData_CPT20_New::TaxData_CPT20_New() : CTaxData_Form(formFields(), KindForm, 57)
{
    // The slip rows become the form's first row list, which rows(0) reaches below.
    addRowList(rowFields());
}

void TaxData_CPT20_New::clearEntry()
{
    rows(0).clear();
}

void TaxData_CPT20_New::setEntryN(int n, double pensionable, double contributions, int province, bool exempt)
{
    // Entries outside 1 to 6 are dropped without any change to the rows.
    if (n < 1 || n > 6)
        return;
    FieldRowList &list = rows(0);
    // Empty rows are appended up to n, so setting entry 3 on an empty list makes rows 0 to 2 and
    // fills only row 2, leaving rows 0 and 1 blank.
    while (list.count() < n)
        list.append();
    FieldRecord &r = list.row(n - 1);
    r.setNumber(C_Pensionable, pensionable);
    r.setNumber(C_Contributions, contributions);
    r.setNumber(C_Province, province);
    // The flag column holds the number 1 or 0.
    r.setNumber(C_Exempt, exempt ? 1 : 0);
}

bool TaxData_CPT20_New::hadElectedIncomeToPayCPP() const
{
    // Either line having an amount entered is enough for this to be true.
    return isAmountEntered(amount(F_Line16)) || isAmountEntered(amount(F_Line17));
}

bool TaxData_CPT20_New::hadElectedF399IncomeToPayCPP() const
{
    return flag(F_ElectF399);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using CPT20 = TaxData_CPT20_New;

// CPT20 – Election to pay Canada Pension Plan contributions
const Caption<CPT20::Field> kCPT20[] = {
    {CPT20::F_ElectF399, "Elect to pay CPP contributions on employment income", 0, nullptr, 0},
    {CPT20::F_ElectDate, "Date the election starts (YYYY-MM-DD)", 0, nullptr, 0},
    {CPT20::F_Line16, "Employment earnings not on a T4 slip elected for contributions",
     0, nullptr, FieldCaption::Calculated},
    {CPT20::F_Line17, "Employment earnings on a T4 slip elected for contributions",
     0, nullptr, FieldCaption::Calculated},
};
// CPT20: the T4 slips' amounts, kept by the program
const Caption<CPT20::Column> kCPT20Slips[] = {
    {CPT20::C_Pensionable, "CPP pensionable earnings (box 26)", 0, nullptr, FieldCaption::Calculated},
    {CPT20::C_Contributions, "CPP contributions deducted (box 16)", 0, nullptr, FieldCaption::Calculated},
    {CPT20::C_Province, "Province of employment", 0, "province", FieldCaption::Calculated},
    {CPT20::C_Exempt, "Exempt from CPP contributions", 0, nullptr, FieldCaption::Calculated},
};

// Registers captions both for the form's fields and for row list 0, shown as fixed rows.
const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::CPT20, formFields, captionRows(kCPT20)},
    },
    {
        {CTaxData_Form::KindForm, FormType::CPT20, 0, "Amounts of the T4 slips", 0, rowFields, captionRows(kCPT20Slips),
         RowListCaptions::FixedRows},
    });
} // namespace
