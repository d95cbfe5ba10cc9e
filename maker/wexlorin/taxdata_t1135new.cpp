/*
 * Builds the T1135 foreign income verification statement for an individual. The form holds
 * identification, simplified-method and certification fields, plus one row list of properties used
 * by the detailed method. Calculate01 keeps F_TotalCost as the sum of the rows' highest costs.
 * validate always checks identification, then either the simplified or the detailed part, chosen
 * by F_Method. getT1135XMLContent returns -1 on any fault; otherwise it fills template variables,
 * fills "t1135part2", writes the chosen method's section, closes with "t1135part3", and appends to
 * the caller's text only on full success. kCategories links each category number to its simplified
 * flag and its detailed XML element.
 */
#include "taxdata_t1135new.h"
#include "fieldcaptions.h"
#include "filingformat.h"
#include "formtables.h"
#include "formtypes.h"
#include "utils.h"
#include "xmlwriters.h"
#include <QRegularExpression>
#include <cmath>

namespace {

const FieldTable &formFields()
{
    // Built once on first use and shared, like rowFields, by every instance and by the caption
    // registration.
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1135NEW_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    // The columns of one property row, used by addRowList and by the row-list caption
    // registration.
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1135NEW_COLUMNS)};
    return table;
}

} // namespace

TaxData_T1135New::TaxData_T1135New() : CTaxData_Form(formFields(), KindForm, 101)
{
    // This list becomes rows(0), which Calculate01, the checks and writeDetailed all read.
    addRowList(rowFields());
}

void TaxData_T1135New::Calculate01()
{
    // For example, rows with highest costs of 100000 and 160000 give 260000. checkSimplified sums
    // the rows itself rather than reading this field.
    setAmount(F_TotalCost, rows(0).sum(C_MaxCost));
}

