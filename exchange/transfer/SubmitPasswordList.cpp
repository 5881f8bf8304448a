/*
 * Turns a signed file into a lookup of password hashes by county and checks typed passwords
 * against it. Parsing starts only after the signature over the whole text has verified, and any
 * earlier failure returns nothing.
 */
#include "exchange/transfer/SubmitPasswordList.h"

#include <QFile>

#include <sodium.h>

namespace exchange {

std::optional<SubmitPasswordList> SubmitPasswordList::verified(const QString& path, const QString& publicKeyBase64)
{
    if (sodium_init() < 0)
        return std::nullopt;
    const QByteArray key = QByteArray::fromBase64(publicKeyBase64.toLatin1());
    // An empty setting decodes to zero bytes and stops here, before the verify call reads a
    // fixed-length key.
    if (key.size() != crypto_sign_PUBLICKEYBYTES)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < crypto_sign_BYTES)
        return std::nullopt;
    const QByteArray text = bytes.mid(crypto_sign_BYTES);
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(bytes.constData()),
            reinterpret_cast<const unsigned char*>(text.constData()), static_cast<unsigned long long>(text.size()),
            reinterpret_cast<const unsigned char*>(key.constData()))
        != 0)
        return std::nullopt;
    SubmitPasswordList list;
    for (const QByteArray& line : text.split('\n')) {
        const int tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        // Trimming also drops a carriage return: "Lake\tH\r" is stored as LAKE with H. A repeated
        // county keeps its last line.
        list.m_hashes.insert(QString::fromUtf8(line.left(tab)).trimmed().toUpper(), line.mid(tab + 1).trimmed());
    }
    return list;
}

bool SubmitPasswordList::CheckPassword(const QString& county, const QString& password) const
{
    // Normalised as in verified(), so case and outer spaces don't matter.
    const auto found = m_hashes.constFind(county.trimmed().toUpper());
    if (found == m_hashes.constEnd() || password.isEmpty())
        return false;
    // The verify call expects a zero-terminated string.
    const QByteArray hash = *found + '\0';
    const QByteArray typed = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), typed.constData(), static_cast<unsigned long long>(typed.size())) == 0;
}

} // namespace exchange
