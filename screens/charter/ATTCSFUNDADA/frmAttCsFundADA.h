#pragma once

#include "screens/charter/common/CharterAttendanceForm.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace screens::charter {

class ctlAttCsFundADA_1;
class ctlAttCsFundADA_2;

// The charter funded ADA screen (form 512): the school's AttCsFundADA row on
// the single-track page with the charter status answers, and one
// AttCsFundADATrack row at a time on the multi-track page. The save computes
// every total itself; the chosen track's row, the deletions the answers call
// for, the school row and the status rows are written in the save's one
// transaction. Schools of charter type 1 also enter their funded ADA by
// district of residence ("&ADA Allocation").
class frmAttCsFundADA : public CharterAttendanceForm {
    Q_OBJECT

public:
    explicit frmAttCsFundADA(QWidget* parent = nullptr);
    ~frmAttCsFundADA() override;

    static std::unique_ptr<frmAttCsFundADA> open(QWidget* parent = nullptr);
    static entry::EntryFormDescription screenDescription();

    // The page's track values in the order they are loaded: the days, then
    // the line boxes and the two check boxes.
    static const QStringList& trackValueNames();

    // What "&ADA Allocation" opens, modally, once the school row is saved;
    // the allocation screen reads the working context itself. Returns the one before.
    static AllocationScreen setAllocationScreen(AllocationScreen screen);

    ctlAttCsFundADA_1* singleTrackPage() const;
    ctlAttCsFundADA_2* multiTrackPage() const;

protected:
    void saveTracks() override;
    qint32 groupKey() override;
    const AllocationScreen& allocationScreen() const override;
};

} // namespace screens::charter
