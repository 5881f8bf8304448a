#pragma once

#include "exchange/CertifiedExport.h"

#include <QString>
#include <QStringList>

namespace platform::db {
class Connection;
}

namespace exchange {

// What one text export writes: one program's saved rows for the selected
// LEAs, as a comma-separated text file (one byte per character, CR LF line
// ends) that the text import reads. GUI-free.
struct AsciiExportRequest {
    QString displayName;  // as adjusted for the file name
    QString formCode;     // as the forms catalogue holds it
    qint32 formNo = 0;
    TextRows leas;        // the main window's selected LEAs (GetSelected)
    qint32 year = 0;
    qint32 period = 0;
    qint32 userGroup = 0;
    QString path;         // the file to write (replaced)
};

struct AsciiExportResult {
    QStringList leaLines;    // "\tLEA: ..." lines of the log, without line ends
    bool rowsExported = false;
    QString closingNote;
    // Rows whose values hold a comma, a line break or a character outside
    // the Windows-1252 code page: the unquoted single-byte format cannot
    // carry them, so no file is written when there are any.
    QStringList unwritableRows;
};

// Writes the file. Throws when the program's table is unknown, a query
// fails or a write to the file fails ("The file cannot be written: <path>
// (<cause>)"); the file is then left as far as it was written.
AsciiExportResult ExportAsciiFile(platform::db::Connection& connection, const AsciiExportRequest& request);

// The year-wide programs (one row set per county office, any county).
bool isYearWideProgram(const QString& formCode);

} // namespace exchange
