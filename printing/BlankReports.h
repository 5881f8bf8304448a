#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace app {
class frmMain;
}
namespace platform::db {
class Recordset;
}
namespace platform::report {
class Report;
}

namespace printing {

// Blank Reports: for every ticked program and ticked LEA (each ticked program
// once, for the first LEA of the list, when no LEA is ticked) the program's
// report printed without figures, with the LEA's header; the run log at the
// end. The menu item stays checked for the whole run. The run traps its own
// errors: any failure ends it with "Print job cannot be completed" and no log.
void mnuNew_BlankReports_Click(app::frmMain& window);

// How one program's blank form is printed.
struct BlankLayoutPlan {
    // The report designers printed, in order: empty for the report that the
    // report table gives for the form code (GetReport).
    QStringList designers;
    int orientation = 1;         // 1 portrait, 2 landscape
    bool refresh = false;        // refreshed before printing
    bool hideDetailBoxes = false; // Section3's controls whose name begins with "T" hidden
};

// The plan of a program by its form code as the catalogue stores it, the
// LEA kind the main window lists (4: charter schools), the LEA's district
// type and whether the run goes without a ticked LEA. The own layouts of
// NSS, BRL_SD_CSP_NEW, ATT_SD and AttCoeDistFundADA are matched in the
// catalogue's letter case only; a code in another case takes the general path.
BlankLayoutPlan blankLayoutPlan(const QString& formCode, qint32 userGroup, const QString& districtType, bool withoutLea);

// Readies a bound, filled report for printing by its plan: the data boxes
// hidden, refreshed, turned to the plan's orientation.
void applyBlankLayoutPlan(platform::report::Report& report, const BlankLayoutPlan& plan);

// Makes a fresh report of a designer of the plan. Designers without a factory
// set here are made through the report table by the designer's form code.
using BlankLayoutFactory = std::function<std::unique_ptr<platform::report::Report>()>;
// Sets (or, with an empty function, removes) the factory of a designer; returns the one before.
BlankLayoutFactory setBlankLayoutFactory(const QString& designer, BlankLayoutFactory factory);

// What the header of a blank form reads besides its row.
struct BlankHeaderContext {
    bool withoutLea = false;
    QString formTitle;       // the program's FORM_TITLE1
    QString fiscalYearText;  // "FY 2017-18"
    QString periodText;
    qint32 reportYear = 0;
    QString formDisplayName; // the main window's working context, for the window caption
    QString countyName;
    QString districtName;
    bool corrections = false; // a corrected period is chosen
};

// The header and footer of one blank form from the current row of its data
// (school_district_name, county_id, county_name, school_district_id,
// school_id, school_name): Section1's LEA, fiscal year, period and title
// labels, Sec45's version and product labels and the window caption.
void BlankReportsClick1(platform::report::Report& report, const platform::db::Recordset& row,
    const BlankHeaderContext& context);

} // namespace printing
