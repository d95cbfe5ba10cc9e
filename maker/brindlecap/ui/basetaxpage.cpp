/*
 * Builds the editors for one section of a form object's fields and carries values between them and
 * the CTaxData_Form. The constructor only picks the section's non-internal fields in shown order.
 * build runs once, on first show or when editorFor or rowListEditor asks, and makes one captioned
 * row per field, then the section's row-list tables and its buttons. syncData fills the editors
 * from the object with m_loading set, takes out the rows of hidden fields and locks fields shown
 * read-only. editFinished and commitPage write back through storeField, which skips calculated,
 * locked, unchanged or unacceptable input. Each editor's look comes from a dynamic state property
 * that the page's style sheet matches.
 */
#include "basetaxpage.h"
#include "ct1combobox.h"
#include "doublelineedit.h"
#include "ctaxdata_form.h"
#include "fieldcaptions.h"
#include "fieldvalidator.h"
#include "formtables.h"
#include "myevent.h"
#include "rowlisteditor.h"
#include "utils.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
// Dynamic property holding a marked editor's message; inputMessage reads it, and mark compares it
// so the tooltip is reset only when the message changes.
const char kMessage[] = "inputMessage";
// CaptionLabel::fitted caps a caption's width at this (plus margins); longer text wraps to more
// lines.
const int kLongestCaptionLine = 340;   // pixels
// Above this many characters, makeEditor sizes the combo by this minimum contents length instead
// of by its widest item.
const int kLongestChoiceShown = 24;     // characters of a closed choice list's line; a longer label wraps
// Put into fieldStateStyle as the background of editors in the calculated state.
const char kCalculatedBackground[] = "#DDE3E8";   // of what the program works out

// A button of a page: it posts one of the window's page events.
struct PageButton
{
    // kind, type and section must all match the page's object and section for addButtons to show
    // the button.
    int kind;
    int type;
    int section;
    const char *text;
    // Posted as an EventForwardEdit carrying targetForm when it equals EventForwardEdit::kType,
    // otherwise as a plain MyEvent with this number.
    int event;
    int targetForm;   // for the go-to-form event
};

// addButtons scans the whole table for every page, so a page shows its matching buttons in the
// order listed here.
const PageButton kButtons[] = {
    {CTaxData_Form::KindForm, 1, 0, "Fill in the preparer's information", 5000, 0},
    {CTaxData_Form::KindForm, 1, 0, "Copy the mailing address to the spouse's return", 5001, 0},
    {CTaxData_Form::KindForm, 1, 1, "Capital gains: go to Schedule 3", 1235, 4},
    {CTaxData_Form::KindForm, 1, 1, "Business income: go to T2125", 1235, 125},
    {CTaxData_Form::KindForm, 1, 2, "RRSP deduction: go to Schedule 7", 1235, 7},
    {CTaxData_Form::KindForm, 1, 3, "Donations: go to Schedule 9", 1235, 9},
    {CTaxData_Form::KindForm, 1, 3, "Tuition: go to Schedule 11", 1235, 11},
    {CTaxData_Form::KindForm, 1, 3, "Spouse and dependants: go to Schedule 5", 1235, 6},
    {CTaxData_Form::KindForm, 125, 0, "Copy the business address from the T1", 1873, 0},
    {CTaxData_Form::KindForm, 117, 0, "Fill in the representative", 1013, 0},
    {CTaxData_Form::KindForm, 96, 0, "Send T183 for e-signature", 1831, 0},
    {CTaxData_Form::KindForm, 96, 0, "T183 signature status", 1832, 0},
    {CTaxData_Form::KindForm, 53, 0, "Send RC71 for e-signature", 1871, 0},
    {CTaxData_Form::KindForm, 53, 0, "RC71 signature status", 1872, 0},
};

