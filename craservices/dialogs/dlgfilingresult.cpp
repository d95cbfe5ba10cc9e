/*
 * Shows one filing outcome: setResult fills an overview label, an HTML details browser, a bottom
 * label and a link to a file on disk. The accessors read the shown texts back from those widgets.
 * Overview and bottom are plain text, so only the details and the link are read as markup.
 */
#include "dlgfilingresult.h"
#include "ui_dlgfilingresult.h"
#include <QUrl>

namespace {
constexpr Qt::TextInteractionFlags kLinkFlags =
    Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;   // 13
}

DlgFilingResult::DlgFilingResult(const QString &title, QWidget *parent) : QDialog(parent), ui(new Ui::DlgFilingResult)
{
    ui->setupUi(this);
    setWindowTitle(title);
}

DlgFilingResult::~DlgFilingResult()
{
    delete ui;
}

void DlgFilingResult::setResult(const QString &overview, const QString &details, const QString &bottom,
                                const QString &filePath)
{
    ui->lblOverview->setTextFormat(Qt::PlainText);
    ui->lblOverview->setText(overview);

    ui->pteDetails->setOpenExternalLinks(true);
    ui->pteDetails->setTextInteractionFlags(kLinkFlags);
    // The caller's details are wrapped in a body unchanged, so any markup in them is rendered.
    ui->pteDetails->setHtml(QStringLiteral("<html><body>") + details + QStringLiteral("</body></html>"));

    ui->lblBottom->setTextFormat(Qt::PlainText);
    ui->lblBottom->setText(bottom);

    // A path with blanks, "#", "%" or quotes still names exactly that file.
    const QString target = QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded);
    ui->lblLink->setTextFormat(Qt::RichText);
    // The href is the encoded file URL and the label is the path itself. Both are HTML-escaped, so
    // quotes or angle brackets in a path stay inside the anchor.
    ui->lblLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), filePath.toHtmlEscaped()));
    ui->lblLink->setTextInteractionFlags(kLinkFlags);
    ui->lblLink->setOpenExternalLinks(true);
}

QString DlgFilingResult::overview() const
{
    return ui->lblOverview->text();
}

QString DlgFilingResult::bottom() const
{
    return ui->lblBottom->text();
}

QString DlgFilingResult::detailsText() const
{
    return ui->pteDetails->toPlainText();
}

QString DlgFilingResult::linkText() const
{
    return ui->lblLink->text();
}
