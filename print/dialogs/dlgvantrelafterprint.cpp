/*
 * Shows where a printed PDF was written as a clickable link, and collects the receiver's email for
 * the next e-delivery or e-signature step. The constructor turns the incoming link into a local
 * path with pathOfLink, then back into an encoded href with hrefOfPath. The label therefore shows
 * a readable path while its link opens the file. accept closes the dialog only when the typed
 * address is non-empty and passes checkEmail. Otherwise it warns and stays open, and receiverEmail
 * keeps the rejected text.
 */
#include "dlgvantrelafterprint.h"
#include "ui_dlgvantrelafterprint.h"
#include "utils.h"
#include <QBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

DlgVantrelAfterPrint::DlgVantrelAfterPrint(bool eDeliveryMode, const QString &link, const QString &receiverEmail,
                                           QWidget *parent)
    : QDialog(parent), receiverEmail(receiverEmail), eDeliveryMode(eDeliveryMode), ui(new Ui::DlgVantrelAfterPrint)
{
    ui->setupUi(this);
    ui->edtToEmail->setText(receiverEmail);

    const QString path = pathOfLink(link);
    // Both parts are HTML-escaped because the label is rich text. Without that, a path holding '<'
    // or '&' would break the markup.
    ui->lblFileLink->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                 .arg(hrefOfPath(path).toHtmlEscaped(), path.toHtmlEscaped()));
    ui->lblFileLink->setTextFormat(Qt::RichText);
    ui->lblFileLink->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                             | Qt::LinksAccessibleByKeyboard);
    ui->lblFileLink->setOpenExternalLinks(true);

    QPushButton *close = ui->buttonBox->button(QDialogButtonBox::Cancel);
    close->setDefault(true);
    close->setText(tr("Close"));
    ui->buttonBox->button(QDialogButtonBox::Ok)
        ->setText(eDeliveryMode ? tr("E-Delivery") : tr("Request E-Signature"));
    ui->lblDelivery->setVisible(eDeliveryMode);
    ui->lblSignature->setVisible(!eDeliveryMode);
}

void DlgVantrelAfterPrint::setPrintNote(const QString &note)
{
    // The note label is made on the first call and reused after that. Later calls only change its
    // text and visibility, and an empty note hides it.
    auto *label = findChild<QLabel *>(QStringLiteral("lblPrintNote"));
    if (!label) {
        label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblPrintNote"));
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(QStringLiteral("QLabel {font-weight: bold;}"));
        // Index 1 puts the note second in a box layout. Any other layout gets it at the end, and
        // with no layout it is never placed.
        if (auto *box = qobject_cast<QBoxLayout *>(layout()))
            box->insertWidget(1, label);   // under the word that the file is made
        else if (layout())
            layout()->addWidget(label);
    }
    label->setText(note);
    label->setVisible(!note.isEmpty());
}

DlgVantrelAfterPrint::~DlgVantrelAfterPrint()
{
    delete ui;
}

QString DlgVantrelAfterPrint::pathOfLink(const QString &link)
{
    static const QString prefix = QStringLiteral("file:///");
    if (!link.startsWith(prefix, Qt::CaseInsensitive))
        return link;
    // an encoded file URL (QUrl::fromLocalFile) gives its own path back
    const QUrl url(link, QUrl::StrictMode);
    // Only a link that re-encodes to exactly itself is taken as QUrl's own form. Anything else
    // falls through to plain prefix stripping.
    if (url.isValid() && url.isLocalFile() && url.toString(QUrl::FullyEncoded) == link)
        return url.toLocalFile();
    QString path = link.mid(prefix.size());
    // "file:///" + "/home/..." keeps its slash; "file:///home/..." lost it;
    // "C:/..." is a drive path.
    const bool drive = path.size() >= 2 && path.at(1) == QLatin1Char(':');
    if (!path.startsWith(QLatin1Char('/')) && !drive)
        path.prepend(QLatin1Char('/'));
    return path;
}

QString DlgVantrelAfterPrint::hrefOfPath(const QString &path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

void DlgVantrelAfterPrint::accept()
{
    receiverEmail = ui->edtToEmail->text();
    // An empty address is refused before checkEmail is ever called.
    if (!receiverEmail.isEmpty() && checkEmail(QString::fromUtf8(receiverEmail.toUtf8()))) {
        QDialog::accept();
        return;
    }
    QMessageBox box(QMessageBox::Warning, tr("Warnings"), tr("Please make sure receiver's email is not empty and valid."),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