// The caption falls back to the key, and the line falls back to the code only when there is no
// caption and the key does not already contain the code; e.g. key "L150", code 150 gives "L150",
// while key "x", code 150 gives "150 x".
QString rowLabel(const FieldSpec &spec)
{
    QString caption = spec.caption ? QString::fromUtf8(spec.caption) : QString::fromLatin1(spec.key);
    QString line = spec.line ? QString::fromLatin1(spec.line) : QString();
    if (line.isEmpty() && !spec.caption && spec.code > 0 && !caption.contains(QString::number(spec.code)))
        line = QString::number(spec.code);
    // a box known by its number alone is not named twice
    return line.isEmpty() || line == caption ? caption : line + QLatin1Char(' ') + caption;
}

// The S.I.N. flag wins over the kind; any kind other than Int or Date, Amount included, gets the
// amount validator.
FieldValidator::Kind validatorKind(const FieldSpec &spec)
{
    if (spec.sin)
        return FieldValidator::Sin;
    switch (spec.kind) {
    case FieldKind::Int: return FieldValidator::Integer;
    case FieldKind::Date: return FieldValidator::Date;
    default: return FieldValidator::Amount;
    }
}

// Must agree with validatorKind: a line editor for any other kind gets no validator, and
// storeField stores its text trimmed.
bool usesValidator(const FieldSpec &spec)
{
    return spec.sin || spec.kind == FieldKind::Amount || spec.kind == FieldKind::Int || spec.kind == FieldKind::Date;
}

// A row's caption: one line when it is short, wrapped at a fixed width when it
// is long, measured in the font the page's style gives it.
class CaptionLabel : public QLabel
{
public:
    // Word wrap is what lets heightForWidth in fitted give the height of the wrapped lines.
    CaptionLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { setWordWrap(true); }
    QSize sizeHint() const override { return fitted(); }
    QSize minimumSizeHint() const override { return fitted(); }

private:
    QSize fitted() const
    {
        const QMargins m = contentsMargins();
        // One-line text advance plus 8, capped at kLongestCaptionLine, plus margins; e.g. a
        // 500-pixel caption gets 340 plus margins and a height of several lines. Both size hints
        // return this, so the form cannot squeeze the caption narrower.
        const int width = qMin(fontMetrics().horizontalAdvance(text()) + 8, kLongestCaptionLine) + m.left() + m.right();
        return QSize(width, heightForWidth(width));
    }
};

// A number editor is as wide as the largest amount needs and no wider, so the
// values form one column beside the captions; a text editor takes at least a
// name's width.
void fitEditorWidth(QWidget *editor, const FieldSpec &spec)
{
    const QFontMetrics metrics(editor->font());
    // The widest expected amount plus 24 pixels; numeric line editors get between this and one and
    // a half times it, other line editors only the minimum, and check boxes and combos are left
    // alone.
    const int amountWidth = metrics.horizontalAdvance(QStringLiteral("-999,999,999.99")) + 24;
    if (qobject_cast<QLineEdit *>(editor) && FieldTable::isNumeric(spec.kind)) {
        editor->setMinimumWidth(amountWidth);
        editor->setMaximumWidth(amountWidth * 3 / 2);
    } else if (qobject_cast<QLineEdit *>(editor)) {
        editor->setMinimumWidth(amountWidth);
    }
}

// An entered number or date is replaced, not joined, by what is typed on entry.
QLineEdit *newLineEditor(const FieldSpec &spec, QWidget *parent)
{
    // A calculated field, which makeEditor makes read-only, gets a plain QLineEdit whatever its
    // kind.
    if (spec.calculated)
        return new QLineEdit(parent);
    if (FieldTable::isNumeric(spec.kind))
        return new DoubleLineEdit(parent);
    if (spec.kind == FieldKind::Date)
        return new EntryLineEdit(parent);
    return new QLineEdit(parent);
}

// An editor's state, which the page's style sheet keys its look on.
const char kState[] = "fieldState";
// These values must match the selectors in fieldStateStyle; "valid" has no rule there and keeps
// the default look.
const char kValid[] = "valid";
const char kInvalid[] = "invalid";
const char kFlagged[] = "flagged";
const char kCalculated[] = "calculated";

