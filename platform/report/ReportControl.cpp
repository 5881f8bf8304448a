/*
 * Builds a report control that holds its own layout, which its setters then edit.
 */
#include "platform/report/ReportControl.h"

namespace platform::report {

ReportControl::ReportControl(ControlLayout layout)
    : m_layout(std::move(layout))
{
}

} // namespace platform::report
