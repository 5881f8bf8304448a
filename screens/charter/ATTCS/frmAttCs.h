#pragma once

#include "formulas/FormulaStep.h"
#include "screens/charter/common/CharterAttendanceForm.h"

#include <QString>

#include <memory>

namespace screens::charter {

class ctlAttCs_1;
class ctlAttCs_2;

// The charter school attendance screen (form 507): the school's AttCs row on
// the single-track page with the charter status answers, and one AttCsTrack
// row at a time on the multi-track page. The screen computes every total
// itself when it saves; the track rows, the school row, the status rows and
// the certificate numbers are written in the save's one transaction. Schools
// of charter types 5 and 7 also enter their ADA by district of residence
// ("&ADA Allocation").
class frmAttCs : public CharterAttendanceForm {
    Q_OBJECT

public:
    explicit frmAttCs(QWidget* parent = nullptr);
    ~frmAttCs() override;

    // Check/Save; a school left without track rows then finds the multi-track
    // page disabled as well as zeroed (Save only zeroes it).
    void cmdEditCheck_Click() override;

    static std::unique_ptr<frmAttCs> open(QWidget* parent = nullptr);
    static entry::EntryFormDescription screenDescription();

    // The school row's 27 totals and a track row's eight, in computing order.
    static const formulas::FormulaTable& schoolTotals();
    static const formulas::FormulaTable& trackTotals();

    // What "&ADA Allocation" opens, modally, once the school row is saved;
    // the allocation screen reads the working context itself. Returns the one before.
    static AllocationScreen setAllocationScreen(AllocationScreen screen);

    ctlAttCs_1* singleTrackPage() const;
    ctlAttCs_2* multiTrackPage() const;

    // The texts this screen shows.
    static const QString CorrectedNotice;

protected:
    // A stored row opens with its own answers, days and date (the user's,
    // saved here); a school without a row with the charter status answers.
    CharterAnswers openingAnswers() const override;
    // Cancel shows the stored row's own answers again, as the opening does.
    void showStatusAnswers() override;
    // The corrected-report notice first, then the track-order notice.
    void showNotices() override;
    void saveTracks() override;
    // A save shows the lowest track; only Check/Save closes an empty page.
    void showTracksAfterSave() override;
    qint32 groupKey() override;
    const AllocationScreen& allocationScreen() const override;
};

} // namespace screens::charter
