#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <QtGlobal>

namespace platform::db {
class Connection;
}

namespace exchange {

struct CheckedTextFile;

// What the writing of a checked file did.
struct TextImportOutcome {
    qint32 mintSkipped = 0;
    qint32 mintCopied = 0;
    qint32 mintOverwritten = 0;
    QStringList refusedRows;      // rows the database refused, by file line
    QString mstrImportSummary;    // "Import Group: ..." and the three counts
};

// Writes the rows of a checked file, one at a time in file order: a row whose
// key is stored replaces it only when the user agrees (Yes, No, Yes to All,
// No to All); each row's delete and insert are one transaction, and each
// written record gets a fresh certificate key. The group certificate number
// and the status row of every LEA written are recomputed, and the edit-check
// results of dependent forms are cleared. The infant funding sections that
// follow their program replace their stored rows without a question.
TextImportOutcome ImportRows(const CheckedTextFile& file, platform::db::Connection& connection,
    const QDateTime& now = QDateTime::currentDateTime());

// Inserts or updates the status row of an imported screen: certificate
// number, record count, no edit-check results, the date of the change. Forms
// keyed by school are matched and created with their school, all others with
// SCHOOL_ID 0.
void UpdateCOEFormsStatus(platform::db::Connection& connection, qint32 formNo, qint32 county, qint32 district,
    qint32 school, qint32 period, qint32 fiscalYear, qint32 certificateKey, qint32 recordCount, const QDateTime& now);

// The group certificate key of an infant funding import: the checksum of the
// main key's, the allocation key's and the transfer key's decimal texts
// (keys of 0 left out); recordCount is raised by the rows of the two groups.
qint32 getGroupCertKey(platform::db::Connection& connection, qint32 formNo, qint32 county, qint32 district,
    qint32 school, qint32 period, qint32 fiscalYear, qint32 mainKey, qint32& recordCount);

// Forms whose status rows are kept per school.
bool isSchoolKeyedForm(qint32 formNo);

} // namespace exchange
