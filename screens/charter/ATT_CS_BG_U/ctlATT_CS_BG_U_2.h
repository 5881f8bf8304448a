#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

class QRadioButton;

namespace core {
class clsGlobalParam;
}

namespace screens::charter {

class YesNoAnswer;

// The block-grant supplemental instructional hours page (the line of type
// 2): the cease-operation and first-year questions, the date instruction
// commenced and lines D-1 to D-6 of whole hours in an Elementary and a High
// School column; D-6, the total, only shows what its host loads. Every "txt"
// box, the date box included, is the column of its name; the answers are
// the host's to move. SetLEAType opens the boxes and the answers for a line
// of type 2 (the cease-operation answer closed at Annual) and closes them for
// any other type. No screen shows the page yet.
class ctlATT_CS_BG_U_2 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlATT_CS_BG_U_2(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    void ctlATT_CS_BG_U_22_Disable();
    void ctlATT_CS_BG_U_22_Enable();

    // The first-year answers (Opt1 Yes, Opt2 No) and the cease-operation
    // answers. Writing true chooses as a click does (its handling and event
    // run at once when it was not chosen); false only clears it.
    bool optionYes() const;
    void setOptionYes(bool newOptionYes);
    bool optionNo() const;
    void setOptionNo(bool newOptionNo);
    bool optionDayYes() const;
    void setOptionDayYes(bool newOptionDayYes);
    bool optionDayNo() const;
    void setOptionDayNo(bool newOptionDayNo);

    // The date as shown, "__/__/____" when empty.
    QString Dater() const;
    void setDater(const QString& newDater);

    // The focus to the Elementary box of line D-1, when it takes it.
    void MoveToFirstTextBox();

    QRadioButton* option(const QString& name) const;

signals:
    void OptionYes();
    void OptionNo();
    void OptionDayYes();
    void OptionDayNo();

private:
    void applyLEAType(const core::clsGlobalParam& GParam);

    YesNoAnswer* m_firstYear;
    YesNoAnswer* m_ceased;
};

} // namespace screens::charter
