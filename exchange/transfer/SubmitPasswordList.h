#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace exchange {

// The agency's list of county submission passwords, as its account serves
// it: a 64-byte Ed25519 signature followed by the signed text, one line per
// county, "<county name>\t<Argon2id password hash string>". Only a list whose
// signature verifies against the agency's public key is ever read.
class SubmitPasswordList {
public:
    // The list in the file, when its signature verifies against the public
    // key (32 bytes, base64); nothing otherwise.
    static std::optional<SubmitPasswordList> verified(const QString& path, const QString& publicKeyBase64);

    // True when the password is the county's submission password.
    bool CheckPassword(const QString& county, const QString& password) const;

private:
    QHash<QString, QByteArray> m_hashes; // by county name, upper case
};

} // namespace exchange
