#include "taxdata_provbenefitapp.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_PROVBENEFITAPP_FIELDS)};
    return table;
}

} // namespace

TaxData_ProvBenefitApp::TaxData_ProvBenefitApp(int province, int formType) : CTaxData_Form(formFields(), KindForm, formType)
{
    setMainTaxProvince(province);
}

void TaxData_ProvBenefitApp::Calculate01()
{
    for (int f : {F_RentPaid, F_PropertyTax, F_EnergyCosts, F_LongTermCare})
        if (amount(f) < 0)
            setAmount(f, 0.0);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using BenefitApp = TaxData_ProvBenefitApp;

// ON-BEN – Ontario Trillium Benefit application
const Caption<BenefitApp::Field> kONBEN[] = {
    {BenefitApp::F_ApplyEnergyPropertyTax, "Apply for the Ontario energy and property tax credit", 0, nullptr, 0},
    {BenefitApp::F_ApplyNorthernEnergy, "Apply for the Northern Ontario energy credit", 0, nullptr, 0},
    {BenefitApp::F_RentPaid, "Rent paid in 2024", 0, nullptr, 0, "6110"},
    {BenefitApp::F_PropertyTax, "Property tax paid in 2024", 0, nullptr, 0, "6112"},
    {BenefitApp::F_EnergyCosts, "Home energy costs on a reserve", 0, nullptr, 0},
    {BenefitApp::F_LongTermCare, "Amount paid for accommodation in a public or non-profit long-term care home",
     0, nullptr, 0},
    {BenefitApp::F_Reserve, "Lived on a reserve in 2024", 0, nullptr, 0},
    {BenefitApp::F_Student, "Lived in a designated student residence in 2024", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::ON_BEN, formFields, captionRows(kONBEN)},
});
} // namespace
