// The five infant funding pages on their own: which boxes are open, where Tab
// goes (round within the page, never to the next page), the display and digit
// limits of the boxes, the captions and the level-word rule.
#include "screens/county/INFANTFUNDING/ctlInfantFunding_1.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_2.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_3.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_4.h"
#include "screens/county/INFANTFUNDING/ctlSeInfantFunding_1.h"

#include "core/clsGlobalParam.h"
#include "tests/screens/PageTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using namespace screens::county;
using screens_test::enabledFields;
using screens_test::fieldNames;
using screens_test::focusedName;
using screens_test::PageHost;

// The order counts: the lists are compared element by element with what enabledFields returns. It
// is not the Tab order, which starts at InSeSDC1 and reaches InOpRs only fifth.
const QStringList UnitsEntry{QStringLiteral("InOpRs"), QStringLiteral("InOpDIS"), QStringLiteral("InSeSDC1"),
    QStringLiteral("InSeSDC2"), QStringLiteral("InNSeSDC1"), QStringLiteral("InNSeSDC2"), QStringLiteral("InDTSCert"),
    QStringLiteral("InDTSClass")};
// Serves as the expected set of open boxes and also as the expected Tab order, so a change of
// order here affects both checks.
const QStringList SeOpen{QStringLiteral("SDC1Severe"), QStringLiteral("SDC1NonSevere"), QStringLiteral("SDC2Severe"),
    QStringLiteral("SDC2NonSevere"), QStringLiteral("RSPOperated"), QStringLiteral("DISOperated")};

// The boxes visited by Tab from the focused one until the focus comes back to it.
QStringList tabRound(int most)
{
    // Needs a focused box at the start, so callers show the page and set the focus first. Each
    // name is noted before Tab is pressed, so the starting box comes first and is not repeated
    // when the round closes. If the focus never returns, the loop ends after `most` steps and the
    // list comes out too long, which fails the caller's comparison instead of hanging.
    QStringList visited;
    const QString first = focusedName();
    for (int step = 0; step < most; ++step) {
        visited << focusedName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (focusedName() == first)
            break;
    }
    return visited;
}

QStringList prefixed(const QStringList& fields)
{
    // The widgets' object names carry "txt" before the field name, and focusedName reports the
    // object name, so InOpRs is expected as txtInOpRs.
    QStringList names;
    for (const QString& field : fields)
        names << QStringLiteral("txt") + field;
    return names;
}

} // namespace

TEST(InfantFundingPages, TheUnitsPageOpensOnlyItsEntryBoxesAndTabCirclesThemInOrder)
{
    PageHost<ctlInfantFunding_1> host;
    EXPECT_EQ(enabledFields(*host.page), UnitsEntry) << "the allocated column and the three sums are closed";
    // Every box outside the entry list must also look closed, with the grey base colour, and not
    // merely be disabled.
    for (const QString& field : fieldNames(*host.page)) {
        if (!UnitsEntry.contains(field)) {
            EXPECT_EQ(host.box(field)->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0))
                << field.toStdString();
        }
    }
    // Keyboard focus needs a shown window, so the Tab steps below would mean nothing if this
    // failed.
    ASSERT_TRUE(host.show());
    host.box(QStringLiteral("InSeSDC1"))->setFocus();
    // The limit of 20 lies well above the eight entry boxes, so a list of eight shows that the
    // focus really came round.
    EXPECT_EQ(tabRound(20),
        prefixed({"InSeSDC1", "InSeSDC2", "InNSeSDC1", "InNSeSDC2", "InOpRs", "InOpDIS", "InDTSCert", "InDTSClass"}));
    EXPECT_EQ(focusedName(), u"txtInSeSDC1") << "Tab past the last box comes back to the first";
    // A count of zero shows that the page kept the focus to itself and did not report the end of
    // its tab order.
    EXPECT_EQ(host.reachEndCount, 0);
    EXPECT_EQ(host.box(QStringLiteral("InNSeSDC2"))->toolTip(), u"Special Day Classes 2:");
}

