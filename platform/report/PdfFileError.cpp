#include "platform/report/PdfFileError.h"

#include "platform/files/CheckedSave.h"

namespace platform::report {

PdfFileError::PdfFileError(const QString& path, const QString& cause)
    : errors::AppError(Number, files::cannotWriteMessage(path, cause))
    , m_path(path)
    , m_cause(cause)
{
}

// Out of line, so the type information lives in the platform library, as AppError's does.
PdfFileError::~PdfFileError() = default;

} // namespace platform::report