// Restyles an editor only when its state changes: the new property takes
// effect when the editor is polished again.
void setFieldState(QWidget *editor, const char *state)
{
    // Returning early when nothing changed spares a repolish on every sync.
    if (editor->property(kState).toString() == QLatin1String(state))
        return;
    editor->setProperty(kState, QString::fromLatin1(state));
    // An editor not polished yet needs only the property: its first polish reads it.
    if (!editor->testAttribute(Qt::WA_WState_Polished))
        return;   // polished with its state when first shown
    // Unpolishing and polishing again makes the style sheet match the property selectors anew.
    editor->style()->unpolish(editor);
    editor->style()->polish(editor);
    editor->update();
}

// A calculated (read-only) line keeps its look when its mark goes.
void mark(QLineEdit *editor, const QString &message, bool refused)
{
    if (editor->property(kMessage).toString() != message) {
        editor->setProperty(kMessage, message);
        editor->setToolTip(message);
    }
    const bool calculated = editor->isReadOnly();
    // A message that was refused gives invalid, a message that was not gives flagged (a wrong
    // S.I.N. check digit), and no message gives calculated for a read-only editor, otherwise
    // valid.
    setFieldState(editor, !message.isEmpty() ? (refused ? kInvalid : kFlagged) : calculated ? kCalculated : kValid);
}
} // namespace

// Field indices are positions in describedSpecs; they are taken in shownOrder, skipping internal
// fields and those of other sections.
BaseTaxPage::BaseTaxPage(CTaxData_Form *data, const QString &title, int section, QWidget *parent)
    : QWidget(parent), m_data(data), m_title(title), m_section(section)
{
    // Set before any editor exists, so that the state rules apply to editors from their first
    // polish.
    setStyleSheet(fieldStateStyle());
    const FieldTable &table = data->fieldTable();
    const std::vector<FieldSpec> &specs = table.describedSpecs(data->kind(), data->formType());
    for (int i : table.shownOrder(data->kind(), data->formType()))
        if (!specs[size_t(i)].internal && specs[size_t(i)].section == section)
            m_fields.append(i);
}

BaseTaxPage::~BaseTaxPage() = default;

QString BaseTaxPage::fieldStateStyle()
{
    return QStringLiteral(
        " QLineEdit[fieldState=\"invalid\"] {border: 2px solid #D32F2F; background: #FDECEA;}"
        " QLineEdit[fieldState=\"flagged\"] {border: 2px solid #E6A100; background: #FFF8E1;}"
        " QLineEdit[fieldState=\"calculated\"], QComboBox[fieldState=\"calculated\"]"
        " {background: %1; color: #263238; border: 1px dashed #78909C;}")
        .arg(QLatin1String(kCalculatedBackground));
}

QString BaseTaxPage::fieldState(const QWidget *editor)
{
    return editor ? editor->property(kState).toString() : QString();
}

// Reads through m_data, so it needs the page not yet detached.
const FieldSpec &BaseTaxPage::specOf(int field) const
{
    return m_data->fieldTable().describedSpecs(m_data->kind(), m_data->formType())[size_t(field)];
}

QString BaseTaxPage::inputMessage(const QWidget *editor)
{
    return editor ? editor->property(kMessage).toString() : QString();
}

void BaseTaxPage::showEvent(QShowEvent *event)
{
    // Builds and fills only once; later shows keep the editors as they are, and refreshPage or
    // syncData reloads them.
    if (!m_built && m_data) {
        build();
        syncData();
    }
    QWidget::showEvent(event);
}

void BaseTaxPage::build()
{
    m_built = true;
    // The outer layout holds the form; addRowLists and addButtons append below it through
    // layout(), and the final stretch keeps everything at the top.
    auto *outer = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_form = form;
    outer->addLayout(form);
    for (int field : qAsConst(m_fields)) {
        const FieldSpec &spec = specOf(field);
        QWidget *editor = makeEditor(spec, field);
        editor->setObjectName(QStringLiteral("fld_") + QString::fromLatin1(spec.key));
        editor->setProperty("fieldIndex", field);
        fitEditorWidth(editor, spec);
        // a long caption wraps rather than pushing the values out of sight
        auto *label = new CaptionLabel(rowLabel(spec), this);
        // The buddy lets the label's mnemonic move the focus to the editor.
        label->setBuddy(editor);
        form->addRow(label, editor);
        // m_editors and m_labels share their keys; placeRows skips a field missing from either.
        m_editors.insert(field, editor);
        m_labels.insert(field, label);
    }
    addRowLists();
    addButtons();
    outer->addStretch(1);
}

