/*
 * Shows one list of rows from a form's data as an editable table, with one column for each caption
 * that maps to a stored field, and writes each edited cell back to its record. syncData fills the
 * table from the data while m_loading is set, so the itemChanged signals it causes are ignored. It
 * then hides unused slot or unnamed rows, refits widths and height, and updates the message under
 * the table. A user edit reaches cellChanged, where writeCell validates it, asks the data for its
 * own refusal and stores it, or else marks the cell as refused. CellDelegate builds each column's
 * editor and RowTable moves Tab through the cells that take input; column widths come from
 * measureColumns and shareWidths, and captions are rewrapped to them.
 */
#include "rowlisteditor.h"
#include "ct1combobox.h"
#include "ctaxdata_form.h"
#include "dependantinfostruct.h"
#include "fieldcaptions.h"
#include "fieldvalidator.h"
#include "messages.h"
#include "textwrap.h"
#include "utils.h"
#include <QApplication>
#include <QCompleter>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace {
const int kMessageRole = Qt::UserRole + 1;   // a refused or flagged cell's message
const int kRefusedRole = Qt::UserRole + 2;   // true when the cell's text was refused
// Backgrounds and text colour for marked cells; markCell chooses among them by message and
// refusal.
const char kRefusedColor[] = "#FDECEA";
const char kFlaggedColor[] = "#FFF8E1";
const char kCalculatedColor[] = "#DDE3E8";
const char kMarkedText[] = "#263238";

bool usesValidator(const RowListEditor::Column &c)
{
    // A column flagged Sin is validated whatever its kind, and Amount, Int and Date columns by
    // their kind; other columns take free text.
    return (c.caption->flags & FieldCaption::Sin) || c.kind == FieldKind::Amount || c.kind == FieldKind::Int
        || c.kind == FieldKind::Date;
}

FieldValidator::Kind validatorKind(const RowListEditor::Column &c)
{
    // The Sin flag wins over the kind; a kind other than Int or Date is validated as an amount.
    if (c.caption->flags & FieldCaption::Sin)
        return FieldValidator::Sin;
    switch (c.kind) {
    case FieldKind::Int: return FieldValidator::Integer;
    case FieldKind::Date: return FieldValidator::Date;
    default: return FieldValidator::Amount;
    }
}

QString headerText(const FieldCaption &caption)
{
    const QString text = QString::fromUtf8(caption.caption);
    // A caption with a line number is headed by the number, a space and the caption; an empty line
    // string gives the caption alone.
    return *caption.line ? QString::fromLatin1(caption.line) + QLatin1Char(' ') + text : text;
}

// The least a column of the kind takes, and a choice list's longest label beside the list's arrow.
int kindWidth(const RowListEditor::Column &c, const QFontMetrics &metrics)
{
    // Text columns start at 100 pixels, amounts at 110 and others at 90; a choice column widens to
    // its longest label plus 40.
    int least = c.kind == FieldKind::Text ? 100 : c.kind == FieldKind::Amount ? 110 : 90;
    if (c.caption->choices)
        for (const auto &choice : choiceList(QString::fromLatin1(c.caption->choices)))
            least = qMax(least, metrics.horizontalAdvance(choice.second) + 40);
    return least;
}

const int kCaptionLines = 3;   // a caption wraps over at most this many lines

// The narrowest width at which the caption takes at most kCaptionLines lines (never
// narrower than its longest word): the width of its widest line there.
int captionWidth(const QString &caption, const QFontMetrics &metrics)
{
    auto widestLine = [&metrics](const QString &lines) {
        int widest = 0;
        for (const QString &line : lines.split(QLatin1Char('\n')))
            widest = qMax(widest, metrics.horizontalAdvance(line));
        return widest;
    };
    // Binary search between the widest word and the whole caption on one line for the narrowest
    // width whose wrap has fewer than kCaptionLines newlines. The returned width is that of the
    // widest wrapped line, which may be below the searched width.
    int low = widestWord(caption, metrics);
    int high = qMax(low, metrics.horizontalAdvance(caption));
    while (low < high) {
        const int middle = (low + high) / 2;
        if (wrapText(caption, metrics, middle).count(QLatin1Char('\n')) < kCaptionLines)
            high = middle;
        else
            low = middle + 1;
    }
    return widestLine(wrapText(caption, metrics, low));
}

QString choiceLabel(const char *choices, int code)
{
    for (const auto &choice : choiceList(QString::fromLatin1(choices)))
        if (choice.first == code)
            return choice.second;
    // A code not among the choices shows as its number, so an unknown stored value stays visible.
    return QString::number(code);
}

