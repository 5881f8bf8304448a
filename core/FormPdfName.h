#pragma once

#include <QDateTime>
#include <QString>

#include <QtGlobal>

namespace core {

class clsGlobalParam;

// The PDF file a report of one LEA is proposed under: the report's name
// (a screen's form code), the CDS code and the period
// ("ATT_SD_51-61040-0000000_P-2"), followed by the suffix and ".pdf". Every
// character but letters, digits, '_', '.' and '-' becomes '_', so nothing of
// the data leads out of the folder.
QString leaPdfFileName(const QString& report, qint32 county, qint32 district, qint32 school,
    const QString& periodText, const QString& suffix = QString());
// The same for a report printed for the screen of the working context, by
// the report's key with GParam's LEA and period: the screen's own report by
// its form code, each further report of a screen by its own key
// ("ATTCSTRACK_51-61040-5130031_P-2.pdf"), so that saving one report of a
// screen never replaces another.
QString reportPdfFileName(const clsGlobalParam& GParam, const QString& reportKey, const QString& suffix = QString());
// The screen's own report: reportPdfFileName by GParam's form code.
QString formPdfFileName(const clsGlobalParam& GParam, const QString& suffix = QString());

// The PDF file a report of many LEAs is proposed under: the report's name,
// the period and the time ("Reports P-2 2017-10-02 14-05-09.pdf"), so that
// one run never replaces another's. Unsafe characters become '_' as above.
QString runPdfFileName(const QString& report, const QString& periodText, const QDateTime& time);

} // namespace core
