#include "entry/MultiRecordEntryForm.h"

#include "screens/charter/ATTCSADAALLOCATION/frmAttCsADAAllocation.h"
#include "screens/charter/ATTCSFUNDADAALLOCATION/frmAttCsFundADAAllocation.h"
#include "screens/charter/ATT_CS_BG_U/frmATT_CS_BG_U.h"
#include "screens/charter/CHARTERPHYSICALLOCATION/frmCharterPhysicalLocation.h"
#include "screens/county/AECOE/frmAeCoe.h"
#include "screens/county/COUNTYTOLVERNDATAADJ/frmCountyTOLVERNDataAdj.h"
#include "screens/county/COUNTYTOLVERNDATAAUDITADJ/frmCountyTOLVERNDataAuditAdj.h"
#include "screens/district/ATT_SD_BAOE/frmATT_SD_BAOE.h"
#include "screens/district/ATT_SD_BS/frmATT_SD_BS.h"
#include "screens/district/ATT_SD_SUPP/frmATT_SD_SUPP.h"
#include "screens/selpa_tax/SELPAMENTALHEALTH/frmSelpaMentalHealth.h"
#include "screens/selpa_tax/TAX/frmTax.h"
#include "screens/selpa_tax/TAXMISC/frmTaxMisc.h"
#include "core/ctlTabCombo.h"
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

// The bar's buttons in the order the Tab key visits them, from the section
// switcher on, by object name.
QStringList barInFocusOrder(const entry::MultiRecordEntryForm& screen)
{
    QStringList names;
    QWidget* start = screen.ctlTabCombo1;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (w->parentWidget() == screen.picControl && qobject_cast<QPushButton*>(w) && w->isVisibleTo(&screen))
            names.append(w->objectName());
    }
    return names;
}

// What the four move buttons show, "<<" to ">>", each its caption or
// "picture" for an icon without a caption.
QStringList moveFaces(const entry::MultiRecordEntryForm& screen)
{
    QStringList faces;
    for (const QPushButton* move : {screen.cmdMoveFirst, screen.cmdMovePrevious, screen.cmdMoveNext, screen.cmdMoveLast})
        faces.append(move->text().isEmpty() && !move->icon().isNull() ? QStringLiteral("picture") : move->text());
    return faces;
}

class RecordBar : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
    }
};

template <class Screen> std::unique_ptr<entry::MultiRecordEntryForm> make() { return std::make_unique<Screen>(); }

// Each multi-record screen's bar in the order its own screen gives, its
// buttons visited by Tab in that order, and its move buttons' faces. Most
// screens put the record counter between "<" and ">" and Save before
// Check/Save; the frame's own bar, on the screens that give none of their
// own, has the counter before the four moves and Check/Save before Save.
TEST_F(RecordBar, EachScreenLaysOutItsBarInItsOwnOrder)
{
    const QStringList CounterBetweenMoves{"cmdMoveFirst", "cmdMovePrevious", "Text2", "cmdMoveNext", "cmdMoveLast",
        "cmdAddNew", "cmdDelete", "cmdRecalculate", "cmdEditCheck", "cmdCancel", "cmdClose"};
    QStringList withoutCheck = CounterBetweenMoves;
    withoutCheck.removeAll(QStringLiteral("cmdEditCheck"));
    const QStringList FrameBar{"Text2", "cmdMoveFirst", "cmdMovePrevious", "cmdMoveNext", "cmdMoveLast", "cmdAddNew",
        "cmdDelete", "cmdEditCheck", "cmdRecalculate", "cmdCancel", "cmdClose"};
    QStringList frameWithoutCheck = FrameBar;
    frameWithoutCheck.removeAll(QStringLiteral("cmdEditCheck"));
    const QStringList Captions{"<<", "<", ">", ">>"};
    const QStringList Pictures{"picture", "picture", "picture", "picture"};
    namespace sc = screens::charter;
    namespace sy = screens::county;
    namespace sd = screens::district;
    namespace st = screens::selpa_tax;
    // The SELPA mental health screen's Tab order comes to Save from its
    // boxes and goes on round the bar.
    const QStringList FromSave{"cmdRecalculate", "cmdEditCheck", "cmdCancel", "cmdClose", "cmdMoveFirst",
        "cmdMovePrevious", "cmdMoveNext", "cmdMoveLast", "cmdAddNew", "cmdDelete"};
    struct Case {
        const char* screen;
        std::function<std::unique_ptr<entry::MultiRecordEntryForm>()> make;
        QStringList bar;
        QStringList moves;
        QStringList tabOrder{}; // empty: the bar's order
    };
    const Case cases[] = {
        {"charter ADA allocation", make<sc::frmAttCsADAAllocation>, withoutCheck, Captions},
        {"charter funded ADA allocation", make<sc::frmAttCsFundADAAllocation>, withoutCheck, Captions},
        {"basic aid choice attendance", make<sd::frmATT_SD_BS>, CounterBetweenMoves, Pictures},
        {"basic aid open enrollment attendance", make<sd::frmATT_SD_BAOE>, CounterBetweenMoves, Pictures},
        {"charter physical location", make<sc::frmCharterPhysicalLocation>, CounterBetweenMoves, Pictures},
        {"charter block grant", make<sc::frmATT_CS_BG_U>, CounterBetweenMoves, Pictures},
        {"county TOLVERN adjustments", make<sy::frmCountyTOLVERNDataAdj>, CounterBetweenMoves, Pictures},
        {"county TOLVERN audit adjustments", make<sy::frmCountyTOLVERNDataAuditAdj>, CounterBetweenMoves, Captions},
        {"property taxes", make<st::frmTax>, CounterBetweenMoves, Pictures},
        {"miscellaneous funds", make<st::frmTaxMisc>, CounterBetweenMoves, Pictures},
        {"SELPA mental health", make<st::frmSelpaMentalHealth>, CounterBetweenMoves, Pictures, FromSave},
        {"supplemental district attendance", make<sd::frmATT_SD_SUPP>, FrameBar, Pictures},
        {"adult education", make<sy::frmAeCoe>, frameWithoutCheck, Pictures},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const std::unique_ptr<entry::MultiRecordEntryForm> screen = c.make();
        EXPECT_EQ(barFromLeftToRight(*screen), c.bar);
        QStringList buttons = c.tabOrder.isEmpty() ? c.bar : c.tabOrder;
        buttons.removeAll(QStringLiteral("Text2"));
        EXPECT_EQ(barInFocusOrder(*screen), buttons);
        EXPECT_EQ(moveFaces(*screen), c.moves);
        // The bar holds every control it shows.
        for (const QWidget* control : screen->picControl->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(!control->isVisibleTo(screen.get()) || screen->picControl->rect().contains(control->geometry()))
                << control->objectName().toStdString();
    }
}

} // namespace
