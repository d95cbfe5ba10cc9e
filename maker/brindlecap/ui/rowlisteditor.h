#pragma once
#include "fieldtable.h"
#include <QTableWidget>
#include <QVector>
#include <QWidget>

class CTaxData_Form;
class QHBoxLayout;
class QLabel;
class QPushButton;
struct FieldCaption;
struct RowListCaptions;

// The table of one row list of a calculator object (Schedule 9 donations,
// expense lines, ...): a column for each captioned column of the list, with
// the cell editors of its kind (amounts, integers, dates and S.I.N.s checked
// as on the page's line editors, choice lists, check boxes). Calculated
// columns are read-only. A cell's value is written into its row when the cell
// is committed and reported by edited(); text its column does not accept is
// marked and not written: kept in the cell, except a date's, whose cell shows
// the stored date again. A value taken but worth a second look (a S.I.N. whose
// check digit is wrong, a date of birth after the tax year) is flagged. The
// first refused cell, else the first flagged one, is named under the table.
// Add row and Remove row change the list unless the program keeps its rows.
class RowListEditor : public QWidget
{
    Q_OBJECT
public:
    RowListEditor(CTaxData_Form *data, const RowListCaptions &captions, QWidget *parent = nullptr);

    // What a shown column is and holds.
    struct Column
    {
        int field;                   // index in the list's row table
        FieldKind kind;
        const FieldCaption *caption;
        // a child's name: the row field holding the child's identity, chosen in the cell
        // from the dependants record (-1: the name is typed)
        int childId = -1;
        bool editable() const;
    };

    int list() const;
    // The object whose rows the table shows; null once detached.
    CTaxData_Form *data() const { return m_data; }
    QTableWidget *table() const { return m_table; }
    const QVector<Column> &columns() const { return m_columns; }
    // Column of the table showing a row field by its key; -1 when none does.
    int columnOf(const QString &key) const;
    // Refills the table from the object's rows.
    void syncData();
    // Writes a cell editor still open into its row.
    void commitEditor();
    // Cuts the table from its data: later edits write nothing.
    void detach() { m_data = nullptr; }
    // A new empty row at the end; false when the rows are the program's.
    bool addRow();
    // Removes the row; false when there is none or the rows are the program's.
    bool removeRow(int row);
    // Opens the first cell of the row just added for typing.
    void editNewRow();
    // Whether the row may go: true unless the window asks and the answer is No.
    bool confirmRemoval(int row);
    // Whether the column's cells take typing now (not calculated, the list not worked out).
    bool takesInput(int column) const;
    // Whether the column takes an amount below zero (a loss).
    bool negativeAllowed(const Column &c) const;
    // The message of a refused or flagged cell; empty when the cell is not marked.
    QString cellMessage(int row, int column) const;

signals:
    // A cell, an added or a removed row reached the object.
    void edited();

private:
    void makeTable();
    QFont captionFont() const;
    void measureColumns();
    QVector<int> shareWidths(int available) const;
    void fitColumns();
    void wrapCaptions();
    void fitHeight();
    QHBoxLayout *makeButtons();
    void setCell(int row, int column);
    void cellChanged(QTableWidgetItem *item);
    // Writes the cell into its row: 1 changed, 0 unchanged, -1 refused.
    int writeCell(QTableWidgetItem *item);
    // The child chosen in a child's cell: its identity, and its name as shown.
    void writeChild(FieldRecord &record, const Column &c, int id) const;
    // Shows the row's stored value in the cell again.
    void showStored(QTableWidgetItem *item);
    void markCell(QTableWidgetItem *item, const QString &message, bool refused);
    QString flagOf(const Column &c, const FieldRecord &record) const;
    void showMessage();
    bool slotRows() const;
    // Whether a row of the list holds anything.
    bool rowUsed(int row) const;

    CTaxData_Form *m_data;
    const RowListCaptions &m_captions;
    QVector<Column> m_columns;
    QVector<int> m_preferredWidths;   // what each column needs: its caption, its kind, its cells
    QVector<int> m_oneLineWidths;     // and with its caption on one line
    QTableWidget *m_table;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QLabel *m_message;
    bool m_loading = false;
    int m_shownSlots = 0;   // slot rows: how many the table shows
    int m_shownRows = 0;    // rows not hidden
};
