#pragma once

#include "platform/report/ControlLayout.h"

#include <QString>

namespace platform::report {

// A control of a report object: its layout, with the properties code may
// change before the report is printed or shown (caption, visibility, the
// column a field or function reads).
class ReportControl {
public:
    explicit ReportControl(ControlLayout layout);

    const QString& name() const { return m_layout.name; }
    ControlKind kind() const { return m_layout.kind; }

    const QString& caption() const { return m_layout.caption; }
    void setCaption(const QString& caption) { m_layout.caption = caption; }
    bool visible() const { return m_layout.visible; }
    void setVisible(bool visible) { m_layout.visible = visible; }
    const QString& dataField() const { return m_layout.dataField; }
    void setDataField(const QString& column) { m_layout.dataField = column; }

    const ControlLayout& layout() const { return m_layout; }

private:
    ControlLayout m_layout;
};

} // namespace platform::report
