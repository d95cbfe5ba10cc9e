/*
 * Builds the filing XML document for one person's T1 return by filling templates from the T1's
 * data. buildNetfileDocument drives it in order: the first part, then (e-file only) a deceased
 * part and a bankrupt part when they apply, then the field records written through a shared
 * context, then the closing template. Each set* helper adds keys to one TemplateVars map, which
 * buildPart1 hands to a single template. Bit 0 of mode chooses the e-file templates and software
 * codes over the netfile ones. The document is built in a local string and added to the caller's
 * text only when every step returns 0, so a failure leaves the text as it was.
 */
#include "t1returndocument.h"
#include "filingformat.h"
#include "datafields.h"
#include "formtables.h"
#include "individualtaxdata.h"
#include "linecoderecords.h"
#include "t1answers.h"
#include "netfilegenobjparamstru.h"
#include "settingsseam.h"
#include "taxdata_t1new.h"
#include "templatefiller.h"
#include "xmlwriters.h"
#include <QDate>
#include <cmath>
#include <limits>

namespace {

using T1 = TaxData_T1New;

// Form number passed to hasForm by setSpouseAndPrograms; a return holding that form writes
// isIndian as 1.
constexpr int kT90 = 171;
// Choice indexes of the home-address answer: 0 is written as indicator 1, 1 as indicator 2, and
// any other value writes no indicator.
constexpr int kChoiceYes = 0;
constexpr int kChoiceNo = 1;

// Only bit 0 counts: mode 3 is e-file, mode 2 is netfile; every template, software code and
// optional part keyed on e-file reads it here.
bool isEfile(quint8 mode) { return (mode & 1) != 0; }

QString config(const char *key)
{
    // Trimmed so that a setting with stray spaces still joins cleanly with the one-letter suffix
    // of the software code.
    return settingsSource()->configValue(QString::fromLatin1(key)).trimmed();
}

CString number(qint64 n) { return CString(QString::number(n)); }

void setDate(TemplateVars &vars, const char *key, const QDate &date)
{
    // An invalid date, null included, leaves the key out entirely rather than inserting an empty
    // date.
    if (date.isValid())
        vars.insert(key, GetDateStr(date, 2));
}

// Fills a template file and appends it (converted from UTF-8); the filler's result.
int appendFilled(QString &text, const QString &path, const TemplateVars &vars)
{
    QByteArray out;
    // Text grows only on TemplateFilled; any other result leaves it untouched and goes back to the
    // caller.
    const int result = processTemplatePartInString(out, path, vars, TemplateUtf8);
    if (result == TemplateFilled)
        text += QString::fromUtf8(out);
    return result;
}

void setSoftwareAndAmendment(const T1 &t, TemplateVars &vars, quint8 mode)
{
    // The auto-fill date is written only with the flag set; without it the template gets AFRFlag 0
    // and no date key.
    if (t.flag(T1::F_AutoFill)) {
        vars.insert("AFRFlag", CString(QStringLiteral("1")));
        setDate(vars, "AFRDate", t.date(T1::F_AutoFillDate));
    } else {
        vars.insert("AFRFlag", CString(QStringLiteral("0")));
    }
    const bool efile = isEfile(mode);
    vars.insert("swrevdate", CString(config(efile ? "EfileSoftwareDate" : "NetfileSoftwareDate")));
    const bool amended = t.isReFile();
    // The software code is the configured code plus one letter: e-file gives F for an original and
    // R for a re-file, netfile gives G and S; a netfile re-file with code ABC becomes ABCS.
    const QString letter = efile ? (amended ? QStringLiteral("R") : QStringLiteral("F"))
                                 : (amended ? QStringLiteral("S") : QStringLiteral("G"));
    vars.insert("swcode", CString(config(efile ? "EfileSoftwareCode" : "NetfileSoftwareCode") + letter));
    // amended and multiyear are inserted only when true, so the template sees no key otherwise.
    if (amended)
        vars.insert("amended", CString(QStringLiteral("1")));
    if (t.isMultipleYearFiling())
        vars.insert("multiyear", CString(QStringLiteral("1")));
}

void setBasicAndMarital(const T1 &t, TemplateVars &vars)
{
    vars.insert("sin", CString(t.sin()));
    vars.insert("taxyear", CString(QStringLiteral("2024")));
    vars.insert("bdate", GetDateStr(t.dateOfBirth(), 2));
    // Stored from 0 and written from 1: status 0 becomes 1.
    vars.insert("marital", number(t.maritalStatus() + 1));
    // A change writes 1 together with its date; no change writes 2, the 1 for yes and 2 for no
    // used through this file.
    if (t.HasMaritalChange()) {
        vars.insert("maritalchg", CString(QStringLiteral("1")));
        setDate(vars, "maritalchgdate", t.date(T1::F_MaritalChangeDate));
    } else {
        vars.insert("maritalchg", CString(QStringLiteral("2")));
    }
    vars.insert("spouseselfemp", CString(t1answers::spouseSelfEmployed(t)));
}

// Inserts text under key unless it is empty.
void setAnswer(TemplateVars &vars, const char *key, const QString &text)
{
    if (!text.isEmpty())
        vars.insert(key, CString(text));
}

void setTerritoryData(const T1 &t, int province, TemplateVars &vars)
{
    const t1answers::Territory a = t1answers::territory(t, province);
    setAnswer(vars, "AborLandResidence", a.landResidence);
    setAnswer(vars, "ytfirstnation", a.firstNation);
    setAnswer(vars, "firstnationIDInd", a.firstNationId);
    setAnswer(vars, "tlicho", a.tlicho);
    setAnswer(vars, "deline", a.deline);
}

void setResidence(IndividualTaxData &person, const T1 &t, TemplateVars &vars)
{
    // the person's province when the T1 holds none
    const int year = t.provinceOfResidence();
    // The T1's province is used only when it lies in 1 to kProvinceCount-1; 0, a negative or a
    // too-large value falls back to the person's province.
    vars.insert("taxprov", CString(provinceCode(year > 0 && year < kProvinceCount ? year : person.province())));
    const int current = t.intValue(T1::F_CurrentProvince);
    // resprov is written only for a positive current province.
    if (current > 0)
        vars.insert("resprov", CString(provinceCode(current)));
    // Territory answers are keyed on the person's province, which can differ from the taxprov
    // written above.
    setTerritoryData(t, person.province(), vars);
}

void setNames(IndividualTaxData &person, const T1 &t, TemplateVars &vars)
{
    // Without the prior-filer flag both names go in empty, so the template keys exist but hold
    // nothing, and namechanged is not set.
    if (!t.flag(T1::F_PriorFiler)) {
        vars.insert("firstname", CString());
        vars.insert("lastname", CString());
        return;
    }
    QString sin, first, second, last, further;
    QDate birth;
    double balance = 0.0;
    // Only the first name of the filing identity is used; the last name comes from the T1 itself,
    // trimmed, and an empty first name is written as X.
    person.getFilingIdentity(sin, first, second, last, further, birth, balance);
    vars.insert("firstname", first.isEmpty() ? CString(QStringLiteral("X")) : convertToXMLString(first));
    vars.insert("lastname", convertToXMLString(t.lastName().trimmed()));
    setAnswer(vars, "namechanged", t1answers::yesNo(t.intValue(T1::F_SurnameChange)));
}

void setContact(IndividualTaxData &person, const T1 &t, TemplateVars &vars, quint8 mode)
{
    // Tested in order, so a factual resident who is also an immigrant gets 2; none of the three
    // gives 1.
    QString residency = QStringLiteral("1");
    if (t.flag(T1::F_FactualResident))
        residency = QStringLiteral("2");
    else if (t.IsImmigrant())
        residency = QStringLiteral("4");
    else if (t.IsEmmigrant())
        residency = QStringLiteral("5");
    vars.insert("ResiType", CString(residency));
    const bool foreign = t.flag(T1::F_ForeignMailing);
    vars.insert("FrgnMailAddr", CString(foreign ? QStringLiteral("1") : QStringLiteral("2")));
    // E-file always carries the mailing address; netfile leaves it out when the address is
    // foreign.
    if (isEfile(mode) || !foreign) {
        QString block;
        writeMailingAddressXml(person, block);
        vars.insert("mailing_address_block", CString(block));
    }
}

void setDatesAndRural(const T1 &t, TemplateVars &vars)
{
    setDate(vars, "dateofmove", t1answers::dateOfMove(t));
    if (t.IsImmigrant())
        setDate(vars, "EntryDate", t.date(T1::F_EntryDate));
    if (t.IsEmmigrant())
        setDate(vars, "DepartDate", t.date(T1::F_DepartureDate));
    // CAIRural is written (1 or 2) only for a province eligible for the payment, and is otherwise
    // absent.
    if (t.isProvEligibleForCAI())
        vars.insert("CAIRural", CString(t.flag(T1::F_RuralSupplement) ? QStringLiteral("1") : QStringLiteral("2")));
}

// Area code and local number only for a number of exactly ten digits.
void setPhoneAndEmail(const T1 &t, TemplateVars &vars)
{
    const QString phone = t.text(T1::F_Phone);
    if (ChkPhoneStrHasSomething(phone)) {
        const QString digits = GetRawPhoneStr(phone, true);
        // A nine- or eleven-digit result writes no phone keys at all, phone_needed included; ten
        // digits split as the first three and the last seven.
        if (digits.size() == 10) {
            vars.insert("phone_needed", CString(QStringLiteral(" ")));
            vars.insert("areacode", CString(digits.left(3)));
            vars.insert("phone", CString(digits.mid(3, 7)));
        }
    }
    if (!CStringField::IsEmptyIfRemoveBlank(t.emailAddress()))
        vars.insert("email", CString(t.emailAddress().trimmed()));
    // Language index from 0 is written from 1.
    vars.insert("language", number(t.intValue(T1::F_Language) + 1));
}

void setSpouseAndPrograms(IndividualTaxData &person, const T1 &t, TemplateVars &vars)
{
    if (person.hasSpouseInformation()) {
        CString block;
        writeSpouseInfoXml(person, block);
        vars.insert("tpTaxpayerSpouseData_block", block);
    }
    const int citizen = t.intValue(T1::F_Citizenship);
    // Citizenship 0 or 1 is written as 1 or 2; any other value writes 0.
    vars.insert("citizen", number(citizen == 0 || citizen == 1 ? citizen + 1 : 0));
    setAnswer(vars, "elecanauth", t1answers::electionsCanada(t));
    vars.insert("isIndian", CString(person.hasForm(kT90) ? QStringLiteral("1") : QStringLiteral("0")));
    if (t.isDonorInfoNeeded())
        vars.insert("Donor", CString(t.flag(T1::F_OrganDonor) ? QStringLiteral("1") : QStringLiteral("2")));
}

// The records of the document: line codes, then (not bankrupt) the SFD with its count, then the T2091s.
CString recordText(IndividualTaxData &person, const T1 &t, quint8 mode)
{
    CString text;
    int counter = 0;
    QMap<int, NetfileWrittenCode> written;
    // The context points at this function's text, counter and written-code map, so each writer
    // below appends to the same text and shares one count and one record of codes already written.
    NetfileGenObjParamStru context;
    context.mode = mode;
    context.outputKind = 0;
    context.recordText = &text;
    context.counter = &counter;
    context.writtenCodes = &written;
    person.addNetfileFieldRecords(mode, context);
    if (!t.IsBankrupt())
        person.writeSelectedFinancialData(mode, context);
    person.writeT2091FinancialData(mode, context);
    return text;
}

} // namespace

