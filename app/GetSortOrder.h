#pragma once

#include "core/clsGlobalParam.h"

#include <QString>

namespace app::modMain {

// " Order by " followed by the primary-key columns of the table, in key order,
// each quoted as an identifier ("FISCAL_YEAR"), joined with ", "; an empty text for a table without a primary key. An empty
// table name stands for the form code of the working context (formname).
// A failure goes to the central error handler (module "modMain").
QString GetSortOrder(const core::clsGlobalParam& GParam, const QString& TableName);

} // namespace app::modMain
