#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

class QRadioButton;

namespace core {
class clsGlobalParam;
}

namespace screens::charter {

class YesNoAnswer;

// The first page of the block-grant screen, "Elementary and High School": the
// cease-operation and first-year questions with the date instruction
// commenced, then lines of the block-grant ADA in an Elementary
// and a High School column (six sections of ten lines and the totals A-61
// and A-62, which only show what the host loads). Every "txt" box is the
// column of its name less "txt"; the fields' properties (value/setValue)
// bear the page's own names (KindergartenElementary for txtKinder1), the
// box name works as well. The grey fillers are never copied.
//
// SetLEAType opens the date box when the first-year answer is Yes, and at
// Annual shows the cease-operation answer read-only. The answers are the
// host's to move (optionDayYes ... optionFirstYearNo); a click, or writing
// true to an answer not chosen, raises its event at once.
class ctlAttCsBgu : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlAttCsBgu(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // Enabled on the window background.
    void EnableControl(QWidget* ctl);
    // The whole page takes input, or none; each control keeps its own state.
    void ctlAttCsBgu1_Enable();
    void ctlAttCsBgu1_Disable();

    // Line A-3's second property; the same box as G1to31.
    double Grades1to3Elementary() const;
    void setGrades1to3Elementary(double newGrades1to3Elementary);

    // The date instruction commenced as shown, "__/__/____" when empty.
    QString Dater() const;
    void setDater(const QString& newDater);

    bool optionDayYes() const;
    void setOptionDayYes(bool newOptionDayYes);
    bool optionDayNo() const;
    void setOptionDayNo(bool newOptionDayNo);
    bool optionFirstYearYes() const;
    void setOptionFirstYearYes(bool newOptionFirstYearYes);
    bool optionFirstYearNo() const;
    void setOptionFirstYearNo(bool newOptionFirstYearNo);

    QRadioButton* option(const QString& name) const;

signals:
    void OptionFirstYearYes();
    void OptionFirstYearNo();
    void OptionDayYes();
    void OptionDayNo();

private:
    void applyLEAType(const core::clsGlobalParam& GParam);

    YesNoAnswer* m_ceased;
    YesNoAnswer* m_firstYear;
};

} // namespace screens::charter
