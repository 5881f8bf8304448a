#pragma once

#include "entry/FieldBinding.h"
#include "formulas/FormulaStep.h"
#include "screens/charter/common/CharterAttendanceForm.h"

#include <QString>

#include <memory>

namespace screens::charter {

class ctlAttCoeCs_1;
class ctlAttCoeCs_2;

// The county-operated charter attendance screen (form 511): the AttCoeCs row
// of a charter school that the county office operates on the single-track
// page with the school's charter status answers, and one AttCoeCsTrack row at
// a time on the multi-track page. The main row's totals are the
// calculation's; the save adds the totals of the shown track itself. The
// track rows, the main row, the status row and the certificate number are
// written in the save's one transaction.
class frmAttCoeCs : public CharterAttendanceForm {
    Q_OBJECT

public:
    explicit frmAttCoeCs(QWidget* parent = nullptr);
    ~frmAttCoeCs() override;

    static std::unique_ptr<frmAttCoeCs> open(QWidget* parent = nullptr);
    static entry::EntryFormDescription screenDescription();

    // T = E + H for the six lines of a track row.
    static const formulas::FormulaTable& trackTotals();
    // NumberOfSchDayMT and the eighteen line values of a track row.
    static const QStringList& trackValueNames();

    ctlAttCoeCs_1* singleTrackPage() const;
    ctlAttCoeCs_2* multiTrackPage() const;

    static const QString ZeroSchoolDays;

    // The screen's own copy of a page's boxes into the current row of rsData,
    // by the rule of the shared copy; nothing is submitted. No path of the
    // screen calls it: its save copies through the shared routine.
    void SetValuesInformRs(platform::db::Recordset& rsData, const entry::ControlCollection& ControlList) const;

protected:
    // Every answer event: the track the save writes is chosen again.
    void answerChanged(bool ceasedNo) override;
    // This screen says that the days cannot be zero without the final blank.
    std::vector<PreSaveRule> saveRules() override;
    void saveTracks() override;
    qint32 groupKey() override;
};

} // namespace screens::charter
