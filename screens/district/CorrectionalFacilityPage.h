#pragma once

#include "entry/FieldGridControl.h"

namespace screens::district {

// The two correctional-facility attendance pages, which share all their code:
// the ADA of adults in correctional facilities (line B-1) and its totals (line
// B-2) in an Elementary and a High School column, on the columns of the basic
// aid choice table ATT_SD_BS or of the supplement table ATT_SD_SUPP. The
// choice page adds line C-1, the transitional kindergarten ADA.
//
// The boxes open by the grade codes in their Tags (SetLEAType, the frame's
// grade-code rule): B-1 High School for any of grades 9 to 12, C-1 Elementary
// for any of kindergarten to grade 8; B-1 Elementary and C-1 High School never
// open. The B-2 totals are laid out closed; on the supplement page the rule
// closes them again, on the choice page it leaves them alone. A host moves the
// values between the boxes and its row by box name (Controls()), the C-1 High
// School box included, which has no property.
enum class CorrectionalTable {
    BasicAidChoice, // ATT_SD_BS
    Supplement,     // ATT_SD_SUPP
};

class CorrectionalFacilityPage : public entry::FieldGridControl {
    Q_OBJECT

public:
    static const entry::PageDescription& pageDescription(CorrectionalTable table);

protected:
    CorrectionalFacilityPage(CorrectionalTable table, QWidget* parent);
};

} // namespace screens::district
