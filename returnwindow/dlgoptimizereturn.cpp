/*
 * Lets the user try other pension splits and donation allocations between a couple's returns,
 * recalculating after every change. Each result is shown beside the optimiser's best result. The
 * constructor records the pension maximum, the donation total and the best values. showEvent fills
 * in the names, the best-result lines and the slider ranges, then calls showValues. Each slider
 * move or Re-Calculate sets the working values, and applySplit writes them into both Sch9
 * adjustments and both T1032 forms and recalculates. showValues then refreshes the sliders, fields
 * and result lines.
 */
#include "dlgoptimizereturn.h"
#include "waitcursor.h"
#include "ui_dlgoptimizereturn.h"
#include "creturnfile.h"
#include "datashareamtdlg.h"
#include "individualtaxdata.h"
#include "pensionsplitnote.h"
#include "taxdata_sch9.h"
#include "taxdata_t1032_new.h"
#include <QApplication>
#include <QLayout>
#include <QSignalBlocker>
#include <climits>

namespace {
using T1032 = TaxData_T1032_New;

// Two decimals, no padding: 1234.5 shows as "1234.50".
QString amountText(double v)
{
    return QStringLiteral("%1").arg(v, 0, 'f', 2);
}

// Clamps to the slider's int range and truncates the cents. For example, 1500.75 gives 1500 and
// any negative value gives 0.
int sliderPosition(double v)
{
    return int(qBound(0.0, v, double(INT_MAX)));
}

TaxData_Sch9 *sch9Of(IndividualTaxData *p)
{
    // Null when the returned form isn't a TaxData_Sch9.
    return dynamic_cast<TaxData_Sch9 *>(p->getForm(9, 0, true));
}
} // namespace

DlgOptimizeReturn::DlgOptimizeReturn(CReturnFile *returnFile, DataShareAmtDlg *shares, QWidget *parent)
    : QDialog(parent), ui(new Ui::DlgOptimizeReturn), m_returnFile(returnFile), m_shares(shares)
{
    m_maxPension = shares->fld_Pension_1.value();
    m_totalDonation = shares->fld_Donation_1.value() + shares->fld_Donation_2.value() + shares->fld_Donation_3.value();
    // the T1032s are never made here: a split the real return cannot hold is never shown
    if (hasPensionSplit())
        m_pensionSplit = m_bestPensionSplit = returnFile->self()->t1032()->amount(T1032::F_SplitAmount);
    // the optimiser's own allocation, which "Re-Calculate" restores
    TaxData_Sch9 *mine = sch9Of(returnFile->self());
    TaxData_Sch9 *theirs = sch9Of(returnFile->spouse());
    if (mine && theirs)
        m_donation1 = m_bestDonation1 = shares->fld_Donation_1.value() + mine->donationAdjustment();
    ui->setupUi(this);
    setWindowTitle(tr("Optimize Tax Return"));
    // on_btnReCalc isn't in the on_<object>_<signal> form that setupUi connects by name, so it is
    // connected by hand along with the slider slots.
    connect(ui->sldPensionSplit, &QSlider::valueChanged, this, &DlgOptimizeReturn::onSliderPensionChanged);
    connect(ui->sldDonation, &QSlider::valueChanged, this, &DlgOptimizeReturn::onSliderDonationChanged);
    connect(ui->btnReCalc, &QPushButton::clicked, this, &DlgOptimizeReturn::on_btnReCalc);
}

DlgOptimizeReturn::~DlgOptimizeReturn()
{
    delete ui;
}

bool DlgOptimizeReturn::hasPensionSplit() const
{
    // Both spouses need a T1032 before the split is read, enabled or applied.
    return m_returnFile->self()->t1032() && m_returnFile->spouse()->t1032();
}

