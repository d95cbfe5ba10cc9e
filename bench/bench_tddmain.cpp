// The Auto-fill main dialog's list: 1,000 stored downloads read into the
// entries model, and the list sorted by a column through the sorting proxy.
#include "autofillstore.h"
#include "dlgtddmain.h"
#include "tdddataentriesmodel.h"
#include <QApplication>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {
// The row count seeded into each table, the count a reload must return, and the size of the sorted
// model.
const int kRows = 1000;

// Built on the first call and kept for the whole process. The in-memory SQLite database exists
// only while a connection is open, and the static copy keeps it open.
QSqlDatabase &listDatabase()
{
    static QSqlDatabase db = [] {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_tddmain"));
        d.setDatabaseName(QStringLiteral(":memory:"));
        d.open();
        QSqlQuery q(d);
        q.exec(QStringLiteral("create table tb_taxpayers (id integer primary key autoincrement, name varchar(200), "
                              "sin varchar(20), phone varchar(20), email varchar(80))"));
        q.exec(QStringLiteral("create table tb_taxdata (id integer primary key autoincrement, uid integer, "
                              "create_time datetime, data1 text, html1 text, taxyear integer)"));
        // One transaction around all 2,000 inserts, so SQLite does not commit each row separately.
        d.transaction();
        for (int i = 0; i < kRows; ++i) {
            q.prepare(QStringLiteral("insert into tb_taxpayers (name, sin) values ('', ?)"));
            // The SINs step by 7919 from 100000000, so all 1,000 differ and stay nine digits; i =
            // 999 gives 107911081.
            q.addBindValue(QStringLiteral("%1").arg(100000000 + i * 7919));
            q.exec();
            // The new taxpayer's id links its tax-data row through uid.
            const int uid = q.lastInsertId().toInt();
            q.prepare(QStringLiteral("insert into tb_taxdata (uid, create_time, data1, html1, taxyear) "
                                     "values (?, ?, '<x/>', '<body/>', ?)"));
            q.addBindValue(uid);
            // The day is 1 + i % 28, the hour i % 24 and the minute i % 60, each padded to two
            // digits; i = 30 gives day 03 at 06:30. The tax year spreads over 2018 to 2024.
            q.addBindValue(QStringLiteral("2025-03-%1 %2:%3:00").arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                               .arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')));
            q.addBindValue(2018 + i % 7);
            q.exec();
        }
        d.commit();
        return d;
    }();
    return db;
}

void BM_LoadThousandEntries(benchmark::State &state)
{
    const CString sin;
    AutoFillStore store(listDatabase());
    DlgTDDMain dlg(1, &store, &sin, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(dlg.reloadEntries());
    // The count is checked after the timed loop, so a reload that finds fewer rows marks the run
    // as an error.
    if (dlg.reloadEntries() != kRows)
        state.SkipWithError("rows missing");
}
BENCHMARK(BM_LoadThousandEntries)->Unit(benchmark::kMillisecond);

void BM_SortThousandEntries(benchmark::State &state)
{
    TDDDataEntriesModel model;
    // The same SIN and tax-year pattern as the database, with every time set to 10:00.
    for (int i = 0; i < kRows; ++i)
        model.addEntry(new TDDDataEntry{i, QString::number(100000000 + i * 7919),
                                        QStringLiteral("2025-03-%1 10:00:00").arg(1 + i % 28), 2018 + i % 7});
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterKeyColumn(2);
    int column = 0;
    for (auto _ : state) {
        // The column cycles 0 ascending, 1 descending, 2 ascending, so no two consecutive calls
        // ask for the same sort.
        proxy.sort(column, column == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
        column = (column + 1) % 3;
    }
}
BENCHMARK(BM_SortThousandEntries)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // Forced to offscreen whatever the environment says. QApplication is built before the
    // benchmark library parses argv, taking out the arguments Qt recognizes first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