// The table: it lets its owner commit a cell editor still open, tells it
// when its width changes, and moves Tab through the cells that take input.
class RowTable : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;
    // Set by the owner: resized refits the columns, and takesInput tells whether a column accepts
    // input; either may be left empty.
    std::function<void()> resized;
    std::function<bool(int column)> takesInput;
    // Called before rows are added or removed or a removal is asked about, so text still in an
    // editor reaches the data first.
    void commitOpenEditor()
    {
        if (state() != EditingState)
            return;
        if (QWidget *editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QTableWidget::resizeEvent(event);
        if (resized)
            resized();
    }
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        // Only Tab and Backtab moves are redirected, and only when takesInput is set; arrows and
        // other moves keep the standard behaviour.
        if ((action != MoveNext && action != MovePrevious) || !takesInput)
            return QTableWidget::moveCursor(action, modifiers);
        return nextInputCell(action == MoveNext);
    }

private:
    // The next shown cell that takes input, row by row and round again; the
    // current cell when there is none.
    QModelIndex nextInputCell(bool forward) const
    {
        const QModelIndex current = currentIndex();
        const int columns = columnCount();
        const int cells = rowCount() * columns;
        if (cells == 0)
            return current;
        // Cells are numbered row by row. With no current cell the search starts just before the
        // first cell going forward, or just after the last going back.
        int at = current.isValid() ? current.row() * columns + current.column() : (forward ? -1 : cells);
        // At most one full round is made, so a table without an input cell returns the current
        // cell instead of looping.
        for (int step = 0; step < cells; ++step) {
            // Adding cells before the modulo keeps the index non-negative going back; with 2 rows
            // of 3 columns, stepping back from 0 gives (0 - 1 + 6) % 6 = 5, row 1, column 2.
            at = (at + (forward ? 1 : -1) + cells) % cells;
            const int row = at / columns;
            const int column = at % columns;
            if (!isRowHidden(row) && !isColumnHidden(column) && takesInput(column))
                return model()->index(row, column);
        }
        return current;
    }
};

// True when the event ends the editing of a cell: a commit key, or the focus
// going outside the editor.
bool endsEditing(QWidget *editor, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return, Enter, Tab and Backtab end the edit whatever the editor holds.
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
    }
    if (event->type() != QEvent::FocusOut)
        return false;
    // Focus moving to a widget inside the editor does not count as leaving it.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w == editor)
            return false;
    return true;
}

// The cell editors: a choice list for coded columns, else a line editor with
// the validator of the column's kind.
class CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(RowListEditor *owner) : QStyledItemDelegate(owner), m_owner(owner) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        // The table has one column per entry of columns(), so the view's column index picks the
        // Column directly.
        const RowListEditor::Column &c = m_owner->columns()[index.column()];
        if (c.caption->choices) {
            auto *combo = new CT1ComboBox(parent);
            for (const auto &choice : choiceList(QString::fromLatin1(c.caption->choices)))
                combo->addItem(choice.second, choice.first);
            return combo;
        }
        // A child-name column with an identity field opens a list of the dependants' children
        // instead of free text.
        if (c.childId >= 0)
            return childChoice(parent);
        auto *line = new QLineEdit(parent);
        if (c.caption->flags & FieldCaption::ChildName)
            offerChildNames(line);
        if (FieldTable::isNumeric(c.kind))
            line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (usesValidator(c)) {
            auto *validator = new FieldValidator(validatorKind(c), line);
            // The minus rule comes from the same negativeAllowed that writeCell applies when the
            // text is committed.
            validator->setNegativeAllowed(m_owner->negativeAllowed(c));
            line->setValidator(validator);
            // a refused keystroke shows at once
            QObject::connect(line, &QLineEdit::inputRejected, line, [line, validator] {
                line->setToolTip(validator->expectation());
                line->setStyleSheet(QStringLiteral("QLineEdit {border: 2px solid #D32F2F; background: %1;}")
                                        .arg(QLatin1String(kRefusedColor)));
            });
        }
        return line;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // A choice list works with the code in UserRole and a line editor with the text in
        // EditRole; setModelData writes the same roles back, and each write raises itemChanged and
        // so cellChanged.
        if (auto *combo = qobject_cast<CT1ComboBox *>(editor))
            combo->SetCurSelData(index.data(Qt::UserRole).toInt());
        else if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setText(index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<CT1ComboBox *>(editor))
            model->setData(index, combo->GetCurSelData(), Qt::UserRole);
        else if (auto *line = qobject_cast<QLineEdit *>(editor))
            model->setData(index, line->text(), Qt::EditRole);
    }

