#pragma once

#include "screens/charter/common/CharterAttendanceForm.h"

#include <QString>

#include <memory>

namespace screens::charter {

class ctlAttCsACD_1;
class ctlAttCsACD_2;

// The all-charter-district attendance screen (form 41): the school's AttCsACD
// row on the single-track page with the charter status answers (the open
// single-track days box shows the row's own days, which are the user's), and one
// AttCsACDTrack row at a time on the multi-track page. The save computes
// every total itself; the main row, the chosen track's row, the deletions
// of track rows the answers no longer call for and the status row are
// written in the save's one transaction. Only the save of a close runs the
// calculation component.
class frmAttCsACD : public CharterAttendanceForm {
    Q_OBJECT

public:
    explicit frmAttCsACD(QWidget* parent = nullptr);
    ~frmAttCsACD() override;

    // Opening; the layout runs the single-track page's enabling rule only.
    bool Form_Load() override;

    static std::unique_ptr<frmAttCsACD> open(QWidget* parent = nullptr);
    static entry::EntryFormDescription screenDescription();

    // The page's track values in the order they are loaded: the days, then
    // the 100 line boxes.
    static const QStringList& trackValueNames();

    ctlAttCsACD_1* singleTrackPage() const;
    ctlAttCsACD_2* multiTrackPage() const;

protected:
    bool Form_QueryUnload() override;
    void resizeEvent(QResizeEvent* event) override;
    // "No" to the ceased question also tells the opening the flag was cleared.
    void answerChanged(bool ceasedNo) override;
    // The open single-track days and date boxes show the stored row's (the
    // status row's without them); a multi-track school's closed days box holds 0.
    void answersShown() override;
    void saveTracks() override;
    // A Cancel over the stored row: the status row's date back in a closed
    // date box, the open boxes as on opening.
    void showStatusAnswers() override;
    qint32 groupKey() override;

private:
    bool boxOpen(const QString& field) const;
    void writeTrackRow(qint32 number);

    // The ceased "No" cleared gMultiTrackInUse during the opening.
    bool m_trackFlagCleared = false;
    // A close is under way: its save runs the calculation component.
    bool m_closing = false;
};

} // namespace screens::charter
