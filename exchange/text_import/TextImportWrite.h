#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <QtGlobal>

#include <cstddef>
#include <memory>

namespace platform::db {
class Connection;
}

namespace exchange {

struct CheckedTextFile;
struct TextSection;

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

// The writing of ImportRows in steps, for a run that writes the program's
// rows while the rest of its file is still checked: the rows are written in
// file order, in the one transaction of the import, which is undone unless
// finish() commits it (so a file refused after all leaves nothing). Throws
// as ImportRows does. The section must hold all its rows from the start.
class TextImportWriting {
public:
    // With RowsFollow::Yes the section holds its rows (still empty) when
    // the writing starts and they are read while it runs: each is made ready
    // by prepareRows before it is written.
    enum class RowsFollow { No, Yes };

    TextImportWriting(const TextSection& main, const QString& formName, platform::db::Connection& connection,
        const QDateTime& now, RowsFollow rowsFollow = RowsFollow::No);
    ~TextImportWriting();
    TextImportWriting(const TextImportWriting&) = delete;
    TextImportWriting& operator=(const TextImportWriting&) = delete;

    // Writes up to `count` further rows; with mayAsk false it stops before
    // a row whose key is stored, whose question must wait. True while rows
    // remain.
    bool writeRows(std::size_t count, bool mayAsk);
    // Makes the rows [begin, end), read since, ready to be written (their
    // certificate keys and what tells their namesakes); ranges apart may be
    // made on other threads beside the writing. False when a row's key needs
    // the whole section: the rows cannot be written this way then.
    bool prepareRows(std::size_t begin, std::size_t end);
    // Once every row is made ready: the group number of the section's rows
    // made beforehand (on the calling thread, beside the writing), for the
    // section whose rows are all of one LEA group and all written new, as
    // finish() would make it from them.
    void prepareGroupNumber();
    // The rows written or skipped so far.
    std::size_t rowsDone() const;
    // Writes the remaining rows (asking), then the further sections, the
    // status rows, and commits; the file is the one checked whole.
    TextImportOutcome finish(const CheckedTextFile& file);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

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
