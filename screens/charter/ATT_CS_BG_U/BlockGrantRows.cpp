/*
 * Carries figures between the days page and a line's wide row, and derives the school row from
 * that line. The page holds one track's figures at a time, so showTrack reads one letter's columns
 * out and trackPageIntoLine puts them back under the chosen letter. Track columns are addressed by
 * joining a letter to a TrackQuantity name, so both lists must match the table's column names. The
 * routines that change the line set values on its current row and leave its update to the caller;
 * writeSchoolRow instead builds a separate in-memory row and writes that through the connection.
 */
#include "screens/charter/ATT_CS_BG_U/BlockGrantRows.h"

#include "entry/WideRowWriter.h"
#include "platform/db/Recordset.h"
#include "screens/charter/ATT_CS_BG_U/TrackQuantity.h"
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_3.h"

#include <vector>

namespace screens::charter::BlockGrantRows {

namespace {

using platform::Value;
using platform::db::Recordset;

const QString Table = QStringLiteral("ATT_CS_BG_U");
const QString SingleDays = QStringLiteral("NumberOfSchDayST");
const QString TrackDays = QStringLiteral("NumberOfSchDayMT");

// The nine key columns, in the table's order.
const QStringList& keyColumns()
{
    static const QStringList columns{"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID",
        "RES_COUNTY_ID", "RES_SCHOOL_DISTRICT_ID", "TYPE", "FORM_NO"};
    return columns;
}

// Tests before converting, so an empty value as well as a Null gives 0.0.
double figureOf(const Value& value) { return value.isEmptyOrNull() ? 0.0 : value.toDouble(); }

// Sets 5 letters times 31 quantities, 155 columns. Afterwards hasTrackDays is false for the line,
// and no track column is left Null.
void zeroTracks(Recordset& line)
{
    for (const QString& letter : trackLetters())
        for (const QString& quantity : TrackQuantity())
            line.setValue(letter + quantity, 0.0);
}

} // namespace

const QStringList& trackLetters()
{
    static const QStringList letters{"A", "B", "C", "D", "E"};
    return letters;
}

QString titleOf(qint16 type)
{
    const QString prefix = QStringLiteral("Block Grant Unified    -    ");
    if (type == ResidentLine)
        return prefix + QStringLiteral("Average Daily Attendance and Days of Operation - Resident");
    if (type == NonResidentLine)
        return prefix + QStringLiteral("Average Daily Attendance and Days of Operation - Non Resident");
    return QString();
}

// The list is built on the first call and kept: 1 single-track column, 5 track days, 2 answers and
// 5 times 30 ADA columns make 158.
const QStringList& daysOfOperationColumns()
{
    static const QStringList columns = [] {
        QStringList list{SingleDays};
        for (const QString& letter : trackLetters())
            list << letter + TrackDays;
        list << QStringLiteral("ChkQ47") << QStringLiteral("OptionDay");
        for (const QString& letter : trackLetters())
            for (const QString& quantity : TrackQuantity())
                if (quantity != TrackDays)
                    list << letter + quantity;
        return list;
    }();
    return columns;
}

void clearDaysOfOperation(Recordset& line)
{
    for (const QString& column : daysOfOperationColumns())
        line.setValue(column, 0);
}

bool hasTrackDays(const Recordset& line)
{
    for (const QString& letter : trackLetters()) {
        const Value days = line.value(letter + TrackDays);
        if (!days.isEmptyOrNull() && days.toDouble() > 0.0)
            return true;
    }
    return false;
}

// This is not the opposite of hasTrackDays: a line whose days are all Null gives false from both,
// because a Null means the days were not given rather than given as 0.
bool hasNoDays(const Recordset& line)
{
    QStringList columns{SingleDays};
    for (const QString& letter : trackLetters())
        columns << letter + TrackDays;
    for (const QString& column : columns) {
        const Value days = line.value(column);
        if (days.isEmptyOrNull() || days.toDouble() != 0.0)
            return false;
    }
    return true;
}

void showTrack(ctlATT_CS_BG_U_3& page, const Recordset& line, const QString& letter)
{
    for (const QString& quantity : TrackQuantity())
        page.setValue(quantity, figureOf(line.value(letter + quantity)));
}

void daysPageIntoLine(Recordset& line, const ctlATT_CS_BG_U_3& page, bool daysByTrack)
{
    const double single = page.NumberOfSchDayST();
    // A negative entry is stored as 0, and it leaves the tracks alone when daysByTrack is set.
    line.setValue(SingleDays, single > 0.0 ? single : 0.0);
    // Single-track days and track figures exclude each other. With daysByTrack set, 175 single
    // days clear the tracks, while 0 single days keep them.
    if (!daysByTrack || single > 0.0)
        zeroTracks(line);
}

void trackPageIntoLine(Recordset& line, const ctlATT_CS_BG_U_3& page, bool ceased)
{
    if (!ceased) {
        zeroTracks(line);
        return;
    }
    const QString track = page.SelectedTrack();
    // With neither multi-track nor a chosen track there is nothing to store, and the line stays as
    // it was. On multi-track with no track chosen the code goes on, but only to turn Nulls into 0.
    if (!page.MultiTrack() && track.isEmpty())
        return;
    // The letter is the last character of the selected text, so a text ending in "B" addresses the
    // columns that begin with "B".
    const QString chosen = track.right(1);
    if (!chosen.isEmpty()) {
        for (const QString& quantity : TrackQuantity())
            line.setValue(chosen + quantity, page.value(quantity));
    }
    for (const QString& letter : trackLetters()) {
        if (letter == chosen)
            continue;
        // Writing a value back over itself changes nothing except a Null or empty one, which
        // becomes 0.
        for (const QString& quantity : TrackQuantity())
            line.setValue(letter + quantity, figureOf(line.value(letter + quantity)));
    }
}

void writeSchoolRow(platform::db::Connection& connection, const Recordset& line, qint16 optionDay,
    const QString& dater)
{
    std::vector<platform::db::FieldDefinition> fields;
    // The new row takes the line's field definitions in the same order, so index i means the same
    // column in both.
    for (int i = 0; i < line.fieldCount(); ++i)
        fields.push_back(line.fieldDefinition(i));
    const std::unique_ptr<Recordset> school = Recordset::createInMemory(fields);
    school->addNew();
    entry::RowKeyValues key;
    for (int i = 0; i < line.fieldCount(); ++i) {
        const QString& name = fields[std::size_t(i)].name;
        // Columns that match none of the cases below keep this 0, so the line's own figures never
        // reach the school row.
        Value value(0);
        if (keyColumns().contains(name, Qt::CaseInsensitive))
            value = name.compare(QLatin1String("TYPE"), Qt::CaseInsensitive) == 0 ? Value(SchoolRow) : line.value(i);
        else if (name.compare(QLatin1String("OptionDay"), Qt::CaseInsensitive) == 0)
            value = Value(optionDay);
        else if (name.compare(QLatin1String("Dater"), Qt::CaseInsensitive) == 0)
            value = Value(dater);
        school->setValue(i, value);
    }
    school->update();
    // The key is read from the new row, not the line, so its TYPE is 2 and the write addresses the
    // school row instead of the line it came from.
    for (const QString& column : keyColumns())
        key.emplace_back(column, school->value(column));
    entry::writeWideRow(connection, Table, *school, key);
}

} // namespace screens::charter::BlockGrantRows
