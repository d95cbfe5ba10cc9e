#pragma once
// The store of the downloaded Auto-fill and notice-of-assessment data as the
// exchange and the Auto-fill dialog ask it: every read, write and delete of
// tb_taxpayers, tb_taxdata and tb_taxnoa goes through it. The application's
// database store implements it.
#include "cstring.h"
#include "serviceresult.h"
#include <QByteArray>
#include <QVector>
#include <QString>
#include <cstdio>
#include <string>

class NOATaxDataOnePerson;
class TDDTaxDataOnePerson;

// How one write or delete of the store ended.
enum class StoreCode {
    Ok,           // written, or deleted
    NoTaxpayer,   // the S.I.N. gives no taxpayer, or no real taxpayer id: nothing stored
    NotWritten,   // a statement failed: rolled back, the earlier rows kept
    NotMasked,    // the S.I.N. is still in the notice's XML: nothing stored
    Failed,       // an exception ended it: nothing stored
};
using StoreResult = ServiceResult<StoreCode>;

// The two kinds of download the store keeps.
enum class DownloadKind { TaxData, Notice };

// One stored download as the Auto-fill dialog lists it.
struct StoredDownload
{
    int id = 0;
    QString sin;
    QString createTime;
    int taxYear = 0;
};

// One stored download's page: the report (tax data) or the page's path or a
// message (notice); the tax year is kept for tax data only.
struct StoredPage
{
    QString sin;
    QString page;
    int taxYear = 0;
};

class AutoFillStorage
{
public:
    virtual ~AutoFillStorage();

    // The taxpayer of the S.I.N.: found by its digits, or added with the name;
    // 0 when the S.I.N. is not nine digits or the insert fails. found tells
    // whether the taxpayer was there.
    virtual int taxpayerOfSin(const std::string &sin, const QString &name = QString(), bool *found = nullptr) = 0;
    // Stores the taxpayer and the tb_taxdata row (item XML and report page) in
    // one transaction; nothing is stored unless it is Ok.
    virtual StoreResult saveTaxData(const TDDTaxDataOnePerson &person, FILE *log, const char *sin,
                                    const char *itemXml) = 0;
    // Masks the S.I.N. in itemXml (changed in place), has the notice page made
    // when there is a notice (requestNoaHtml) and replaces the taxpayer's
    // tb_taxnoa row of the tax year; without a page the row holds a message.
    // Nothing is stored, and the earlier row is kept, unless it is Ok.
    virtual StoreResult saveNotice(NOATaxDataOnePerson &person, FILE *log, const char *sin,
                                   std::string &itemXml) = 0;

    // The downloads of the kind, newest first; empty when the store cannot be read.
    virtual QVector<StoredDownload> downloads(DownloadKind kind) = 0;
    // One download's page; false when there is no such row.
    virtual bool downloadPage(DownloadKind kind, int id, StoredPage &page) = 0;
    // One tax data download's stored item XML; false when there is no such row.
    virtual bool downloadXml(int id, QByteArray &xml) = 0;
    // Deletes one download's row: Ok when the statement ran.
    virtual StoreResult removeDownload(DownloadKind kind, int id) = 0;
};