namespace {
// Truncated toward zero, range-safe: NaN gives 0.
qint64 wholeTruncated(double amount)
{
    // the filing checks refuse amounts past ten digits; beyond 64 bits is held at its end
    constexpr double limit = 9.2e18;
    // Casting NaN or an out-of-range double to an integer is undefined, so NaN gives 0 and
    // magnitudes from 9.2e18 up give the qint64 end of their sign, e.g. 1e19 gives the maximum.
    if (std::isnan(amount))
        return 0;
    if (std::fabs(amount) >= limit)
        return amount > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    // Truncates toward zero: -2.7 gives -2, 2.7 gives 2.
    return qint64(amount);
}
} // namespace

qint64 wholeSpouseAmount(double amount)
{
    // Rounds half away from zero by shifting 0.5 before truncating: 12.5 gives 13, -12.5 gives
    // -13.
    return wholeTruncated(amount < -0.009 ? amount - 0.5 : amount + 0.5);
}

qint64 wholeBankruptAmount(double amount)
{
    // Outside the band from -0.509 to just below 0.991 it rounds half away from zero (2.4 gives 2,
    // -3.6 gives -4); inside it, 0 and -0.5 included, the result is 1.
    if (amount < -0.509)
        return wholeTruncated(amount - 0.5);
    if (amount >= 0.991)
        return wholeTruncated(amount + 0.5);
    return 1;
}

