#pragma once

#include "entry/ResidencePage.h"

namespace core {
class clsGlobalParam;
}

namespace screens::county {

// The page of the county office's TOLVERN audit adjustments, for one LEA of
// residence: lines A-1 (juvenile court students) and A-2 (county funded
// non-juvenile court students) open on the county office's own row, line B-1
// (district funded students the county serves) on the row of any other LEA.
// A closed line keeps its values; they are still saved.
class ctlCountyTOLVERNDataAuditAdj_1 : public entry::ResidencePage {
    Q_OBJECT

public:
    explicit ctlCountyTOLVERNDataAuditAdj_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    void ctlCountyTOLVERNDataAuditAdj_11_Disable() { setEnabled(false); }
    void ctlCountyTOLVERNDataAuditAdj_11_Enable() { setEnabled(true); }

    // Close or open line B-1, or lines: each box's Enabled, then
    // its background (light grey closed, the window colour open).
    void DisableControls_Districts();
    void DisableControls_County();
    void EnableControls_County();
    void EnableControls_Districts();

    // The row-kind rule, run for every record the screen shows: the county
    // office's own row (its district of residence in the context is the
    // LEA's own district) opens the county lines, any other row line B-1.
    static void applyRowKind(entry::FieldGridControl& page, const core::clsGlobalParam& GParam);
};

} // namespace screens::county