QWidget *BaseTaxPage::makeEditor(const FieldSpec &spec, int field)
{
    // A check box reports each toggle, a combo each activation, and a line editor only
    // editingFinished; any spec with choices gets a combo whatever its kind.
    if (spec.kind == FieldKind::Flag) {
        auto *box = new QCheckBox(this);
        box->setEnabled(!spec.calculated);
        // setChecked in setEditorText also emits toggled; editFinished ignores it because syncData
        // sets m_loading.
        connect(box, &QCheckBox::toggled, this, [this, box] { editFinished(box); });
        return box;
    }
    if (spec.choices) {
        // a calculated code shows its label, read-only
        auto *combo = new CT1ComboBox(this);
        combo->setEnabled(!spec.calculated);
        if (spec.calculated) {
            // The style sheet's calculated rule also covers QComboBox, so a locked code list gets
            // the same look as a calculated line.
            combo->setProperty(kState, QString::fromLatin1(kCalculated));
            combo->setToolTip(tr("Calculated by the program"));
        }
        int longest = 0;
        // Each choice pairs stored data (first) with its label (second); longest counts the
        // label's characters.
        for (const auto &choice : choiceList(QString::fromLatin1(spec.choices))) {
            combo->addItem(choice.second, choice.first);
            longest = qMax(longest, choice.second.size());
        }
        // a long label (the T4's dental codes) does not widen the page: the closed list wraps
        // it and the open list shows it whole
        if (longest > kLongestChoiceShown) {
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(kLongestChoiceShown);
        }
        combo->setWrapping(true);
        // activated fires only on a user's choice, so SetCurSelData in setEditorText writes
        // nothing back.
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, combo] { editFinished(combo); });
        return combo;
    }
    auto *line = newLineEditor(spec, this);
    if (FieldTable::isNumeric(spec.kind))
        line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (spec.calculated) {
        line->setReadOnly(true);
        // Tab goes through what can be typed; a click still selects the figure to copy it
        line->setFocusPolicy(Qt::ClickFocus);
        line->setProperty(kState, QString::fromLatin1(kCalculated));
        line->setToolTip(tr("Calculated by the program"));
        return line;
    }
    // An editable line starts in the valid state, a calculated one in the calculated state.
    line->setProperty(kState, QString::fromLatin1(kValid));
    if (usesValidator(spec)) {
        auto *validator = new FieldValidator(validatorKind(spec), line);
        // Whether a minus is accepted depends on the object's kind and type and the field's key
        // and caption.
        validator->setNegativeAllowed(amountMayBeNegative(m_data->kind(), m_data->formType(), spec.key, spec.caption));
        line->setValidator(validator);
        // a refused keystroke or text that is not complete yet is shown at once
        connect(line, &QLineEdit::inputRejected, this,
                [line, validator] { mark(line, validator->expectation(), true); });
        // textEdited comes only from typing, so each keystroke rechecks the whole text and the
        // mark clears as soon as the text becomes acceptable.
        connect(line, &QLineEdit::textEdited, this, [this, line, field] { checkEditor(line, specOf(field)); });
    }
    connect(line, &QLineEdit::editingFinished, this, [this, line] { editFinished(line); });
    return line;
}

