#include "fieldcaptions.h"
#include "ctaxdata_form.h"
#include "fieldtable.h"
#include "formtables.h"
#include <QByteArray>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QVector>
#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>

namespace {

quint32 typeKey(int kind, int type)
{
    return quint32(kind) << 16 | quint32(type & 0xffff);
}

// The texts of a table the lookup answered, copied: they stay valid when the
// library that registered the table is unloaded.
class ResolvedTexts
{
public:
    const char *keep(const char *text)
    {
        if (!text)
            return nullptr;
        m_texts.emplace_back(text);
        return m_texts.back().constData();
    }

private:
    std::deque<QByteArray> m_texts;
};

struct ResolvedPage
{
    ResolvedTexts texts;
    std::vector<FieldCaption> rows;
    std::vector<const char *> sections;
    FormCaptions view{};
};

struct ResolvedList
{
    ResolvedTexts texts;
    std::vector<FieldCaption> columns;
    RowListCaptions view{};
};

// The line a page shows beside a field of the code: the line's number, on a slip its box.
QByteArray lineOfCode(int kind, int code)
{
    return kind == CTaxData_Form::KindSlip ? "Box " + QByteArray::number(code) : QByteArray::number(code);
}

// A class's rows as the lookup answers them: keyed by the fields' keys, each line
// the field's code unless the row names another or none.
std::vector<FieldCaption> resolvedRows(int kind, FieldsOf fields, const CaptionRows &rows, ResolvedTexts &texts)
{
    std::vector<FieldCaption> out;
    if (rows.count == 0)
        return out;
    const FieldTable &table = fields();
    out.reserve(size_t(rows.count));
    for (int i = 0; i < rows.count; ++i) {
        const CaptionRow row = rows.rowAt(rows.rows, i);
        Q_ASSERT(row.field >= 0 && row.field < table.count());
        const FieldSpec &spec = table.spec(row.field);
        const bool noLine = (row.flags & (FieldCaption::Internal | FieldCaption::NoLine)) || spec.code == 0;
        const QByteArray line = row.line ? QByteArray(row.line) : noLine ? QByteArray("") : lineOfCode(kind, spec.code);
        out.push_back({texts.keep(spec.key), texts.keep(line.constData()), texts.keep(row.caption), row.section,
                       texts.keep(row.choices ? row.choices : spec.choices),
                       row.flags & ~unsigned(FieldCaption::NoLine)});
    }
    return out;
}

// The caption tables of the loaded libraries by kind and type, in the order the
// libraries registered them, and what the lookup has answered of them.
class CaptionRegistry
{
public:
    static CaptionRegistry &instance()
    {
        static CaptionRegistry *registry = new CaptionRegistry;   // never destroyed: libraries unregister at exit
        return *registry;
    }

    void add(const std::vector<PageCaptions> &pages, const std::vector<ColumnCaptions> &lists)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const PageCaptions &p : pages)
            m_pages[typeKey(p.kind, p.type)].append(&p);
        for (const ColumnCaptions &l : lists)
            m_lists[typeKey(l.kind, l.type)].append(&l);
    }

    void remove(const std::vector<PageCaptions> &pages, const std::vector<ColumnCaptions> &lists)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const PageCaptions &p : pages)
            m_pages[typeKey(p.kind, p.type)].removeAll(&p);
        for (const ColumnCaptions &l : lists)
            m_lists[typeKey(l.kind, l.type)].removeAll(&l);
    }

    void setLoader(void (*loader)(int, int))
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_loader = loader;
    }

    const FormCaptions *page(int kind, int type)
    {
        if (const FormCaptions *found = registeredPage(kind, type))
            return found;
        return askLoader(kind, type) ? registeredPage(kind, type) : nullptr;
    }

    QList<const RowListCaptions *> lists(int kind, int type)
    {
        QList<const RowListCaptions *> found = registeredLists(kind, type);
        if (found.isEmpty() && askLoader(kind, type))
            found = registeredLists(kind, type);
        return found;
    }

