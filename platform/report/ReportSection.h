#pragma once

#include "platform/report/ReportControl.h"
#include "platform/report/SectionLayout.h"

#include <QString>

#include <vector>

namespace platform::report {

// A section of a report object and its controls. Controls are found by name
// without regard to case; a name the section lacks throws ReportNameError.
class ReportSection {
public:
    explicit ReportSection(const SectionLayout& layout);

    const QString& name() const { return m_name; }
    SectionKind kind() const { return m_kind; }
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    ReportControl& control(const QString& name);
    const ReportControl& control(const QString& name) const;
    ReportControl& control(int index); // 0-based; out of range throws ReportNameError
    const ReportControl& control(int index) const;
    int controlCount() const { return int(m_controls.size()); }
    const std::vector<ReportControl>& controls() const { return m_controls; }

    int height() const { return m_height; }
    bool keepTogether() const { return m_keepTogether; }
    const std::vector<KeepTogetherSpan>& keepTogetherSpans() const { return m_keepTogetherSpans; }
    PageBreak pageBreak() const { return m_pageBreak; }
    const QStringList& groupOn() const { return m_groupOn; }

private:
    int indexOf(const QString& name) const;

    QString m_name;
    SectionKind m_kind;
    int m_height;
    bool m_keepTogether;
    std::vector<KeepTogetherSpan> m_keepTogetherSpans;
    PageBreak m_pageBreak;
    bool m_visible;
    QStringList m_groupOn;
    std::vector<ReportControl> m_controls;
};

} // namespace platform::report
