/*
 * Checks a person's return against the barcode rules in a fixed order and returns the text of the
 * first rule it breaks, or an empty string when all of them pass. The S.I.N. comes from the first
 * T1 entry, with its spaces removed before any test.
 */
#include "barcodereason.h"
#include "formentry.h"
#include "formtypes.h"
#include "individualtaxdata.h"
#include "taxdata_t1new.h"
#include "utils.h"

QString noBarcodeReason(const IndividualTaxData &person)
{
    const QVector<FormEntry *> &t1s = person.forms().withKey(FormType::T1);
    // A first T1 entry whose object is not a TaxData_T1New is treated the same as having no T1.
    const auto *t = t1s.isEmpty() ? nullptr : dynamic_cast<const TaxData_T1New *>(t1s.first()->object.get());
    if (!t)
        return QStringLiteral("the return has no T1");
    const QString sin = t->sin().remove(QLatin1Char(' '));
    if (sin.isEmpty())
        return QStringLiteral("no social insurance number (S.I.N.) is given");
    if (sin.compare(QLatin1String("000000000"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("the S.I.N. is 000 000 000");
    if (!CheckSIN(sin))
        return QStringLiteral("the S.I.N. is not a valid number");
    if (sin.startsWith(QLatin1Char('0')))
        return QStringLiteral("the S.I.N. starts with 0");
    if (t->IsEmmigrant())
        return QStringLiteral("the taxpayer emigrated from Canada in 2024");
    if (t->IsImmigrant())
        return QStringLiteral("the taxpayer immigrated to Canada in 2024");
    return QString();
}
