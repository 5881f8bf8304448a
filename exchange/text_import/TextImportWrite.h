#pragma once

#include "exchange/text_import/TextImportDatabaseFailure.h"
#include "platform/value/Value.h"

#include <QDateTime>
#include <QString>

#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform::db {
class Connection;
}

namespace exchange {

struct CheckedTextFile;
struct TextSection;

// The database refused a row or a status row of the file (a constraint, a
// value too big or of the wrong type, DbError::isRefusal): nothing of the
// file is stored. The text names the line or the LEA and the database's
// reason; the same rows written another way meet the same refusal.
class TextImportRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the writing of a checked file did.
struct TextImportOutcome {
    qint32 mintSkipped = 0;
    qint32 mintCopied = 0;
    qint32 mintOverwritten = 0;
    QString mstrImportSummary;    // "Import Group: ..." and the three counts
};

// Writes the rows of a checked file in file order, in one transaction: a row
// whose key is stored replaces it only when the user agrees (Yes, No, Yes to
// All, No to All), and each written record gets a fresh certificate key. The
// group certificate number and the status row of every LEA written are
// recomputed, and the edit-check results of dependent forms are cleared. The
// infant funding sections that follow their program replace their stored
// rows without a question. The file comes in whole or not at all: a row the
// database refuses throws TextImportRefusal, naming its line and the
// database's reason, and nothing of the file stays (no row, no status row,
// no reset); so does any other database error, as TextImportDatabaseFailure.
TextImportOutcome ImportRows(const CheckedTextFile& file, platform::db::Connection& connection,
    const QDateTime& now = QDateTime::currentDateTime());

// A block of neighbouring rows of the program's section on its way to be
// written: the rows (held by the caller), made ready by
// TextImportWriting::prepare, then written in order.
struct TextRowBlock {
    const TextSection* rows = nullptr;
    std::vector<platform::Value> certificates;      // the fresh certificate key of each row
    std::vector<std::optional<std::size_t>> likeKeys; // what tells each row's namesakes (see RowWriter)
    std::size_t next = 0;                           // the next row to write
};

// The writing of ImportRows in steps, for a run that writes the program's
// rows while the rest of its file is still checked: the rows are handed in
// blocks in file order and written in the one transaction of the import,
// which is undone unless finish() commits it (so a file refused after all
// leaves nothing). Throws as ImportRows does.
class TextImportWriting {
public:
    // The section gives the program's table and columns (its rows come in
    // blocks); rowCount is the number of its rows.
    TextImportWriting(const TextSection& shape, const QString& formName, platform::db::Connection& connection,
        const QDateTime& now, std::size_t rowCount);
    ~TextImportWriting();
    TextImportWriting(const TextImportWriting&) = delete;
    TextImportWriting& operator=(const TextImportWriting&) = delete;

    // Makes the rows of a block ready to be written (their certificate keys
    // and what tells their namesakes) on the worker threads; may run on
    // another thread beside the writing of other blocks. False when a row's
    // key needs a recordset of the rows (ImportRows writes them then).
    bool prepare(TextRowBlock& block) const;
    // As prepare, keying the rows on a recordset of them where a row's key
    // needs it (on the writing's thread); throws as ImportRows does.
    void prepareAll(TextRowBlock& block) const;
    // Writes up to `count` further rows of a block; with mayAsk false it
    // stops before a row whose key is stored, whose question must wait, and
    // returns false.
    bool writeRows(TextRowBlock& block, std::size_t count, bool mayAsk);
    // The rows written or skipped so far, of every block.
    std::size_t rowsDone() const;
    // Once every row is written: the further sections, the status rows, and
    // the commit; the file is the one checked whole.
    TextImportOutcome finish(const CheckedTextFile& file);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The rows of LEA groups the writing holds in memory for their group
// certificate numbers before it spills them to a temporary file (for tests);
// returns the number set before.
std::size_t setHeldGroupRowsInMemory(std::size_t rows);

// For tests only: the n-th insert of rows together from this call on (1 the
// next, 0 none) throws the std::logic_error of rows that do not fit its
// statement, a fault of the program that no file brings about. Returns the
// number left before.
int failRowsTogetherAt(int n);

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

// Forms whose status rows are kept per school: the programs of charter
// schools and of SELPAs (program_type 4 and 5 of the forms catalogue), whose
// screens open on the school or SELPA itself and keep the status row under
// its SCHOOL_ID, where the certified export looks for it. The programs of
// districts and county offices are entered on the district or county office
// (SCHOOL_ID 0).
bool isSchoolKeyedForm(platform::db::Connection& connection, qint32 formNo);

} // namespace exchange
