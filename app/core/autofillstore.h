#pragma once
#include "autofillstorage.h"
#include "cstring.h"
#include <QSqlDatabase>
#include <QString>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// The downloaded Auto-fill and notice-of-assessment data in the application
// database (tb_taxpayers, tb_taxdata, tb_taxnoa). S.I.N.s are kept as their
// nine digits, as the return's T1 stores them. Log lines go to log when it is given.
class AutoFillStore : public AutoFillStorage
{
public:
    explicit AutoFillStore(QSqlDatabase db) : m_db(db) {}
    ~AutoFillStore() override;
    AutoFillStore(const AutoFillStore &) = delete;
    AutoFillStore &operator=(const AutoFillStore &) = delete;

    // A store over a connection of its own to the database file, opened on
    // the calling thread (an import's worker) and removed with the store.
    static std::unique_ptr<AutoFillStore> openOwnConnection(const QString &databasePath, const char *stem);

    StoreResult saveTaxData(const TDDTaxDataOnePerson &person, FILE *log, const char *sin,
                            const char *itemXml) override;
    // The statements that make the Auto-fill tables (tb_taxdata, tb_taxnoa) and
    // their indexes where they are missing; the database manager runs them with
    // the rest of the schema.
    static const std::vector<const char *> &schema();

    // The taxpayer of the S.I.N.'s nine digits: the newest row of them, else a
    // new row with the name (a download's has none: a later filing fills it in).
    // 0 when the S.I.N. is not nine digits or the insert fails; found tells
    // whether the row was there.
    int taxpayerOfSin(const std::string &sin, const QString &name = QString(), bool *found = nullptr) override;
    // Its two steps: the id of the newest row of the S.I.N.'s digits (name
    // filled), 0 when none; a new row with an empty name, its id or 0.
    int findTaxpayerBySin(const std::string &sin, CString &name);
    int insertTaxpayer(const std::string &sin);
    // The delete and the insert of saveTaxDataRow inside the caller's transaction:
    // true when both succeeded (the caller rolls back otherwise).
    bool replaceTaxDataRows(int id, const std::string &time, const std::string &xml, const std::string &html,
                            int year);
    // Replaces the taxpayer's tb_taxdata rows in one transaction; the earlier
    // rows are kept unless it is Ok.
    StoreResult saveTaxDataRow(int id, const std::string &time, const std::string &xml, const std::string &html,
                               int year);
    StoreResult saveNotice(NOATaxDataOnePerson &person, FILE *log, const char *sin, std::string &itemXml) override;
    // Replaces the taxpayer's tb_taxnoa row of the tax year in one transaction;
    // the earlier row is kept unless it is Ok.
    StoreResult saveNoaRow(int id, const std::string &time, const std::string &xml,
                           const std::string &pathOrMessage, int taxYear);

    QVector<StoredDownload> downloads(DownloadKind kind) override;
    bool downloadPage(DownloadKind kind, int id, StoredPage &page) override;
    bool downloadXml(int id, QByteArray &xml) override;
    StoreResult removeDownload(DownloadKind kind, int id) override;

private:
    QSqlDatabase m_db;
    QString m_ownConnection;   // the connection's name when the store opened it
};
