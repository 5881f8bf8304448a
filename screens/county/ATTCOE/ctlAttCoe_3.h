#pragma once

#include "entry/FieldGridControl.h"

namespace screens::county {

// A third county office attendance page, section C: full-time independent
// study ADA, its part not eligible for funding and transitional kindergarten
// ADA, by elementary and high school. Complete in itself but hosted by no
// screen. Its boxes stay as designed whatever the LEA: the high school box of
// transitional kindergarten is closed.
class ctlAttCoe_3 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlAttCoe_3(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
};

} // namespace screens::county
