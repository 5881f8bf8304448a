#pragma once

#include "screens/charter/common/CharterQuestionPage.h"

#include <QString>
#include <QStringList>

namespace screens::charter {

// The single-track page of the charter funded ADA screen: the six charter
// status questions at the top, then the school's county-operated ADA by grade
// span on lines A-1 to A-13 (with the two program check boxes of A-9) and the
// lines "Other" B-1 to B-4. Every box is copied to and from the AttCsFundADA
// row by its name; the page computes nothing.
//
// Every answer control only shows what the host loads from the school's
// charter status: all eight are created closed. The first-year "No" closes
// and empties the date box, the multiple-tracks answer may close the days
// box, and SetControlEnable changes nothing. Every Total, lines
// and the upper boxes of B-1 show what the host's save computed and are
// display-only; at P-1 the span boxes of B-2 and B-4 close too.
class ctlAttCsFundADA_1 : public CharterQuestionPage {
    Q_OBJECT

public:
    explicit ctlAttCsFundADA_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
    // The boxes the page creates closed and grey, in description order.
    static const QStringList& displayOnlyBoxes();

    // Empties the multiple-tracks list and fills it again with "YES" and
    // "NO", none chosen; neither a TrackSelection nor an edit.
    void SetControlComboClear(core::clsGlobalParam& GParam);

    // Closes or opens the whole page.
    void ctlAttCsFundADA_11_Disable();
    void ctlAttCsFundADA_11_Enable();

    // The check boxes of A-9 as the text of their state: "1" ticked, "0"
    // not. A write of "1" ticks, of another number unticks, and a text that
    // is no number changes nothing; no write marks the page changed.
    QString Other_Opportunity() const;
    void setOther_Opportunity(const QString& newOther_Opportunity);
    QString Other_SpecializedSecondarySchools() const;
    void setOther_SpecializedSecondarySchools(const QString& newOther_SpecializedSecondarySchools);
};

} // namespace screens::charter
