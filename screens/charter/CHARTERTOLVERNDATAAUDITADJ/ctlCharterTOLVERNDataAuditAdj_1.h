#pragma once

#include "entry/FieldGridControl.h"

#include <QStringList>

namespace screens::charter {

// The page of the charter school's audit adjustments to TOLVERN data: the net
// changes of the enrollment count and of the unduplicated pupil count for its
// charter funded students (line A-1) and for the students it serves under the
// county office's grant, juvenile court (B-1) and not (B-2). Whole numbers,
// negatives in parentheses. The B lines close for a school they do not apply
// to (DisableControls).
class ctlCharterTOLVERNDataAuditAdj_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlCharterTOLVERNDataAuditAdj_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
    // The four count fields of lines B-1 and B-2, in tab order.
    static const QStringList& countyFundedFields();

    // Closes and greys the four B boxes; they keep their values, which are
    // saved back as they are. Nothing opens them again.
    void DisableControls();
};

} // namespace screens::charter
