#pragma once

#include "platform/value/Value.h"

#include <QHash>
#include <QString>

#include <QtGlobal>

#include <optional>
#include <vector>

namespace platform::db {
class Connection;
class Recordset;
} // namespace platform::db

namespace entry::modCOE {

// The certificate keys of rows held as values, one value per field of a
// recordset's fields in their order, by the rule SetCertKeysInRs keys a
// recordset's rows with: the record text of the table's columns but CERT_KEY
// in the table's column order (SECOSTPOOL's values trimmed), each row's CS_BA
// district substituted by the row's own year, county and district. What the
// rule asks of the LEA directory is read once, when the rule is made, so
// keyOf reads nothing and may run on several threads at once.
class HeldRowKeys {
public:
    HeldRowKeys(const QString& TableName, const platform::db::Recordset& fields, platform::db::Connection& connection);

    // The field of CERT_KEY; -1 when the fields lack it.
    int certKeyField() const { return m_certKeyField; }

    // True when CERT_KEY and every column of the record text are among the fields.
    bool findsEveryColumn() const { return m_findsEveryColumn; }

    // The key of a row holding a value for every field; none where only a
    // recordset of the row can tell it (a CS_BA district that is no whole
    // number, or a substitution without a county office: SetCertKeysInRs
    // reports that).
    std::optional<qint32> keyOf(const std::vector<platform::Value>& row) const;

private:
    struct Column {
        int field;
        bool csBaDistrict;
    };
    std::vector<Column> m_columns;
    int m_certKeyField = -1;
    bool m_findsEveryColumn = true;
    bool m_trimmed = false;
    int m_yearField = -1;
    int m_countyField = -1;
    // The districts whose charter school is filled by the district, by year
    // and county; and the district of the working county's county office, by
    // year (Null: no county office).
    QHash<QString, bool> m_filledByDistrict;
    QHash<qint32, platform::Value> m_countyOffice;
};

} // namespace entry::modCOE
