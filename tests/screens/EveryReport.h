#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace screens_test {

// As wide as the directory's district and school names (100 characters) and
// its county names (50).
inline const QString Name100
    = QStringLiteral("Marrowmere, Fenwick and Saltmarsh Counties Regional Occupational Joint Unified Union School District");
inline const QString County50 = QStringLiteral("Marrowmere, Fenwick and Saltmarsh Counties Consort");

// One report the program builds, by the name a test reports it under, and
// how the program makes it.
struct MadeReport {
    QString name;
    std::function<std::unique_ptr<platform::report::Report>()> create;
    // How the program fills its page header's LEA lines: the entry screens'
    // print sequence, a summary's run, the COE and blank certification runs,
    // the exception reports' run, the track reports' run; Written for the
    // layouts whose header no run fills with an LEA line (the small school
    // certification pages, which no run prints, and the certificate page,
    // whose header names the county only) and for the status, transfer and
    // error reports, whose runs write their header lines beside their rows:
    // a test writes those lines.
    enum class Filler { EntryScreen, Summary, Certification, Exceptions, Track, Written } filler = Filler::EntryScreen;
};

// Every report: the report table's, the summary and basic aid summary
// layouts, the certification layouts, the track layouts, and the status,
// transfer and error reports.
std::vector<MadeReport> everyReport();

// One row of every column the report reads: its longest figure where a
// column is summed or formatted, otherwise a name as long as a district's
// and school's line.
std::unique_ptr<platform::db::Recordset> longestRow(const platform::report::Report& report);

// `count` rows of every column the report reads: a figure where a column is
// summed or formatted (a figure's box is sized for its widest value), `name`
// where it holds the name of an LEA or provider (a district, school, SELPA,
// unit, residence or provider), `countyName` where it holds a county's, a
// digit otherwise.
std::unique_ptr<platform::db::Recordset> namedRows(
    const platform::report::Report& report, const QString& name, const QString& countyName, int count);

// A case's label as a test's name: its letters and digits.
std::string testNameOf(const char* label);

} // namespace screens_test
