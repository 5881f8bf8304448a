#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

#include <array>

namespace screens::selpa_tax {

// The page of the extraordinary cost pool screen: lines show the
// nonpublic school of the record (set by the screen, never typed, taking no
// focus), lines take the student's birth and placement dates
// ("/" moves on to the next part of a date), the student's id (at most 12
// characters) and the total nonpublic school costs. Enter moves on as Tab
// does. The LEA opens and closes nothing on it.
class ctlSeCostPool_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlSeCostPool_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The school's six values: the column of SeCostPool each comes from and
    // the label of the page that shows it, in the order of the page's lines.
    struct SchoolValue {
        const char* column;
        const char* label;
    };
    static const std::array<SchoolValue, 6>& schoolValues();

    // Shows the school's values in the order of schoolValues() (missing ones empty).
    void showSchool(const std::array<QString, 6>& values);
    // The value a school label shows, by its column.
    QString schoolValue(const QString& column) const;

    // Make the whole page inert and live again; each box keeps its own state.
    void ctlSeCostPool_11_Disable();
    void ctlSeCostPool_11_Enable();
};

} // namespace screens::selpa_tax
