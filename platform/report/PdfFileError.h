#pragma once

#include "platform/errors/AppError.h"

namespace platform::report {

// A PDF file that could not be written: a file error, not a printer error.
// Its description is the one a user is told for any file the program could
// not write ("The file cannot be written: <path> (<cause>)"); the earlier
// file of that name, if any, is as it was.
class PdfFileError : public errors::AppError {
public:
    // The classic "Path/File access error".
    static constexpr int Number = 75;

    PdfFileError(const QString& path, const QString& cause);
    ~PdfFileError() override;

    const QString& path() const { return m_path; }
    // What failed, as the system words it ("No space left on device").
    const QString& cause() const { return m_cause; }

private:
    QString m_path;
    QString m_cause;
};

} // namespace platform::report
