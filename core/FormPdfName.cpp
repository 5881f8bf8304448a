/*
 * Builds PDF file names for reports, either for one LEA or for a run over many. The screen's form
 * name passes through the report-key variant into the LEA builder, which pads the codes and
 * replaces unsafe characters; the run builder joins its own parts.
 */
#include "core/FormPdfName.h"

#include "core/clsGlobalParam.h"
#include "platform/value/Format.h"
#include "platform/value/Value.h"

#include <QRegularExpression>
#include <QStringList>

namespace core {

QString leaPdfFileName(const QString& report, qint32 county, qint32 district, qint32 school,
    const QString& periodText, const QString& suffix)
{
    using platform::Value;
    // Fixed widths keep the codes aligned: county 1, district 61040 and school 0 give
    // "01-61040-0000000".
    const QString cds = platform::format(Value(county), QStringLiteral("00")) + QLatin1Char('-')
        + platform::format(Value(district), QStringLiteral("00000")) + QLatin1Char('-')
        + platform::format(Value(school), QStringLiteral("0000000"));
    QString name = report + QLatin1Char('_') + cds + QLatin1Char('_') + periodText + suffix;
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    name.replace(unsafe, QStringLiteral("_"));
    return name + QStringLiteral(".pdf");
}

QString reportPdfFileName(const clsGlobalParam& GParam, const QString& reportKey, const QString& suffix)
{
    return leaPdfFileName(reportKey, GParam.CountyID, GParam.DistrictID, GParam.SchoolId, GParam.PeriodText, suffix);
}

QString formPdfFileName(const clsGlobalParam& GParam, const QString& suffix)
{
    return reportPdfFileName(GParam, GParam.formname, suffix);
}

QString runPdfFileName(const QString& report, const QString& periodText, const QDateTime& time)
{
    // The time is written with hyphens because a colon would be turned into '_' below.
    QStringList parts{report, periodText, time.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"))};
    // An empty report or period is dropped before joining, so no doubled or leading space remains.
    parts.removeAll(QString());
    QString name = parts.join(QLatin1Char(' '));
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_. -]"));
    name.replace(unsafe, QStringLiteral("_"));
    return name + QStringLiteral(".pdf");
}

} // namespace core