int buildPart1(IndividualTaxData &person, QString &text, quint8 mode)
{
    // Each builder returns DocumentNoT1 without touching the text when the person has no T1.
    const T1 *t = person.t1();
    if (!t)
        return DocumentNoT1;
    TemplateVars vars;
    // The helpers insert disjoint keys, so their order changes nothing in the map.
    setSoftwareAndAmendment(*t, vars, mode);
    setBasicAndMarital(*t, vars);
    setResidence(person, *t, vars);
    setNames(person, *t, vars);
    setContact(person, *t, vars, mode);
    setDatesAndRural(*t, vars);
    setPhoneAndEmail(*t, vars);
    setSpouseAndPrograms(person, *t, vars);
    return appendFilled(text, isEfile(mode) ? QStringLiteral(":/net/net/epart1.xmt")
                                            : QStringLiteral(":/net/net/npart1.xmt"), vars);
}

int buildDeceasedPart(IndividualTaxData &person, QString &text)
{
    const T1 *t = person.t1();
    if (!t)
        return DocumentNoT1;
    TemplateVars vars;
    // Inserted through GetDateStr directly, not setDate, so the key is present whatever the date's
    // validity.
    vars.insert("date", GetDateStr(t->date(T1::F_DeceasedDate), 2));
    if (t->flag(T1::F_TaxBeneficiaryElection))
        vars.insert("taxbnfry", CString(QStringLiteral("1")));
    return appendFilled(text, QStringLiteral(":/net/net/epartdec.xmt"), vars);
}

