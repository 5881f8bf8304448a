#pragma once

#include <QString>

namespace core {

class clsGlobalParam;

// The PDF file a screen's printed pages are proposed under: the form code,
// the CDS code and the period ("ATT_SD_51-61040-0000000_P-2"), followed by
// the suffix and ".pdf". Every character but letters, digits, '_', '.' and
// '-' becomes '_', so nothing of the data leads out of the folder.
QString formPdfFileName(const clsGlobalParam& GParam, const QString& suffix = QString());

} // namespace core