void BaseTaxPage::addRowLists()
{
    for (const RowListCaptions *captions : findRowListCaptions(m_data->kind(), m_data->formType())) {
        // A list gets a table only when it is captioned for this section and the object has it
        // (index below rowListCount).
        if (captions->section != m_section || captions->list >= m_data->rowListCount())
            continue;
        auto *title = new QLabel(QString::fromUtf8(captions->title), this);
        title->setWordWrap(true);
        title->setStyleSheet(QStringLiteral("QLabel {font-weight: bold; margin-top: 8px;}"));
        auto *editor = new RowListEditor(m_data, *captions, this);
        editor->setObjectName(QStringLiteral("rows_%1").arg(captions->list));
        // A table edit marks the object edited and asks for a full recalculation (field -1),
        // except during commitPage, whose caller recalculates once; the m_data check covers edits
        // after detach.
        connect(editor, &RowListEditor::edited, this, [this] {
            if (!m_data)
                return;
            m_data->noteEdited();
            if (!m_committing)
                emit signalCalc(m_data, -1);
        });
        layout()->addWidget(title);
        layout()->addWidget(editor);
        m_rowLists.append(editor);
    }
}

void BaseTaxPage::addButtons()
{
    const int kind = m_data->kind();
    const int type = m_data->formType();
    for (const PageButton &b : kButtons) {
        if (b.kind != kind || b.type != type || b.section != m_section)
            continue;
        auto *button = new QPushButton(tr(b.text), this);
        const int event = b.event;
        const int target = b.targetForm;
        connect(button, &QPushButton::clicked, this, [this, event, target] {
            // The event goes to the nearest ancestor that inherits Form_Return, or else to the
            // top-level window.
            QWidget *window = this->window();
            for (QWidget *w = parentWidget(); w; w = w->parentWidget())
                if (w->inherits("Form_Return")) {
                    window = w;
                    break;
                }
            if (event == EventForwardEdit::kType)
                QCoreApplication::postEvent(window, new EventForwardEdit(target));
            else
                QCoreApplication::postEvent(window, new MyEvent(event));
        });
        layout()->addWidget(button);
    }
}

void BaseTaxPage::detach()
{
    // After this, editFinished, commitPage, editorFor and rowListEditor do nothing, and the row
    // tables are cut loose too.
    m_data = nullptr;
    for (RowListEditor *editor : qAsConst(m_rowLists))
        editor->detach();
}

RowListEditor *BaseTaxPage::rowListEditor(int list)
{
    if (!m_data)
        return nullptr;
    // Building here lets a caller reach a table of a page not yet shown, filled at once by
    // syncData.
    if (!m_built) {
        build();
        syncData();
    }
    for (RowListEditor *editor : qAsConst(m_rowLists))
        if (editor->list() == list)
            return editor;
    return nullptr;
}

QWidget *BaseTaxPage::editorFor(const QString &key)
{
    if (!m_data)
        return nullptr;
    if (!m_built) {
        build();
        syncData();
    }
    // A key this page does not show has no entry, so the result is null.
    return m_editors.value(m_data->fieldTable().indexOf(key), nullptr);
}

// the property holding the text an editor was given from the stored value
static const char kShownText[] = "shownText";

void BaseTaxPage::setEditorText(QWidget *editor, const FieldSpec &spec, int field)
{
    const FieldRecord &values = m_data->fields();
    if (auto *box = qobject_cast<QCheckBox *>(editor)) {
        box->setChecked(values.number(field) != 0.0);
    } else if (auto *combo = qobject_cast<CT1ComboBox *>(editor)) {
        combo->SetCurSelData(int(values.number(field)));
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        // Amounts are shown with two decimals (a stored 1234.5 shows as "1234.50"); other kinds
        // show valueText.
        QString text = spec.kind == FieldKind::Amount ? QString::number(values.number(field), 'f', 2)
                                                      : values.valueText(field);
        // a code not given yet (its default below 0) is blank, not a number
        if (spec.kind == FieldKind::Int && spec.defaultValue < 0 && values.number(field) == spec.defaultValue)
            text.clear();
        // a field never typed is blank, not a typed 0
        if (m_data->isLeftBlank(field))
            text.clear();
        // an unchanged value is left alone, unless the preparer is at it
        if (line->text() != text || line->hasFocus()) {
            if (auto *entry = qobject_cast<EntryLineEdit *>(line))
                entry->showText(text);
            else
                line->setText(text);
        }
        // Records what the stored value looks like in the editor; storeField compares against it
        // so that an untouched editor writes nothing.
        if (line->property(kShownText).toString() != line->text())
            line->setProperty(kShownText, line->text());
        // The loaded text is not an edit by the preparer.
        line->setModified(false);
        // S.I.N.s and entered birth dates are checked again on each load so their flag follows the
        // stored value; other editable lines show the object's note on the field, never as
        // refused.
        if (spec.sin || (spec.birthDate && !spec.calculated))
            checkEditor(line, spec);
        else if (!spec.calculated)
            mark(line, m_data->fieldNote(field), false);
    }
}