int buildBankruptPart(IndividualTaxData &person, QString &text)
{
    const T1 *t = person.t1();
    if (!t)
        return DocumentNoT1;
    TemplateVars vars;
    vars.insert("netinc", number(wholeBankruptAmount(t->amount(T1::F_PostBankruptNetIncome))));
    vars.insert("adjnetinc", number(wholeBankruptAmount(t->amount(T1::F_PostBankruptAdjNetIncome))));
    return appendFilled(text, QStringLiteral(":/net/net/epartbnk.xmt"), vars);
}

int appendEndPart(QString &text, quint8 mode)
{
    // Latin-1 and no variables; the template is appended straight to the text and its result
    // returned as it is.
    return processTemplatePart(text, isEfile(mode) ? QStringLiteral(":/net/net/epartend.xmt")
                                                   : QStringLiteral(":/net/net/npartend.xmt"),
                               TemplateVars(), TemplateLatin1);
}

int buildNetfileDocument(IndividualTaxData &person, QString &text, quint8 mode)
{
    const T1 *t = person.t1();
    if (!t)
        return DocumentNoT1;
    QString document;
    int result = buildPart1(person, document, mode);
    // Each optional part runs only while the result is still 0, so the first failure stops every
    // later step.
    if (result == 0 && isEfile(mode) && t->IsDeceasedForEfileReporting())
        result = buildDeceasedPart(person, document);
    if (result == 0 && isEfile(mode) && t->IsBankrupt())
        result = buildBankruptPart(person, document);
    if (result != 0)
        return result;
    // The records go between the opening parts and the end part.
    document += recordText(person, *t, mode);
    result = appendEndPart(document, mode);
    if (result != 0)
        return result;
    text += document;
    return 0;
}

void writeSpouseInfoXml(IndividualTaxData &person, CString &out)
{
    const T1 *t = person.t1();
    // Without a T1 the output is left unchanged.
    if (!t)
        return;
    QString text;
    writeXMLString(text, QStringLiteral("tp:SpouseSocialInsuranceNumber"), t->spouseSin(), 0);
    writeXMLString(text, QStringLiteral("tp:SpouseGivenName"), t1answers::spouseGivenName(*t), 0);
    // Net income is written only when it rounds to a positive whole, so 0.4 (which gives 0) is
    // left out; the two UCCB amounts are truncated, not rounded, and written when non-zero,
    // negatives included.
    const qint64 netIncome = wholeSpouseAmount(t->amount(T1::F_SpouseNetIncome));
    if (netIncome > 0)
        text += QStringLiteral("<tp:SpouseNetIncomeAmount>%1</tp:SpouseNetIncomeAmount>").arg(netIncome);
    const qint64 uccb = wholeTruncated(t->amount(T1::F_SpouseUCCB));
    if (uccb != 0)
        text += QStringLiteral("<tp:SpouseUniversalChildCareBenefitAmount>%1</tp:SpouseUniversalChildCareBenefitAmount>")
                    .arg(uccb);
    const qint64 repaid = wholeTruncated(t->amount(T1::F_SpouseUCCBRepayment));
    if (repaid != 0)
        text += QStringLiteral("<tp:SpouseUniversalChildCareRepaymentAmount>%1</tp:SpouseUniversalChildCareRepaymentAmount>")
                    .arg(repaid);
    out += text;
}

