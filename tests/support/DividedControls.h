#pragma once

#include <QStringList>

namespace platform::report {
class Report;
struct PageModel;
} // namespace platform::report

namespace tests {

// The controls of a report's body (every section but the page header and
// footer) that a page break divided: one printed instance of one control,
// told apart by its place in its section, not by its name, with pieces on
// more than one page of the laid-out pages. Left out are the controls that
// may be divided: a record list, and a control taller than a page's room.
// Each entry names the section and control and the pages it prints on;
// empty when none is divided.
QStringList dividedControls(const platform::report::Report& report, const platform::report::PageModel& model);

// The kept-together stretches of a report's body that a page break divided:
// a printed band of a section kept together, or the controls of one printed
// band that a kept stretch of its section holds (those placed within it),
// with pieces on more than one page. Left out are the band and the stretches
// that the layout makes taller than a page's room, which go on to the next
// page. Each entry names the section, the band and the pages; empty when each
// prints on one page.
QStringList dividedKeptStretches(const platform::report::Report& report, const platform::report::PageModel& model);

} // namespace tests
