#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {

// The one way a table or column name enters SQL text: in double quotes, with
// any double quote inside doubled. Names that come from data must first be
// checked against the Catalog; quoting keeps the SQL well-formed, it does not
// make an unknown name acceptable.
QString quoteIdentifier(const QString& name);

// A table or column name as SQLite compares names: the ASCII letters in
// lower case, every other character as it is (SQLite folds no letter beyond
// ASCII: EdCodeNSES with its second S written as the long s is
// another column than EdCodeNSES). Every lookup of a
// name that ignores case folds it so, and finds what SQLite finds. A name
// already folded is given back shared.
QString foldedIdentifier(const QString& name);

// Whether two names are one name for SQLite (see foldedIdentifier).
bool sameIdentifier(const QString& a, const QString& b);

// Whether a list holds a name (see sameIdentifier).
bool containsIdentifier(const QStringList& names, const QString& name);

} // namespace platform::db
