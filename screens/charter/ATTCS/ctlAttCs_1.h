#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

namespace core {
class clsGlobalParam;
}

namespace screens::charter {

// The single-track page of the charter attendance screen: the six charter
// status questions at the top (ceased operation, first year, the date
// instruction commenced, multiple tracks, single-track days, site type) and
// the school's ADA by grade span on lines and B-1 to B-4. Every
// box is copied to and from the AttCs row by its name; the Total column, lines
// and three boxes of B-1 show what the host's save computed and
// are display-only.
//
// The answers are properties that the host loads and reads; a write selects
// or picks as the user's click would, runs the same rule and raises the same
// event, but nothing it causes on the page raises PropChanged.
class ctlAttCs_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlAttCs_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // Closes and greys the span boxes of lines B-2 and B-4 (ADA not eligible
    // for funding). SetLEAType calls it in the P-1 period.
    void DisableCSControls();

    // The date box's text as shown, "__/__/____" when empty. A text that does
    // not fit the mask "99/99/9999" is refused and leaves the box as it was.
    QString InstructionCommenceDate() const;
    void setInstructionCommenceDate(const QString& newDater);

    // The option buttons of the two Yes/No questions. Writing true selects
    // the button (as a click would); writing false clears it and raises nothing.
    bool optionDayYes() const;
    void setOptionDayYes(bool newOptionDayYes);
    bool optionDayNo() const;
    void setOptionDayNo(bool newOptionDayNo);
    bool optionYes() const;
    void setOptionYes(bool newOptionYes);
    bool optionNo() const;
    void setOptionNo(bool newOptionNo);

    // The picked entries of the two lists ("" while none is picked). A text
    // that is no entry is refused and changes nothing.
    QString Single_Multi() const;
    void setSingle_Multi(const QString& newSingle_Multi);
    QString Site_IS_Combo() const;
    void setSite_IS_Combo(const QString& newSite_IS_Combo);

    double NumberOfSchDayST() const;
    void setNumberOfSchDayST(double newNumberOfSchDayST);

    // Close the single-track days box (value 0) or open it again, keeping its
    // value. The working context is not used.
    void SetControlDisable(core::clsGlobalParam& GParam);
    void SetControlEnable(core::clsGlobalParam& GParam);

signals:
    void OptionYes();
    void OptionNo();
    void OptionDayYes();
    void OptionDayNo();
    void TrackSelection();

private:
    void answerChanged(const QString& field);
    void firstYearChanged();
    void ceasedChanged();
    void multiTrackChanged();
    void closeDays();
    void chooseOption(const QString& field, double option, bool chosen);
    bool pickEntry(const QString& field, const QString& entry);

    // True while a write through an answer property runs, so that what its
    // rule changes on the page goes in as a write by code.
    bool m_answerByCode = false;
};

} // namespace screens::charter