protected:
    // Text that is not acceptable yet is committed too, so that the cell shows
    // its refusal instead of dropping it.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *line = qobject_cast<QLineEdit *>(object);
        // Tab and Return presses are consumed so the view does not act on them too; a focus-out
        // goes on to the base filter's handling.
        if (line && !line->hasAcceptableInput() && endsEditing(line, event)) {
            emit commitData(line);
            emit closeEditor(line, QAbstractItemDelegate::NoHint);
            return event->type() == QEvent::KeyPress;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // The children of the object's dependants record by name (a name two share with its
    // date of birth), each with its identity; first, no named child.
    QWidget *childChoice(QWidget *parent) const
    {
        auto *combo = new CT1ComboBox(parent);
        combo->addItem(RowListEditor::tr("(no named child)"), 0);
        // With no data or no dependants record the list holds only the first item, whose data 0
        // means no child.
        const DependantInfoStruct *record = m_owner->data() ? m_owner->data()->dependants() : nullptr;
        for (int i = 0; record && i < record->count(); ++i) {
            const DependantInfo &d = record->at(i);
            // Only children with a positive identity and a name are offered; the identity is what
            // writeChild stores.
            if (d.relation != DependantInfo::Child || d.id <= 0 || record->childName(i).isEmpty())
                continue;
            const QString name = record->childName(i);
            bool shared = false;
            // A name another child shares gets the birth date added, so the two can be told apart
            // in the list.
            for (int j = 0; j < record->count(); ++j)
                shared = shared || (j != i && record->at(j).relation == DependantInfo::Child && record->childName(j) == name);
            combo->addItem(shared ? QStringLiteral("%1 (born %2)").arg(name, d.birthDate.toString(Qt::ISODate)) : name,
                           d.id);
        }
        // Deferred to the event loop, so the view has shown and focused the editor; the list opens
        // only if it holds the focus then.
        QTimer::singleShot(0, combo, [combo] {
            if (combo->hasFocus())
                combo->showPopup();
        });
        return combo;
    }

    // The names of the children of the object's dependants record, offered as the cell opens.
    void offerChildNames(QLineEdit *line) const
    {
        const DependantInfoStruct *record = m_owner->data() ? m_owner->data()->dependants() : nullptr;
        QStringList names;
        for (int i = 0; record && i < record->count(); ++i)
            if (record->at(i).relation == DependantInfo::Child && !record->childName(i).isEmpty())
                names << record->childName(i);
        if (names.isEmpty())
            return;
        auto *completer = new QCompleter(names, line);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        line->setCompleter(completer);
        // Unfiltered completion shows every name when the cell opens empty and focused; text
        // already in the cell suppresses the popup.
        QTimer::singleShot(0, line, [line, completer] {
            if (line->text().isEmpty() && line->hasFocus())
                completer->complete();
        });
    }

    RowListEditor *m_owner;
};
} // namespace

bool RowListEditor::Column::editable() const
{
    // Only a Calculated caption makes a column read-only; takesInput adds the check for a whole
    // list worked out.
    return !(caption->flags & FieldCaption::Calculated);
}

bool RowListEditor::takesInput(int column) const
{
    // A list the data reports as worked out locks every column; setCell reads this, so the cells'
    // flags follow it only when the table is synced again.
    return column >= 0 && column < m_columns.size() && m_columns[column].editable()
        && !(m_data && m_data->rowListWorkedOut(list()));
}

RowListEditor::RowListEditor(CTaxData_Form *data, const RowListCaptions &captions, QWidget *parent)
    : QWidget(parent), m_data(data), m_captions(captions)
{
    // the columns in the caption table's order
    const FieldTable &rowTable = data->rows(captions.list).table();
    for (int i = 0; i < captions.count; ++i) {
        const FieldCaption &caption = captions.columns[i];
        const int field = rowTable.indexOf(QLatin1String(caption.key));
        if (field >= 0 && !(caption.flags & FieldCaption::Internal)) {
            Column column{field, rowTable.spec(field).kind, &caption};
            if (caption.flags & FieldCaption::ChildName)
                column.childId = rowTable.indexOf(QLatin1String(caption.key) + QLatin1String("Id"));
            m_columns.append(column);
        }
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    makeTable();
    layout->addWidget(m_table);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("rowMessage"));
    m_message->setWordWrap(true);
    m_message->hide();
    layout->addWidget(m_message);
    // A list with a fixed number of rows gets no buttons, which is why syncData checks m_remove
    // before using it.
    if (!(captions.flags & RowListCaptions::FixedRows))
        layout->addLayout(makeButtons());
}

