/*
 * Turns one program's saved rows for the selected LEAs into a text file and a set of log lines.
 * The layout cells give the header labels, one query reads the candidate rows, and each LEA then
 * picks its own rows out of that set. All lines are held in memory and checked before the file is
 * opened, so a value that does not fit costs nothing on disk. Only then are they converted to
 * bytes and written in blocks through CheckedSave. Problems with values come back in the result,
 * while a missing table or a failed write throws.
 */
#include "exchange/text_export/AsciiDataExport.h"

#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/files/CheckedSave.h"
#include "platform/value/Windows1252.h"

#include <QHash>

#include <stdexcept>

namespace exchange {

namespace {

using platform::Value;
using platform::db::quoteIdentifier;

const QByteArray LineEnd = QByteArrayLiteral("\r\n");
// The file is written in blocks of about this many bytes.
constexpr qsizetype BlockBytes = 16 * 1024;

// True when the text data file's code page holds every character of the text.
bool fitsWindows1252(const QString& text)
{
    // Converts there and back: a character the code page lacks does not survive the round trip, so
    // the texts differ.
    return platform::fromWindows1252(platform::toWindows1252(text)) == text;
}

bool isOneOf(const QString& text, std::initializer_list<const char*> names, Qt::CaseSensitivity cs)
{
    for (const char* name : names) {
        if (text.compare(QLatin1String(name), cs) == 0)
            return true;
    }
    return false;
}

// For these programs an LEA's rows are matched by county and district alone, whatever their
// SCHOOL_ID. The first two codes match in any letter case, the last two only as written.
bool isDistrictKeyed(const QString& formCode)
{
    return isOneOf(formCode, {"SPEDTAXALLOC", "FOSTERYOUTHNSHS"}, Qt::CaseInsensitive)
        || isOneOf(formCode, {"BRL_SD_CSP_NEW", "NSS"}, Qt::CaseSensitive);
}

// The header labels and column names of a table, from the program's layout cells.
struct Columns {
    QStringList names;
    QStringList labels;
};

Columns columnsOf(platform::db::Connection& connection, const QString& table, qint32 formNo)
{
    Columns columns;
    // Keyed by the field name in capitals, so that the layout and the catalogue may differ in
    // letter case.
    QHash<QString, std::pair<QString, QString>> layout; // field -> (line name, column)
    bool hasB = false;
    auto cells = connection.query(QStringLiteral("SELECT LINE_ORDER, COLUMN_NO, LINE_NAME, FIELD_NAME FROM TABLE_INFO "
                                                 "WHERE PAGE_NO = ? ORDER BY LINE_ORDER, COLUMN_NO"),
        {formNo});
    for (int i = 1; i <= cells->recordCount(); ++i) {
        cells->setAbsolutePosition(i);
        const QString column = cells->value(1).toString();
        if (column == QLatin1String("B"))
            hasB = true;
        const QString field = cells->value(3).toString().toUpper();
        // The first cell of a field wins; by the query's order that is the one with the lowest
        // LINE_ORDER, then the lowest COLUMN_NO.
        if (!layout.contains(field))
            layout.insert(field, {cells->value(2).toString(), column});
    }
    // Walks the table's own columns, not the layout, so names and labels stay the same length and
    // in step. A column keeps its own name as label when it has no layout cell, when the cell's
    // line name is empty, or when it is one of the key and code columns listed below.
    for (const platform::db::ColumnInfo& info : platform::db::Catalog(connection).columns(table)) {
        QString label = info.name;
        const auto cell = layout.constFind(info.name.toUpper());
        if (cell != layout.constEnd() && !cell->first.isEmpty()
            && !isOneOf(info.name, {"TYPE", "FORM_NO", "RES_SCHOOL_DISTRICT_ID", "RES_COUNTY_ID", "COUNTY_ID",
                                       "SCHOOL_DISTRICT_ID", "SCHOOL_ID", "FISCAL_YEAR", "PERIOD_ID"},
                Qt::CaseSensitive)
            && !isOneOf(info.name, {"SELPALOCATION", "CODE", "LCILICENSENUMBER", "NPSNPATYPEID", "LICENSENUMBER", "ROP",
                                       "ROP_DISTRICT"},
                Qt::CaseInsensitive)) {
            label = cell->first;
            // The suffix is added only when the page has a column B somewhere. A line named
            // "Total" in column A then becomes "Total-E" and one in another column "Total-H"; on a
            // page without a B both stay "Total".
            if (hasB)
                label += cell->second == QLatin1String("A") ? QStringLiteral("-E") : QStringLiteral("-H");
        }
        columns.names << info.name;
        columns.labels << label;
    }
    return columns;
}

// The rows of a table the run reads, in the order of the user's group.
std::unique_ptr<platform::db::Recordset> dataRows(platform::db::Connection& connection, const QString& table,
    const Columns& columns, const AsciiExportRequest& request, bool yearWide)
{
    QStringList fields;
    for (const QString& name : columns.names)
        fields << quoteIdentifier(name);
    QString sql = QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
        + quoteIdentifier(table) + QStringLiteral(" WHERE FISCAL_YEAR = ? AND PERIOD_ID = ?");
    // The values must be added in the order of the question marks: year, period, county, then
    // district and school where the group asks for them.
    std::vector<Value> params = {request.year, request.period};
    // The list must not be empty. County, district and school all come from the first selected
    // LEA, so rows outside its county are read only for a year-wide run.
    const QStringList& first = request.leas.first();
    if (!yearWide) {
        sql += QStringLiteral(" AND COUNTY_ID = ?");
        params.push_back(first.value(LeaCountyId).toInt());
    }
    // Groups 2, 5 and 7 sort without narrowing further. Group 3 reads only the first LEA's
    // district and group 4 only its school, so another selected LEA outside that range finds no
    // rows. Other groups add neither a condition nor an order.
    switch (request.userGroup) {
    case 2:
    case 5:
    case 7:
        sql += QStringLiteral(" ORDER BY COUNTY_ID, PERIOD_ID");
        break;
    case 3:
        sql += QStringLiteral(" AND SCHOOL_DISTRICT_ID = ? ORDER BY COUNTY_ID, PERIOD_ID, SCHOOL_DISTRICT_ID");
        params.push_back(first.value(LeaDistrictId).toInt());
        break;
    case 4:
        sql += QStringLiteral(" AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? "
                              "ORDER BY COUNTY_ID, PERIOD_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID");
        params.push_back(first.value(LeaDistrictId).toInt());
        params.push_back(first.value(LeaSchoolId).toInt());
        break;
    default:
        break;
    }
    return connection.query(sql, params);
}

// The positions (1-based) of an LEA's rows in the rows read.
std::vector<int> rowsOfLea(platform::db::Recordset& rows, const QStringList& lea, const AsciiExportRequest& request,
                           bool anySchool)
{
    // Scanning moves the recordset's current row, so callers must set the position again before
    // reading a row. An LEA field that is missing or not a number counts as 0 in the comparisons.
    std::vector<int> taken;
    for (int i = 1; i <= rows.recordCount(); ++i) {
        rows.setAbsolutePosition(i);
        if (rows.value(QStringLiteral("COUNTY_ID")).toLong() == lea.value(LeaCountyId).toInt()
            && rows.value(QStringLiteral("SCHOOL_DISTRICT_ID")).toLong() == lea.value(LeaDistrictId).toInt()
            && rows.value(QStringLiteral("FISCAL_YEAR")).toLong() == request.year
            && rows.value(QStringLiteral("PERIOD_ID")).toLong() == request.period
            && (anySchool || rows.value(QStringLiteral("SCHOOL_ID")).toLong() == lea.value(LeaSchoolId).toInt()))
            taken.push_back(i);
    }
    return taken;
}

QString valueText(const Value& value)
{
    // An empty or null value still gives a field, so each line has as many commas as the table's
    // columns call for.
    return value.isEmptyOrNull() ? QString() : value.toString();
}

} // namespace

// Being year-wide drops the county condition from the main query and changes how schools are shown
// in the log lines.
bool isYearWideProgram(const QString& formCode)
{
    return isOneOf(formCode, {"INFANTFUNDING", "SENPSLCI", "SECOSTPOOL", "SELPAMENTALHEALTH"}, Qt::CaseInsensitive);
}

AsciiExportResult ExportAsciiFile(platform::db::Connection& connection, const AsciiExportRequest& request)
{
    AsciiExportResult result;
    const bool yearWide = isYearWideProgram(request.formCode);
    const QString upper = request.formCode.toUpper();
    // Two programs share another one's table. For ATTCSEHS the rows come from ATTCSBGCOE, yet the
    // lines still begin with ATTCSEHS, because the request's own code is used for them.
    const QString table
        = upper == QLatin1String("ATTCSSBC") || upper == QLatin1String("ATTCSEHS") ? QStringLiteral("ATTCSBGCOE") : request.formCode;
    platform::db::Catalog catalog(connection);
    // The table name goes into the query text and not into a parameter, so it has to be a known
    // table first.
    if (!catalog.hasTable(table, platform::db::TableKind::Table))
        throw std::runtime_error((QStringLiteral("No table for the program ") + request.formCode).toStdString());

    // Lines are made first: a value the format cannot carry stops the run
    // before any file is written.
    QStringList lines;
    // Goes on after a bad value, so one run reports them all: a row with two such values adds two
    // entries. The empty line it then returns never reaches a file, because any entry ends the run
    // before writing.
    const auto lineOf = [&result](const QString& first, platform::db::Recordset& rows, const QStringList& lea) {
        QStringList values;
        bool writable = true;
        for (int k = 0; k < rows.fieldCount(); ++k) {
            const QString text = valueText(rows.value(k));
            if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))
                || !fitsWindows1252(text)) {
                writable = false;
                result.unwritableRows << QStringLiteral("%1: LEA %2-%3, %4").arg(first, lea.value(LeaDistrictId),
                                             lea.value(LeaSchoolId), rows.fieldDefinition(k).name);
            }
            values << text;
        }
        return writable ? first + QLatin1Char(',') + values.join(QLatin1Char(',')) : QString();
    };

    const Columns columns = columnsOf(connection, table, request.formNo);
    lines << request.formCode + QLatin1Char(',') + columns.labels.join(QLatin1Char(','));
    auto rows = dataRows(connection, table, columns, request, yearWide);
    // With 3 rows, district 12345 and school 7, a year-wide program gives "12345(7) -- Number of
    // Records Exported = 3"; others put a hyphen and the school's text as held. School 0 is left
    // out.
    const auto leaLine = [&](const QStringList& lea, qint32 count) {
        const qint32 school = lea.value(LeaSchoolId).toInt();
        QString line = QStringLiteral("\tLEA: ") + lea.value(LeaDistrictId);
        if (school != 0)
            line += yearWide ? QStringLiteral("(%1)").arg(school) : QStringLiteral("-") + lea.value(LeaSchoolId);
        const QString pad = yearWide && school == 0 ? QStringLiteral("      ") : QStringLiteral(" ");
        line += count > 0 ? pad + QStringLiteral("-- Number of Records Exported = ") + QString::number(count)
                          : pad + QStringLiteral("-- No Record(s) to Export.");
        return line;
    };

    qint32 childRows = 0;
    if (rows->recordCount() > 0) {
        const bool anySchool = isDistrictKeyed(request.formCode);
        for (const QStringList& lea : request.leas) {
            // The list of positions is complete before the loop body runs, so moving the current
            // row inside it does not disturb the search.
            for (int position : rowsOfLea(*rows, lea, request, anySchool)) {
                rows->setAbsolutePosition(position);
                lines << lineOf(request.formCode, *rows, lea);
            }
        }
        QStringList children;
        if (upper == QLatin1String("ATTCSBGCOE"))
            children << QStringLiteral("AttCsBgCoeAda");
        else if (upper == QLatin1String("INFANTFUNDING"))
            children << QStringLiteral("InfantFundingAllocation") << QStringLiteral("InfantFundingTransfer");
        // A child table that the database does not have is passed over, unlike the program's own
        // table, whose absence throws.
        for (const QString& child : std::as_const(children)) {
            if (!catalog.hasTable(child, platform::db::TableKind::Table))
                continue;
            const Columns childColumns = columnsOf(connection, child, request.formNo);
            // AttCsBgCoeAda is read for the first LEA's county; the two InfantFunding tables are
            // read year-wide, like their program.
            auto childData = dataRows(connection, child, childColumns, request, child != QLatin1String("AttCsBgCoeAda"));
            bool started = false;
            for (const QStringList& lea : request.leas) {
                for (int position : rowsOfLea(*childData, lea, request, false)) {
                    childData->setAbsolutePosition(position);
                    ++childRows;
                    // The "End" line and the child's header are written only when its first row
                    // turns up, so a child without rows leaves no trace in the file.
                    if (!started) {
                        lines << QStringLiteral("End") << child + QLatin1Char(',') + childColumns.labels.join(QLatin1Char(','));
                        started = true;
                    }
                    lines << lineOf(child, *childData, lea);
                }
            }
        }
        // The log lines are made after the child tables, since the first LEA's count, if it has
        // rows of its own, takes in the child rows of all LEAs: 3 own rows and 2 child rows show
        // as 5.
        bool firstLea = true;
        for (const QStringList& lea : request.leas) {
            qint32 count = qint32(rowsOfLea(*rows, lea, request, anySchool).size());
            if (count > 0) {
                if (firstLea)
                    count += childRows;
                result.rowsExported = true;
            }
            result.leaLines << leaLine(lea, count);
            firstLea = false;
        }
        if (yearWide)
            result.closingNote = QStringLiteral("LEA(s) represented with () Indicates Selpa AU.");
    } else {
        // With no rows at all the child tables are not read and rowsExported stays false, yet the
        // header line is still written to the file.
        for (const QStringList& lea : request.leas)
            result.leaLines << leaLine(lea, 0);
    }
    // Rows may have been counted as exported by now, so the flag is taken back. The caller should
    // look at unwritableRows first.
    if (!result.unwritableRows.isEmpty()) {
        result.rowsExported = false;
        return result;
    }

    // The file is replaced whole or not at all: the lines go to a scratch
    // copy beside it, which takes the file's name only once every block is
    // written and synced. The run ends at the first failure, naming its cause;
    // the earlier file (or none) is then left under the name. Where no new
    // file can stand in for the earlier one (a folder that takes no new file)
    // the file is written in place once its new length is reserved, so that
    // a full disk still leaves the earlier file.
    platform::files::CheckedSave save(request.path, platform::files::CheckedSave::Kind::UsersFile);
    // Built only at the moment of failure, because the cause is read from the save object then.
    const auto cannotWrite = [&] {
        return std::runtime_error(platform::files::cannotWriteMessage(request.path, save.cause()).toStdString());
    };
    if (!save.open())
        throw cannotWrite();
    QByteArray block;
    const auto writeBlock = [&] {
        if (!save.write(block))
            throw cannotWrite();
        block.clear();
    };
    for (const QString& line : std::as_const(lines)) {
        block += platform::toWindows1252(line) + LineEnd;
        if (block.size() >= BlockBytes)
            writeBlock();
    }
    // Writes what is left below the block size; without it the end of the file would be missing.
    writeBlock();
    if (!save.commit())
        throw cannotWrite();
    return result;
}

} // namespace exchange
