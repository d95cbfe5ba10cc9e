/*
 * Implements the handle's prefix-tolerant child lookup and the small readers built on it. Each
 * navigation step returns a new handle that carries the same prefix, so a chain of
 * FirstChildElement calls keeps matching prefixed names all the way down. A null node passes
 * through every later step and ends as null from ToElement or empty from text(). The free
 * functions call findChild directly with the caller's prefix and convert the child's UTF-8 text or
 * attribute. Also here are one-line printers, a parse wrapper that pads its input with zero bytes,
 * and a QXmlStreamReader pass that reports why strict reading fails.
 */
#include "mytixmlhandle.h"
#include <QXmlStreamReader>
#include <QByteArray>
#include <cstring>

// m_hasPrefix is false both for null and for "", so an empty prefix acts as no prefix; m_prefix is
// a copy, so the caller's string need not outlive the handle.
MyTiXmlHandle::MyTiXmlHandle(const TiXmlNode *node, const char *prefix)
    : m_node(node), m_prefix(prefix ? prefix : ""), m_hasPrefix(prefix && *prefix)
{
}

// Example with prefix "ns" and name "Foo": element "ns2:Foo" fails the exact compare, name has no
// colon, "ns" matches its start, the digit 2 is skipped, ':' follows and "Foo" equals name, so
// true; "xs:Foo" fails at the strncmp.
bool MyTiXmlHandle::nameMatches(const char *elementName, const char *name, const char *prefix)
{
    if (!elementName || !name)
        return false;
    if (std::strcmp(elementName, name) == 0)
        return true;
    // Without a prefix, or when the name carries its own colon, only the exact compare above can
    // match.
    if (!prefix || !*prefix || std::strchr(name, ':'))
        return false;
    const std::size_t prefixLength = std::strlen(prefix);
    if (std::strncmp(elementName, prefix, prefixLength) != 0)
        return false;
    const char *p = elementName + prefixLength;
    // Digits are optional, so "ns:Foo" matches as well as "ns12:Foo".
    while (*p >= '0' && *p <= '9')
        ++p;
    return *p == ':' && std::strcmp(p + 1, name) == 0;
}

TiXmlElement *MyTiXmlHandle::findChild(const TiXmlNode *parent, const char *name, const char *prefix)
{
    if (!parent || !name)
        return nullptr;
    for (const TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement())
        if (nameMatches(e->Value(), name, prefix))
            return const_cast<TiXmlElement *>(e);
    return nullptr;
}

MyTiXmlHandle MyTiXmlHandle::FirstChildElement(const char *name) const
{
    // The child handle gets the same prefix, so matching stays prefix-tolerant through the whole
    // chain.
    return MyTiXmlHandle(findChild(m_node, name, m_hasPrefix ? m_prefix.c_str() : nullptr),
                         m_hasPrefix ? m_prefix.c_str() : nullptr);
}

MyTiXmlHandle MyTiXmlHandle::FirstChildElement() const
{
    return MyTiXmlHandle(m_node ? m_node->FirstChildElement() : nullptr, m_hasPrefix ? m_prefix.c_str() : nullptr);
}

MyTiXmlHandle MyTiXmlHandle::NextSiblingElement() const
{
    return MyTiXmlHandle(m_node ? m_node->NextSiblingElement() : nullptr, m_hasPrefix ? m_prefix.c_str() : nullptr);
}

TiXmlElement *MyTiXmlHandle::ToElement() const
{
    return m_node ? const_cast<TiXmlElement *>(m_node->ToElement()) : nullptr;
}

CString MyTiXmlHandle::text() const
{
    const TiXmlElement *e = ToElement();
    const char *t = e ? e->GetText() : nullptr;
    return t ? CString(QString::fromUtf8(t)) : CString();
}

CString getElementSubEleStringText(const TiXmlNode *parent, const char *name, const char *prefix)
{
    const TiXmlElement *child = MyTiXmlHandle::findChild(parent, name, prefix);
    const char *t = child ? child->GetText() : nullptr;
    return t ? CString(QString::fromUtf8(t)) : CString();
}

int getElementSubEleStringAsInt(const TiXmlNode *parent, const char *name, int fallback, const char *prefix)
{
    bool ok = false;
    // toInt fails on empty text, so a missing child gives fallback; " 42 " gives 42, "4.2" gives
    // fallback.
    const int v = getElementSubEleStringText(parent, name, prefix).trimmed().toInt(&ok);
    return ok ? v : fallback;
}

bool getElementSubEleStringAsBool(const TiXmlNode *parent, const char *name, bool fallback, const char *prefix)
{
    // Lowered once, so "YES" and "True" are accepted.
    const QString t = getElementSubEleStringText(parent, name, prefix).trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("y") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("n") || t == QLatin1String("0"))
        return false;
    return fallback;
}

CString getElementSubEleStringAttribute(const TiXmlNode *parent, const char *name, const char *attribute,
                                        const char *prefix)
{
    const TiXmlElement *child = MyTiXmlHandle::findChild(parent, name, prefix);
    const char *v = child && attribute ? child->Attribute(attribute) : nullptr;
    return v ? CString(QString::fromUtf8(v)) : CString();
}

std::string printElementToString(const TiXmlElement *element)
{
    if (!element)
        return {};
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    element->Accept(&printer);
    return printer.Str();
}

std::string printDocumentToString(const TiXmlDocument &document)
{
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    document.Accept(&printer);
    return printer.Str();
}

bool parseXmlText(TiXmlDocument &doc, const char *data, size_t size, TiXmlEncoding encoding)
{
    // a lead byte announces at most 4 bytes; the parser stops at the first zero after it
    constexpr size_t kPadding = 16;
    std::string padded;
    padded.reserve(size + kPadding);
    padded.append(data, size);
    padded.append(kPadding, '\0');
    // Parse reads the padded copy, so data itself needs no closing zero.
    doc.Parse(padded.c_str(), nullptr, encoding);
    return !doc.Error();
}

QString xmlReaderRefusal(const QByteArray &text)
{
    int start = 0;
    while (start < text.size() && (text.at(start) == ' ' || text.at(start) == '\t' || text.at(start) == '\r'
                                   || text.at(start) == '\n'))
        ++start;
    // fromRawData views the bytes without copying; text lives for the whole call, so the view
    // stays valid while the reader runs.
    QXmlStreamReader reader(QByteArray::fromRawData(text.constData() + start, text.size() - start));
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return QString();
    // White space is collapsed and a closing period dropped so the message reads well before the
    // appended "(line, column)"; left(200) caps a long message.
    QString why = reader.errorString().simplified();
    if (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    return QStringLiteral("%1 (line %2, column %3)")
        .arg(why.left(200))
        .arg(reader.lineNumber())
        .arg(reader.columnNumber());
}