namespace {

void writeForeignAddress(const T1 &t, const QString &street, QString &content)
{
    writeXMLOpenTagString(content, QStringLiteral("comm:NonCanadianMailingAddress"));
    writeXMLString(content, QStringLiteral("comm:AddressStreetText"), street, 60);
    writeXMLString(content, QStringLiteral("comm:GlobalAddressMunicipalityName"), t.text(T1::F_City).trimmed(), 50);
    const QString country = t.text(T1::F_ForeignCountry).trimmed();
    // Only a country text equal to USA, ignoring case, adds state and zip; the country code is
    // written last for every foreign address.
    if (country.compare(QLatin1String("USA"), Qt::CaseInsensitive) == 0) {
        writeXMLString(content, QStringLiteral("comm:StateCode"), t.text(T1::F_ForeignState).trimmed(), 0);
        writeXMLOpenTagString(content, QStringLiteral("comm:USZipCode"));
        writeXMLString(content, QStringLiteral("comm:ZipCode"), t.text(T1::F_Postcode).trimmed(), 0);
        writeXMLCloseTagString(content, QStringLiteral("comm:USZipCode"));
    }
    writeXMLString(content, QStringLiteral("comm:CountryCode"), country, 0);
    writeXMLCloseTagString(content, QStringLiteral("comm:NonCanadianMailingAddress"));
}

void writeCanadianAddress(const T1 &t, const QString &street, QString &content)
{
    writeXMLOpenTagString(content, QStringLiteral("comm:CanadianMailingAddress"));
    writeXMLString(content, QStringLiteral("comm:AddressStreetText"), street, 60);
    writeXMLString(content, QStringLiteral("comm:AddressMunicipalityName"), t.text(T1::F_City).trimmed(), 50);
    // The province comes from the mailing-province answer, not from the province of residence.
    writeXMLString(content, QStringLiteral("comm:AddressProvinceCode"), provinceCode(t1answers::mailingProvince(t)),
                   0);
    writeXMLString(content, QStringLiteral("comm:AddressPostalCode"), GetRawPostcode(t.text(T1::F_Postcode)), 0);
    writeXMLCloseTagString(content, QStringLiteral("comm:CanadianMailingAddress"));
}

} // namespace

void writeMailingAddressXml(IndividualTaxData &person, QString &out)
{
    const T1 *t = person.t1();
    if (!t)
        return;
    QString content;
    // Care-of is written only when it holds more than blanks, trimmed and cut to 26.
    if (!CStringField::IsEmptyIfRemoveBlank(t->text(T1::F_CareOf)))
        writeXMLString(content, QStringLiteral("comm:AddressCareOfLineText"), t->text(T1::F_CareOf).trimmed(), 26);
    CString street;
    t->GetFullAddressWithoutPostcode(10, street);
    if (t->flag(T1::F_ForeignMailing))
        writeForeignAddress(*t, street, content);
    else
        writeCanadianAddress(*t, street, content);
    const int same = t->intValue(T1::F_HomeAddressSame);
    // Any value other than the two choices writes no indicator.
    if (same == kChoiceYes || same == kChoiceNo)
        writeXMLString(content, QStringLiteral("tp:HomeAddressSameAsMailingAddressIndicator"),
                       same == kChoiceYes ? QStringLiteral("1") : QStringLiteral("2"), 0);
    // The address content is built first and then wrapped in a single TaxpayerMailingAddress
    // element.
    writeXMLOpenTagString(out, QStringLiteral("tp:TaxpayerMailingAddress"));
    out += content;
    writeXMLCloseTagString(out, QStringLiteral("tp:TaxpayerMailingAddress"));
}