private:
    const FormCaptions *registeredPage(int kind, int type)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const quint32 key = typeKey(kind, type);
        if (const FormCaptions *answered = m_answeredPages.value(key))
            return answered;
        const QVector<const PageCaptions *> sources = m_pages.value(key);
        if (sources.isEmpty())
            return nullptr;
        const PageCaptions &source = *sources.first();
        m_resolvedPages.emplace_back(new ResolvedPage);
        ResolvedPage &page = *m_resolvedPages.back();
        page.rows = resolvedRows(kind, source.fields, source.rows, page.texts);
        for (int i = 0; i < source.sectionCount; ++i)
            page.sections.push_back(page.texts.keep(source.sections[i]));
        page.view = {kind, type, page.rows.data(), int(page.rows.size()),
                     source.sections ? page.sections.data() : nullptr, source.sectionCount};
        m_answeredPages.insert(key, &page.view);
        return &page.view;
    }

    QList<const RowListCaptions *> registeredLists(int kind, int type)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QList<const RowListCaptions *> found;
        QSet<int> listed;
        for (const ColumnCaptions *source : m_lists.value(typeKey(kind, type))) {
            if (listed.contains(source->list))
                continue;
            listed.insert(source->list);
            found.append(answeredList(*source));
        }
        std::sort(found.begin(), found.end(),
                  [](const RowListCaptions *a, const RowListCaptions *b) { return a->list < b->list; });
        return found;
    }

    const RowListCaptions *answeredList(const ColumnCaptions &source)
    {
        const quint64 key = quint64(typeKey(source.kind, source.type)) << 16 | quint64(source.list & 0xffff);
        if (const RowListCaptions *answered = m_answeredLists.value(key))
            return answered;
        m_resolvedLists.emplace_back(new ResolvedList);
        ResolvedList &list = *m_resolvedLists.back();
        list.columns = resolvedRows(source.kind, source.columns, source.rows, list.texts);
        list.view = {source.kind, source.type, source.list, list.texts.keep(source.title), source.section,
                     list.columns.data(), int(list.columns.size()), source.flags};
        m_answeredLists.insert(key, &list.view);
        return &list.view;
    }

    // Calls the loader once for each type, without the lock: loading a library
    // registers its tables. True when the type's tables may have come since the caller
    // looked; one asking while another thread loads them waits for that load.
    bool askLoader(int kind, int type)
    {
        const quint32 key = typeKey(kind, type);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_loader || m_asked.contains(key))
                return false;
        }
        std::lock_guard<std::mutex> loading(m_loading);
        void (*loader)(int, int) = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_asked.contains(key))
                return true;
            loader = m_loader;
        }
        if (loader)
            loader(kind, type);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_asked.insert(key);
        return true;
    }

    std::mutex m_mutex;
    std::mutex m_loading;   // held while the loader runs, never with m_mutex
    QHash<quint32, QVector<const PageCaptions *>> m_pages;
    QHash<quint32, QVector<const ColumnCaptions *>> m_lists;
    QHash<quint32, const FormCaptions *> m_answeredPages;
    QHash<quint64, const RowListCaptions *> m_answeredLists;
    std::vector<std::unique_ptr<ResolvedPage>> m_resolvedPages;
    std::vector<std::unique_ptr<ResolvedList>> m_resolvedLists;
    QSet<quint32> m_asked;
    void (*m_loader)(int, int) = nullptr;
};

} // namespace

CaptionRegistration::CaptionRegistration(std::vector<PageCaptions> pages, std::vector<ColumnCaptions> lists)
    : m_pages(std::move(pages)), m_lists(std::move(lists))
{
    CaptionRegistry::instance().add(m_pages, m_lists);
}

CaptionRegistration::~CaptionRegistration()
{
    CaptionRegistry::instance().remove(m_pages, m_lists);
}

void setCaptionLoader(void (*loader)(int kind, int type))
{
    CaptionRegistry::instance().setLoader(loader);
}

const FormCaptions *findFormCaptions(int kind, int type)
{
    return CaptionRegistry::instance().page(kind, type);
}

QList<const RowListCaptions *> findRowListCaptions(int kind, int type)
{
    return CaptionRegistry::instance().lists(kind, type);
}

