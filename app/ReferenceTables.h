#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The reference tables: the tables that come with an installation and that
// the reference-table refresh (Get Latest) may write. Nothing else may be
// refreshed: not CONTACTS, ComponentConfiguration, ReportPeriod,
// LEA_FORMS_STATUS, nor any table of an entry screen.
QStringList referenceTables();

// True when the name is one of referenceTables(), letter case ignored.
bool isReferenceTable(const QString& tableName);

} // namespace app
