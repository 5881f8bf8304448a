/*
 * Finds the first detail section in listed order and returns it by reference, so changes made
 * through it alter the caller's layout.
 */
#include "platform/report/ReportLayout.h"

#include <stdexcept>

namespace platform::report {

SectionLayout& detailSection(ReportLayout& layout)
{
    for (SectionLayout& section : layout.sections) {
        if (section.kind == SectionKind::Detail)
            return section;
    }
    throw std::logic_error("report layout " + layout.name.toStdString() + " has no detail section");
}

} // namespace platform::report
