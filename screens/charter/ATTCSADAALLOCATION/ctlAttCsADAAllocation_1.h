#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

namespace screens::charter {

// The page of the charter ADA allocation screen: one district of residence
// of the charter school (county and district, code and name) and its ADA on
// lines D-1 to D-10 by grade span. The user types the four spans of lines D-1
// to D-8; the Total column and the total lines D-9 and D-10 show what the
// host's save computed and never take the focus. Every box is copied to and
// from the AttCsADAAllocation row by its name.
class ctlAttCsADAAllocation_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlAttCsADAAllocation_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // Show a county or district of residence: its code (a county code with at
    // least two digits) and its name from the working year's open school
    // district rows of the LEA directory; an empty or unknown code shows no
    // name. The shared residence of RES_COUNTY_ID() is not changed.
    void setRES_COUNTY_ID(const QString& code);
    void setRES_SCHOOL_DISTRICT_ID(const QString& code);

    // Makes the whole page inert (every value stays on show), and live again
    // with each box in its own state.
    void ctlAttCsADAAllocation_11_Disable();
    void ctlAttCsADAAllocation_11_Enable();

private:
    void showResidence(const char* codeLabel, const char* nameLabel, const QString& code, const QString& idColumn,
        const QString& nameColumn);
};

} // namespace screens::charter