void RowListEditor::makeTable()
{
    auto *table = new RowTable(0, m_columns.size(), this);
    // The callbacks capture this; the table is this widget's child and goes with it.
    table->resized = [this] { fitColumns(); };
    table->takesInput = [this](int column) { return takesInput(column); };
    m_table = table;
    m_table->setObjectName(QStringLiteral("rowTable"));
    m_table->setItemDelegate(new CellDelegate(this));
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed starts an edit on typing, so the typed character replaces the cell's text.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    for (int c = 0; c < m_columns.size(); ++c) {
        auto *header = new QTableWidgetItem(headerText(*m_columns[c].caption));
        // The tooltip keeps the unwrapped caption, since wrapCaptions later changes only the
        // header's text.
        header->setToolTip(header->text() + (m_columns[c].editable() ? QString() : tr(" (calculated)")));
        m_table->setHorizontalHeaderItem(c, header);
    }
    // captions wrap at their columns' widths (wrapCaptions), never cut
    m_table->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    m_table->horizontalHeader()->setStretchLastSection(false);
    // Every item change, including those setCell and markCell make, reaches cellChanged, and
    // m_loading filters out the code's own.
    connect(m_table, &QTableWidget::itemChanged, this, &RowListEditor::cellChanged);
}

// The current column's caption is shown bold: each caption is measured so.
QFont RowListEditor::captionFont() const
{
    QFont bold = m_table->horizontalHeader()->font();
    bold.setBold(true);
    return bold;
}

// What each column needs: the least of its kind, its caption over at most three
// lines, and its widest shown cell, in the fonts the table shows them in; and
// what it takes to show its caption on one line.
void RowListEditor::measureColumns()
{
    m_table->ensurePolished();
    const QFontMetrics cellMetrics(m_table->font());
    const QFontMetrics captionMetrics(captionFont());
    QStyle *style = m_table->style();
    // Header labels get the header margin on each side plus 2, the same as in wrapCaptions; cells
    // get the focus frame margin plus one on each side, plus 2.
    const int headerMargins = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, m_table->horizontalHeader()) + 2;
    const int cellMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1) + 2;
    m_preferredWidths.resize(m_columns.size());
    m_oneLineWidths.resize(m_columns.size());
    for (int c = 0; c < m_columns.size(); ++c) {
        const QString caption = headerText(*m_columns[c].caption);
        // A column needs the larger of its kind's least width and its caption over at most three
        // lines, widened by any shown cell's text; hidden rows do not count.
        int width = qMax(kindWidth(m_columns[c], cellMetrics), captionWidth(caption, captionMetrics) + headerMargins);
        for (int r = 0; r < m_table->rowCount(); ++r)
            if (const QTableWidgetItem *item = m_table->item(r, c); item && !m_table->isRowHidden(r))
                width = qMax(width, cellMetrics.horizontalAdvance(item->text()) + cellMargins);
        m_preferredWidths[c] = width;
        // The one-line width is never below the preferred one, so the shares shareWidths adds are
        // never negative.
        m_oneLineWidths[c] = qMax(width, captionMetrics.horizontalAdvance(caption) + headerMargins);
    }
}

// The columns' widths in a table the given width: what they need, then room for
// their captions on one line, then the rest in proportion; a table narrower
// than they need keeps those widths and scrolls.
QVector<int> RowListEditor::shareWidths(int available) const
{
    int needed = 0;
    int oneLine = 0;
    for (int c = 0; c < m_preferredWidths.size(); ++c) {
        needed += m_preferredWidths[c];
        oneLine += m_oneLineWidths[c];
    }
    QVector<int> widths = m_preferredWidths;
    // When the table is no wider than the columns need, they keep their needed widths and the
    // table scrolls sideways.
    if (available <= needed)
        return widths;
    int used = 0;
    for (int c = 0; c < widths.size(); ++c) {
        if (available < oneLine)
            widths[c] += int(qint64(m_oneLineWidths[c] - m_preferredWidths[c]) * (available - needed) / (oneLine - needed));
        else
            widths[c] = int(qint64(m_oneLineWidths[c]) * available / oneLine);
        used += widths[c];
    }
    // Integer division leaves a remainder, which the last column takes so the widths add up to
    // exactly the available width.
    widths.last() += available - used;
    return widths;
}

