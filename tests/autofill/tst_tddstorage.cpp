// The downloaded data's taxpayer and data rows: S.I.N. digits, one row per
// taxpayer, and a failed save that keeps the earlier download.
#include "bqtest.h"
#include "autofillstore.h"
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

// Exercises AutoFillStore against a throwaway SQLite database that initTestCase builds: taxpayer
// rows are looked up and added by S.I.N., and tax-data rows are saved per taxpayer. Each test
// wraps the shared connection m_db in a fresh AutoFillStore, then checks the tables directly
// through rowCount and storedXml. The tests therefore depend on the tables and the refusing
// trigger being created first. Rows are kept between tests in the same run, so counts are taken
// before a call and compared after it rather than assumed to start from zero.
class TstTddStorage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The connection is named "tdd" so it never replaces the default connection, and it stays open
    // for the whole run.
    QSqlDatabase m_db;

    // Returns the first column of the first row as an int, or -1 when the query fails or yields no
    // row, so a broken query cannot pass as a count of zero.
    int rowCount(const QString &sql)
    {
        QSqlQuery q(m_db);
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }

    // Returns data1 of the tax-data row for taxpayer uid, or an empty string when there is no such
    // row or the query fails.
    QString storedXml(int id)
    {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("select data1 from tb_taxdata where uid=:uid"));
        q.bindValue(QStringLiteral(":uid"), id);
        return q.exec() && q.next() ? q.value(0).toString() : QString();
    }

