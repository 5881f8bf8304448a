#pragma once

#include <QString>
#include <QStringList>

#include <QtGlobal>

#include <functional>

namespace core {
class clsGlobalParam;
}

namespace printing::calculation {

// What one Print or Print Preview run of the calculation report chooser
// reads: the family, the run's kind, the LEA list's heading, both lists with
// their hidden entries (same positions) and which entries are selected.
struct RevReportSelection {
    qint16 family = 0;
    bool preview = false;
    QString leaHeading;
    QStringList leas;          // code, five blanks, name
    QStringList leaSchoolIds;  // the school id of each LEA, as text
    QList<int> selectedLeas;   // positions, in list order
    QStringList programs;      // the texts the user sees
    QStringList programFields; // key "|" title of each program
    QList<int> selectedPrograms;
};

// The two routines a run calls, replaceable by tests. The calculation report
// takes year, period, county, county name, district, LEA name, school,
// program, title, key, preview, fiscal-year text and LEA type; the infant
// entitlement the fourteen arguments of the infant funding reports.
struct RevReportRoutines {
    std::function<QString(qint32, qint32, qint32, const QString&, qint32, const QString&, qint32, const QString&,
        const QString&, const QString&, bool, const QString&, qint16)>
        printRevReport;
    std::function<QString(const QString&, qint32, qint32, qint32, qint32, const QString&, const QString&,
        const QString&, const QString&, qint32, qint16, bool, bool, qint16)>
        printInfantAllocation;
};
// Puts routines in place of the real ones; returns those before. Empty
// functions put back the real ones.
RevReportRoutines setRevReportRoutines(RevReportRoutines routines);

// The run: checks the selection (messages for nothing chosen and, in a
// preview, for more than one LEA or report), then for each chosen report and
// each chosen LEA calls the routine the report needs with its arguments,
// shows "Printing [report]" through `status` meanwhile, and ends a print run
// by showing its log in the status window, a preview that showed nothing
// with "No records to print". An LEA code or school id that is not a whole
// number gets its log line with an empty result and no call.
void runRevReportDispatch(const RevReportSelection& selection, const core::clsGlobalParam& GParam,
    const std::function<void(const QString&)>& status);

} // namespace printing::calculation