void RowListEditor::fitColumns()
{
    // Nothing to fit without columns; the count check keeps the measured widths and the table's
    // columns in step.
    if (m_columns.isEmpty() || m_columns.size() != m_table->columnCount())
        return;
    measureColumns();
    // The viewport's width leaves out the frame and any vertical scroll bar, so the columns fill
    // what can be seen.
    const QVector<int> widths = shareWidths(m_table->viewport()->width());
    for (int c = 0; c < widths.size(); ++c)
        if (m_table->columnWidth(c) != widths[c])
            m_table->setColumnWidth(c, widths[c]);
    // Captions are rewrapped after every fit so they match the columns' new widths.
    wrapCaptions();
}

// Each caption broken into the lines its column's width holds; the header grows to them.
void RowListEditor::wrapCaptions()
{
    const QFontMetrics metrics(captionFont());
    const int margins = 2 * m_table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, m_table->horizontalHeader()) + 2;
    bool changed = false;
    for (int c = 0; c < m_columns.size(); ++c) {
        // headerText rebuilds the unwrapped caption each time, so wrapping the header's current
        // text never compounds.
        const QString text = wrapText(headerText(*m_columns[c].caption), metrics, m_table->columnWidth(c) - margins);
        QTableWidgetItem *header = m_table->horizontalHeaderItem(c);
        if (header->text() != text) {
            header->setText(text);
            changed = true;
        }
    }
    // Only changed caption text can change the header's height, so fitHeight runs only then.
    if (changed)
        fitHeight();
}

// The table grows with its rows, up to fifteen of them, then scrolls.
void RowListEditor::fitHeight()
{
    // Room for the shown rows plus one, at least 4 and at most 15: 2 rows give 4, and 20 rows give
    // 15 with a scroll bar.
    const int shown = qBound(4, m_shownRows + 1, 15);
    m_table->setFixedHeight(m_table->horizontalHeader()->sizeHint().height()
                            + shown * m_table->verticalHeader()->defaultSectionSize() + 2 * m_table->frameWidth());
}

QHBoxLayout *RowListEditor::makeButtons()
{
    auto *buttons = new QHBoxLayout;
    m_add = new QPushButton(tr("Add row"), this);
    m_add->setObjectName(QStringLiteral("btnAddRow"));
    m_remove = new QPushButton(tr("Remove row"), this);
    m_remove->setObjectName(QStringLiteral("btnRemoveRow"));
    m_remove->setEnabled(false);
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    connect(m_add, &QPushButton::clicked, this, [this] {
        // A row is opened for typing only when one was actually added.
        if (addRow())
            editNewRow();
    });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        // currentRow is -1 without a current cell, and confirmRemoval then refuses.
        const int row = m_table->currentRow();
        if (confirmRemoval(row))
            removeRow(row);
    });
    // Remove is enabled only while a row of the table is current.
    connect(m_table, &QTableWidget::currentCellChanged, this,
            [this](int row) { m_remove->setEnabled(row >= 0 && row < m_table->rowCount()); });
    return buttons;
}

bool RowListEditor::slotRows() const
{
    return m_captions.flags & RowListCaptions::SlotRows;
}

bool RowListEditor::rowUsed(int row) const
{
    // Any field, even one without a column, that holds a non-zero number or non-empty text marks
    // the row as used.
    const FieldRecord &record = m_data->rows(list()).row(row);
    for (int i = 0; i < record.table().count(); ++i) {
        const FieldKind kind = record.table().spec(i).kind;
        if (FieldTable::isNumeric(kind) ? record.number(i) != 0.0 : !record.text(i).isEmpty())
            return true;
    }
    return false;
}

int RowListEditor::list() const
{
    return m_captions.list;
}

int RowListEditor::columnOf(const QString &key) const
{
    for (int c = 0; c < m_columns.size(); ++c)
        if (QLatin1String(m_columns[c].caption->key) == key)
            return c;
    return -1;
}

void RowListEditor::syncData()
{
    if (!m_data)
        return;
    const int rows = m_data->rows(list()).count();
    // While set, the itemChanged signals from setCell are not written back into the data.
    m_loading = true;
    if (m_table->rowCount() != rows)
        m_table->setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < m_columns.size(); ++c)
            setCell(r, c);
    m_loading = false;
    int shownRows = rows;
    // Slot rows are a fixed set of rows in the data, and only the first m_shownSlots are shown.
    // The count is raised to reach the last used slot and capped at the number of rows: with 10
    // slots, slot index 3 used and 2 shown, 4 become shown.
    if (slotRows()) {
        int used = 0;
        for (int r = 0; r < rows; ++r)
            if (rowUsed(r))
                used = r + 1;
        m_shownSlots = qBound(used, m_shownSlots, rows);
        for (int r = 0; r < rows; ++r)
            m_table->setRowHidden(r, r >= m_shownSlots);
        shownRows = m_shownSlots;
    } else if ((m_captions.flags & RowListCaptions::NamedRows) && !m_columns.isEmpty()) {
        shownRows = 0;
        for (int r = 0; r < rows; ++r) {
            const bool named = !m_data->rows(list()).row(r).valueText(m_columns.first().field).isEmpty();
            m_table->setRowHidden(r, !named && !rowUsed(r));
            shownRows += m_table->isRowHidden(r) ? 0 : 1;
        }
    }
    m_shownRows = shownRows;
    // names and figures just shown may need wider columns
    fitColumns();
    fitHeight();
    // Refreshed here because setRowCount may have dropped the current row.
    if (m_remove)
        m_remove->setEnabled(m_table->currentRow() >= 0 && m_table->currentRow() < rows);
    showMessage();
}

