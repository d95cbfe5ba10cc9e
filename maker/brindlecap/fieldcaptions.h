#pragma once
// What a form page shows of a field: its caption, line or box, section and
// choice list. Each class's library writes the rows of its form or slip types
// beside the class, keyed by the class's field enumerators (Caption), and
// registers them while it is loaded (CaptionRegistration). The lookup answers
// them keyed by the field's key, with the line as text; FieldTable merges them
// into its specs for one form type (FieldTable::describedSpecs).
#include <QList>
#include <QPair>
#include <QString>
#include <cstddef>
#include <type_traits>
#include <vector>

class FieldTable;

// A page row as the lookup answers it: the field by its key, its line as text.
struct FieldCaption
{
    // NoPrint: shown on the page, left out of the client copy (a secret, or a
    // switch of the program's own that is no line of the form). BirthDate: a date
    // of birth, flagged when it is after the tax year. ChildName: a text naming a
    // child of the dependants record; its cell offers their names (with a row field of
    // the key and "Id", the cell chooses the child, whose identity that field keeps,
    // and the text is the name shown). NoLine (written in
    // a class's rows only): the field's code is no line of this page.
    enum Flag : unsigned { Calculated = 1u << 0, Internal = 1u << 1, Sin = 1u << 2, NoPrint = 1u << 3,
                           BirthDate = 1u << 4, ChildName = 1u << 5, NoLine = 1u << 6 };
    const char *key;
    const char *line;       // "10100", "Box 14"; empty for none
    const char *caption;    // UTF-8
    int section;            // index into the form's section names
    const char *choices;    // name of a choice list, or null
    unsigned flags;
};

// The caption rows of one form or slip type. When a type has a table, the
// fields it does not list are kept by the program and shown on no page.
struct FormCaptions
{
    int kind;               // CTaxData_Form kind: 0 form, 1 slip
    int type;
    const FieldCaption *rows;
    int count;
    const char *const *sections;   // null: one page named after the form
    int sectionCount;
};

// The columns of one row list of a form type (CTaxData_Form::rows(list)), keyed
// by the row table's keys, in the order the table shows them. A column the
// table does not list, or lists as internal, is kept by the program and shown
// in no table.
struct RowListCaptions
{
    // FixedRows: the program keeps the rows: none added or removed. SlotRows: the rows
    // are a fixed number of slots; the table shows them up to the last one used, a
    // new row is the next empty slot, a removed row empties its slot and moves the
    // later ones up. NamedRows: a row is named by its first column; a row with no
    // name and nothing in it is not shown.
    enum Flag : unsigned { FixedRows = 1u << 0, SlotRows = 1u << 1, NamedRows = 1u << 2 };
    int kind;
    int type;
    int list;
    const char *title;      // heading over the table, UTF-8
    int section;            // the page that shows the table
    const FieldCaption *columns;
    int count;
    unsigned flags;
};

// A field of one class named by its enumerator in that class's caption rows: one
// of Key (the class's own enum) or of BaseKey (the enum of the base whose fields
// its table continues). A typo, a bare number or another class's field does not
// compile.
template <typename Key, typename BaseKey = Key>
class FieldKey
{
public:
    template <typename E,
              typename = std::enable_if_t<std::is_same<E, Key>::value || std::is_same<E, BaseKey>::value>>
    constexpr FieldKey(E field) : m_index(int(field))
    {
    }
    constexpr int index() const { return m_index; }

private:
    int m_index;
};

// One row of a class's caption table: the field, its caption (UTF-8), section,
// choice list (by name; null: the field list's, if it names one) and flags.
// The line shown is the field's code, as a line ("10100") or on a slip as a box
// ("Box 14"); line gives another where the page shows a line the field is not
// keyed by ("68050", "Box 16A"); NoLine shows none for a code that is no line of
// the page; an internal row shows none.
template <typename Key, typename BaseKey = Key>
struct Caption
{
    FieldKey<Key, BaseKey> field;
    const char *caption;
    int section;
    const char *choices;
    unsigned flags;
    const char *line = nullptr;
};

// A caption row whatever its class.
struct CaptionRow
{
    int field;
    const char *caption;
    int section;
    const char *choices;
    unsigned flags;
    const char *line;
};

// A class's caption rows, read through a function that knows their type.
struct CaptionRows
{
    const void *rows = nullptr;
    int count = 0;
    CaptionRow (*rowAt)(const void *rows, int i) = nullptr;
};

template <typename Key, typename BaseKey>
CaptionRows captionRows(const Caption<Key, BaseKey> *rows, int count)
{
    return {rows, count, [](const void *all, int i) -> CaptionRow {
                const Caption<Key, BaseKey> &r = static_cast<const Caption<Key, BaseKey> *>(all)[i];
                return {r.field.index(), r.caption, r.section, r.choices, r.flags, r.line};
            }};
}

template <typename Key, typename BaseKey, std::size_t N>
CaptionRows captionRows(const Caption<Key, BaseKey> (&rows)[N])
{
    return captionRows(rows, int(N));
}

// The table of a class's fields or of its row list's columns, as the class builds it.
using FieldsOf = const FieldTable &(*)();

// The page of one form or slip type as its class's library registers it. A type
// whose rows are none keeps every field internal.
struct PageCaptions
{
    int kind;               // CTaxData_Form kind: 0 form, 1 slip, 2 tax-wizard record
    int type;
    FieldsOf fields;
    CaptionRows rows;
    const char *const *sections = nullptr;   // null: one page named after the form
    int sectionCount = 0;
};

// The columns of one row list of a form type, as RowListCaptions, keyed by the
// enum of the row table's columns.
struct ColumnCaptions
{
    int kind;
    int type;
    int list;
    const char *title;
    int section;
    FieldsOf columns;
    CaptionRows rows;
    unsigned flags = 0;     // RowListCaptions::Flag
};

// Registers a library's caption tables with the lookup for as long as the library
// is loaded: a static object beside the classes, e.g.
//   const CaptionRegistration kCaptions({{CTaxData_Form::KindForm, FormType::T1032, formFields,
//                                         captionRows(kT1032)}});
// A type that two loaded libraries register (each provincial plug-in holds the
// provincial classes) is answered from the first.
class CaptionRegistration
{
public:
    explicit CaptionRegistration(std::vector<PageCaptions> pages, std::vector<ColumnCaptions> lists = {});
    ~CaptionRegistration();
    CaptionRegistration(const CaptionRegistration &) = delete;
    CaptionRegistration &operator=(const CaptionRegistration &) = delete;

private:
    std::vector<PageCaptions> m_pages;
    std::vector<ColumnCaptions> m_lists;
};

// Called, outside any lock, the first time the captions of a form or slip type are
// asked for that no loaded library has registered: it may load the library that
// makes the type (the model loads the province's plug-in). Null: none.
void setCaptionLoader(void (*loader)(int kind, int type));

// The table of a form or slip type; null when it has none. What the lookup answers
// stays valid for the life of the process.
const FormCaptions *findFormCaptions(int kind, int type);

// The row-list tables of a form or slip type, in list order; empty when it has none.
QList<const RowListCaptions *> findRowListCaptions(int kind, int type);

// A choice list by name ("province", "marital", "month", ...): the codes stored
// and the labels shown, in display order.
QList<QPair<int, QString>> choiceList(const QString &name);
