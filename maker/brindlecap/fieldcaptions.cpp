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

QList<QPair<int, QString>> choiceList(const QString &name)
{
    QList<QPair<int, QString>> list;
    if (name == QLatin1String("province")) {
        list.append({0, QString()});
        for (int p = 1; p < kProvinceCount; ++p)
            list.append({p, provinceName(p)});
    } else if (name == QLatin1String("marital")) {
        // the codes of the new-return wizard's choices
        list = {{0, QStringLiteral("Married")},
                {1, QStringLiteral("Living common-law")},
                {2, QStringLiteral("Widowed")},
                {3, QStringLiteral("Divorced")},
                {4, QStringLiteral("Separated")},
                {5, QStringLiteral("Single")}};
    } else if (name == QLatin1String("relation")) {
        // a dependant's relationship to the family: 0 an empty slot
        list = {{0, QString()}, {1, QStringLiteral("Child")}, {2, QStringLiteral("Other dependant")}};
    } else if (name == QLatin1String("language")) {
        list = {{0, QStringLiteral("English")}, {1, QStringLiteral("French")}};
    } else if (name == QLatin1String("yesno")) {
        // the filing answers: -1 not answered, 0 yes, 1 no
        list = {{-1, QString()}, {0, QStringLiteral("Yes")}, {1, QStringLiteral("No")}};
    } else if (name == QLatin1String("cppelection")) {
        // the election part of Schedule 8: 0 none, 1 stop contributing, 3 revoke
        list = {{-1, QString()},
                {0, QStringLiteral("No election")},
                {1, QStringLiteral("Elect to stop contributing")},
                {3, QStringLiteral("Revoke a prior election")}};
    } else if (name == QLatin1String("month")) {
        // a month of the year; 0 none
        list.append({0, QString()});
        for (int m = 1; m <= 12; ++m)
            list.append({m, QLocale(QLocale::English).standaloneMonthName(m)});
    } else if (name == QLatin1String("refundornil")) {
        // the summary's result: 0 an amount owing, 1 a refund or nothing owing
        list = {{0, QStringLiteral("Balance owing")}, {1, QStringLiteral("Refund or nothing owing")}};
    } else if (name == QLatin1String("t1135filer")) {
        // the filers of the T1135, in the form's order; only an individual's is filed from a return
        list = {{0, QStringLiteral("Individual")},
                {1, QStringLiteral("Corporation")},
                {2, QStringLiteral("Trust")},
                {3, QStringLiteral("Partnership")}};
    } else if (name == QLatin1String("foreignmethod")) {
        // the T1135 reporting method
        list = {{0, QStringLiteral("Simplified reporting method")}, {1, QStringLiteral("Detailed reporting method")}};
    } else if (name == QLatin1String("foreigncategory")) {
        // the T1135 categories of specified foreign property, in the form's order
        list = {{0, QString()},
                {1, QStringLiteral("Funds held outside Canada")},
                {2, QStringLiteral("Shares of non-resident corporations")},
                {3, QStringLiteral("Indebtedness owed by non-residents")},
                {4, QStringLiteral("Interests in non-resident trusts")},
                {5, QStringLiteral("Real property outside Canada")},
                {6, QStringLiteral("Other property outside Canada")},
                {7, QStringLiteral("Property held with a Canadian registered securities dealer")}};
    } else if (name == QLatin1String("capitalproperty")) {
        // the kind of a Schedule 3 disposition: the schedule's numbered sections
        list = {{0, QString()},
                {1, QStringLiteral("Qualified small business corporation shares")},
                {2, QStringLiteral("Qualified farm or fishing property")},
                {3, QStringLiteral("Publicly traded shares, mutual fund units and other shares")},
                {4, QStringLiteral("Real estate, depreciable property and other properties")},
                {5, QStringLiteral("Bonds, debentures, promissory notes and similar properties")},
                {6, QStringLiteral("Other mortgage foreclosures and conditional sales repossessions")},
                {7, QStringLiteral("Personal-use property")},
                {8, QStringLiteral("Listed personal property")}};
    } else if (name == QLatin1String("reserveproperty")) {
        // the kind of a T2017 property: the qualified property the capital gains deduction counts
        list = {{0, QStringLiteral("Other capital property")},
                {1, QStringLiteral("Qualified small business corporation shares")},
                {2, QStringLiteral("Qualified farm or fishing property")}};
    } else if (name == QLatin1String("dentalbenefit")) {
        // T4 box 45: the CRA's codes of the dental care offered; 0 none given
        list = {{0, QString()},
                {1, QStringLiteral("1 - Not eligible to access any dental care insurance, or coverage of dental "
                                   "services of any kind")},
                {2, QStringLiteral("2 - Payee only")},
                {3, QStringLiteral("3 - Payee, spouse and dependent children")},
                {4, QStringLiteral("4 - Payee and their spouse")},
                {5, QStringLiteral("5 - Payee and their dependent children")}};
    } else if (name == QLatin1String("pensionrole")) {
        // the T1032's two sides of the election, by the form's own names
        list = {{0, QStringLiteral("Pensioner")}, {1, QStringLiteral("Pension transferee")}};
    } else if (name == QLatin1String("businesskind")) {
        // the kind of income of a T2125
        list = {{0, QStringLiteral("Business")},
                {1, QStringLiteral("Professional")},
                {2, QStringLiteral("Commission")},
                {3, QStringLiteral("Farming")},
                {4, QStringLiteral("Fishing")}};
    } else if (name == QLatin1String("ccakind")) {
        // whose capital cost allowance a T776's field holds
        list = {{0, QStringLiteral("The whole property's (your percentage of ownership is taken of it)")},
                {1, QStringLiteral("Your own claim as a co-owner, on your share of the capital cost (line 9936)")}};
    } else if (name == QLatin1String("t1013level")) {
        // the T1013's levels of authorization
        list = {{1, QStringLiteral("Level 1: review the client's information")},
                {2, QStringLiteral("Level 2: review the client's information and make changes")}};
    } else if (name == QLatin1String("partnershipkind")) {
        // the kind of a T5013 partnership row
        list = {{0, QStringLiteral("Business")},
                {1, QStringLiteral("Professional")},
                {2, QStringLiteral("Commission")},
                {3, QStringLiteral("Farming")},
                {4, QStringLiteral("Fishing")},
                {5, QStringLiteral("Rental")}};
    }
    return list;
}