void RowListEditor::setCell(int row, int column)
{
    const Column &c = m_columns[column];
    const FieldRecord &record = m_data->rows(list()).row(row);
    QTableWidgetItem *item = m_table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        m_table->setItem(row, column, item);
    }
    // Every cell is enabled and selectable; the checkable or editable flag is added only where the
    // column takes input.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (c.kind == FieldKind::Flag) {
        item->setCheckState(record.number(c.field) != 0.0 ? Qt::Checked : Qt::Unchecked);
        // A flag is changed only through its check box, so it is never made editable.
        if (takesInput(column))
            flags |= Qt::ItemIsUserCheckable;
    } else if (c.caption->choices) {
        // Coded columns keep the stored code in UserRole, which the choice editor reads and
        // writes, and show its label as text.
        item->setData(Qt::UserRole, int(record.number(c.field)));
        item->setText(choiceLabel(c.caption->choices, int(record.number(c.field))));
    } else if (c.childId >= 0) {
        // Child columns likewise keep the child's identity in UserRole and show the stored name.
        item->setData(Qt::UserRole, int(record.number(c.childId)));
        item->setText(record.valueText(c.field));
    } else {
        // Amounts show two decimals whatever is stored; other values use the record's own text.
        item->setText(c.kind == FieldKind::Amount ? QString::number(record.number(c.field), 'f', 2)
                                                  : record.valueText(c.field));
        if (FieldTable::isNumeric(c.kind))
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (takesInput(column) && c.kind != FieldKind::Flag)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    // Each redraw replaces the cell's mark with the stored value's flag, clearing any earlier
    // refusal.
    markCell(item, flagOf(c, record), false);
}

// Why a stored value is taken but named: a S.I.N. whose check digit is wrong, a
// date of birth after the tax year. Empty for a value with nothing to say.
QString RowListEditor::flagOf(const Column &c, const FieldRecord &record) const
{
    // Spaces and dashes are dropped before the check digit is tested, and an empty S.I.N. is not
    // flagged.
    const QString sin = FieldValidator::normalised(FieldValidator::Sin, record.valueText(c.field));
    if ((c.caption->flags & FieldCaption::Sin) && !sin.isEmpty() && !CheckSIN(sin))
        return tr("The S.I.N. check digit is wrong: verify the number");
    if ((c.caption->flags & FieldCaption::BirthDate) && c.kind == FieldKind::Date)
        return FieldValidator::lateBirthDate(record.date(c.field));
    return QString();
}

void RowListEditor::markCell(QTableWidgetItem *item, const QString &message, bool refused)
{
    // the marks are item changes of their own
    const bool loading = m_loading;
    // Setting roles, tooltip and colours each fire itemChanged; m_loading is raised so cellChanged
    // ignores them, and the earlier value is restored because markCell also runs inside syncData's
    // loading.
    m_loading = true;
    item->setData(kMessageRole, message.isEmpty() ? QVariant() : QVariant(message));
    item->setData(kRefusedRole, refused ? QVariant(true) : QVariant());
    item->setToolTip(message);
    const bool calculated = !takesInput(item->column());
    // A message colours the cell by whether it was refused or only flagged; without one, a cell
    // that takes no input gets the calculated background.
    if (!message.isEmpty())
        item->setBackground(QColor(QLatin1String(refused ? kRefusedColor : kFlaggedColor)));
    else if (calculated)
        item->setBackground(QColor(QLatin1String(kCalculatedColor)));
    else
        item->setBackground(QBrush());
    item->setForeground(message.isEmpty() && !calculated ? QBrush() : QBrush(QColor(QLatin1String(kMarkedText))));
    m_loading = loading;
}

QString RowListEditor::cellMessage(int row, int column) const
{
    const QTableWidgetItem *item = m_table->item(row, column);
    return item ? item->data(kMessageRole).toString() : QString();
}

