/*
 * Shows the terms of a CRA service and accepts only once the agreement box is ticked.
 * DialogTermsAsker connects this dialog to askNetfileTerms: fetching is shown as a wait cursor,
 * and acceptance is asked by running a DlgFilingTerm. The dialog moves its agreement label into a
 * short scroll area. A link becomes an anchor only for http or https addresses. When shown, the
 * dialog shrinks and moves itself into the screen's free area.
 */
#include "dlgfilingterm.h"
#include "filingsenders.h"
#include "templatefiller.h"
#include "ui_dlgfilingterm.h"
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>

namespace {
constexpr Qt::TextInteractionFlags kLinkFlags =
    Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;   // 13

class DialogTermsAsker : public NetfileTermsAsker
{
public:
    explicit DialogTermsAsker(QWidget *parent) : m_parent(parent) {}
    ~DialogTermsAsker() override
    {
        // If fetching was left busy, the destructor restores the cursor it set, so a wait cursor
        // never outlives the asker.
        if (m_busy)
            QApplication::restoreOverrideCursor();
    }
    void fetching(bool busy) override
    {
        // Repeated reports of the same state are ignored, because each setOverrideCursor stacks
        // and would need its own restore.
        if (busy == m_busy)
            return;
        m_busy = busy;
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    bool accepts(bool refile, const QString &agreement, const QString &page, const QString &title) override
    {
        // A ReFILE request gives the dialog tag 1, any other gives 0. Only an accepted dialog
        // counts as agreement.
        DlgFilingTerm dlg(refile ? 1 : 0, m_parent);
        dlg.loadTerms(agreement, page, title, ":/net/net/netfileterm.txt");
        return dlg.exec() == QDialog::Accepted;
    }

private:
    QWidget *m_parent;
    bool m_busy = false;
};

// Lines of the agreement shown at once; more scroll.
constexpr int kAgreementLines = 6;
// Characters of a link's address shown; a longer one is shown with its middle left out.
constexpr int kShownLinkChars = 80;

QString shownLink(const QString &link)
{
    if (link.size() <= kShownLinkChars)
        return link;
    // A longer link keeps its first 59 and last 20 characters around one ellipsis, 80 in all. A
    // 100-character link loses 21 characters from the middle.
    return link.left(kShownLinkChars - 21) + QChar(0x2026) + link.right(20);
}

bool isWebLink(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only a valid URL with a host and an http or https scheme counts. File addresses, mailto
    // addresses or text without a scheme are shown as plain text and never followed.
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
}

DlgFilingTerm::DlgFilingTerm(int tag, QWidget *parent) : QDialog(parent), m_tag(tag), ui(new Ui::DlgFilingTerm)
{
    ui->setupUi(this);
    scrollTheAgreement();
    // a link never widens the dialog
    ui->lblLink->setSizePolicy(QSizePolicy::Ignored, ui->lblLink->sizePolicy().verticalPolicy());
}

// The agreement label goes into a scroll area a few lines high in its place.
void DlgFilingTerm::scrollTheAgreement()
{
    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scrollAgree"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // replaceWidget returns the layout item that held the label, which is deleted here. setWidget
    // below reparents the label into the scroll area.
    delete ui->gridLayout->replaceWidget(ui->lblAgree, area);
    ui->horizontalSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);   // the area takes the width
    ui->lblAgree->setWordWrap(true);
    area->setWidget(ui->lblAgree);
    const int frame = 2 * area->frameWidth();
    // The height allows six lines of the dialog's font, plus the area's frame and a horizontal
    // scroll bar's height. A longer agreement scrolls instead of growing the dialog.
    area->setMaximumHeight(kAgreementLines * fontMetrics().lineSpacing() + frame
                           + area->horizontalScrollBar()->sizeHint().height());
}

void DlgFilingTerm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QScreen *shown = screen();
    if (!shown)
        return;
    // within the screen's free area, frame included
    const QRect free = shown->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    // The size is first capped to the free area minus the window frame, but never below the
    // minimum size hint.
    resize(size().boundedTo(free.size() - frame).expandedTo(minimumSizeHint()));
    QRect placed = frameGeometry();
    // The frame is clamped into the free area. qMax keeps the upper bound at or above the lower
    // one, so a window wider than the area sits at its left edge; the top is handled the same way.
    placed.moveLeft(qBound(free.left(), placed.left(), qMax(free.left(), free.right() - placed.width() + 1)));
    placed.moveTop(qBound(free.top(), placed.top(), qMax(free.top(), free.bottom() - placed.height() + 1)));
    move(placed.topLeft());
}

DlgFilingTerm::~DlgFilingTerm()
{
    delete ui;
}

void DlgFilingTerm::loadTerms(const QString &agreement, const QString &link, const QString &title,
                              const char *termsFile)
{
    setWindowTitle(title);
    const QString address = link.trimmed().toHtmlEscaped();
    // The test uses the link as given, while the anchor uses the trimmed and escaped address.
    if (isWebLink(link)) {
        ui->lblLink->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                 .arg(address, shownLink(link.trimmed()).toHtmlEscaped()));
        ui->lblLink->setTextFormat(Qt::RichText);
    } else {
        ui->lblLink->setText(shownLink(link));   // not a web address: shown, never followed
        ui->lblLink->setTextFormat(Qt::PlainText);
    }
    ui->lblLink->setTextInteractionFlags(kLinkFlags);
    ui->lblLink->setOpenExternalLinks(true);

    QString html;
    loadFileToQString(QString::fromLatin1(termsFile), html, TemplateUtf8);
    ui->fld_term->setProperty("openExternalLinks", true);
    ui->fld_term->setTextInteractionFlags(kLinkFlags);
    ui->fld_term->setHtml(html);

    ui->lblAgree->setTextFormat(Qt::PlainText);
    ui->lblAgree->setText(agreement);
}

void DlgFilingTerm::setMessage(const QString &header, const QString &subheader)
{
    if (!header.isEmpty())
        ui->lblHeader1->setText(header);
    if (!subheader.isEmpty())
        ui->lblHeader2->setText(subheader);
}

void DlgFilingTerm::on_buttonBox_clicked(QAbstractButton *button)
{
    const QDialogButtonBox::StandardButton which = ui->buttonBox->standardButton(button);
    // OK with the box unticked does nothing and the dialog stays open. Any other button is
    // ignored.
    if (which == QDialogButtonBox::Cancel)
        reject();
    else if (which == QDialogButtonBox::Ok && ui->fld_bAgree->checkState() == Qt::Checked)
        accept();
}

TermsResult askNetfileTerms(int &agreement, bool refile, QWidget *parent)
{
    DialogTermsAsker asker(parent);
    return askNetfileTerms(agreement, refile, asker);
}