namespace {
// The fixed choice lists, row by row in display order: the list, the code
// stored, the label shown (null: the empty choice).
struct ChoiceRow
{
    const char *list;
    int code;
    const char *label;
};

const ChoiceRow kChoiceRows[] = {
    // the codes of the new-return wizard's choices
    {"marital", 0, "Married"},
    {"marital", 1, "Living common-law"},
    {"marital", 2, "Widowed"},
    {"marital", 3, "Divorced"},
    {"marital", 4, "Separated"},
    {"marital", 5, "Single"},
    // a dependant's relationship to the family: 0 an empty slot
    {"relation", 0, nullptr},
    {"relation", 1, "Child"},
    {"relation", 2, "Other dependant"},
    {"language", 0, "English"},
    {"language", 1, "French"},
    // the filing answers: -1 not answered, 0 yes, 1 no
    {"yesno", -1, nullptr},
    {"yesno", 0, "Yes"},
    {"yesno", 1, "No"},
    // the election part of Schedule 8: 0 none, 1 stop contributing, 3 revoke
    {"cppelection", -1, nullptr},
    {"cppelection", 0, "No election"},
    {"cppelection", 1, "Elect to stop contributing"},
    {"cppelection", 3, "Revoke a prior election"},
    // the summary's result: 0 an amount owing, 1 a refund or nothing owing
    {"refundornil", 0, "Balance owing"},
    {"refundornil", 1, "Refund or nothing owing"},
    // the filers of the T1135, in the form's order; only an individual's is filed from a return
    {"t1135filer", 0, "Individual"},
    {"t1135filer", 1, "Corporation"},
    {"t1135filer", 2, "Trust"},
    {"t1135filer", 3, "Partnership"},
    // the T1135 reporting method
    {"foreignmethod", 0, "Simplified reporting method"},
    {"foreignmethod", 1, "Detailed reporting method"},
    // the T1135 categories of specified foreign property, in the form's order
    {"foreigncategory", 0, nullptr},
    {"foreigncategory", 1, "Funds held outside Canada"},
    {"foreigncategory", 2, "Shares of non-resident corporations"},
    {"foreigncategory", 3, "Indebtedness owed by non-residents"},
    {"foreigncategory", 4, "Interests in non-resident trusts"},
    {"foreigncategory", 5, "Real property outside Canada"},
    {"foreigncategory", 6, "Other property outside Canada"},
    {"foreigncategory", 7, "Property held with a Canadian registered securities dealer"},
    // the kind of a Schedule 3 disposition: the schedule's numbered sections
    {"capitalproperty", 0, nullptr},
    {"capitalproperty", 1, "Qualified small business corporation shares"},
    {"capitalproperty", 2, "Qualified farm or fishing property"},
    {"capitalproperty", 3, "Publicly traded shares, mutual fund units and other shares"},
    {"capitalproperty", 4, "Real estate, depreciable property and other properties"},
    {"capitalproperty", 5, "Bonds, debentures, promissory notes and similar properties"},
    {"capitalproperty", 6, "Other mortgage foreclosures and conditional sales repossessions"},
    {"capitalproperty", 7, "Personal-use property"},
    {"capitalproperty", 8, "Listed personal property"},
    // the kind of a T2017 property: the qualified property the capital gains deduction counts
    {"reserveproperty", 0, "Other capital property"},
    {"reserveproperty", 1, "Qualified small business corporation shares"},
    {"reserveproperty", 2, "Qualified farm or fishing property"},
    // T4 box 45: the CRA's codes of the dental care offered; 0 none given
    {"dentalbenefit", 0, nullptr},
    {"dentalbenefit", 1,
     "1 - Not eligible to access any dental care insurance, or "
     "coverage of dental services of any kind"},
    {"dentalbenefit", 2, "2 - Payee only"},
    {"dentalbenefit", 3, "3 - Payee, spouse and dependent children"},
    {"dentalbenefit", 4, "4 - Payee and their spouse"},
    {"dentalbenefit", 5, "5 - Payee and their dependent children"},
    // the T1032's two sides of the election, by the form's own names
    {"pensionrole", 0, "Pensioner"},
    {"pensionrole", 1, "Pension transferee"},
    // the kind of income of a T2125
    {"businesskind", 0, "Business"},
    {"businesskind", 1, "Professional"},
    {"businesskind", 2, "Commission"},
    {"businesskind", 3, "Farming"},
    {"businesskind", 4, "Fishing"},
    // whose capital cost allowance a T776's field holds
    {"ccakind", 0, "The whole property's (your percentage of ownership is taken of it)"},
    {"ccakind", 1, "Your own claim as a co-owner, on your share of the capital cost (line 9936)"},
    // the T1013's levels of authorization
    {"t1013level", 1, "Level 1: review the client's information"},
    {"t1013level", 2, "Level 2: review the client's information and make changes"},
    // the kind of a T5013 partnership row
    {"partnershipkind", 0, "Business"},
    {"partnershipkind", 1, "Professional"},
    {"partnershipkind", 2, "Commission"},
    {"partnershipkind", 3, "Farming"},
    {"partnershipkind", 4, "Fishing"},
    {"partnershipkind", 5, "Rental"},
};

QList<QPair<int, QString>> provinceChoices()
{
    QList<QPair<int, QString>> list{{0, QString()}};
    for (int p = 1; p < kProvinceCount; ++p)
        list.append({p, provinceName(p)});
    return list;
}

// A month of the year; 0 none.
QList<QPair<int, QString>> monthChoices()
{
    QList<QPair<int, QString>> list{{0, QString()}};
    for (int m = 1; m <= 12; ++m)
        list.append({m, QLocale(QLocale::English).standaloneMonthName(m)});
    return list;
}
} // namespace

QList<QPair<int, QString>> choiceList(const QString &name)
{
    if (name == QLatin1String("province"))
        return provinceChoices();
    if (name == QLatin1String("month"))
        return monthChoices();
    QList<QPair<int, QString>> list;
    const QByteArray key = name.toLatin1();
    for (const ChoiceRow &row : kChoiceRows)
        if (key == row.list)
            list.append({row.code, row.label ? QString::fromUtf8(row.label) : QString()});
    return list;
}
