#include "taxdata_provwizard.h"
#include "cprovincialtaxmanager.h"
#include "fieldcaptions.h"
#include "formtables.h"
#include "formtypes.h"
#include <array>
#include <memory>
#include <vector>

namespace {

std::vector<FieldSpec> fieldSpecs()
{
    return {BQ_FIELD_SPECS(TAXDATA_PROVWIZARD_FIELDS)};
}

// One table a province: the same fields in the same order, those it does not use internal.
const FieldTable &formFields(int province)
{
    static const auto tables = [] {
        std::array<std::unique_ptr<FieldTable>, kProvinceCount> t;
        for (int p = 0; p < kProvinceCount; ++p) {
            std::vector<FieldSpec> specs = fieldSpecs();
            for (int f = 0; f < TaxData_ProvWizard::F_Count; ++f)
                specs[size_t(f)].internal = !TaxData_ProvWizard::usesField(p, f);
            t[size_t(p)] = std::make_unique<FieldTable>(specs);
        }
        return t;
    }();
    return *tables[size_t(province >= 0 && province < kProvinceCount ? province : 0)];
}

} // namespace

TaxData_ProvWizard::TaxData_ProvWizard(int province) : CTaxData_Form(formFields(province), KindOther, 6)
{
    setMainTaxProvince(province);
}

bool TaxData_ProvWizard::usesField(int province, int field)
{
    switch (field) {
    case F_ProvUnusedTuition:
        return province >= Province::Alberta && province < kProvinceCount && province != Province::Quebec;
    case F_RentPaid:
        return province == Province::Ontario || province == Province::BritishColumbia || province == Province::Manitoba;
    case F_PropertyTax:
        return province == Province::Ontario;
    case F_SchoolTaxes:
        return province == Province::Manitoba;
    case F_ApplyBenefits:
        return province == Province::Ontario;
    case F_RentMonths:
        return province == Province::BritishColumbia;
    default:
        return false;
    }
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Provincial = TaxData_ProvWizard;

// The keys and codes of the record's fields, the same in the table of every province.
const FieldTable &fieldsOfEveryProvince()
{
    return formFields(Province::None);
}

const Caption<Provincial::Field> kProvincial[] = {
    {Provincial::F_ProvUnusedTuition, "Unused provincial tuition amounts carried from 2023",
     0, nullptr, FieldCaption::NoLine},
    {Provincial::F_RentPaid, "Rent paid for your principal residence in 2024", 0, nullptr, 0},
    {Provincial::F_PropertyTax, "Property tax paid for your principal residence in 2024", 0, nullptr, 0},
    {Provincial::F_ApplyBenefits, "Apply for the provincial credits and benefits worked out from this return",
     0, nullptr, 0},
    {Provincial::F_RentMonths,
     "Number of months in 2024 you paid that rent (the renter's tax credit needs at least six)", 0,
     nullptr, 0},
    {Provincial::F_SchoolTaxes, "School taxes on your principal residence in 2024 (property tax statement)", 0,
     nullptr, 0},
};
const char *const kProvincialSections[] = {"Provincial Information"};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindOther, WizardRecord::Provincial, fieldsOfEveryProvince, captionRows(kProvincial),
     kProvincialSections, 1},
});
} // namespace
