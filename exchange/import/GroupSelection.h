#pragma once

#include "core/clsGlobalParam.h"
#include "platform/value/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace exchange {

// The selection of a certified import group's rows of its main table (the
// column conditions and their values), the same for the file's rows and the
// local re-read after the copy.
struct GroupSelection {
    QString where;
    std::vector<platform::Value> params;
    // The columns compared with `params` one by one when the selection is
    // nothing but such comparisons joined by AND; empty otherwise.
    QStringList columns;
};

GroupSelection groupSelection(const QString& form, qint32 county, qint32 district, qint32 school, qint32 year,
    qint32 period, const core::clsGlobalParam& GParam);

// The columns by which a program of check type 2 tells whether the group's
// LEA had rows of it before the import (its status row is then left for
// another edit check): the LEA's county, district, year and period, and its
// school unless the program is kept by district.
QStringList earlierRowsColumns(const QString& upperForm);

} // namespace exchange
