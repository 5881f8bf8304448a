#pragma once

#include <QStringList>

namespace app {

// The tables and views that schema/ creates, in the order of its files: the
// ones every installation's database must have. Taken from the schema when
// the program is built.
const QStringList& schemaTables();

} // namespace app