void DlgOptimizeReturn::showEvent(QShowEvent *)
{
    QString name;
    m_returnFile->self()->getTaxpayerText(17, name);
    for (QLabel *l : {ui->lblName1, ui->lblFullName1, ui->lblBestFullName1})
        l->setText(name);
    name.clear();
    m_returnFile->spouse()->getTaxpayerText(17, name);
    for (QLabel *l : {ui->lblName2, ui->lblFullName2, ui->lblBestFullName2})
        l->setText(name);
    // the best lines are the optimiser's state, read before anything moves
    ui->lblBestResultTitle->setText(tr("Best Result: pension split = [%1]").arg(amountText(m_bestPensionSplit)));
    ui->lblBestResult1->setText(m_returnFile->self()->resultSummaryLine());
    ui->lblBestResult2->setText(m_returnFile->spouse()->resultSummaryLine());
    ui->lblFamilyBest->setText(m_returnFile->statusText());

    ui->lblMaxPension->setText(amountText(m_maxPension));
    ui->lblMaxDonation->setText(amountText(m_totalDonation));
    {
        // The blockers stop setRange, which can clamp the current value, from firing the slots and
        // recalculating the return.
        const QSignalBlocker pension(ui->sldPensionSplit);
        const QSignalBlocker donation(ui->sldDonation);
        ui->sldPensionSplit->setRange(0, sliderPosition(m_maxPension));
        ui->sldDonation->setRange(0, sliderPosition(m_totalDonation));
    }
    ui->sldPensionSplit->setEnabled(hasPensionSplit());
    const QString note = pensionSplitNote(*m_returnFile);
    ui->lblPensionNote->setText(note);
    ui->lblPensionNote->setVisible(!note.isEmpty());
    // the dialog grows to the note's wrapped lines
    const QMargins margins = layout()->contentsMargins();
    // The minimum height is the note's wrapped height at the dialog's inner width, so the note
    // isn't clipped. An empty note gives 0.
    ui->lblPensionNote->setMinimumHeight(
        note.isEmpty() ? 0 : ui->lblPensionNote->heightForWidth(width() - margins.left() - margins.right()));
    showValues();
}

void DlgOptimizeReturn::showValues()
{
    {
        // Blocked so that positioning the sliders from the working values doesn't re-enter
        // applySplit.
        const QSignalBlocker pension(ui->sldPensionSplit);
        const QSignalBlocker donation(ui->sldDonation);
        ui->sldPensionSplit->setValue(sliderPosition(m_pensionSplit));
        ui->sldDonation->setValue(sliderPosition(m_donation1));
    }
    ui->edtPension->setText(amountText(m_pensionSplit));
    ui->edtDonation1->setText(amountText(m_donation1));
    // The spouse's share is whatever is left of the total: a total of 1000 with 600 to the
    // taxpayer shows 400.
    ui->edtDonation2->setText(amountText(m_totalDonation - m_donation1));
    ui->lblResult1->setText(m_returnFile->self()->resultSummaryLine());
    ui->lblResult2->setText(m_returnFile->spouse()->resultSummaryLine());
    ui->lblFamilyResult->setText(m_returnFile->statusText());
}

void DlgOptimizeReturn::applySplit()
{
    TaxData_Sch9 *mine = sch9Of(m_returnFile->self());
    TaxData_Sch9 *theirs = sch9Of(m_returnFile->spouse());
    if (mine && theirs) {
        // Each adjustment is the difference from that person's own field. With fields of 600 and
        // 400, a total of 1000 and m_donation1 of 700, the taxpayer gets +100 and the spouse gets
        // -100.
        mine->setDonationAdjustment(m_donation1 - m_shares->fld_Donation_1.value());
        theirs->setDonationAdjustment(m_totalDonation - m_donation1 - m_shares->fld_Donation_2.value());
        // Recalculated once after the donations and again after the split when both T1032s exist,
        // so the second pass sees the new donation figures.
        m_returnFile->recalculate(1, mine);
    }
    T1032 *a = m_returnFile->self()->t1032();
    T1032 *b = m_returnFile->spouse()->t1032();
    if (a && b) {
        a->setAmount(T1032::F_SplitAmount, m_pensionSplit);
        b->setAmount(T1032::F_SplitAmount, m_pensionSplit);
        m_returnFile->recalculate(1, a);
    }
}

void DlgOptimizeReturn::onSliderPensionChanged(int position)
{
    WaitCursor wait;
    // Slider positions are whole units, so moving a slider drops any cents from the working value.
    m_pensionSplit = position;
    applySplit();
    showValues();
}

void DlgOptimizeReturn::onSliderDonationChanged(int position)
{
    WaitCursor wait;
    m_donation1 = position;
    applySplit();
    showValues();
}

void DlgOptimizeReturn::on_btnReCalc()
{
    WaitCursor wait;
    // Puts the constructor's best values back on the return, undoing every slider trial.
    m_donation1 = m_bestDonation1;
    m_pensionSplit = m_bestPensionSplit;
    applySplit();
    showValues();
}

void DlgOptimizeReturn::on_btnOptimize_clicked()
{
    accept();
}

void DlgOptimizeReturn::on_btnClose_clicked()
{
    reject();
}