private slots:
    void initTestCase()
    {
        // The database file sits in the temporary folder, so every run starts with empty tables.
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tdd"));
        m_db.setDatabaseName(m_dir.filePath(QStringLiteral("tdd.db")));
        QVERIFY(m_db.open());
        QSqlQuery q(m_db);
        // The id is autoincrement, so a later insert always gets a larger id;
        // taxpayerOfSinIsTheNewestRow relies on this when it checks added > newer.
        QVERIFY(q.exec(QStringLiteral("create table tb_taxpayers (id integer primary key autoincrement, "
                                      "name varchar(200), sin varchar(20), phone varchar(20), email varchar(80))")));
        QVERIFY(q.exec(QStringLiteral("create table tb_taxdata (id integer primary key autoincrement, uid integer, "
                                      "create_time datetime, data1 text, html1 text, taxyear integer)")));
        // a year the database refuses, to make the insert fail
        QVERIFY(q.exec(QStringLiteral("create trigger refuse before insert on tb_taxdata when new.taxyear = 1999 "
                                      "begin select raise(abort, 'refused'); end")));
    }

    // Each row pairs a S.I.N. spelled one way for storing with another spelling of the same nine
    // digits for lookup, so separators must not affect matching.
    void sinDigitsFindOneTaxpayer_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("looked");
        QTest::newRow("spaced then plain") << QStringLiteral("046 454 286") << QStringLiteral("046454286");
        QTest::newRow("plain then dashed") << QStringLiteral("130692544") << QStringLiteral("130-692-544");
    }

    void sinDigitsFindOneTaxpayer()
    {
        QFETCH(QString, stored);
        QFETCH(QString, looked);
        CString name;
        // A lookup before the insert returns 0, meaning no taxpayer holds those digits yet.
        QCOMPARE(AutoFillStore(m_db).findTaxpayerBySin(looked.toStdString(), name), 0);
        const int id = AutoFillStore(m_db).insertTaxpayer(stored.toStdString());
        QVERIFY(id > 0);
        QCOMPARE(AutoFillStore(m_db).findTaxpayerBySin(looked.toStdString(), name), id);
        QCOMPARE(AutoFillStore(m_db).findTaxpayerBySin(stored.toStdString(), name), id);
        // insertTaxpayer stores no name, so the found row leaves name empty.
        QVERIFY(name.isEmpty());
        QSqlQuery q(m_db);
        QVERIFY(q.exec(QStringLiteral("select sin from tb_taxpayers where id=%1").arg(id)) && q.next());
        // The stored column holds digits only: "046 454 286" is kept as "046454286", the same as
        // the lookup spelling with every non-digit removed.
        QCOMPARE(q.value(0).toString(), QString(looked).remove(QRegExp(QStringLiteral("\\D"))));
    }

    void badSinStoresNoTaxpayer()
    {
        const int before = rowCount(QStringLiteral("select count(*) from tb_taxpayers"));
        // "12345" has five digits, not nine, so no row is made and 0 is returned; the empty string
        // gets the same result.
        QCOMPARE(AutoFillStore(m_db).insertTaxpayer("12345"), 0);
        QCOMPARE(AutoFillStore(m_db).insertTaxpayer(""), 0);
        QCOMPARE(rowCount(QStringLiteral("select count(*) from tb_taxpayers")), before);
    }

    // A S.I.N. held by several rows is the newest row's, as the filing takes it,
    // whoever asks: a download (no name) and a listed return file (its person's
    // name) find it and leave its name; a S.I.N. not yet held is added with the
    // name given.
    void taxpayerOfSinIsTheNewestRow()
    {
        QSqlQuery q(m_db);
        QVERIFY(q.exec(QStringLiteral("insert into tb_taxpayers (name, sin) values ('Older', '527000087')")));
        QVERIFY(q.exec(QStringLiteral("insert into tb_taxpayers (name, sin) values ('Newer', '527000087')")));
        // lastInsertId is taken from the second insert, which is the row with the larger id.
        const int newer = q.lastInsertId().toInt();
        AutoFillStore store(m_db);
        CString name;
        QCOMPARE(store.findTaxpayerBySin("527000087", name), newer);
        QCOMPARE(QString(name), QStringLiteral("Newer"));
        bool found = false;
        // The spaced spelling with no name still finds the newer row, and found reports that an
        // existing row was used.
        QCOMPARE(store.taxpayerOfSin("527 000 087", QString(), &found), newer);
        QVERIFY(found);
        // Passing a name for a S.I.N. that is already held does not rename the row: the next check
        // finds both 'Older' and 'Newer' unchanged.
        QCOMPARE(store.taxpayerOfSin("527000087", QStringLiteral("Bo Roy")), newer);
        QCOMPARE(rowCount(QStringLiteral("select count(*) from tb_taxpayers where sin='527000087' and name "
                                         "in ('Older', 'Newer')")),
                 2);

        // The dashed S.I.N. is not held yet, so a row is added with found false, the name given
        // and the digits only, 193456787.
        const int added = store.taxpayerOfSin("193-456-787", QStringLiteral("Cy Roy"), &found);
        QVERIFY(!found);
        QVERIFY(added > newer);
        QCOMPARE(rowCount(QStringLiteral("select count(*) from tb_taxpayers where id=%1 and name='Cy Roy' and "
                                         "sin='193456787'").arg(added)),
                 1);
        const int downloaded = store.taxpayerOfSin("211 111 112", QString(), &found);
        QVERIFY(!found);
        // With no name the row is stored with an empty name, not NULL, since the query matches
        // name=''.
        QCOMPARE(rowCount(QStringLiteral("select count(*) from tb_taxpayers where id=%1 and name='' and "
                                         "sin='211111112'").arg(downloaded)),
                 1);
        // not nine digits: no taxpayer, none added
        const int before = rowCount(QStringLiteral("select count(*) from tb_taxpayers"));
        // Eight digits are refused before any insert, so the row count stays as it was.
        QCOMPARE(store.taxpayerOfSin("19345678", QStringLiteral("Di")), 0);
        QCOMPARE(rowCount(QStringLiteral("select count(*) from tb_taxpayers")), before);
    }

    void newDownloadReplacesTheOld()
    {
        QCOMPARE(AutoFillStore(m_db).saveTaxDataRow(7, "2025-02-01T10:00:00", "<a/>", "<p>a</p>", 2023).code, StoreCode::Ok);
        QCOMPARE(AutoFillStore(m_db).saveTaxDataRow(7, "2025-03-01T10:00:00", "<b/>", "<p>b</p>", 2024).code, StoreCode::Ok);
        // Two saves for uid 7 leave a single row holding the later XML, so the second save
        // replaces the first rather than adding to it.
        QCOMPARE(rowCount(QStringLiteral("select count(*) from tb_taxdata where uid=7")), 1);
        QCOMPARE(storedXml(7), QStringLiteral("<b/>"));
    }

    void failedInsertKeepsTheEarlierRow()
    {
        QCOMPARE(AutoFillStore(m_db).saveTaxDataRow(8, "2025-02-01T10:00:00", "<earlier/>", "<p/>", 2024).code, StoreCode::Ok);
        // ignoreMessage makes the "not stored" warning expected; the test fails if the warning is
        // missing.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not stored")));
        // Tax year 1999 fires the trigger's abort, so the insert fails and the save reports
        // NotWritten.
        QCOMPARE(AutoFillStore(m_db).saveTaxDataRow(8, "2025-03-01T10:00:00", "<later/>", "<p/>", 1999).code, StoreCode::NotWritten);
        // The earlier row survives, so uid 8 is not left without data when the new insert fails.
        QCOMPARE(storedXml(8), QStringLiteral("<earlier/>"));
        QCOMPARE(rowCount(QStringLiteral("select count(*) from tb_taxdata where uid=8")), 1);
    }

    void noRowWithoutARealTaxpayer()
    {
        // Taxpayer id 0 is refused with NoTaxpayer, and nothing is written for it.
        QCOMPARE(AutoFillStore(m_db).saveTaxDataRow(0, "2025-02-01T10:00:00", "<x/>", "<p/>", 2024).code, StoreCode::NoTaxpayer);
        QCOMPARE(rowCount(QStringLiteral("select count(*) from tb_taxdata where uid=0")), 0);
    }
};

// Runs under a QCoreApplication, with HOME and the XDG folders moved into a temporary folder.
BQ_TEST_MAIN_CORE(TstTddStorage)
#include "tst_tddstorage.moc"
