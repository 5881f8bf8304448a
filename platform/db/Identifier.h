#pragma once

#include <QString>

namespace platform::db {

// The one way a table or column name enters SQL text: in double quotes, with
// any double quote inside doubled. Names that come from data must first be
// checked against the Catalog; quoting keeps the SQL well-formed, it does not
// make an unknown name acceptable.
QString quoteIdentifier(const QString& name);

// A table or column name as lookups that ignore case compare it: case-folded
// (QString::toCaseFolded). Names of ASCII characters only, as the schema's
// are, are folded without the Unicode tables, and one already folded is
// given back shared.
QString foldedIdentifier(const QString& name);

} // namespace platform::db