TEST(InfantFundingPages, TheAllocationAndTransferPagesCircleAllTheirBoxes)
{
    PageHost<ctlInfantFunding_2> allocation;
    ASSERT_TRUE(allocation.show());
    allocation.box(QStringLiteral("P1AllocSDC1Se"))->setFocus();
    const QStringList round = tabRound(40);
    // With a limit of 40, a size of 26 means the round closed by itself. The checks below then pin
    // only the first five boxes and the last one.
    EXPECT_EQ(round.size(), 26);
    EXPECT_EQ(round.mid(0, 5), prefixed({"P1AllocSDC1Se", "P1AllocSDC1SeOp", "P2AllocSDC1Se", "P2AllocSDC1SeOp",
                                   "P1AllocSDC2Se"}));
    EXPECT_EQ(round.last(), u"txtInDTSClass");
    EXPECT_EQ(allocation.reachEndCount, 0);
    // The focus widget is one for the whole application, so the first window is closed before the
    // second page is shown and tabbed through.
    allocation.window.close();

    PageHost<ctlInfantFunding_3> transfer;
    ASSERT_TRUE(transfer.show());
    transfer.box(QStringLiteral("TrSDC1"))->setFocus();
    EXPECT_EQ(tabRound(10), prefixed({"TrSDC1", "TrSDC2", "TrRs", "TrDIS"}));
    EXPECT_EQ(transfer.reachEndCount, 0);
}

TEST(InfantFundingPages, BoxesShowTheBlankBeforeTheParenthesisAndTakeTheirWholeDigits)
{
    ctlInfantFunding_1 page;
    // Negative amounts use the second part of the number format, which begins with a blank: -2
    // becomes " (2.00)". The format itself is checked on the transfer page at the end of this
    // test.
    page.setValue(QStringLiteral("InAllocSDC1"), -2);
    EXPECT_EQ(page.box(QStringLiteral("InAllocSDC1"))->text(), u" (2.00)");
    page.setValue(QStringLiteral("InOpTotal"), 1234.5);
    EXPECT_EQ(page.box(QStringLiteral("InOpTotal"))->text(), u"1,234.50");

    struct Case {
        const char* field;
        int digits;
    };
    // Two entry boxes take 7 digits, while the closed total and sum boxes tried here take 10.
    for (const Case& c : {Case{"InOpRs", 7}, Case{"InAllocTotal", 10}, Case{"InOpSDC1", 10}, Case{"InDTSClass", 7}})
        EXPECT_EQ(page.box(QString::fromLatin1(c.field))->digits(), c.digits) << c.field;
    ctlInfantFunding_3 transfer;
    // The semicolon parts the positive from the negative format, and the blank after it is the one
    // shown before the parenthesis.
    EXPECT_EQ(transfer.box(QStringLiteral("TrDIS"))->format(), u"#,##0.00; (#,##0.00)");
}

TEST(InfantFundingPages, DoubledAmpersandsShowAsOne)
{
    ctlInfantFunding_1 units;
    ctlInfantFunding_2 allocation;
    ctlInfantFunding_3 transfer;
    // The list type is spelled out because the three addresses have different types, from which
    // the loop could not deduce a common one.
    for (const entry::FieldGridControl* page :
        std::initializer_list<const entry::FieldGridControl*>{&units, &allocation, &transfer}) {
        // Without this flag a page with no labels at all would pass the ampersand check. The
        // caption with its single "&" must be present on each page.
        bool found = false;
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            EXPECT_FALSE(label->text().contains(QLatin1String("&&"))) << label->text().toStdString();
            found = found || label->text() == u"Designated Instruction & Services";
        }
        EXPECT_TRUE(found) << page->objectName().toStdString();
    }
}

