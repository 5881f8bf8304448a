#pragma once

#include "entry/FieldGridControl.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

namespace core {
class clsGlobalParam;
}

namespace screens::charter {

// Where a charter single-track page puts the six charter status questions
// (ceased operation, first year, the date instruction commenced, multiple
// tracks, single-track days, site type), in twips, in that order.
struct CharterQuestionLayout {
    // The caption of each question.
    std::array<QRect, 6> captions;
    // Each answer control; an option pair's is the frame of its two buttons.
    std::array<QRect, 6> answers;
    // Where the "No" button stands within the frame of the ceased and of the
    // first-year pair.
    std::array<int, 2> noLefts;
    // Captions in bold, all but the days caption.
    bool boldCaptions = false;
    // The days caption's index in the "lblFields" array of the line captions.
    int daysCaptionIndex = 8;
    // The name of the multiple-tracks caption.
    QString multiCaptionName = QStringLiteral("Label1");
};

// How a page's answers act where the charter pages differ.
struct CharterQuestionRules {
    // The first-year "Yes" opens the date box again (else it leaves it).
    bool yesOpensDate = false;
    // SetControlEnable opens the days box again (else it changes nothing).
    bool enableOpensDays = false;
    // The option buttons and lists only show the host's answers: created
    // closed, nothing opens them.
    bool answersDisplayOnly = false;
    // The background DisableCSControls gives the boxes it closes.
    QColor notEligibleBack{};
    // The date box and the days box only show the host's answers too:
    // created closed, and no rule of the page opens them.
    bool datesDisplayOnly = false;
    // The input boxes of the lines of ADA not eligible for funding, which
    // DisableCSControls closes; empty: the grade-span boxes of NCBAda and
    // CourseBasedIndStudyNotElig.
    QStringList notEligibleBoxes{};
};

// A charter single-track page: the charter status questions at its head,
// whose answers are properties that the host loads and reads, and the lines
// its description gives. A write of an answer selects or picks as the user's
// click would, runs the same rule and raises the same event, but nothing it
// causes on the page raises PropChanged. The boxes' own property writes arm
// the set-by-code flag for their box's change only (the frame's rule).
class CharterQuestionPage : public entry::FieldGridControl {
    Q_OBJECT

public:
    // Adds the six questions, their captions and their tab positions 0 to 7.
    static void addQuestions(entry::PageDescription& page, const CharterQuestionLayout& layout);

    // The enabling rule of the pages that open their boxes by the LEA's
    // level: the level-word rule (entry/LevelWordRule.h); at Annual
    // (GParam's period) the ceased answer closes, at P-1 (the program's
    // period) DisableCSControls runs. Nothing is opened.
    static void levelAndPeriodRule(entry::FieldGridControl& page, const core::clsGlobalParam& GParam);

    // Closes and greys the input boxes of the lines of ADA not eligible for
    // funding (the rules' notEligibleBoxes); their Totals and values stay as
    // they are.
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

    // Close the single-track days box (value 0), or open it again keeping
    // its value where the page's rules say so. The working context is not used.
    void SetControlDisable(core::clsGlobalParam& GParam);
    void SetControlEnable(core::clsGlobalParam& GParam);

signals:
    void OptionYes();
    void OptionNo();
    void OptionDayYes();
    void OptionDayNo();
    void TrackSelection();

protected:
    // The description and the rules must outlive the page.
    CharterQuestionPage(const entry::PageDescription& description, const CharterQuestionRules& rules,
        QWidget* parent);

private:
    void answerChanged(const QString& field);
    void firstYearChanged();
    void ceasedChanged();
    void multiTrackChanged();
    void closeDays();
    void chooseOption(const QString& field, double option, bool chosen);
    bool pickEntry(const QString& field, const QString& entry);

    const CharterQuestionRules& m_rules;
    // True while a write through an answer property runs, so that what its
    // rule changes on the page goes in as a write by code.
    bool m_answerByCode = false;
};

} // namespace screens::charter