// Under the table: the first refused cell, else the first flagged one.
void RowListEditor::showMessage()
{
    QString refused, flagged;
    // The loops stop at the first refused cell in row order. A flagged cell counts only while none
    // is refused and its row is shown, but a refused cell is reported even in a hidden row.
    for (int r = 0; r < m_table->rowCount() && refused.isEmpty(); ++r)
        for (int c = 0; c < m_table->columnCount() && refused.isEmpty(); ++c) {
            const QTableWidgetItem *item = m_table->item(r, c);
            if (!item || item->data(kMessageRole).toString().isEmpty())
                continue;
            const QString text = tr("Row %1, %2: %3")
                                     .arg(r + 1)
                                     .arg(QString::fromUtf8(m_columns[c].caption->caption),
                                          item->data(kMessageRole).toString());
            if (item->data(kRefusedRole).toBool())
                refused = tr("%1 (not written)").arg(text);
            else if (flagged.isEmpty() && !m_table->isRowHidden(r))
                flagged = text;
        }
    const QString text = refused.isEmpty() ? flagged : refused;
    const QString style = refused.isEmpty() ? QStringLiteral("QLabel {color: #8A5A00;}")
                                            : QStringLiteral("QLabel {color: #D32F2F;}");
    // The style sheet is set only when it differs, so the label is not restyled on every call.
    if (m_message->styleSheet() != style)
        m_message->setStyleSheet(style);
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

bool RowListEditor::negativeAllowed(const Column &c) const
{
    return amountMayBeNegative(m_captions.kind, m_captions.type, c.caption->key, c.caption->caption);
}

int RowListEditor::writeCell(QTableWidgetItem *item)
{
    const Column &c = m_columns[item->column()];
    FieldRowList &rows = m_data->rows(list());
    // A row past the data's end, or a column not taking input, writes nothing and reports no
    // change.
    if (item->row() >= rows.count() || !takesInput(item->column()))
        return 0;
    FieldRecord &record = rows.row(item->row());
    const QString before = record.valueText(c.field);
    // The identity is compared on its own, since picking another child of the same name leaves the
    // text unchanged.
    const double childBefore = c.childId >= 0 ? record.number(c.childId) : 0.0;
    if (c.kind == FieldKind::Flag) {
        record.setNumber(c.field, item->checkState() == Qt::Checked ? 1 : 0);
    } else if (c.childId >= 0) {
        writeChild(record, c, item->data(Qt::UserRole).toInt());
    } else if (c.caption->choices) {
        record.setNumber(c.field, item->data(Qt::UserRole).toInt());
    } else {
        QString text = item->text();
        if (usesValidator(c)) {
            FieldValidator validator(validatorKind(c));
            validator.setNegativeAllowed(negativeAllowed(c));
            int pos = 0;
            // The check runs again here because the delegate's event filter also commits text that
            // is not yet acceptable; that text is refused with the validator's reason.
            if (validator.validate(text, pos) != QValidator::Acceptable) {
                const QString problem = validator.problem(text);
                // the date editor runs digits on into its parts as they are typed, so what is
                // left of a mistyped date is no date the preparer typed: the stored one is shown
                if (c.kind == FieldKind::Date)
                    showStored(item);
                markCell(item, problem, true);
                // -1 means refused: the data is unchanged, and the cell keeps its mark until
                // setCell redraws it.
                return -1;
            }
            // Acceptable text is stored without separators, so "$1,234.50" becomes "1234.50".
            text = FieldValidator::normalised(validatorKind(c), text);
        }
        // The data may refuse a numeric value for its own reasons; its message is shown like a
        // validation refusal.
        const QString refusal = FieldTable::isNumeric(c.kind)
            ? m_data->rowValueRefusal(list(), item->row(), c.field, text.trimmed().toDouble())
            : QString();
        if (!refusal.isEmpty()) {
            markCell(item, refusal, true);
            return -1;
        }
        // A value the record cannot hold is marked as refused, not dropped without a word.
        if (!record.setValueText(c.field, text.trimmed())) {
            markCell(item, tr("This value cannot be stored"), true);
            return -1;
        }
    }
    // The cell is redrawn from the record, so it shows the stored form, such as an amount with two
    // decimals.
    showStored(item);
    const bool childChanged = c.childId >= 0 && record.number(c.childId) != childBefore;
    // 1 when the stored text or the child identity changed, 0 when not; only 1 makes cellChanged
    // emit edited.
    return record.valueText(c.field) != before || childChanged ? 1 : 0;
}

void RowListEditor::writeChild(FieldRecord &record, const Column &c, int id) const
{
    const DependantInfoStruct *dependants = m_data->dependants();
    // An identity of 0, or no dependants record, gives slot -1.
    const int slot = dependants && id > 0 ? dependants->slotOfId(id) : -1;
    if (id > 0 && slot < 0)
        return;   // a child gone since the cell opened: the row stays as it was
    // Identity 0 clears both the identity and the name.
    record.setNumber(c.childId, slot >= 0 ? id : 0);
    record.setText(c.field, slot >= 0 ? dependants->childName(slot) : QString());
}

void RowListEditor::showStored(QTableWidgetItem *item)
{
    // m_loading is saved and restored, so the call also works inside another loading section.
    const bool loading = m_loading;
    m_loading = true;
    setCell(item->row(), item->column());
    m_loading = loading;
}

void RowListEditor::cellChanged(QTableWidgetItem *item)
{
    // Changes made while loading are the code's own, and without data there is nowhere to write.
    if (m_loading || !m_data)
        return;
    const int written = writeCell(item);
    // The message is refreshed even when nothing was written, so a new refusal shows at once.
    showMessage();
    if (written > 0)
        emit edited();
}

void RowListEditor::commitEditor()
{
    // makeTable always creates m_table as a RowTable, which this cast relies on.
    static_cast<RowTable *>(m_table)->commitOpenEditor();
}

bool RowListEditor::addRow()
{
    if (!m_data || (m_captions.flags & RowListCaptions::FixedRows))
        return false;
    // The open editor is committed first, so its text is written before the rows change.
    commitEditor();
    if (slotRows()) {
        // Every slot is already shown, so there is nothing to add.
        if (m_shownSlots >= m_data->rows(list()).count())
            return false;
        ++m_shownSlots;
    } else {
        m_data->rows(list()).append();
    }
    syncData();
    // The new row is the last shown slot or the table's last row.
    const int row = slotRows() ? m_shownSlots - 1 : m_table->rowCount() - 1;
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].editable()) {
            m_table->setCurrentCell(row, c);
            break;
        }
    emit edited();
    return true;
}

