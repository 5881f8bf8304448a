#pragma once

#include <QString>

#include <functional>

namespace core {
class clsGlobalParam;
}
namespace platform::db {
class Connection;
}

namespace app {

// The main window's tests of whether an entry screen applies to the
// highlighted LEA (the working context's county, district and school, year
// and period). Each takes the upper-cased form code and answers true when the
// screen may open; none shows a message or changes the data. A failing query
// goes to the central error handler under the test's name; when the user goes
// on, the test answers with the result it holds. Tests asked away from the
// user's sight (an import on a worker thread) throw the failure instead.
class ApplicabilityTests {
public:
    enum class Failures {
        ToErrorHandler, // the central error handler is told, and the test goes on
        Thrown,         // the failure is thrown to the caller
    };

    // The connection is asked for at each test (the shared one may be reopened).
    using ConnectionSource = std::function<platform::db::Connection&()>;
    ApplicabilityTests(ConnectionSource connection, const core::clsGlobalParam& context,
        Failures failures = Failures::ToErrorHandler);

    // Runs one of the opening table's directory reads: true once it ran
    // through. A failure is passed over in silence (the read found nothing),
    // or thrown for Failures::Thrown.
    bool readDirectory(const std::function<void()>& read) const;

    // False only in an all-charter district, for every code but ATT_SD_BS,
    // ATT_SD_SUPP and BRL_SD_CSP_NEW.
    bool IsDistrictAttendanceFormApplicable(const QString& FormName) const;
    // True unless the period is Annual; at Annual it sets the two flags below
    // and answers false when neither is set.
    bool IsSmallSchoolFormApplicable(const QString& FormName);
    // By the CHARTER_TYPE of the school's open charter row; false without one.
    bool IsCharterFormApplicable(const QString& FormName) const;
    // True when the school has a CharterStatus row for the period and the code
    // is one of the four charter attendance screens.
    bool IsCharterStatusFilled(const QString& FormName) const;

    // Set at the last Annual small-school test: the district reports the
    // Annual migrant ADA increase (MigrantPopulation -1).
    bool mblnMigrantPopulation = false;
    // Set at the last Annual small-school test for "NSS": the district's
    // ATT_SD row has extended-year special education ADA.
    bool mblnExtYearSpEdADA = false;

private:
    // Runs a step of a test as the failures are met.
    bool runStep(const QString& procedure, const std::function<void()>& step) const;

    ConnectionSource m_connection;
    const core::clsGlobalParam& m_context;
    Failures m_failures;
};

} // namespace app
