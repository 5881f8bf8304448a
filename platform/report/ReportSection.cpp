/*
 * Turns a section's layout into an object with its own copies of the properties and controls, so
 * changes made through it leave the layout as it was. Lookups by name go through indexOf and those
 * by position through a range check; both throw when nothing matches.
 */
#include "platform/report/ReportSection.h"

#include "platform/report/ReportNameError.h"

namespace platform::report {

ReportSection::ReportSection(const SectionLayout& layout)
    : m_name(layout.name)
    , m_kind(layout.kind)
    , m_height(layout.height)
    , m_keepTogether(layout.keepTogether)
    , m_keepTogetherSpans(layout.keepTogetherSpans)
    , m_pageBreak(layout.pageBreak)
    , m_visible(layout.visible)
    , m_groupOn(layout.groupOn)
{
    m_controls.reserve(layout.controls.size());
    // Keeps the layout's order, so a position here equals the position there.
    for (const ControlLayout& control : layout.controls)
        m_controls.emplace_back(control);
}

int ReportSection::indexOf(const QString& name) const
{
    for (size_t i = 0; i < m_controls.size(); ++i) {
        // With duplicate names the first control is the one found.
        if (m_controls[i].name().compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    throw ReportNameError(ReportNameError::Kind::Control, name, m_name);
}

ReportControl& ReportSection::control(const QString& name) { return m_controls[size_t(indexOf(name))]; }

const ReportControl& ReportSection::control(const QString& name) const { return m_controls[size_t(indexOf(name))]; }

ReportControl& ReportSection::control(int index)
{
    if (index < 0 || index >= controlCount())
        throw ReportNameError(ReportNameError::Kind::Control, QString::number(index), m_name);
    return m_controls[size_t(index)];
}

const ReportControl& ReportSection::control(int index) const
{
    // Borrows the range check of the other overload, which changes nothing in the section.
    return const_cast<ReportSection*>(this)->control(index);
}

} // namespace platform::report