// The new row's first cell that takes typing opens for it, with the focus.
void RowListEditor::editNewRow()
{
    const int row = slotRows() ? m_shownSlots - 1 : m_table->rowCount() - 1;
    for (int c = 0; c < m_columns.size(); ++c) {
        // Flag columns are skipped, since a check box takes no typing.
        if (!m_columns[c].editable() || m_columns[c].kind == FieldKind::Flag)
            continue;
        m_table->setCurrentCell(row, c);
        m_table->setFocus(Qt::OtherFocusReason);
        if (QTableWidgetItem *item = m_table->item(row, c))
            m_table->editItem(item);
        return;
    }
}

// A window that holds the table may ask before a row goes (a dependant whose
// medical expenses go with it): its rowRemovalQuestion(CTaxData_Form*, int, int)
// gives the question, or nothing to ask.
bool RowListEditor::confirmRemoval(int row)
{
    if (!m_data || row < 0)
        return false;
    commitEditor();
    // Parents are walked up to the first object declaring the method with exactly that signature,
    // and only that one is asked.
    for (QObject *o = parent(); o; o = o->parent()) {
        if (o->metaObject()->indexOfMethod("rowRemovalQuestion(CTaxData_Form*,int,int)") < 0)
            continue;
        QString question;
        QMetaObject::invokeMethod(o, "rowRemovalQuestion", Qt::DirectConnection, Q_RETURN_ARG(QString, question),
                                  Q_ARG(CTaxData_Form *, m_data), Q_ARG(int, list()), Q_ARG(int, row));
        // An empty question removes without asking; otherwise only Yes removes, and No is the
        // default button.
        return question.isEmpty()
            || gMsgQuestion(question, MsgButton::Yes | MsgButton::No, MsgButton::No, this) == MsgButton::Yes;
    }
    // With no such parent the row goes without a question.
    return true;
}

bool RowListEditor::removeRow(int row)
{
    if (!m_data || (m_captions.flags & RowListCaptions::FixedRows) || row < 0
        || row >= (slotRows() ? m_shownSlots : m_data->rows(list()).count()))
        return false;
    commitEditor();
    m_data->rows(list()).removeAt(row);
    if (slotRows()) {
        // the slots stay: the later ones move up and the last is empty
        m_data->rows(list()).append();
        // One fewer slot is shown, never below zero.
        m_shownSlots = qMax(0, m_shownSlots - 1);
    }
    // syncData rebuilds the table from the data, so the removed row's items and marks go with it.
    syncData();
    emit edited();
    return true;
}