void BaseTaxPage::placeRows()
{
    int row = 0;
    // row counts the shown rows before this field in m_fields order, so a row put back lands in
    // its place; e.g. with A, B, C and B hidden, A is row 0 and C row 1, and B shown again goes in
    // at row 1.
    for (int field : qAsConst(m_fields)) {
        QWidget *editor = m_editors.value(field);
        QWidget *label = m_labels.value(field);
        if (!editor || !label)
            continue;
        const bool shown = m_data->fieldView(field) != CTaxData_Form::FieldView::Hidden;
        const bool takenOut = m_takenOut.contains(field);
        if (shown && takenOut) {
            m_form->insertRow(row, label, editor);
            m_takenOut.remove(field);
            label->show();
            editor->show();
        } else if (!shown && !takenOut) {
            // taken out rather than hidden: a hidden row would still keep its spacing
            const QFormLayout::TakeRowResult taken = m_form->takeRow(editor);
            // takeRow hands over the layout items only; the label and editor stay children of the
            // page and are just hidden.
            delete taken.labelItem;
            delete taken.fieldItem;
            m_takenOut.insert(field);
            label->hide();
            editor->hide();
        }
        if (shown)
            ++row;
    }
}

void BaseTaxPage::applyFieldView(int field, const FieldSpec &spec, QWidget *editor)
{
    // A calculated field is locked for good and needs no change here.
    if (spec.calculated)
        return;
    const bool locked = m_data->fieldView(field) != CTaxData_Form::FieldView::AsCaptioned;
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        // Returning when the lock is already as wanted keeps the tooltip and state from being
        // reset on every sync.
        if (line->isReadOnly() == locked)
            return;
        line->setReadOnly(locked);
        line->setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
        line->setToolTip(locked ? tr("Taken from the other copy of this form") : QString());
        setFieldState(line, locked ? kCalculated : kValid);
    } else {
        editor->setEnabled(!locked);
    }
}

void BaseTaxPage::syncData()
{
    // m_loading makes editFinished ignore signals the fill itself emits.
    if (!m_data || !m_built)
        return;
    m_loading = true;
    placeRows();
    for (auto it = m_editors.cbegin(); it != m_editors.cend(); ++it) {
        const FieldSpec &spec = specOf(it.key());
        // applyFieldView runs before setEditorText because mark takes the calculated look from
        // isReadOnly.
        applyFieldView(it.key(), spec, it.value());
        setEditorText(it.value(), spec, it.key());
    }
    for (RowListEditor *editor : qAsConst(m_rowLists))
        editor->syncData();
    m_loading = false;
}

void BaseTaxPage::refreshPage()
{
    syncData();
}

bool BaseTaxPage::checkEditor(QWidget *editor, const FieldSpec &spec)
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    // Check boxes, combos and lines without a FieldValidator always pass.
    auto *validator = line ? qobject_cast<const FieldValidator *>(line->validator()) : nullptr;
    if (!validator)
        return true;
    QString text = line->text();
    int pos = 0;
    // pos is required by validate and not used afterwards.
    if (validator->validate(text, pos) != QValidator::Acceptable) {
        mark(line, validator->problem(text), true);
        // a minus is a slip easily missed: say so at the field at once
        if (validator->refusesNegative(text) && line->isVisible())
            QToolTip::showText(line->mapToGlobal(QPoint(0, line->height())), validator->problem(text), line);
        return false;
    }
    const QString sin = FieldValidator::normalised(FieldValidator::Sin, text);
    // These marks are not refused: the text is still written, and only its look and tooltip warn.
    if (spec.sin && !sin.isEmpty() && !CheckSIN(sin))
        mark(line, tr("The S.I.N. check digit is wrong: verify the number"), false);
    else if (spec.birthDate)
        mark(line, FieldValidator::lateBirthDate(QDate::fromString(text.trimmed(), Qt::ISODate)), false);
    else
        mark(line, QString(), false);
    return true;
}

