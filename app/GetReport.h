#pragma once

#include <QString>

#include <memory>

namespace platform::report {
class Report;
}

namespace app::modMain {

// A new report object for a form key: the key, upper-cased, is compared whole
// with the 42 keys of the report table (form codes, the charter track and
// allocation tables, the infant funding layouts, "RPTCERTPAGE" and
// "MULVLEANOTES"). A key in no row, "MIGRANTCERT" (a screen without a report)
// and a key whose report is not part of this build (no report in its line of
// the screen catalogue, app/ScreenCatalogue.h) give none; that is not an
// error. Each call gives a new object, owned by the caller. A failure while
// the report is made goes to the central error handler (module "modMain",
// procedure "GetReport") and gives none.
std::unique_ptr<platform::report::Report> GetReport(const QString& key);

// The report designer a form key names ("rptATT_SD" for "att_sd"), whether or
// not it is built yet; empty for a key in no row and for "MIGRANTCERT".
QString reportDesignerName(const QString& key);

} // namespace app::modMain