namespace {

using V = TaxData_T1135New;

// The simplified method is for a total cost under this amount throughout the year.
constexpr double kSimplifiedLimit = 250000.0;
// The taxation year must start in this year. When no start date is entered, the document uses
// January 1, and the end date is always December 31 of this year.
constexpr int kYear = 2024;

struct CategoryInfo
{
    V::Field flag;          // the simplified method's box
    const char *element;    // the detailed method's element of one property
};

// The position in this table is used two ways: entry c is sent as property type code c + 1 by
// writeSimplified, and category n is written with entry n - 1's element by writeProperty.
// Reordering it changes both.
const CategoryInfo kCategories[V::CategoryCount] = {
    {V::F_HasFunds, "t1135:FundsHeldOutsideCanada"},
    {V::F_HasShares, "t1135:SharesOfNonResidentCorporation"},
    {V::F_HasIndebtedness, "t1135:IndebtednessOwedByNonResident"},
    {V::F_HasTrustInterests, "t1135:InterestInNonResidentTrust"},
    {V::F_HasRealProperty, "t1135:RealPropertyOutsideCanada"},
    {V::F_HasOtherProperty, "t1135:OtherPropertyOutsideCanada"},
    {V::F_HasDealerAccount, "t1135:PropertyHeldWithCanadianDealer"},
};

void add(QList<CString> &messages, const QString &text) { messages.append(CString(text)); }

bool isCountryCode(const QString &code)
{
    // Exactly three letters A to Z. Callers upper-case the text first, so "usa" is accepted as
    // "USA".
    static const QRegularExpression three(QStringLiteral("^[A-Z]{3}$"));
    return three.match(code).hasMatch();
}

bool isCanada(const V &f)
{
    // A blank country counts as Canada, so a blank country still requires a province and a postal
    // code.
    const QString country = f.text(V::F_Country).trimmed().toUpper();
    return country.isEmpty() || country == QLatin1String("CAN");
}

// The two-letter code of a province given as code, name or number; empty when none.
QString provinceCodeOf(const QString &text)
{
    // Entry 0 of the province table is skipped. Each entry's three words are compared without
    // regard to case, and a match returns the entry's first word as the code. If nothing matches,
    // a number from 1 to kProvinceCount - 1 is mapped through provinceCode; any other text gives
    // an empty string.
    const QString t = text.trimmed();
    for (int p = 1; p < kProvinceCount; ++p)
        for (int w = 0; w < 3; ++w)
            if (t.compare(QLatin1String(Global_Provs_Info[p].word[w]), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(Global_Provs_Info[p].word[0]);
    bool ok = false;
    const int index = t.toInt(&ok);
    return ok && index > 0 && index < kProvinceCount ? provinceCode(index) : QString();
}

bool isPostalCode(const QString &raw)
{
    // The pattern expects the raw form, with no space, so callers pass the text through
    // GetRawPostcode first.
    static const QRegularExpression code(QStringLiteral("^[A-Z][0-9][A-Z][0-9][A-Z][0-9]$"));
    return code.match(raw).hasMatch();
}

// For an individual the name field holds the full name; the given name is what
// stands before the last name.
QString givenName(const V &f)
{
    // For example, "Jean Paul Tremblay" with last name "Tremblay" gives "Jean Paul". A name equal
    // to the last name alone, or one not ending in a space and the last name, is returned whole.
    QString name = f.text(V::F_FirstName).trimmed();
    const QString last = f.text(V::F_LastName).trimmed();
    if (!last.isEmpty() && name.size() > last.size()
        && name.endsWith(QLatin1Char(' ') + last, Qt::CaseInsensitive))
        name = name.left(name.size() - last.size()).trimmed();
    return name;
}

void checkIdentification(const V &f, QList<CString> &messages)
{
    if (!f.isIndividual())
        add(messages, QStringLiteral("T1135: only an individual's statement is filed from this return."));
    if (!CheckSIN(GetPureDigitStr(f.text(V::F_SIN))))
        add(messages, QStringLiteral("T1135: the social insurance number is not valid."));
    if (f.text(V::F_LastName).trimmed().isEmpty())
        add(messages, QStringLiteral("T1135: enter the last name."));
    // One message covers a missing address, a missing city, or both.
    if (f.text(V::F_Address).trimmed().isEmpty() || f.text(V::F_City).trimmed().isEmpty())
        add(messages, QStringLiteral("T1135: enter the address and the city."));
    if (isCanada(f)) {
        if (provinceCodeOf(f.text(V::F_Province)).isEmpty())
            add(messages, QStringLiteral("T1135: enter the province of the address."));
        if (!isPostalCode(GetRawPostcode(f.text(V::F_Postcode))))
            add(messages, QStringLiteral("T1135: enter a valid postal code (A1A 1A1)."));
    } else if (!isCountryCode(f.text(V::F_Country).trimmed().toUpper())) {
        add(messages, QStringLiteral("T1135: the country of the address must be a 3-letter country code."));
    }
    // A missing start date passes this check; setIdentificationVars then uses January 1.
    const QDate start = f.date(V::F_YearStart);
    if (start.isValid() && start.year() != kYear)
        add(messages, QStringLiteral("T1135: the taxation year must begin in 2024."));
}

void checkSimplified(V &f, QList<CString> &messages)
{
    // The limit is exclusive: a total of exactly 250000 is rejected. The sum covers the property
    // rows even though this method does not send them.
    if (f.rows(0).sum(V::C_MaxCost) >= kSimplifiedLimit)
        add(messages, QStringLiteral("T1135: the simplified method is only for a total cost under $250,000 "
                                     "throughout the year; report each property in detail."));
    // At least one category box must be ticked.
    bool anyKind = false;
    for (const CategoryInfo &c : kCategories)
        anyKind = anyKind || f.flag(c.flag);
    if (!anyKind)
        add(messages, QStringLiteral("T1135: tick each kind of foreign property held in the year."));
    const QStringList countries = f.simplifiedCountries();
    if (countries.isEmpty())
        add(messages, QStringLiteral("T1135: enter the code of each country where the property is held."));
    for (const QString &code : countries)
        if (!isCountryCode(code))
            add(messages, QStringLiteral("T1135: \"%1\" is not a 3-letter country code.").arg(code));
}

void checkProperty(const FieldRecord &row, int number, QList<CString> &messages)
{
    // The stored number is truncated to an int. Anything outside CategoryFunds to CategoryCount,
    // such as an unset 0, is reported; this also keeps writeProperty's table index in range.
    const int category = int(row.number(V::C_Category));
    if (category < V::CategoryFunds || category > V::CategoryCount)
        add(messages, QStringLiteral("T1135: property %1: choose its category.").arg(number));
    if (row.text(V::C_Description).trimmed().isEmpty())
        add(messages, QStringLiteral("T1135: property %1: enter its name or description.").arg(number));
    if (!isCountryCode(row.text(V::C_Country).trimmed().toUpper()))
        add(messages, QStringLiteral("T1135: property %1: enter a 3-letter country code.").arg(number));
    const double most = row.number(V::C_MaxCost);
    const double yearEnd = row.number(V::C_YearEndCost);
    // The negative-cost message takes precedence over the comparison. The 0.009 tolerance lets a
    // year-end cost of 1000.005 against 1000 pass, while 1000.01 is reported.
    if (most < 0 || yearEnd < 0)
        add(messages, QStringLiteral("T1135: property %1: a cost amount cannot be negative.").arg(number));
    else if (yearEnd - most >= 0.009)
        add(messages, QStringLiteral("T1135: property %1: the cost at year end cannot exceed the highest cost "
                                     "in the year.").arg(number));
}

void checkDetailed(V &f, QList<CString> &messages)
{
    const FieldRowList &rows = f.rows(0);
    if (rows.count() == 0)
        add(messages, QStringLiteral("T1135: enter each specified foreign property."));
    // Properties are numbered from 1 in the messages, in row order.
    for (int i = 0; i < rows.count(); ++i)
        checkProperty(rows.row(i), i + 1, messages);
}

// llround rounds halves away from zero: 1234.5 gives 1235 and -2.5 gives -3.
QString wholeDollars(double amount) { return QString::number(std::llround(amount)); }

void writeSimplified(const V &f, QString &xml)
{
    writeXMLOpenTagString(xml, QStringLiteral("t1135:SimplifiedReportingMethod"));
    // One type code is written per ticked box, in table order. Countries follow in the order
    // entered, with duplicates kept.
    for (int c = 0; c < V::CategoryCount; ++c)
        if (f.flag(kCategories[c].flag))
            writeXMLString(xml, QStringLiteral("t1135:PropertyTypeCode"), QString::number(c + 1), 0);
    for (const QString &code : f.simplifiedCountries())
        writeXMLString(xml, QStringLiteral("t1135:CountryCode"), code, 0);
    writeXMLString(xml, QStringLiteral("t1135:IncomeAmount"), wholeDollars(f.amount(V::F_SimpleIncome)), 0);
    writeXMLString(xml, QStringLiteral("t1135:GainLossAmount"), wholeDollars(f.amount(V::F_SimpleGain)), 0);
    writeXMLCloseTagString(xml, QStringLiteral("t1135:SimplifiedReportingMethod"));
    xml += QLatin1String("\r\n");
}

void writeProperty(const FieldRecord &row, int category, QString &xml)
{
    // category must already be in range; validate guarantees this before any writing.
    const QString element = QLatin1String(kCategories[category - 1].element);
    writeXMLOpenTagString(xml, element);
    writeXMLString(xml, QStringLiteral("t1135:DescriptionText"), row.text(V::C_Description).trimmed(), 60);
    writeXMLString(xml, QStringLiteral("t1135:CountryCode"), row.text(V::C_Country).trimmed().toUpper(), 0);
    writeXMLString(xml, QStringLiteral("t1135:MaximumCostAmount"), wholeDollars(row.number(V::C_MaxCost)), 0);
    writeXMLString(xml, QStringLiteral("t1135:YearEndCostAmount"), wholeDollars(row.number(V::C_YearEndCost)), 0);
    writeXMLString(xml, QStringLiteral("t1135:IncomeAmount"), wholeDollars(row.number(V::C_Income)), 0);
    // Capital received is sent only for trust interests. The gain is sent for every category
    // except funds.
    if (category == V::CategoryTrustInterests)
        writeXMLString(xml, QStringLiteral("t1135:CapitalReceivedAmount"),
                       wholeDollars(row.number(V::C_CapitalReceived)), 0);
    if (category != V::CategoryFunds)
        writeXMLString(xml, QStringLiteral("t1135:GainLossAmount"), wholeDollars(row.number(V::C_Gain)), 0);
    writeXMLCloseTagString(xml, element);
    xml += QLatin1String("\r\n");
}

// The properties by category in the form's order, each category in row order.
void writeDetailed(const V &f, QString &xml)
{
    const FieldRowList &rows = f.rows(0);
    writeXMLOpenTagString(xml, QStringLiteral("t1135:DetailedReportingMethod"));
    xml += QLatin1String("\r\n");
    // Categories form the outer loop and rows the inner one, so properties are grouped by category
    // regardless of row order. Each row is tested once per category.
    for (int category = V::CategoryFunds; category <= V::CategoryCount; ++category)
        for (int i = 0; i < rows.count(); ++i)
            if (int(rows.row(i).number(V::C_Category)) == category)
                writeProperty(rows.row(i), category, xml);
    writeXMLCloseTagString(xml, QStringLiteral("t1135:DetailedReportingMethod"));
    xml += QLatin1String("\r\n");
}

void setIf(TemplateVars &vars, const char *key, const QString &value)
{
    // An empty value leaves the key as the caller had it.
    if (!value.isEmpty())
        vars.insert(key, CString(value));
}

// Ten digits (a leading country code 1 dropped); empty otherwise.
QString tenDigitPhone(const QString &text)
{
    const QString digits = GetRawPhoneStr(text, true);
    // Any other digit count gives an empty string, which setIf then leaves out.
    return digits.size() == 10 ? digits : QString();
}

void setIdentificationVars(const V &f, TemplateVars &vars)
{
    // "amended" is inserted only for an amended return; it is never set to an explicit no.
    if (f.flag(V::F_Amended))
        vars.insert("amended", CString(QStringLiteral("1")));
    vars.insert("firstname", CString(givenName(f).left(30)));
    vars.insert("lastname", CString(f.text(V::F_LastName).trimmed().left(60)));
    vars.insert("sin", CString(GetPureDigitStr(f.text(V::F_SIN)).left(9)));
    // Self-employment is sent as 1 for yes and 2 for no.
    vars.insert("selfemp", CString(f.flag(V::F_SelfEmployed) ? QStringLiteral("1") : QStringLiteral("2")));
    vars.insert("street", CString(f.text(V::F_Address).trimmed().left(60)));
    vars.insert("city", CString(f.text(V::F_City).trimmed().left(50)));
    if (isCanada(f)) {
        vars.insert("prov", CString(provinceCodeOf(f.text(V::F_Province))));
        vars.insert("postcode", GetRawPostcode(f.text(V::F_Postcode)));
        vars.insert("country", CString(QStringLiteral("CAN")));
    } else {
        vars.insert("prov", CString(f.text(V::F_Province).trimmed().toUpper().left(3)));
        vars.insert("postcode", CString(f.text(V::F_Postcode).trimmed().left(10)));
        vars.insert("country", CString(f.text(V::F_Country).trimmed().toUpper()));
    }
    const QDate start = f.date(V::F_YearStart).isValid() ? f.date(V::F_YearStart) : QDate(kYear, 1, 1);
    vars.insert("startdate", GetDateStr(start, 2));
    vars.insert("enddate", GetDateStr(QDate(kYear, 12, 31), 2));
}

void setCertificationVars(const V &f, TemplateVars &vars)
{
    setIf(vars, "certphone", tenDigitPhone(f.text(V::F_Phone)));
    setIf(vars, "certdate", GetDateStr(f.date(V::F_CertDate), 2));
    const QString preparer = f.text(V::F_PreparerName).trimmed();
    // The preparer variables, including the "preparer_needed" marker, are set only when a preparer
    // name is entered.
    if (preparer.isEmpty())
        return;
    vars.insert("preparer_needed", CString(QStringLiteral("1")));
    vars.insert("preparername", CString(preparer.left(60)));
    setIf(vars, "prepareraddr", f.text(V::F_PreparerAddress).trimmed().left(60));
    setIf(vars, "preparerpostcode", GetRawPostcode(f.text(V::F_PreparerPostcode)));
    setIf(vars, "preparerphone", tenDigitPhone(f.text(V::F_PreparerPhone)));
}

} // namespace

QStringList TaxData_T1135New::simplifiedCountries() const
{
    // Country codes may be separated by whitespace, commas or semicolons; "usa, gbr;fra" gives
    // USA, GBR and FRA. Empty pieces are dropped, so an empty field gives an empty list.
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    return text(F_Countries).toUpper().split(separators, Qt::SkipEmptyParts);
}

// As with T1013, the edition argument is not used, and the return value counts only the messages
// added by this call.
int TaxData_T1135New::validate(int, QList<CString> &messages)
{
    const int before = messages.size();
    checkIdentification(*this, messages);
    // Any F_Method value other than MethodSimplified is checked and written as the detailed
    // method.
    if (intValue(F_Method) == MethodSimplified)
        checkSimplified(*this, messages);
    else
        checkDetailed(*this, messages);
    return messages.size() - before;
}

int TaxData_T1135New::getT1135XMLContent(CString &text, TemplateVars &vars)
{
    QList<CString> faults;
    // The reasons are discarded; callers wanting them call validate.
    if (validate(1, faults) > 0)
        return -1;
    setIdentificationVars(*this, vars);
    setCertificationVars(*this, vars);
    QString xml;
    int result = fillTemplateVar(xml, vars, "t1135part2");
    // On failure the filler's result is returned and text is left untouched.
    if (result != TemplateFilled)
        return result;
    if (intValue(F_Method) == MethodSimplified)
        writeSimplified(*this, xml);
    else
        writeDetailed(*this, xml);
    result = fillTemplateVar(xml, vars, "t1135part3");
    // text is appended only when the closing template also filled.
    if (result == TemplateFilled)
        text += xml;
    return result;
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1135 = TaxData_T1135New;

// T1135 – Foreign income verification statement
const Caption<T1135::Field> kT1135[] = {
    {T1135::F_Kind, "Filer type", 0, "t1135filer", 0},
    // holds the whole name; the document files its given names and the last name apart
    {T1135::F_FirstName, "Full name", 0, nullptr, FieldCaption::Calculated},
    {T1135::F_FirstName2, "Second given name", 0, nullptr, 0},
    {T1135::F_LastName, "Last name", 0, nullptr, FieldCaption::Calculated | FieldCaption::Internal},
    {T1135::F_SIN, "Social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T1135::F_Address, "Address", 0, nullptr, 0},
    {T1135::F_City, "City", 0, nullptr, 0},
    {T1135::F_Province, "Province or territory", 0, nullptr, 0},
    {T1135::F_Postcode, "Postal code", 0, nullptr, 0},
    {T1135::F_Country, "Country", 0, nullptr, 0},
    {T1135::F_YearStart, "Tax year from (YYYY-MM-DD)", 0, nullptr, 0},
    {T1135::F_Amended, "This is an amended return", 0, nullptr, 0},
    {T1135::F_TotalCost, "Total cost of specified foreign property", 0, nullptr, FieldCaption::Calculated},
    {T1135::F_FilingStatus, "Filing status", 0, nullptr, FieldCaption::Calculated},
    {T1135::F_FilingTime, "Time filed", 0, nullptr, FieldCaption::Calculated},
    {T1135::F_Confirmation, "Confirmation number", 0, nullptr, FieldCaption::Calculated},
    {T1135::F_OverwriteStatus, "", 0, nullptr, FieldCaption::Internal},
    {T1135::F_Method, "Reporting method", 0, "foreignmethod", 0},
    {T1135::F_HasFunds, "Simplified method: funds held outside Canada", 1, nullptr, 0},
    {T1135::F_HasShares, "Simplified method: shares of non-resident corporations", 1, nullptr, 0},
    {T1135::F_HasIndebtedness, "Simplified method: indebtedness owed by non-residents", 1, nullptr, 0},
    {T1135::F_HasTrustInterests, "Simplified method: interests in non-resident trusts", 1, nullptr, 0},
    {T1135::F_HasRealProperty, "Simplified method: real property outside Canada", 1, nullptr, 0},
    {T1135::F_HasOtherProperty, "Simplified method: other property outside Canada", 1, nullptr, 0},
    {T1135::F_HasDealerAccount, "Simplified method: property held with a Canadian registered securities dealer",
     1, nullptr, 0},
    {T1135::F_Countries, "Simplified method: country codes", 1, nullptr, 0},
    {T1135::F_SimpleIncome, "Simplified method: income from all specified foreign property", 1, nullptr, 0},
    {T1135::F_SimpleGain, "Simplified method: gain (loss) from the disposition of all specified foreign property",
     1, nullptr, 0},
    {T1135::F_SelfEmployed, "Self-employed (for the certification)", 3, nullptr, 0},
    {T1135::F_CertDate, "Certification date (YYYY-MM-DD)", 3, nullptr, 0},
    {T1135::F_Phone, "Telephone number", 3, nullptr, 0},
    {T1135::F_PreparerName, "Preparer: name", 3, nullptr, 0},
    {T1135::F_PreparerAddress, "Preparer: address", 3, nullptr, 0},
    {T1135::F_PreparerPostcode, "Preparer: postal code", 3, nullptr, 0},
    {T1135::F_PreparerPhone, "Preparer: telephone", 3, nullptr, 0},
};
// Four section titles, matching the count 4 passed with them in the registration below.
const char *const kT1135Sections[] = {"Identification", "Part A – Simplified method", "Part B – Detailed method",
                                      "Certification"};
// T1135: one row per foreign property held
const Caption<T1135::Column> kT1135Properties[] = {
    {T1135::C_Category, "Category", 0, "foreigncategory", 0},
    {T1135::C_Description, "Name or description", 0, nullptr, 0},
    {T1135::C_Country, "Country code", 0, nullptr, 0},
    {T1135::C_MaxCost, "Maximum cost amount in the year", 0, nullptr, 0},
    {T1135::C_YearEndCost, "Cost amount at year end", 0, nullptr, 0},
    {T1135::C_Income, "Income (loss)", 0, nullptr, 0},
    {T1135::C_Gain, "Gain (loss) on disposition", 0, nullptr, 0},
    {T1135::C_CapitalReceived, "Capital received (trusts)", 0, nullptr, 0},
};

// Registers the form's captions and sections, and separately the property rows' captions with
// rowFields, under FormType::T1135.
const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::T1135, formFields, captionRows(kT1135), kT1135Sections, 4},
    },
    {
        {CTaxData_Form::KindForm, FormType::T1135, 0, "Specified foreign property", 2, rowFields,
         captionRows(kT1135Properties)},
    });
} // namespace
