#pragma once

#include "app/RunProgress.h"
#include "exchange/text_import/SharedConnectionGuard.h"
#include "platform/db/Catalog.h"
#include "platform/value/Value.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace core {
class clsGlobalParam;
}
namespace platform::db {
class Connection;
}

namespace exchange {

// The rows of one section of a text data file, checked and held in memory:
// one row per data line, each value converted to its column's type (CERT_KEY
// always empty: the import stamps fresh keys).
struct TextSection {
    QString table;        // as the file's head line spells it
    QString storageTable; // the database table the rows belong to
    std::vector<platform::db::ColumnInfo> columns;
    std::vector<std::vector<platform::Value>> rows;
    std::vector<qint32> lines; // the file line (from 1) of each row

    int columnIndex(const QString& name) const; // -1 when the table has no such column
    platform::Value value(size_t row, const QString& column) const; // Null without the column
};

// A file that passed the check pass: the program's rows and the further
// sections accepted, in file order. A further section that failed a rule is
// named in skippedSections and is not imported; the reading ends there, or
// after the last section the program takes, and the sections the file holds
// after that are named in unreadSections.
struct CheckedTextFile {
    QString formName; // the program, as the file spells it
    TextSection main;
    std::vector<TextSection> sections;
    bool mblnAllocationSection = false;
    bool mblnTransferSection = false;
    bool mblnBgCoeAdaSection = false;
    QStringList skippedSections;
    QStringList unreadSections;
};

// The outcome of the check pass: the checked file, or why it was refused.
struct TextCheckResult {
    std::optional<CheckedTextFile> file;
    qint32 failureLine = 0; // the line that failed (0: the file as a whole)
    QString problem;        // what was wrong (a rule failure or a run-time problem)
};

// The one message of a refused file.
QString importFailureMessage();
// The message shown for a refused file: the one message, then the line and
// the problem.
QString refusalMessage(const TextCheckResult& result);

// The check pass over the lines of a text data file: the head line, every
// data line against the LEA directory and the program's value rules, and
// the further sections the program carries. Reads the database only; the
// database failing under the checks (a failure of the disk, the file, memory
// or a lock, or a transaction it ended: DbError::endsItsUnit) is no refusal
// of the file: it is thrown as TextImportDatabaseFailure, naming its cause.
TextCheckResult CheckImportFile(const QStringList& lines, const core::clsGlobalParam& context,
    platform::db::Connection& connection);

// The check pass of CheckImportFile a block of lines at a time, for a run
// that holds only the block it is at: the head line, then the program's
// data lines in blocks in file order (each read into rows, which the caller
// keeps as long as it wants them), then the lines after the program's End
// line. A block's checks run as far as its rows tell: the first failure of
// each later rule is kept, and the end tells the refusal a check of the
// whole file tells (the same line, problem and order of rules). Each step
// returns false once the file was refused; takeResult then gives what
// CheckImportFile gives, and a step throws the failure of the database
// that CheckImportFile throws. The look-ups and catalogue reads run under
// connectionGuard when there is one; step is called where the check shows
// its progress (and may throw to stop it).
class StagedTextCheck {
public:
    using Step = std::function<void(const QString& what, qint64 done, qint64 total)>;
    using Lines = std::vector<QStringView>;

    StagedTextCheck(const core::clsGlobalParam& context, platform::db::Connection& connection,
        SharedConnectionGuard* connectionGuard = nullptr, Step step = app::runStepInWaitWindow);
    ~StagedTextCheck();
    StagedTextCheck(const StagedTextCheck&) = delete;
    StagedTextCheck& operator=(const StagedTextCheck&) = delete;

    // The head line (none for an empty file) and the number of the
    // program's data lines that follow it.
    bool readHead(std::optional<QStringView> head, size_t programLines);
    // The next block of the program's data lines, the first being file line
    // firstLine (from 1): a row for each takes the place of the rows `rows`
    // held (in their room; rows is shaped as the program's section first),
    // then the rows are checked.
    bool checkBlock(const Lines& lines, qint32 firstLine, TextSection& rows);
    // The checks that need every row, then the further sections: the lines
    // after the program's End line, the first being file line firstLine.
    bool checkEnd(const Lines& further, qint32 firstLine);
    // True once a rule of single rows failed on a block checked: the file
    // will be refused (checkEnd tells why).
    bool refusalAhead() const;
    // The whole file at once: file().main then holds every row.
    bool checkLines(const QStringList& lines);
    // The lines of a block read into rows as checkBlock reads them, without
    // checks (for a file that passed them).
    void readRows(const Lines& lines, qint32 firstLine, TextSection& rows) const;

    // The file checked so far: its program's section holds the rows checked
    // into it by checkLines only.
    const CheckedTextFile& file() const;
    TextCheckResult takeResult();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// The most characters (sign included) an amount of a further section may
// have before its decimal point.
inline constexpr qsizetype MaxFurtherSectionWholeCharacters = 7;

// True for a column of the exact-numeric (decimal) logical type.
bool isDecimalColumn(const platform::db::ColumnInfo& column);

} // namespace exchange
