/*
 * Performs each change to a calculation report's controls as one trapped step, with the section
 * lookup, the control lookup and the property change inside one lambda, so a failure at any of the
 * three reaches the same handler.
 */
#include "printing/calculation/RevReportLabels.h"

#include "platform/errors/Trap.h"
#include "platform/report/Report.h"

namespace printing::calculation {

namespace {

void trapped(const std::function<void()>& step)
{
    platform::errors::trap(QStringLiteral("modCOE"), QStringLiteral("mPrintRevReport"), step);
}

} // namespace

void setRevLabel(platform::report::Report& report, const char* section, const QString& control, const QString& caption)
{
    trapped([&] { report.section(QLatin1String(section)).control(control).setCaption(caption); });
}

void showRevControl(platform::report::Report& report, const char* section, const QString& control, bool visible)
{
    trapped([&] { report.section(QLatin1String(section)).control(control).setVisible(visible); });
}

} // namespace printing::calculation
