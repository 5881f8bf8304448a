/*
 * Gathers the program's reports in one list and makes up rows to fill them with, for tests that go
 * through them all. everyReport() pairs each name with a function that creates the report and,
 * where needed, the kind of data it takes. longestRow() and namedRows() need no knowledge of a
 * report: they walk its sections and controls, collect the columns these read and build an
 * in-memory recordset with just those columns. testNameOf() turns a label into a name fit for a
 * test.
 */
#include "tests/screens/EveryReport.h"

#include "app/GetReport.h"
#include "app/reports/rptErrorLog.h"
#include "app/reports/rptStatus.h"
#include "app/reports/rptStatusRevLt.h"
#include "app/reports/rptStatusSelpa.h"
#include "printing/CertificationLayouts.h"
#include "printing/calculation/TrackLayouts.h"
#include "printing/summary/SummaryLayouts.h"
#include "screens/ScreenCatalogue.h"
#include "screens/district/ADATRANSFER/rptADATransfer.h"

#include <cctype>
#include <map>
#include <set>

namespace screens_test {

using namespace platform::report;
using platform::Value;

// No report is created here. Each entry holds a function, so a report is made only when a test
// calls it, and each call can give a new one.
std::vector<MadeReport> everyReport()
{
    using Filler = MadeReport::Filler;
    std::vector<MadeReport> reports;
    for (const app::ScreenCatalogueLine& line : screens::screenCatalogue()) {
        // Catalogue lines without a report are screens only and are passed over.
        if (line.report) {
            const QString key = QString::fromLatin1(line.formCode);
            // The key is captured by value, because the function is called long after this loop's
            // variables are gone.
            reports.push_back({key, [key] { return app::modMain::GetReport(key); }});
        }
    }
    for (const QString& name : printing::summary::summaryLayoutNames())
        reports.push_back({name, [name] { return printing::summary::createSummaryReport(name); }, Filler::Summary});
    using printing::ExceptionQuestions;
    reports.push_back({QStringLiteral("rptCert"), printing::createRptCert, Filler::Certification});
    reports.push_back({QStringLiteral("rptCertPage"), printing::createRptCertPage, Filler::Written});
    reports.push_back({QStringLiteral("rptNSSCertPage"), printing::createRptNSSCertPage, Filler::Written});
    reports.push_back({QStringLiteral("rptNSSFundCertPage"), printing::createRptNSSFundCertPage, Filler::Written});
    for (const ExceptionQuestions questions : {ExceptionQuestions::County, ExceptionQuestions::District,
             ExceptionQuestions::Charter, ExceptionQuestions::Selpa, ExceptionQuestions::Tax}) {
        // The enumerator's number goes into the name, since the five variants would otherwise
        // share one.
        reports.push_back({QStringLiteral("rptMulvLeaNotes %1").arg(int(questions)),
            [questions] { return printing::createRptMulvLeaNotes(questions); }, Filler::Exceptions});
    }
    reports.push_back({QStringLiteral("rptSingleTrackAdj"), printing::calculation::createRptSingleTrackAdj, Filler::Track});
    reports.push_back({QStringLiteral("rptTrackPenalty"), printing::calculation::createRptTrackPenalty, Filler::Track});
    reports.push_back({QStringLiteral("rptADATrack"), printing::calculation::createRptADATrack, Filler::Track});
    reports.push_back({QStringLiteral("rptStatus"), app::createRptStatus, Filler::Written});
    reports.push_back({QStringLiteral("rptStatusSelpa"), app::createRptStatusSelpa, Filler::Written});
    reports.push_back({QStringLiteral("rptStatusRevLt"), app::createRptStatusRevLt, Filler::Written});
    reports.push_back({QStringLiteral("rptADATransfer"), screens::district::createRptADATransfer, Filler::Written});
    reports.push_back({QStringLiteral("rptErrorLog"), app::createRptErrorLog, Filler::Written});
    return reports;
}

// One row of every column the report reads: its longest figure where a
// column is summed or formatted, otherwise a name as long as a district's
// and school's line.
std::unique_ptr<platform::db::Recordset> longestRow(const platform::report::Report& report)
{
    // The minus sign, seven whole digits and two decimals make the figure wide in whatever format
    // a control applies.
    const Value figure(-9999999.99);
    const Value name(QStringLiteral("Marrowmere and Fenwick Counties Joint Unified School District - Alder Creek "
                                    "Community Charter Academy"));
    // Column by column (without regard to case), in the order first read.
    QStringList order;
    std::map<QString, Value> columns;
    // Notes a column once, in its first spelling. A later figure replaces what was noted, but a
    // later name never replaces a figure: "Ada" read plainly and "ADA" read with a format give one
    // column "Ada" holding the figure, whichever comes first.
    auto use = [&](const QString& column, const Value& value) {
        const auto [at, added] = columns.emplace(column.toLower(), value);
        if (added)
            order << column;
        else if (value.toString() == figure.toString())
            at->second = value; // a column summed or formatted anywhere holds a figure
    };
    for (const ReportSection& section : report.sections()) {
        // A group column gets 1 unless an earlier section already gave it a value; a figure asked
        // for later still replaces the 1.
        for (const QString& column : section.groupOn())
            use(column, Value(1));
        for (const ReportControl& control : section.controls()) {
            const ControlLayout& layout = control.layout();
            // The conditional takes in the whole "or": a function control or one with a format
            // gets the figure, any other the long name.
            if (!layout.dataField.trimmed().isEmpty())
                use(layout.dataField, layout.kind == ControlKind::Function || !layout.format.isEmpty() ? figure : name);
        }
    }
    std::vector<platform::db::FieldDefinition> fields;
    for (const QString& column : order)
        fields.emplace_back(column);
    auto row = platform::db::Recordset::createInMemory(fields);
    row->addNew();
    // The map is keyed in lower case while the order keeps the first spelling, hence the
    // conversion for the lookup.
    for (const QString& column : order)
        row->setValue(column, columns[column.toLower()]);
    row->update();
    // Puts the recordset back on its row, so that a reader starts there.
    row->moveFirst();
    return row;
}

namespace {

// A column of an LEA's or provider's name (not the name of a form's line).
bool isNameColumn(const QString& column)
{
    // SCHOOL_DISTRICT_NAME passes and LINE_NAME does not; only that exact name is left out, in any
    // case of letters.
    return column.contains(u"name", Qt::CaseInsensitive) && column.compare(u"LINE_NAME", Qt::CaseInsensitive) != 0;
}

bool isCountyNameColumn(const QString& column)
{
    return isNameColumn(column) && column.contains(u"county", Qt::CaseInsensitive);
}

} // namespace

// Gives count identical rows, with the caller's names in the name columns and small values
// elsewhere, for reports whose names matter more than their widest figures.
std::unique_ptr<platform::db::Recordset> namedRows(
    const Report& report, const QString& name, const QString& countyName, int count)
{
    QStringList order;
    std::set<QString> figures;
    // Here the columns are only sorted into figures and others. Once a column is a figure it stays
    // one, even if another control reads it plainly.
    auto use = [&](const QString& column, bool figure) {
        if (!order.contains(column, Qt::CaseInsensitive))
            order << column;
        if (figure)
            figures.insert(column.toLower());
    };
    for (const ReportSection& section : report.sections()) {
        for (const QString& column : section.groupOn())
            use(column, false);
        for (const ReportControl& control : section.controls()) {
            const ControlLayout& layout = control.layout();
            if (!layout.dataField.trimmed().isEmpty())
                use(layout.dataField, layout.kind == ControlKind::Function || !layout.format.isEmpty());
        }
    }
    std::vector<platform::db::FieldDefinition> fields;
    for (const QString& column : order)
        fields.emplace_back(column);
    auto rows = platform::db::Recordset::createInMemory(fields);
    for (int r = 0; r < count; ++r) {
        rows->addNew();
        for (const QString& column : order) {
            // The order of these tests matters. A summed or formatted column takes a figure even
            // if it is called a name, and a county name also passes isNameColumn(), so it has to
            // be asked for first. 1.25 is exact in binary, so sums come out even: four rows give
            // 5.
            if (figures.count(column.toLower()))
                rows->setValue(column, Value(1.25));
            else if (isCountyNameColumn(column))
                rows->setValue(column, Value(countyName));
            else if (isNameColumn(column))
                rows->setValue(column, Value(name));
            else
                rows->setValue(column, Value(1));
        }
        rows->update();
    }
    rows->moveFirst();
    return rows;
}

// Keeps only letters and digits, as GoogleTest does not accept blanks or punctuation in a test
// name: "rptMulvLeaNotes 1" becomes "rptMulvLeaNotes1". Labels that differ only in the dropped
// characters would end up with the same name. The label must not be null.
std::string testNameOf(const char* label)
{
    std::string name;
    for (const char c : std::string(label)) {
        // isalnum() is undefined for negative values, which a plain char can hold, hence the cast.
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    }
    return name;
}

} // namespace screens_test
