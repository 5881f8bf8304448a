#pragma once

#include "exchange/CertifiedExport.h"

#include <QString>

namespace platform::db {
class Connection;
}

namespace exchange {

// The form numbers of a list text "(21,22,115)"; anything that is not a
// whole number is left out.
QList<qint32> formNumbersOf(const QString& strFormNumbers);

// The programs of the forms catalogue whose form number is in the list, in
// OrderNo order: display name, form number, form code, "No", program type.
// Adds one to mintProgramCount per row. With no row the result holds one
// empty entry.
TextRows GetSelectedProgramALL(platform::db::Connection& connection, const QString& strFormNumbers,
                               qint16& mintProgramCount);

} // namespace exchange
