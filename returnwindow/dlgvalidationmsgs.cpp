/*
 * Shows the validation errors of one or two returns, one tab per person, each tab holding a
 * word-wrapping list inside a scroll area. setupUi builds the widgets by hand, and setMessages
 * replaces every tab with fresh ones from addPersonTab. Within a tab, groups without messages are
 * skipped and the rest are written in list order. Each group gets a section heading whenever its
 * kind changes, a red title if it is a form or slip group, its numbered messages and a blank
 * separator row.
 */
#include "dlgvalidationmsgs.h"
#include "formtables.h"
#include "validationmessagegroup.h"
#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Kinds with no case in headingOf, KindNone among them, get no heading.
enum GroupKind { KindNone = 0, KindSlip = 1, KindForm = 2, KindCrossForms = 4, KindSpouse = 5 };

const char *headingOf(int kind)
{
    switch (kind) {
    // QT_TRANSLATE_NOOP only marks the text. It is translated when the row is added, through the
    // tr below, in the same context.
    case KindForm: return QT_TRANSLATE_NOOP("DlgValidationMsgs", "------- Tax Forms -------");
    case KindSlip: return QT_TRANSLATE_NOOP("DlgValidationMsgs", "------- Tax Slips -------");
    case KindCrossForms: return QT_TRANSLATE_NOOP("DlgValidationMsgs", "------- Cross Tax Forms Validation -------");
    case KindSpouse: return QT_TRANSLATE_NOOP("DlgValidationMsgs", "------- Spouse-Return Validation -------");
    default: return nullptr;
    }
}

// The helpers in this namespace are not members of the dialog, so they translate through this
// function under the dialog's context.
QString tr(const char *text)
{
    return QCoreApplication::translate("DlgValidationMsgs", text);
}

bool hasMessages(const QList<ValidationMessageGroup> &list)
{
    for (const ValidationMessageGroup &group : list)
        if (!group.messages.isEmpty())
            return true;
    return false;
}

QString groupTitle(const ValidationMessageGroup &group)
{
    // Only form and slip groups reach this point, so every type that isn't a form is named as a
    // slip.
    const QString name = group.kind == KindForm ? formName(group.type) : slipName(group.type);
    // For example, a group named X with 3 messages reads "[X] - 3 errors found".
    return tr("[%1] - %2 errors found").arg(name).arg(group.messages.size());
}

// Heading when the kind changes, red title for slips and forms, numbered rows, one empty row.
void addGroupRows(QListWidget *rows, const ValidationMessageGroup &group, int &sectionKind)
{
    if (const char *heading = headingOf(group.kind)) {
        // sectionKind carries from group to group, so neighbouring groups of one kind share one
        // heading. Kinds without a heading leave it unchanged, so the earlier heading is not
        // repeated after them.
        if (sectionKind != group.kind)
            rows->addItem(tr(heading));
        sectionKind = group.kind;
    }
    if (group.kind == KindForm || group.kind == KindSlip) {
        auto *title = new QListWidgetItem(groupTitle(group), rows);
        // Giving rows as the parent appends the item to the list.
        title->setForeground(QBrush(QColor(QStringLiteral("#ff3566"))));
    }
    int number = 0;
    for (const CString &message : group.messages)
        rows->addItem(QStringLiteral("%1 - %2").arg(++number, 2).arg(message));
    rows->addItem(QString());
}
} // namespace

DlgValidationMsgs::DlgValidationMsgs(QWidget *parent) : BaseDialog(parent, QString()), ui(new Ui)
{
    setupUi();
    afterCreateUI();
}

DlgValidationMsgs::~DlgValidationMsgs()
{
    delete ui;
}

