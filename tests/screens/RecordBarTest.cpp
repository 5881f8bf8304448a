#include "entry/MultiRecordEntryForm.h"

#include "screens/charter/ATTCSADAALLOCATION/frmAttCsADAAllocation.h"
#include "screens/charter/ATTCSFUNDADAALLOCATION/frmAttCsFundADAAllocation.h"
#include "screens/district/ATT_SD_SUPP/frmATT_SD_SUPP.h"
#include "tests/app/ProgramFixture.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The controls of a multi-record screen's bar that show, from left to right,
// by object name; empty when two of them overlap.
QStringList barFromLeftToRight(const entry::MultiRecordEntryForm& screen)
{
    std::vector<QWidget*> shown;
    for (QWidget* control : screen.picControl->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisibleTo(&screen))
            shown.push_back(control);
    }
    std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    QStringList names;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i > 0 && shown[i - 1]->geometry().right() >= shown[i]->x())
            return {};
        names.append(shown[i]->objectName());
    }
    return names;
}

class RecordBar : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
    }
};

// Each multi-record screen's bar in the order its own screen gives: the
// charter allocation screens put their record counter between "<" and ">",
// the frame's own bar puts it before the four moves.
TEST_F(RecordBar, EachScreenKindLaysOutItsBarInItsOwnOrder)
{
    const QStringList AllocationBar{"cmdMoveFirst", "cmdMovePrevious", "Text2", "cmdMoveNext", "cmdMoveLast",
        "cmdAddNew", "cmdDelete", "cmdRecalculate", "cmdCancel", "cmdClose"};
    const QStringList FrameBar{"Text2", "cmdMoveFirst", "cmdMovePrevious", "cmdMoveNext", "cmdMoveLast", "cmdAddNew",
        "cmdDelete", "cmdEditCheck", "cmdRecalculate", "cmdCancel", "cmdClose"};
    struct Case {
        const char* screen;
        std::function<std::unique_ptr<entry::MultiRecordEntryForm>()> make;
        QStringList bar;
    };
    const Case cases[] = {
        {"charter ADA allocation", [] { return std::make_unique<screens::charter::frmAttCsADAAllocation>(); },
            AllocationBar},
        {"charter funded ADA allocation",
            [] { return std::make_unique<screens::charter::frmAttCsFundADAAllocation>(); }, AllocationBar},
        {"supplemental district attendance", [] { return std::make_unique<screens::district::frmATT_SD_SUPP>(); },
            FrameBar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const std::unique_ptr<entry::MultiRecordEntryForm> screen = c.make();
        EXPECT_EQ(barFromLeftToRight(*screen), c.bar);
        // The bar holds every control it shows.
        for (const QWidget* control : screen->picControl->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(!control->isVisibleTo(screen.get()) || screen->picControl->rect().contains(control->geometry()))
                << control->objectName().toStdString();
    }
}

} // namespace
