/*
 * Collects the spouse's name, S.I.N., birth date, province and the coupled-return choice for the
 * New Return wizard, binding each widget to a field of the shared DataNewReturnBasic record. The
 * constructor binds the widgets and then loads the record's values into them. initializePage
 * resets the spouse's province to the taxpayer's each time the page is entered, and validatePage
 * checks the record's values before the wizard moves on. acceptNewReturnProvince is shared with
 * the taxpayer page.
 */
#include "newreturnbasic_spouse.h"
#include "ui_newreturnbasic_spouse.h"
#include "datanewreturnbasic.h"
#include "newreturnbasic_util.h"
#include "datafields.h"
#include "cmultiprovstaxmgr.h"
#include "messages.h"

NewReturnBasic_Spouse::NewReturnBasic_Spouse(CWSBaseData *data, CTaxData_Form *form, QWidget *parent)
    : PpgWizardPage(data, form, parent), ui(new Ui::NewReturnBasic_Spouse),
      m_record(static_cast<DataNewReturnBasic *>(data))
{
    ui->setupUi(this);
    bindFields(data);
    GetDataFromDoc();
}

NewReturnBasic_Spouse::~NewReturnBasic_Spouse()
{
    delete ui;
}

void NewReturnBasic_Spouse::bindFields(CWSBaseData *data)
{
    auto *d = static_cast<DataNewReturnBasic *>(data);
    bindString(ui->fld_FirstNameSpouse, &d->fld_FirstNameSpouse);
    bindString(ui->fld_LastNameSpouse, &d->fld_LastNameSpouse);
    bindBool(ui->fld_Coupled, &d->fld_Coupled);
    bindBool(ui->fld_SpouseNonResident, &d->fld_SpouseNonResident);
    bindString(ui->fld_sinSpouse, &d->fld_sinSpouse);
    bindDate(ui->fld_dobSpouse, &d->fld_dobSpouse);
    ui->fld_TaxPronvSpouse->LoadProvs();
    bindCombo(ui->fld_TaxPronvSpouse, &d->fld_TaxPronvSpouse);
}

void NewReturnBasic_Spouse::initializePage()
{
    PpgWizardPage::initializePage();
    // Both the record and the combo take the taxpayer's province, so a spouse province chosen
    // earlier is replaced whenever the page is entered again.
    m_record->fld_TaxPronvSpouse = m_record->fld_TaxPronv.value();
    ui->fld_TaxPronvSpouse->SetCurSelData(m_record->fld_TaxPronv.value());
}

bool NewReturnBasic_Spouse::validatePage()
{
    PpgWizardPage::validatePage();
    // Both names must hold more than blanks and a province must be chosen (0 is none); otherwise
    // the page stays.
    if (CStringField::IsEmptyIfRemoveBlank(m_record->fld_FirstNameSpouse.value())
        || CStringField::IsEmptyIfRemoveBlank(m_record->fld_LastNameSpouse.value()) || m_record->fld_TaxPronvSpouse.value() == 0)
        return false;
    // a coupled spouse gets a return of its own province, which needs its calculator
    return !m_record->fld_Coupled.value() || acceptNewReturnProvince(m_record->fld_TaxPronvSpouse.value(), this);
}

bool acceptNewReturnProvince(int province, void *parent)
{
    if (province == 0)
        return false;
    if (CMultiProvsTaxMgr::canLoadProvince(province))
        return true;
    gMsgInformation(QObject::tr("Tax Province is not supported!"), parent);
    return false;
}
