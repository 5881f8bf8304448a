#pragma once

#include "core/clsGlobalParam.h"
#include "entry/FieldGridControl.h"
#include "platform/value/Value.h"

#include <QString>

class QComboBox;
class QRadioButton;

namespace screens::district {

struct SmallSchoolOpening;

// The page of the necessary small school screen, for one school: line A-1,
// whether the district funds the school as a necessary small school; lines
// B-1 and B-2, the current-year or prior-year basis of the elementary (NSES)
// and the high-school (NSHS) side with its education code; and the teacher,
// employee and ADA figures of the current year (C-1 to C-4) and the prior
// year (D-1 to D-4). The Total column and lines C-4 and D-4 show what the
// calculation stored on the last save and never take input.
//
// The host steers the page through its groups (each switches a fixed set of
// controls on or off), its whole-page switch, the gate SetLEAType and the
// funding members; the page answers with the frame's events and its own
// funding events, all without arguments. The figures are the frame's field
// properties (value/setValue by field name); the binding copies them by box
// name. Use from the user-interface thread only.
class ctlNSS_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlNSS_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The answer to the last withdrawal question (NssMsg): true to go on and
    // save the school as not funded.
    bool SaveMyRecord = false;
    // The page's own working context: the one the host last gave SetLEAType,
    // which the funding choice gates with again.
    core::clsGlobalParam GParam;

    // Opens the boxes and option pairs that the school allows: first shuts
    // every "disabled" box, both option pairs and every entry box, then opens
    // what the school's small-school type, the funding answer, the period,
    // the district's migrant certification and the school's prior-year flag
    // allow. Year, period and LEA are those of `context`; the directory and the
    // migrant certification are read afresh on every call, and a lookup that
    // fails counts as one that found nothing. Keeps the school and the answer
    // for the page's own gating and the context as GParam; changes nothing else.
    void SetLEAType(core::clsGlobalParam& context, qint32 SCHOOL_ID, const QString& FundAsNSS);
    using entry::FieldGridControl::SetLEAType;

    // The school code shown at the top ("School Code" before the first write):
    // at least seven digits, or "" when no school is shown. Writing a code
    // shows it with the school's name from the directory; "" or Null empties both.
    QString SCHOOL_ID() const;
    void setSCHOOL_ID(const platform::Value& newSCHOOL_ID);

    // The whole page takes input, or none, whatever the controls' own flags.
    void ctlNSS_11_Disable();
    void ctlNSS_11_Enable();

    // The groups. Disable: disabled on light grey; Enable: enabled on the
    // window colour; the funding choice's Enable and the option pairs change
    // only the enabled flag. Elem is the teachers and the TK/K-3, 4-6 and 7-8
    // columns, High the employees and 9-12 columns; a Disable covers both.
    void DisableFundAsNSSControl();
    void EnableFundAsNSSControl();
    void DisableCYPYFundingNSESControl();
    void EnableCYPYFundingNSESControl();
    void DisableCYPYFundingNSHSControl();
    void EnableCYPYFundingNSHSControl();
    void DisableFTEControls();
    void EnableFTEControlsElem();
    void EnableFTEControlsHigh();
    void DisableRegADAControls();
    void EnableRegADAControlsElem();
    void EnableRegADAControlsHigh();
    void DisableExtADAControls();
    void EnableExtADAControlsElem();
    void EnableExtADAControlsHigh();
    void DisablePYFTEControls();
    void EnablePYFTEControlsElem();
    void EnablePYFTEControlsHigh();
    void DisablePYRegADAControls();
    void EnablePYRegADAControlsElem();
    void EnablePYRegADAControlsHigh();
    void DisablePYExtADAControls();
    void EnablePYExtADAControlsElem();
    void EnablePYExtADAControlsHigh();

    // A basis chosen, as by the user's click: that basis's code list
    // enabled, the other one disabled, and its event raised.
    void optCYFundingNSES_Click();
    void optPYFundingNSES_Click();
    void optCYFundingNSHS_Click();
    void optPYFundingNSHS_Click();

    // Asks whether to withdraw the school before a changed record answered
    // "NO" is saved, and leaves the answer in SaveMyRecord; otherwise does
    // nothing. Yes clears both bases and codes, sets the teachers to 0 (a
    // change the host sees) and shuts the lines; No chooses "YES" again.
    void NssMsg(bool& MyRecordisDirty);

    // The funding answer shown ("YES", "NO" or ""). Writing chooses the entry
    // of exactly that text, as the user's pick does; any other text changes nothing.
    QString FundAsNSSYN() const;
    void setFundAsNSSYN(const QString& newFundAsNSSYN);
    // The funding answer emptied, its entries "YES" and "NO" again.
    void ClearFundAsNSSCombo(core::clsGlobalParam& context);
    // No basis chosen on that side: both options off, both code lists disabled.
    void ClearCYPYClickNSESCombo(core::clsGlobalParam& context);
    void ClearCYPYClickNSHSCombo(core::clsGlobalParam& context);
    // A code list filled anew from its table, nothing chosen.
    void ClearNSESEdCodeComboCY(core::clsGlobalParam& context);
    void ClearNSESEdCodeComboPY(core::clsGlobalParam& context);
    void ClearNSHSEdCodeComboCY(core::clsGlobalParam& context);
    void ClearNSHSEdCodeComboPY(core::clsGlobalParam& context);
    // The code of the chosen basis, " " when none is chosen. Writing chooses
    // the code in the chosen basis's list; with none chosen it is dropped and
    // both lists of the side are filled anew.
    QString EdCodeNSES() const;
    void setEdCodeNSES(const QString& newEdCodeNSES);
    QString EdCodeNSHS() const;
    void setEdCodeNSHS(const QString& newEdCodeNSHS);
    // A basis chosen by code: runs the click handling when the option was off.
    void CYClickNSES(core::clsGlobalParam& context);
    void PYClickNSES(core::clsGlobalParam& context);
    void CYClickNSHS(core::clsGlobalParam& context);
    void PYClickNSHS(core::clsGlobalParam& context);
    void NoCYPYClickNSES(core::clsGlobalParam& context);
    void NoCYPYClickNSHS(core::clsGlobalParam& context);

    // The lists and option buttons of lines A-1 to B-2.
    QComboBox* list(const QString& controlName) const;
    QRadioButton* option(const QString& controlName) const;

signals:
    void PropChangedCYNSES();
    void PropChangedPYNSES();
    void PropChangedCYNSHS();
    void PropChangedPYNSHS();
    // Declared for the host; the page never raises them.
    void CYNSS();
    void PYNSS();
    // The code shown in that list changed.
    void CYNSES();
    void PYNSES();
    void CYNSHS();
    void PYNSHS();

private:
    enum class Group : int;
    void applyGroup(Group group);
    void applyGate(const core::clsGlobalParam& context);
    void openBoxes(const SmallSchoolOpening& opening);
    void cboFundAsNSSYN_Click();
    void enableTwelveGroups();
    void chooseBasis(const char* chosen, const char* other, const char* chosenList, const char* otherList);
    void clearBasis(const char* current, const char* currentList, const char* prior, const char* priorList);
    QString chosenCode(const char* current, const char* currentList, const char* prior, const char* priorList) const;
    void chooseCode(const char* current, const char* currentList, const char* prior, const char* priorList,
        const QString& code);
    void connectControls();

    qint32 m_schoolId = 0;
    QString m_fundAsNSS;
    // True while the page itself turns basis options on or off.
    bool m_choosingBasis = false;
};

} // namespace screens::district
