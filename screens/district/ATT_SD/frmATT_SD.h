#pragma once

#include "entry/EntryForm.h"

#include <QString>

#include <memory>

namespace screens::district {

// The school district's main attendance screen: one ATT_SD row per district,
// fiscal year and period, over three pages (regular ADA; other programs; the
// prior-year adjustment, offered outside Annual only but loaded and saved at
// every period). Besides the frame it shows the Annual notice once per
// opening, runs the Annual extended-year check before every save (which may
// zero the necessary small school data), and empties the necessary small
// school screen's edit-check results whenever the attendance is saved outside
// Annual or deleted.
class frmATT_SD : public entry::EntryForm {
    Q_OBJECT

public:
    explicit frmATT_SD(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // row could not be read (the error was reported), so that it is not shown.
    static std::unique_ptr<frmATT_SD> open(QWidget* parent = nullptr);

    static entry::EntryFormDescription screenDescription();

    // The texts this screen shows.
    static const QString AnnualNotice;
    static QString zeroExtendedYearQuestion(const QString& schools);

private:
    static void showAnnualNotice(entry::EntryForm& screen);
    static bool annualExtendedYearCheck(entry::EntryForm& screen);
    static void resetSmallSchoolEditCheck(const core::clsGlobalParam& GParam, const QString& procedure);
};

} // namespace screens::district