TEST(InfantFundingPages, TheJustificationTakes255CharactersWithLineBreaksAndTabStaysInTheBox)
{
    PageHost<ctlInfantFunding_4> host;
    auto* box = host.page->findChild<QPlainTextEdit*>(QStringLiteral("txtJustification"));
    ASSERT_TRUE(box);
    // The spy is in place before the text is set by code, so a signal from that call would be
    // counted. Only typing may raise PropChanged.
    QSignalSpy changed(host.page, &entry::FieldGridControl::PropChanged);
    host.page->setJustification(QStringLiteral("set by code"));
    EXPECT_EQ(changed.count(), 0);
    // Empties the box so that the typed text starts at its beginning and the length below counts
    // typed characters alone.
    host.page->setJustification(QString());
    ASSERT_TRUE(host.show());
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("first"));
    QTest::keyClick(box, Qt::Key_Return);
    // "first" and the line break take 6 of the 255 places, so 249 of the 300 letters fit and the
    // rest must be dropped.
    QTest::keyClicks(box, QString(300, QLatin1Char('x')));
    EXPECT_EQ(host.page->Justification().size(), 255);
    EXPECT_TRUE(host.page->Justification().startsWith(QLatin1String("first\nxx")));
    EXPECT_GT(changed.count(), 0);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(focusedName(), u"txtJustification");
    EXPECT_EQ(host.reachEndCount, 0);
}

TEST(InfantFundingPages, TheSpecialEducationPageKeepsItsAllocatedAndSdcOperatedBoxesClosed)
{
    PageHost<ctlSeInfantFunding_1> host;
    EXPECT_EQ(enabledFields(*host.page), SeOpen);
    ASSERT_TRUE(host.show());
    host.box(QStringLiteral("SDC1Severe"))->setFocus();
    QStringList visited;
    // This page reports the end of its tab order instead of circling, so tabRound does not fit.
    // The sixth Tab, pressed in DISOperated, raises the count to 1 and ends the loop with six
    // names; the bound of 10 stops it if no report comes.
    for (int step = 0; step < 10 && host.reachEndCount == 0; ++step) {
        visited << focusedName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, prefixed(SeOpen));
    EXPECT_EQ(host.reachEndCount, 1) << "this page hands the end of its tab order on";
    host.page->setValue(QStringLiteral("SDC1Severe"), 1234.5);
    EXPECT_EQ(host.box(QStringLiteral("SDC1Severe"))->text(), u"1,234.50");
}

// The level-word rule on every page: only an exact "Elem" closes the "high"
// boxes; a later call with another type opens nothing again.
TEST(InfantFundingPages, OnlyAnExactElemClosesTheHighBoxesAndNothingReopens)
{
    struct PageCase {
        const char* name;
        // Builds a new page for each district type, since boxes once closed stay closed and would
        // spoil the next case.
        std::function<std::unique_ptr<entry::FieldGridControl>()> make;
        QStringList openAsBuilt;
    };
    const PageCase pages[] = {
        {"units", [] { return std::make_unique<ctlInfantFunding_1>(); }, UnitsEntry},
        {"allocation", [] { return std::make_unique<ctlInfantFunding_2>(); },
            fieldNames(ctlInfantFunding_2())},
        {"transfer", [] { return std::make_unique<ctlInfantFunding_3>(); },
            {QStringLiteral("TrSDC1"), QStringLiteral("TrSDC2"), QStringLiteral("TrRs"), QStringLiteral("TrDIS")}},
        {"special education", [] { return std::make_unique<ctlSeInfantFunding_1>(); }, SeOpen},
    };
    for (const PageCase& page : pages) {
        // None of these equals "Elem": they differ in case, are empty or are longer, so the page
        // must stay as built.
        for (const char* type : {"ELEM", "high", "", "Elementary"}) {
            const auto grid = page.make();
            core::clsGlobalParam GParam;
            GParam.DistrictType = QString::fromLatin1(type);
            grid->SetLEAType(GParam);
            EXPECT_EQ(enabledFields(*grid), page.openAsBuilt) << page.name << " " << type;
        }
        const auto grid = page.make();
        core::clsGlobalParam GParam;
        GParam.DistrictType = QStringLiteral("Elem");
        grid->SetLEAType(GParam);
        EXPECT_TRUE(enabledFields(*grid).isEmpty()) << page.name;
        // The same page is used again on purpose, to show that a later type does not undo the
        // closing.
        GParam.DistrictType = QStringLiteral("high");
        grid->SetLEAType(GParam);
        EXPECT_TRUE(enabledFields(*grid).isEmpty()) << page.name << ": a second call opens nothing";
    }

    // The justification box is exempt from the rule. One page takes all the types, with "Elem"
    // first, so a lasting closing would show in the later rounds too.
    ctlInfantFunding_4 justification;
    core::clsGlobalParam GParam;
    for (const char* type : {"Elem", "ELEM", "high", ""}) {
        GParam.DistrictType = QString::fromLatin1(type);
        justification.SetLEAType(GParam);
        EXPECT_TRUE(justification.control(QStringLiteral("Justification"))->isEnabled()) << type;
    }
}

