#pragma once
#include <QString>
#include <cstdio>
#include <string>

class TiXmlElement;

// The Express NOA data of one person: the taxpayer identifier, the English
// assessment summary and whether the item carries a notice. Before it is
// stored (AutoFillStore::saveNotice) the S.I.N. is masked in the item's XML.
class NOATaxDataOnePerson
{
public:
    NOATaxDataOnePerson(const QString &noticeFolder, int taxYear);
    NOATaxDataOnePerson(const NOATaxDataOnePerson &) = delete;
    NOATaxDataOnePerson &operator=(const NOATaxDataOnePerson &) = delete;
    virtual ~NOATaxDataOnePerson();

    // Reads one NoticeOfAssessmentItem; -1 when it has no
    // IndividualTaxpayerIdentifier, else 0.
    int parseNotice(const TiXmlElement *item);

    // Sets maskedSin and masks the S.I.N. in the summary and in itemXml
    // (changed in place); false when the XML still holds it (nothing to store).
    bool maskForStorage(const std::string &sin, std::string &itemXml);
    // The message a row without a notice page holds (the masked S.I.N. and the summary).
    QString storedMessage() const;

    // "xxxxx" and the last four of the S.I.N.'s nine digits ("046 454 286"
    // gives "xxxxx4286"); a S.I.N. of other length has its first five digits
    // (or all) replaced.
    static std::string makeMaskedSin(const std::string &sin);
    // Masks the S.I.N. in the XML text where it stands and keeps every other
    // byte as it came. The value of every element whose local name is
    // MaskedAccountNumber becomes masked; that of a social insurance number
    // element (a name ending in SocialInsuranceNumber, or SIN) its own masked
    // form; and the S.I.N. where it stands as a value of its own in a text,
    // comment, section or attribute (nine digits, or three groups of three
    // split by a dash, a dot or blanks, no letter or digit touching it) becomes
    // masked. A number or code that merely holds the nine digits (an amount
    // with cents, an account number) is not the S.I.N. and stays. False (xml
    // unchanged) when the XML does not read or its values would still hold
    // the S.I.N.
    static bool maskSinInXml(std::string &xml, const std::string &sinDigits, const std::string &masked);
    // The page's file: "noa2024_<masked S.I.N.>_<taxpayer id>.html" in the notice folder.
    QString pagePath(int taxpayerDbId) const;

    QString noticeFolder;
    int dataTaxYear;
    std::string taxpayerId;
    std::string summaryText;
    bool hasNotice = false;
    std::string maskedSin;   // set by maskForStorage
};
