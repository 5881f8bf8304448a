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
// The same for the screen of the working context (GParam's form code, LEA and period).
QString formPdfFileName(const clsGlobalParam& GParam, const QString& suffix = QString());

// The PDF file a report of many LEAs is proposed under: the report's name,
// the period and the time ("Reports P-2 2017-10-02 14-05-09.pdf"), so that
// one run never replaces another's. Unsafe characters become '_' as above.
QString runPdfFileName(const QString& report, const QString& periodText, const QDateTime& time);

} // namespace core
