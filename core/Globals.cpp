#include "core/Globals.h"

#include "core/FiscalYear.h"

namespace core {

QString GetFiscalYearLabel()
{
    return QStringLiteral("%1 - %2").arg(kFiscalYear).arg(QString::number(kFiscalYearEnd).mid(2, 2));
}

} // namespace core
