#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

class QComboBox;

namespace core {
class clsGlobalParam;
}

namespace screens::charter {

// The one page of the charter status screen: six questions about the charter
// school in its fiscal year and period, answered in four lists ("YES"/"NO"
// for cease, first year and multiple tracks; the site type), a masked date
// box (the date instruction commenced) and a whole-number box (single-track
// days of operation). Its host moves the four answers through the properties
// below; the field binding moves only the two boxes.
//
// Every choice in a list, by the user or through a property write, runs that
// list's reaction and then raises PropChanged: the days box is open only for
// a single-track school and, outside the Annual period (of gGlobalParam), only
// for a school that ceased operation; the date box is open only for a school
// in its first year. A first-year choice raises OptionYes or OptionNo just
// before its PropChanged. Answers compare with the exact item texts.
class ctlCharterStatus_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlCharterStatus_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // Empties the four lists and fills them again with their items, nothing
    // chosen; no reaction runs and nothing is raised. GParam is not used.
    void ClearCombo(core::clsGlobalParam& GParam);

    // The date box's text ("MM/DD/YYYY", "__/__/____" when empty). A write
    // that does not fit the mask leaves the box as it was.
    QString InstructionCommenceDate() const;
    void setInstructionCommenceDate(const QString& newDater);

    // The chosen item's text, "" when none is chosen. A write chooses the
    // item of exactly that text (and runs the reaction, also when it was
    // chosen already); any other text changes nothing and raises nothing.
    QString CeaseYN() const;
    void setCeaseYN(const QString& newCeaseYN);
    QString FirstYearYN() const;
    void setFirstYearYN(const QString& newFirstYearYN);
    QString Single_Multi() const;
    void setSingle_Multi(const QString& newSingle_Multi);
    QString Site_IS_Combo() const;
    void setSite_IS_Combo(const QString& newSite_IS_Combo);

    // The days of operation as a number; 0 for an empty box.
    double NumberOfSchDayST() const;
    void setNumberOfSchDayST(double newNumberOfSchDayST);

    // The days box closed at 0, or opened with its value kept.
    void SetControlDisable(core::clsGlobalParam& GParam);
    void SetControlEnable(core::clsGlobalParam& GParam);
    // The date box closed with its text kept, or opened.
    void SetControlDisableDate(core::clsGlobalParam& GParam);
    void SetControlEnableDate(core::clsGlobalParam& GParam);

signals:
    void OptionYes();
    void OptionNo();

private:
    QComboBox* list(const char* field) const;
    QString answer(const char* field) const;
    void choose(const char* field, const QString& text);
    void react(const QString& field);
    void ceaseChosen();
    void firstYearChosen();
    void multiTrackChosen();
    void setDaysOpen(bool open);
    void setDateOpen(bool open);
};

} // namespace screens::charter