bool BaseTaxPage::writeField(int field, QWidget *editor)
{
    // noteEdited runs only when storeField reports a change.
    if (!storeField(field, editor))
        return false;
    m_data->noteEdited();
    return true;
}

bool BaseTaxPage::storeField(int field, QWidget *editor)
{
    const FieldSpec &spec = specOf(field);
    // Calculated fields and fields not shown AsCaptioned are never written from the page.
    if (spec.calculated || m_data->fieldView(field) != CTaxData_Form::FieldView::AsCaptioned)
        return false;
    FieldRecord &values = m_data->fields();
    const QString before = values.valueText(field);
    if (auto *box = qobject_cast<QCheckBox *>(editor)) {
        values.setNumber(field, box->isChecked() ? 1 : 0);
    } else if (auto *combo = qobject_cast<CT1ComboBox *>(editor)) {
        // a list left blank (no stored value among its choices) keeps the stored value
        if (combo->currentIndex() < 0)
            return false;
        values.setNumber(field, combo->GetCurSelData());
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        // the stored value as shown, unchanged: written back it could only be rounded or trimmed
        if (line->text() == line->property(kShownText).toString())
            return false;
        // Text the validator refuses stays in the editor, marked, and is not written.
        if (!checkEditor(line, spec))
            return false;
        // Validated kinds store normalised text; any other text is stored trimmed.
        const QString text = usesValidator(spec)
            ? FieldValidator::normalised(validatorKind(spec), line->text())
            : line->text().trimmed();
        if (!values.setValueText(field, text)) {
            mark(line, tr("This value cannot be stored"), true);
            return false;
        }
        // a 0 typed where the field was blank changes no value, but is news to the form
        if (m_data->noteTyped(field, line->text().trimmed().isEmpty()))
            return true;
    }
    // True only when the stored text changed.
    return values.valueText(field) != before;
}

void BaseTaxPage::commitPage()
{
    if (!m_data)
        return;
    // Writes each editor without signalCalc; then the row tables commit with m_committing set, so
    // their edited handler does not recalculate.
    for (auto it = m_editors.cbegin(); it != m_editors.cend(); ++it)
        writeField(it.key(), it.value());
    // the caller recalculates once for the whole page
    m_committing = true;
    for (RowListEditor *editor : qAsConst(m_rowLists))
        editor->commitEditor();
    m_committing = false;
}

void BaseTaxPage::editFinished(QWidget *editor)
{
    if (m_loading || !m_data)
        return;
    // An editor not in m_editors gives -1 and writes nothing.
    const int field = m_editors.key(editor, -1);
    if (field < 0 || !writeField(field, editor))
        return;
    // signalCalc is emitted only when the edit reached the object.
    emit signalCalc(m_data, field);
}

void createPages(CTaxData_Form *data, QList<BaseTaxPage *> &pages, QWidget *parent)
{
    // a record may be all rows (the dependants)
    if (!data || (data->fieldTable().count() == 0 && data->rowListCount() == 0))
        return;
    // Title from the slip or form name, then the object's description, then "Page".
    QString title;
    if (data->kind() == CTaxData_Form::KindSlip)
        title = slipName(data->formType());
    else if (data->kind() == CTaxData_Form::KindForm)
        title = formName(data->formType());
    if (title.isEmpty()) {
        CString description;
        data->getDescription(description);
        title = description.isEmpty() ? QStringLiteral("Page") : QString(description);
    }
    const QStringList sections = FieldTable::sectionNames(data->kind(), data->formType());
    if (sections.isEmpty()) {
        pages.append(new BaseTaxPage(data, title, 0, parent));
        return;
    }
    // With sections, each page is titled by its section name; the title worked out above is used
    // only when there are none.
    for (int i = 0; i < sections.size(); ++i)
        pages.append(new BaseTaxPage(data, sections[i], i, parent));
}
