/*
 * Wraps GnuTLS digests and Qt's HMAC, Base64 and percent coding in byte-array helpers. The
 * raw-pointer HMAC goes through the QByteArray one, and the QString coders go through UTF-8.
 */
#include "cryptocoding.h"
#include <QMessageAuthenticationCode>
#include <gnutls/crypto.h>
#include <gnutls/gnutls.h>

// GnuTLS's digests use the processor's SHA instructions where it has them.
static QByteArray digestOf(gnutls_digest_algorithm_t algorithm, int size, const QByteArray &data, bool hexDigits)
{
    // size must equal the algorithm's digest length, since gnutls_hash_fast writes that many bytes
    // into the buffer.
    QByteArray digest(size, '\0');
    gnutls_hash_fast(algorithm, data.constData(), size_t(data.size()), digest.data());
    return hexDigits ? digest.toHex() : digest;
}

QByteArray SHA1(const QByteArray &data, bool hexDigits)
{
    return digestOf(GNUTLS_DIG_SHA1, 20, data, hexDigits);
}

QByteArray SHA256(const QByteArray &data, bool hexDigits)
{
    return digestOf(GNUTLS_DIG_SHA256, 32, data, hexDigits);
}

QByteArray hmacSha256(const QByteArray &message, const QByteArray &key)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

void hmacSha256(const unsigned char *message, std::size_t messageLength, const unsigned char *key,
                std::size_t keyLength, unsigned char out[32])
{
    // fromRawData wraps the caller's buffers without copying them, so they must stay valid for the
    // call.
    const QByteArray m = QByteArray::fromRawData(reinterpret_cast<const char *>(message), int(messageLength));
    const QByteArray k = QByteArray::fromRawData(reinterpret_cast<const char *>(key), int(keyLength));
    const QByteArray mac = hmacSha256(m, k);
    // An HMAC-SHA256 is 32 bytes, filling out exactly.
    std::copy(mac.constBegin(), mac.constEnd(), reinterpret_cast<char *>(out));
}

QByteArray Base64encode(const QByteArray &data)
{
    return data.toBase64();
}

QByteArray urlEncode(const QByteArray &bytes)
{
    return bytes.toPercentEncoding();
}

QByteArray urlEncode(const QString &text)
{
    return urlEncode(text.toUtf8());
}

// The value 0 to 15 of one hex digit of either case; -1 marks any other character.
static int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QByteArray urlDecode(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        // For example "%2F" gives 2 * 16 + 15 = 47 as one byte, and i then skips past the two
        // digits.
        if (c == '%' && i + 2 < text.size() && hexValue(text.at(i + 1)) >= 0 && hexValue(text.at(i + 2)) >= 0) {
            out += char(hexValue(text.at(i + 1)) * 16 + hexValue(text.at(i + 2)));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

QString urlDecodeToString(const QString &text)
{
    // Bytes that are not valid UTF-8 after decoding become replacement characters.
    return QString::fromUtf8(urlDecode(text.toUtf8()));
}
