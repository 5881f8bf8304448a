#pragma once

#include "core/clsMyCollection.h"

#include <QString>

namespace core {

// The columns of a table of the database in use, in their defined order, and
// the columns of its primary key, in key order, read from the schema (so they
// hold for an empty table too). A name that is no table gives an empty list.
// Each call reads the schema afresh from gGlobalParam.MDBFile(), over the
// shared connection when it is open on that file, else over a connection of
// its own; a database that cannot be read is reported to the
// central error handler (module "clsTableCols") and gives an empty list
// after Ignore.
class clsTableCols {
public:
    clsMyCollection getCols(const QString& table_name) const;
    clsMyCollection getPKeys(const QString& table_name) const;
};

} // namespace core