void DlgValidationMsgs::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DlgValidationMsgs"));
    resize(712, 585);
    QFont font = this->font();
    // The 12-point font is set on the dialog so that the child widgets inherit it.
    font.setPointSize(12);
    setFont(font);

    ui->verticalLayout_2 = new QVBoxLayout(this);
    ui->verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    ui->verticalLayout = new QVBoxLayout();
    ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui->lblSummary = new QLabel(this);
    ui->lblSummary->setObjectName(QStringLiteral("lblSummary"));
    ui->lblSummary->setWordWrap(true);
    ui->verticalLayout->addWidget(ui->lblSummary);
    ui->tabPeople = new QTabWidget(this);
    ui->tabPeople->setObjectName(QStringLiteral("tabPeople"));
    ui->tab_1 = new QWidget();
    ui->tab_1->setObjectName(QStringLiteral("tab_1"));
    ui->tabPeople->addTab(ui->tab_1, QString());
    ui->tab_2 = new QWidget();
    ui->tab_2->setObjectName(QStringLiteral("tab_2"));
    ui->tabPeople->addTab(ui->tab_2, QString());
    ui->verticalLayout->addWidget(ui->tabPeople);
    ui->verticalLayout_2->addLayout(ui->verticalLayout);
    ui->buttonBox = new QDialogButtonBox(this);
    ui->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    ui->buttonBox->setOrientation(Qt::Horizontal);
    ui->buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    ui->verticalLayout_2->addWidget(ui->buttonBox);

    retranslateUi();
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connects any on_<object>_<signal> slots of this dialog to the widgets named above.
    QMetaObject::connectSlotsByName(this);
}

void DlgValidationMsgs::retranslateUi()
{
    setWindowTitle(tr("Validation Result"));
    ui->lblSummary->setText(
        tr("There are validation errors. Click tax payer's name tab to display detail errors."));
    ui->tabPeople->setTabText(ui->tabPeople->indexOf(ui->tab_1), tr("tax payer name"));
    // These two placeholder tabs last only until the first setMessages call.
    ui->tabPeople->setTabText(ui->tabPeople->indexOf(ui->tab_2), tr("Tab 2"));
}

void DlgValidationMsgs::setMessages(const QString &titleA, const QList<ValidationMessageGroup> &listA,
                                    bool both, const QString &titleB,
                                    const QList<ValidationMessageGroup> &listB)
{
    // Every tab is removed and deleted, the placeholders included. tab_1 and tab_2 are set to null
    // when their page goes, so ui keeps no pointer to a deleted page.
    while (ui->tabPeople->count() > 0) {
        QWidget *page = ui->tabPeople->widget(0);
        ui->tabPeople->removeTab(0);
        if (page == ui->tab_1)
            ui->tab_1 = nullptr;
        else if (page == ui->tab_2)
            ui->tab_2 = nullptr;
        delete page;
    }
    addPersonTab(titleA, listA);
    // Without both, only the first person's tab is shown, even when titleB and listB are passed.
    if (both)
        addPersonTab(titleB, listB);
}

// A list whose groups are all empty counts as empty: the no-errors row, not a blank tab.
void DlgValidationMsgs::addPersonTab(const QString &title, const QList<ValidationMessageGroup> &list)
{
    auto *scroll = new QScrollArea(this);
    auto *rows = new QListWidget(scroll);
    QFont font = rows->font();
    font.setPointSize(12);
    rows->setFont(font);
    // long messages wrap within the tab rather than being cut off
    rows->setWordWrap(true);
    // Adjust lays the items out again whenever the list resizes, so wrapped rows follow the tab's
    // width. With the horizontal bar off, text wraps instead of scrolling sideways.
    rows->setResizeMode(QListView::Adjust);
    rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!hasMessages(list)) {
        rows->addItem(tr("There are no validation errors found in this return, Please check spouse's side."));
    } else {
        // Starting from KindNone makes sure the first group that has a heading gets it.
        int sectionKind = KindNone;
        for (const ValidationMessageGroup &group : list)
            if (!group.messages.isEmpty())
                addGroupRows(rows, group, sectionKind);
    }
    scroll->setWidget(rows);
    // A resizable widget lets the list fill the scroll area, so long content scrolls inside the
    // list itself.
    scroll->setWidgetResizable(true);
    ui->tabPeople->addTab(scroll, title);
}
