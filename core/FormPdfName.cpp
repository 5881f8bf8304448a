#include "core/FormPdfName.h"

#include "core/clsGlobalParam.h"
#include "platform/value/Format.h"
#include "platform/value/Value.h"

#include <QRegularExpression>

namespace core {

QString formPdfFileName(const clsGlobalParam& GParam, const QString& suffix)
{
    using platform::Value;
    const QString cds = platform::format(Value(GParam.CountyID), QStringLiteral("00")) + QLatin1Char('-')
        + platform::format(Value(GParam.DistrictID), QStringLiteral("00000")) + QLatin1Char('-')
        + platform::format(Value(GParam.SchoolId), QStringLiteral("0000000"));
    QString name = GParam.formname + QLatin1Char('_') + cds + QLatin1Char('_') + GParam.PeriodText + suffix;
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    name.replace(unsafe, QStringLiteral("_"));
    return name + QStringLiteral(".pdf");
}

} // namespace core
