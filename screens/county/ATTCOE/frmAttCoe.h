#pragma once

#include "entry/EntryForm.h"

#include <memory>

namespace screens::county {

// The county office attendance screen (form 26): one AttCoe row per county
// office, fiscal year and period, on the pages "Elementary and High School"
// and "Adults and Other". The SELPA ADA allocation (form 88) and the foster
// youth necessary small high school (form 91) read these figures: every save
// and every delete sends both back to their edit check, in the same
// transaction.
class frmAttCoe : public entry::EntryForm {
    Q_OBJECT

public:
    explicit frmAttCoe(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // row could not be read (the error was reported).
    static std::unique_ptr<frmAttCoe> open(QWidget* parent = nullptr);

    static entry::EntryFormDescription screenDescription();
};

} // namespace screens::county