TEST(InfantFundingPages, TheTransferHeadingsFollowTheType)
{
    ctlInfantFunding_3 page;
    // Before any type is set the caption has a capital "In"; setting type 1 changes it to
    // "Transfer in Units".
    EXPECT_EQ(page.caption(QStringLiteral("lblFieldsHE")), u"Transfer In Units");
    struct Case {
        qint16 type;
        const char* au;
        const char* district;
        const char* units;
    };
    // Only type 1 gives the sending headings here; 0 reads the same as 2. One page takes the three
    // in turn, so each call must replace the headings of the one before.
    for (const Case& c : {Case{1, "Sending SELPA AU", "Transferring in SELPA District", "Transfer in Units"},
             Case{2, "Receiving SELPA AU", "Transferring out SELPA District", "Transfer out Units"},
             Case{0, "Receiving SELPA AU", "Transferring out SELPA District", "Transfer out Units"}}) {
        page.setTranType(c.type);
        EXPECT_EQ(page.caption(QStringLiteral("lblAU")), QString::fromLatin1(c.au)) << c.type;
        EXPECT_EQ(page.caption(QStringLiteral("lblDist")), QString::fromLatin1(c.district)) << c.type;
        EXPECT_EQ(page.caption(QStringLiteral("lblFieldsHE")), QString::fromLatin1(c.units)) << c.type;
    }
    // The last type set was 0, so the heading expected to survive the clearing is the receiving
    // one, while the name and the ID end up empty.
    page.ClearLabelCaptions();
    EXPECT_EQ(page.caption(QStringLiteral("lblAU")), u"Receiving SELPA AU") << "the headings stay";
    EXPECT_TRUE(page.SelpaAuName().isEmpty());
    EXPECT_TRUE(page.AU_ID().isEmpty());
}

TEST(InfantFundingPages, EveryBoxAndCaptionLiesWithinItsCanvas)
{
    const std::unique_ptr<entry::FieldGridControl> pages[] = {std::make_unique<ctlInfantFunding_1>(),
        std::make_unique<ctlInfantFunding_2>(), std::make_unique<ctlInfantFunding_3>(),
        std::make_unique<ctlInfantFunding_4>(), std::make_unique<ctlSeInfantFunding_1>()};
    for (const auto& page : pages) {
        // The canvas starts at (0, 0), so a negative position fails as well as one too far right
        // or down. Touching the edge is allowed, but a null rectangle is not contained.
        const QRect canvas(QPoint(0, 0), page->description().frame.canvasSize);
        for (const entry::FieldDescription& field : page->description().fields)
            EXPECT_TRUE(canvas.contains(field.rect)) << page->objectName().toStdString() << " " << field.name.toStdString();
        for (const entry::LabelDescription& label : page->description().labels)
            EXPECT_TRUE(canvas.contains(label.rect)) << page->objectName().toStdString() << " " << label.text.toStdString();
    }
}
