/*
 * Keeps a partnership schedule as one row list of partnership columns plus one calculated total.
 * Calculate01 stores the sum of the positive net incomes. The counting helpers scan the rows by
 * kind or by the statement flag. ConvertToNetfile writes one row's net income and share as two
 * dollar records through the netfile context, and WriteFreeData reuses it for the barcode block.
 */
#include "ctaxdata_t5013.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "netfilerecords.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T5013_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T5013_COLUMNS)};
    return table;
}

} // namespace

CTaxData_T5013::CTaxData_T5013() : CTaxData_Form(formFields(), KindForm, 38)
{
    // This is the only row list, so every rows(0) call below reads it.
    addRowList(rowFields());
}

void CTaxData_T5013::Calculate01()
{
    setAmount(F_TotalNonLossNetIncome, GetTotalNonLossNetIncome());
}

int CTaxData_T5013::countKind(int kind) const
{
    int n = 0;
    // Kind is read as a number and truncated to int, so a row holding 3 counts as Farming.
    for (int i = 0; i < rows(0).count(); ++i)
        if (int(rows(0).row(i).number(C_Kind)) == kind)
            ++n;
    return n;
}

bool CTaxData_T5013::IsThisSFD(int row) const
{
    // An index outside the rows gives false instead of reading past the list.
    return row >= 0 && row < rows(0).count() && rows(0).row(row).number(C_IsSFD) != 0.0;
}

int CTaxData_T5013::GetCountOfSFDForms(int) const
{
    // a farming row files its statement as any other
    int n = 0;
    // The mode argument is ignored, so both modes give the same count.
    for (int i = 0; i < rows(0).count(); ++i)
        if (IsThisSFD(i))
            ++n;
    return n;
}

int CTaxData_T5013::GetCountOfBarcodeSFDForms() const
{
    return GetCountOfSFDForms(1);
}

double CTaxData_T5013::GetTotalNonLossNetIncome() const
{
    double total = 0.0;
    // Losses and zeros are skipped, not netted: rows of 500, -200 and 300 give 800.
    for (int i = 0; i < rows(0).count(); ++i) {
        const double v = rows(0).row(i).number(C_NetIncome);
        if (v > 0)
            total += v;
    }
    return total;
}

int CTaxData_T5013::ConvertToNetfile(int, int slot, NetfileGenObjParamStru &context)
{
    // A slot with no row writes nothing and reports 0 records.
    if (slot < 0 || slot >= rows(0).count())
        return 0;
    // The result adds the return values of the two calls, giving the number of records written for
    // this row.
    const FieldRecord &row = rows(0).row(slot);
    // net income (loss) and the partner's share in percent
    return NETFILE_DOLLAR_VALUE_Func(9369, row.number(C_NetIncome), context)
        + NETFILE_DOLLAR_VALUE_Func(9970, row.number(C_Share), context);
}

int CTaxData_T5013::WriteFreeData(int mode, int row, NetfileGenObjParamStru &context)
{
    // The row's statement records are written again here, so the barcode block and the filed data
    // carry the same values.
    return ConvertToNetfile(mode, row, context);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T5013 = CTaxData_T5013;

// T5013 Schedule – Partnership income summary
const Caption<T5013::Field> kT5013S[] = {
    {T5013::F_TotalNonLossNetIncome, "Total net income from partnerships", 0, nullptr, FieldCaption::Calculated},
};
// T5013 schedule: one row per partnership
const Caption<T5013::Column> kT5013Partnerships[] = {
    {T5013::C_Partnership, "Partnership name", 0, nullptr, 0},
    {T5013::C_Filer, "Partnership's filer identification number", 0, nullptr, 0},
    {T5013::C_Kind, "Kind of income", 0, "partnershipkind", 0},
    {T5013::C_IsSFD, "Files its own statement", 0, nullptr, 0},
    {T5013::C_NetIncome, "Your net income (loss)", 0, nullptr, 0},
    {T5013::C_Share, "Your share (%)", 0, nullptr, 0},
    {T5013::C_IndustryCode, "Industry code (NAICS)", 0, nullptr, 0},
    {T5013::C_Postcode, "Postal code", 0, nullptr, 0},
    {T5013::C_FiscalStart, "Fiscal period from", 0, nullptr, 0},
    {T5013::C_FiscalEnd, "Fiscal period to", 0, nullptr, 0},
    {T5013::C_LimitedPartner, "Limited partner", 0, nullptr, 0},
    {T5013::C_BusinessNumber, "Business number", 0, nullptr, 0},
    {T5013::C_TaxShelterId, "Tax shelter identification number", 0, nullptr, 0},
    {T5013::C_LastYear, "2024 was the last year", 0, nullptr, 0},
    {T5013::C_PartnershipBN, "Partnership business number", 0, nullptr, 0},
};

// Registered during static initialisation with formFields and rowFields, so the pages read the
// same tables as the form.
const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::T5013Schedule, formFields, captionRows(kT5013S)},
    },
    {
        {CTaxData_Form::KindForm, FormType::T5013Schedule, 0, "Partnerships", 0, rowFields,
         captionRows(kT5013Partnerships)},
    });
} // namespace
