/*
 * Runs a four-tab entry screen over one main row and two sets of child rows. Tabs 1 and 4 edit the
 * main row through the EntryForm frame and its first button bar; tabs 2 and 3 edit allocation and
 * transfer rows through a second bar built here. Child edits stay in the page's boxes until
 * saveChildRow writes row, certificate key and status row in one transaction. GParam, the current
 * row key and bNewRecordPending link these steps. The main row must be saved before the other tabs
 * open, and a failed save or delete puts recordset and GParam back.
 */
#include "screens/county/INFANTFUNDING/frmInfantFunding.h"

#include "app/modValidationCalculation.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/ctlTabCombo.h"
#include "entry/BusyScreen.h"
#include "entry/CertificateKeys.h"
#include "entry/FieldBinding.h"
#include "entry/FormStatus.h"
#include "entry/InfantFundingCheck.h"
#include "entry/SharedConnection.h"
#include "exchange/import/ImportGroupKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/TransactionTrap.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/Twips.h"
#include "printing/PrintChoiceDialogs.h"
#include "screens/common/RowSums.h"
#include "screens/dialogs/frmNewRec.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_1.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_2.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_3.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_4.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>

#include <optional>
#include <vector>

namespace screens::county {

namespace {

using platform::Value;
using platform::ui::prompter;
using platform::ui::twipsToPixels;

const QString Module = QStringLiteral("frmInfantFunding");
const QString Justification = QStringLiteral("Justification");
// Goes into the screen description and into the status update of ClearECNextPeriod, which must
// find the same form's rows.
constexpr qint32 FormNumber = 102;

// The second button bar, in twips.
constexpr int ButtonWidth = 1152;
constexpr int ButtonHeight = 312;
constexpr int MoveWidth = 400;
constexpr int CounterWidth = 1300;
constexpr int Gap = 48;
constexpr int BarMargin = 60;
// The counter, four move buttons and six command buttons are eleven pieces with ten gaps: 1300 +
// 1600 + 6912 + 480 = 10292. A button added to the table in buildSecondBar needs its width and a
// gap added here, or it runs past the edge of Picture2.
constexpr int BarWidth = CounterWidth + 4 * MoveWidth + 6 * ButtonWidth + 10 * Gap;

QString appTitle() { return QString::fromLatin1(core::kAppTitle); }

// The cast is unchecked. It holds because the hooks that use it are set only in this class's own
// screenDescription.
frmInfantFunding& screenOf(entry::EntryForm& form) { return static_cast<frmInfantFunding&>(form); }

// Null, empty and whitespace-only texts all count as blank, so a justification of three spaces is
// treated as not given.
bool blankText(const Value& value) { return value.isEmptyOrNull() || value.toString().trimmed().isEmpty(); }

// Accepts a null pointer. A recordset standing past its end counts as having no row even when it
// holds some, so callers bring the position back first.
bool hasRow(const platform::db::Recordset* rs) { return rs && !rs->eof() && rs->recordCount() >= 1; }

// A copy of rows on the row at a position, under the filter they are shown
// with (a clone starts unfiltered).
std::unique_ptr<platform::db::Recordset> copyOf(platform::db::Recordset& rows, const QString& filter, int position)
{
    // The caller owns the clone, and the source rows keep their own filter and position. The
    // filter has to be set before the position, since the position counts within the filtered
    // rows.
    std::unique_ptr<platform::db::Recordset> copy = rows.clone();
    if (!filter.isEmpty())
        copy->setFilter(filter);
    // A position outside the rows is skipped: 0 for an empty set, or 3 where only two rows remain,
    // leaves the clone where setFilter or clone put it.
    if (position >= 1 && position <= copy->recordCount())
        copy->setAbsolutePosition(position);
    return copy;
}

// The save reminder while the SELPA has no main row yet, once per opening.
void remindToSave(entry::EntryForm& form)
{
    // Without a recordset there is no message; the reminder is for one that was read and came back
    // empty.
    if (form.recordset() && !hasRow(form.recordset()))
        prompter().message(appTitle(),
            QStringLiteral("Infant Funding data must be saved before data entry into other tabs are allowed"));
}

// A justification belongs to the main row only while its allocated units
// differ from the operated ones, which the calculation has just filled.
void clearNeedlessJustification(entry::EntryForm& form)
{
    platform::db::Recordset& rs = *form.recordset();
    // bTab4CheckPassed is true while a justification is needed, so the text is emptied when it
    // returns false. The change is made in the recordset only; storing it is left to the save that
    // follows the calculation.
    if (!blankText(rs.value(Justification)) && !entry::modCOE::bTab4CheckPassed(rs))
        rs.setValue(Justification, QString());
}

// The print dialog of the screen's reports, opened also when nothing is saved.
QString choosePrint(entry::EntryForm& form)
{
    const core::clsGlobalParam& GParam = form.GParam;
    printing::frmInfantFundingPrintChoice dialog(&form);
    dialog.mdistid = GParam.DistrictID;
    dialog.mCountID = GParam.CountyID;
    dialog.mrptYEAR = GParam.ReportYear;
    dialog.mrptPERIOD = GParam.ReportPeriod;
    // mid(2) drops the first two characters of the fiscal year text; a text of two characters or
    // fewer leaves only the label. These fields are all filled before exec, which blocks until the
    // dialog closes.
    dialog.mFiscalYearText = QStringLiteral("Fiscal Year: ") + GParam.FiscalYearText.mid(2);
    dialog.mPeriodText = GParam.PeriodText;
    dialog.mCountyName = QStringLiteral("County : ") + GParam.CountyName;
    dialog.mDistrictName = QStringLiteral("District : ") + GParam.DistrictName;
    dialog.mschlid = GParam.SchoolId;
    dialog.mFormNumber = qint16(GParam.FormNo);
    dialog.exec();
    return QString();
}

// The whole-screen delete takes the allocation and transfer rows of the LEA,
// year and period with the main row, in the delete's transaction.
void deleteChildRows(entry::EntryForm& form)
{
    const core::clsGlobalParam& GParam = form.GParam;
    for (const char* table : {"InfantFundingAllocation", "InfantFundingTransfer"}) {
        // Only the two fixed table names are joined into the statement; the key values are bound,
        // in the order of the question marks. The shared connection is what makes these deletes
        // part of the surrounding transaction, so they are undone with the main row's.
        entry::sharedConnection().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table)
                + QStringLiteral(" WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                                 "AND PERIOD_ID = ? AND SCHOOL_ID = ?"),
            {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, GParam.SchoolId});
    }
}

void noRowsMessage() { prompter().message(appTitle(), QStringLiteral("Click Add New to add a new record")); }

} // namespace

// Builds the description the base constructor works from. It is static because it is needed before
// the object exists; for that reason the hooks receive the form as an argument instead of
// capturing this.
entry::EntryFormDescription frmInfantFunding::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = QStringLiteral("INFANTFUNDING");
    description.formNumber = FormNumber;
    description.moduleName = Module;
    description.windowSize = QSize(740, 520);
    description.rowKey = entry::leaPeriodRowKey();
    description.runsSetLEAType = false;
    // Shortens the four entries below. The bound flag tells whether a page edits the main row:
    // pages 2 and 3 pass false, since their rows live in rsAllocation and rsTransfer and are
    // loaded and saved by this class.
    const auto page = [](const char* caption, const char* instance, bool bound, auto make) {
        return entry::EntryPageDescription{.caption = QString::fromLatin1(caption),
            .instanceName = QString::fromLatin1(instance), .create = make, .boundToRow = bound};
    };
    // The order matters: the code below compares TabNumber() with 1 for the units, 2 for
    // Allocation, 3 for Transfer and 4 for the justification. The instance names are the keys of
    // page1 to page4, so a changed name must be changed there too.
    description.pages = {
        page("Infant Funding", "ctlInfantFunding_11", true,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlInfantFunding_1(parent); }),
        page("Allocation", "ctlInfantFunding_22", false,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlInfantFunding_2(parent); }),
        page("Transfer", "ctlInfantFunding_33", false,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlInfantFunding_3(parent); }),
        page("Programmatic Justification", "ctlInfantFunding_44", true,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlInfantFunding_4(parent); }),
    };
    // Hooks that need no member are plain functions; those that reach members of the screen go
    // through screenOf. groupCertKey has a side effect besides its result: it sets
    // GParam.NumRecord.
    description.hooks.openingNotice = &remindToSave;
    description.hooks.afterRowWritten = [](entry::EntryForm& form) { screenOf(form).ClearECNextPeriod(); };
    description.hooks.afterCalculation = &clearNeedlessJustification;
    description.hooks.groupCertKey = [](entry::EntryForm& form) { return screenOf(form).getInfantFundingGroupCertKey(); };
    description.hooks.choosePrint = &choosePrint;
    description.deleteQuestion = QStringLiteral(
        "This will delete all other infant funding data, if available.\nDo you really want to delete?");
    description.hooks.afterDelete = &deleteChildRows;
    return description;
}

// The base comes first because it makes the pages and the first bar, next to which the second one
// is placed. buildSecondBar must precede the connects below, as cboTranType is created there.
frmInfantFunding::frmInfantFunding(QWidget* parent)
    : entry::EntryForm(screenDescription(), parent)
{
    buildSecondBar();
    connectPageEvents();
    // Qt sends activated for a choice by the user and not for setCurrentIndex, so the resets to -1
    // do not run the handler. Choosing the same entry again does run it and reads the rows anew.
    connect(cboTranType, &QComboBox::activated, this,
        [this] { platform::errors::guardSlot(Module, QStringLiteral("cboTranType_Click"), [this] { cboTranType_Click(); }); });
    connect(ctlTabCombo1, &core::ctlTabCombo::TabClick, this,
        [this] { platform::errors::guardSlot(Module, QStringLiteral("ctlTabCombo1_TabClick"), [this] { ctlTabCombo1_TabClick(); }); });
}

frmInfantFunding::~frmInfantFunding() = default;

// Constructs and loads in one step, so a caller gets either a loaded screen or null. On a failed
// load the half-built screen is destroyed on return; on success the caller owns it.
std::unique_ptr<frmInfantFunding> frmInfantFunding::open(QWidget* parent)
{
    auto screen = std::make_unique<frmInfantFunding>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

ctlInfantFunding_1* frmInfantFunding::page1() const
{
    // The unchecked cast relies on the class that screenDescription creates under this instance
    // name. The same holds for the three functions below.
    return static_cast<ctlInfantFunding_1*>(page(QStringLiteral("ctlInfantFunding_11")));
}

ctlInfantFunding_2* frmInfantFunding::page2() const
{
    return static_cast<ctlInfantFunding_2*>(page(QStringLiteral("ctlInfantFunding_22")));
}

ctlInfantFunding_3* frmInfantFunding::page3() const
{
    return static_cast<ctlInfantFunding_3*>(page(QStringLiteral("ctlInfantFunding_33")));
}

ctlInfantFunding_4* frmInfantFunding::page4() const
{
    return static_cast<ctlInfantFunding_4*>(page(QStringLiteral("ctlInfantFunding_44")));
}

// --- controls -----------------------------------------------------------------

void frmInfantFunding::buildSecondBar()
{
    const double scale = platform::ui::screenScale(this);
    // The new widgets get the first bar's parent, so that placeSecondBar can use the first bar's
    // coordinates for them unchanged.
    QWidget* client = picFormheader->parentWidget();
    picFormheader2 = new QWidget(client);
    picFormheader2->setObjectName(QStringLiteral("picFormheader2"));
    picFormheader2->setGeometry(
        twipsToPixels(QRect(0, 0, BarWidth + 2 * BarMargin, ButtonHeight + 2 * BarMargin), scale));
    Picture2 = new QWidget(picFormheader2);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(twipsToPixels(QRect(BarMargin, BarMargin, BarWidth, ButtonHeight), scale));

    Text2 = new QLineEdit(Picture2);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    // Neither a click nor Tab can bring the counter into focus; it just shows the text written by
    // this class.
    Text2->setFocusPolicy(Qt::NoFocus);
    Text2->setAlignment(Qt::AlignCenter);

    // One row of the button table: the member that receives the button, its looks and the method a
    // click runs. A null run leaves the button unconnected in the loop, and SP_CustomBase stands
    // for no icon.
    struct Button {
        QPushButton** member;
        const char* name;
        const char* caption;
        const char* toolTip;
        QStyle::StandardPixmap picture;
        void (frmInfantFunding::*run)();
        int width;
    };
    const Button buttons[] = {
        {&cmdMoveFirst2, "cmdMoveFirst2", "", "Move First", QStyle::SP_MediaSkipBackward,
            &frmInfantFunding::cmdMoveFirst2_Click, MoveWidth},
        {&cmdMovePrevious2, "cmdMovePrevious2", "", "Move Previous", QStyle::SP_MediaSeekBackward,
            &frmInfantFunding::cmdMovePrevious2_Click, MoveWidth},
        {&cmdMoveNext2, "cmdMoveNext2", "", "Move Next", QStyle::SP_MediaSeekForward,
            &frmInfantFunding::cmdMoveNext2_Click, MoveWidth},
        {&cmdMoveLast2, "cmdMoveLast2", "", "Move Last", QStyle::SP_MediaSkipForward,
            &frmInfantFunding::cmdMoveLast2_Click, MoveWidth},
        {&cmdAddNew2, "cmdAddNew2", "Add New", "Add New Record", QStyle::SP_CustomBase,
            &frmInfantFunding::cmdAddNew2_Click, ButtonWidth},
        {&cmdDelete2, "cmdDelete2", "Delete", "Delete Current Record", QStyle::SP_CustomBase,
            &frmInfantFunding::cmdDelete2_Click, ButtonWidth},
        {&cmdEditCheck2, "cmdEditCheck2", "Chec&k/Save", "", QStyle::SP_CustomBase,
            &frmInfantFunding::cmdEditCheck2_Click, ButtonWidth},
        {&cmdRecalculate2, "cmdRecalculate2", "&Save", "", QStyle::SP_CustomBase,
            &frmInfantFunding::cmdRecalculate2_Click, ButtonWidth},
        {&cmdCancel2, "cmdCancel2", "&Cancel", "", QStyle::SP_CustomBase, &frmInfantFunding::cmdCancel2_Click,
            ButtonWidth},
        {&cmdClose2, "cmdClose2", "Clos&e", "", QStyle::SP_CustomBase, nullptr, ButtonWidth},
    };
    int left = 0;
    Text2->setGeometry(twipsToPixels(QRect(left, 0, CounterWidth, ButtonHeight), scale));
    // left walks along the bar: the first button starts at 1300 + 48 = 1348, the second at 1348 +
    // 400 + 48 = 1796.
    left += CounterWidth + Gap;
    for (const Button& described : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(described.caption), Picture2);
        button->setObjectName(QString::fromLatin1(described.name));
        button->setToolTip(QString::fromLatin1(described.toolTip));
        button->setAutoDefault(false);
        if (described.picture != QStyle::SP_CustomBase)
            button->setIcon(style()->standardIcon(described.picture));
        button->setGeometry(twipsToPixels(QRect(left, 0, described.width, ButtonHeight), scale));
        left += described.width + Gap;
        *described.member = button;
        // Copied out of the table entry because the lambda below outlives the local array.
        const auto run = described.run;
        if (!run)
            continue;
        const QString procedure = QString::fromLatin1(described.name) + QStringLiteral("_Click");
        // The click runs through guardSlot under the name of the button plus _Click, for example
        // cmdAddNew2_Click, so an error is reported under the procedure it came from.
        connect(button, &QPushButton::clicked, this,
            [this, run, procedure] { platform::errors::guardSlot(Module, procedure, [this, run] { (this->*run)(); }); });
    }
    // Close shares the first bar's procedure and has no method of its own here, which is why its
    // table entry has a null run.
    connect(cmdClose2, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    picFormheader2->hide();

    FrameTransfer = new QGroupBox(client);
    FrameTransfer->setObjectName(QStringLiteral("FrameTransfer"));
    FrameTransfer->setGeometry(twipsToPixels(QRect(0, 0, 4200, 480), scale));
    lblCaption = new QLabel(QStringLiteral("Select Transfer Type"), FrameTransfer);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setGeometry(twipsToPixels(QRect(120, 90, 2100, 300), scale));
    cboTranType = new QComboBox(FrameTransfer);
    cboTranType->setObjectName(QStringLiteral("cboTranType"));
    cboTranType->addItems({QStringLiteral("In"), QStringLiteral("Out")});
    // A filled combo box selects its first entry by itself. Setting -1 shows no type, so that the
    // user has to choose In or Out before any transfer row appears.
    cboTranType->setCurrentIndex(-1);
    cboTranType->setGeometry(twipsToPixels(QRect(2280, 60, 1800, 360), scale));
    FrameTransfer->hide();
}

void frmInfantFunding::placeSecondBar()
{
    // A resize may arrive before buildSecondBar has made the bar; there is nothing to place then.
    if (!picFormheader2)
        return;
    // Centres the bar in the window at the height of the first one, which it replaces on pages 2
    // and 3. In a window 740 pixels wide a bar of 694 starts at 23. The transfer type box sits 4
    // pixels above, level with the bar's left edge.
    picFormheader2->move((width() - picFormheader2->width()) / 2, picFormheader->y());
    FrameTransfer->move(picFormheader2->x(), picFormheader->y() - FrameTransfer->height() - 4);
}

void frmInfantFunding::resizeEvent(QResizeEvent* event)
{
    // The base goes first because the second bar takes its height on the window from the first
    // bar's new place.
    entry::EntryForm::resizeEvent(event);
    placeSecondBar();
}

void frmInfantFunding::connectPageEvents()
{
    // After the frame's own handler: an edit (not a load) locks the strip and
    // the second bar's moves until it is saved or cancelled.
    for (entry::FieldGridControl* shown : pages()) {
        const QString procedure = shown->objectName() + QStringLiteral("_PropChanged");
        connect(shown, &entry::FieldGridControl::PropChanged, this, [this, shown, procedure] {
            platform::errors::guardSlot(Module, procedure, [this, shown] {
                if (!isDirty())
                    return;
                // Moving, adding, deleting or choosing another transfer type would load other
                // values into the boxes and lose the unsaved edit. ShowRecordPosition2 opens these
                // controls again after a save or cancel. An edit on page 1 or 4 leaves the second
                // bar alone and locks just the tab strip.
                if (shown == page2() || shown == page3()) {
                    EnableNavigation2(false);
                    cmdAddNew2->setEnabled(false);
                    cmdDelete2->setEnabled(false);
                    if (shown == page3())
                        cboTranType->setEnabled(false);
                }
                ctlTabCombo1->cboCTL_Disable();
            });
        });
    }
}

// --- opening ------------------------------------------------------------------

bool frmInfantFunding::Form_Load()
{
    // Both values are reset before the base load, so nothing is carried over from an earlier
    // opening of the screen.
    core::gInfantFundingTab = 0;
    bJustificationRequired = false;
    if (!entry::EntryForm::Form_Load())
        return false;
    // The five texts are joined with a backslash between spaces, in the order form, year, period,
    // county, district.
    setWindowTitle(QStringList{GParam.FormDisplayName, GParam.FiscalYearText, GParam.PeriodText, GParam.CountyName,
        GParam.DistrictName}
            .join(QStringLiteral(" \\ ")));
    const bool read = platform::errors::trap(Module, QStringLiteral("Form_Load"), [this] {
        rsAllocation = readChildRows(QStringLiteral("InfantFundingAllocation"));
        rsTransfer = readChildRows(QStringLiteral("InfantFundingTransfer"));
    });
    // The recordsets must both exist from here on, even when they are empty: the tab and row
    // methods use them without a further check. If either is missing, the opening is given up and
    // the base's closing steps are run.
    if (!read || !rsAllocation || !rsTransfer) {
        finishClosing();
        return false;
    }
    placeSecondBar();
    showStored([this] { loadPageOne(); });
    // Units filled in from the region by loadPageOne do not count as an edit, so closing the
    // screen at once asks nothing on their account.
    bDataChanged = false;
    return true;
}

// Returns the rows of one child table for the current county, district, year, period and school.
// The table name is joined into the statement, so it has to be one of the two fixed names the
// callers pass. Reading through the shared connection lets cmdDelete2_Click see its own
// uncommitted delete.
std::unique_ptr<platform::db::Recordset> frmInfantFunding::readChildRows(const QString& table) const
{
    // Rows show in the order they were stored: a new one comes last.
    return core::clsDataAccess().GetRecordset(QStringLiteral("SELECT * FROM ") + table
            + QStringLiteral(" WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ? "
                             "AND SCHOOL_ID = ? ORDER BY rowid"),
        {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, GParam.SchoolId},
        core::gConnectionString, &entry::sharedConnection());
}

// Settles what the screen allows from the state of the main row. With a row, the tabs are open and
// the justification flag follows its units. Without one, the units are proposed from the region
// and the tabs stay locked until recordSaved opens them.
void frmInfantFunding::loadPageOne()
{
    if (hasRow(rsEntry.get())) {
        bJustificationRequired = entry::modCOE::bTab4CheckPassed(*rsEntry);
        ctlTabCombo1->cboCTL_Enable();
        return;
    }
    // An error while filling in is trapped here, so the screen still opens, with the tabs locked
    // as for any missing main row.
    platform::errors::trap(Module, QStringLiteral("Form_Load"), [this] { preFillFromRegion(); });
    ctlTabCombo1->cboCTL_Disable();
    bJustificationRequired = false;
}

// Gives the region code of the current LEA, or an empty text when KIV_LEAS has no row for it. The
// year comes first among the bound values here, unlike in the child row queries.
QString frmInfantFunding::selpaRegion() const
{
    const auto rows = entry::sharedConnection().query(
        QStringLiteral("SELECT SELPA_DISTRICTREGION FROM KIV_LEAS WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? "
                       "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {GParam.ReportYear, GParam.CountyID, GParam.DistrictID, GParam.SchoolId});
    return rows->eof() ? QString() : rows->value(0).toString();
}

void frmInfantFunding::preFillFromRegion()
{
    platform::db::Connection& connection = entry::sharedConnection();
    // Only the existence of a parameter row counts. Without one for this LEA and year, the units
    // are left as they are.
    const auto own = connection.query(
        QStringLiteral("SELECT 1 FROM LeaSelpaParams WHERE County_Id = ? AND School_District_ID = ? "
                       "AND Fiscal_Year = ? AND School_ID = ?"),
        {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.SchoolId});
    if (own->eof())
        return;
    // The sums over the region whose code begins as the SELPA's (a shorter
    // code is compared as it is).
    const QString regionRows = QStringLiteral("Fiscal_Year = ? AND substr(SELPA_AUREGION, 1, 2) = substr(?, 1, 2)");
    // The two values match the question marks of regionRows in order. The comparison takes the
    // first two characters, so a code of "1203" includes rows of "1207" but not of "1303".
    const std::vector<Value> region{Value(GParam.ReportYear), Value(selpaRegion())};
    ctlInfantFunding_1& units = *page1();
    double total = 0.0;
    for (const char* allocated : {"InAllocSDC1", "InAllocSDC2", "InAllocRs", "InAllocDIS"}) {
        const QString field = QString::fromLatin1(allocated);
        const RowSum& sum = rowSumOf(QStringLiteral("InfantFunding"), field, GParam.ReportPeriod);
        // Each sum covers the report period and the region's rows. The total adds the value read
        // back from the box, so it agrees with what the page holds: 10, 4, 3 and 2 give 19.
        units.setValue(field, sumOverRows(connection, sum, GParam.ReportPeriod, regionRows, region));
        total += units.value(field);
    }
    units.setValue(QStringLiteral("InAllocTotal"), total);
}

// --- the first bar ------------------------------------------------------------

frmInfantFunding::ChildTable frmInfantFunding::shownChildTable() const
{
    return ctlTabCombo1->TabNumber() == 3 ? ChildTable::Transfer : ChildTable::Allocation;
}

bool frmInfantFunding::childTabShown() const
{
    const qint16 tab = ctlTabCombo1->TabNumber();
    return tab == 2 || tab == 3;
}

// Save on the first bar, also reached while a child page is shown, where it is passed on to the
// second bar. m_savedNow is cleared before the base runs and set by recordSaved, which tells a
// completed save from one that was refused or failed.
void frmInfantFunding::cmdRecalculate_Click()
{
    if (childTabShown()) {
        cmdRecalculate2_Click();
        return;
    }
    m_savedNow = false;
    entry::EntryForm::cmdRecalculate_Click();
    // The reminder appears on the units page alone, because there the user can't see the empty
    // text. bJustificationRequired is already up to date, since recordSaved sets it together with
    // m_savedNow.
    if (m_savedNow && ctlTabCombo1->TabNumber() == 1 && bJustificationRequired
        && blankText(rsEntry->value(Justification)))
        prompter().message(
            appTitle(), QStringLiteral("Please complete the programmatic justification for redistribution of units"));
}

void frmInfantFunding::cmdEditCheck_Click()
{
    if (childTabShown()) {
        cmdEditCheck2_Click();
        return;
    }
    entry::EntryForm::cmdEditCheck_Click();
}

// Runs after the main row is stored. The units may have changed, so the flag is worked out again,
// page 4 follows it if it is the one shown, and the tabs are opened, which for a first save is
// what gives access to the child pages.
void frmInfantFunding::recordSaved()
{
    m_savedNow = true;
    bJustificationRequired = entry::modCOE::bTab4CheckPassed(*rsEntry);
    if (ctlTabCombo1->TabNumber() == 4)
        page4()->setEnabled(bJustificationRequired);
    ctlTabCombo1->cboCTL_Enable();
}

void frmInfantFunding::cmdCancel_Click()
{
    if (childTabShown())
        return; // the second bar's Cancel serves pages 2 and 3
    // After the base has dropped the edit, loadPageOne is run again: with no main row stored, the
    // region's units must come back and the tabs must stay locked.
    entry::EntryForm::cmdCancel_Click();
    entry::BusyScreen busy(*this);
    showStored([this] { loadPageOne(); });
    bDataChanged = false;
}

// --- tabs ---------------------------------------------------------------------

void frmInfantFunding::ctlTabCombo1_TabClick()
{
    // Holds 1 on Allocation, 2 on Transfer and 0 on the other two tabs, one less than the tab
    // number of the child pages.
    core::gInfantFundingTab = 0;
    page2()->ClearLabelCaptions();
    page3()->ClearLabelCaptions();
    FrameTransfer->hide();
    cboTranType->setCurrentIndex(-1);
    // Lifts the filter left by an earlier choice of type, so that leaving and returning to
    // Transfer starts from all rows.
    if (rsTransfer)
        rsTransfer->setFilter(QString());
    const qint16 tab = ctlTabCombo1->TabNumber();
    const bool firstBar = tab == 1 || tab == 4;
    picFormheader->setVisible(firstBar);
    picFormheader2->setVisible(!firstBar);
    if (tab == 1) {
        // Tab 4 may have disabled these four, so they are enabled again here.
        for (QPushButton* command : {cmdRecalculate, cmdEditCheck, cmdCancel, cmdDelete})
            command->setEnabled(true);
        // Serves as the reload of the units page. TabNumber() is 1 by now, so the early return for
        // child tabs does not apply.
        cmdCancel_Click();
    } else if (tab == 2) {
        core::gInfantFundingTab = 1;
        showChildRow(ChildTable::Allocation);
    } else if (tab == 3) {
        core::gInfantFundingTab = 2;
        FrameTransfer->show();
        FrameTransfer->raise();
        // Transfer opens blank and closed, whatever rows exist, because the type decides which of
        // them are shown. cboTranType_Click loads the first one. The last argument is true, the
        // value showChildRow passes when there is no row.
        showStored([this] {
            page3()->ClearLabelCaptions();
            entry::modCOE::SetValuesFromRs(*rsTransfer, page3()->Controls(), true);
        });
        page3()->ctlInfantFunding_33_Disable();
        EnableNavigation2(false);
        for (QPushButton* command : {cmdAddNew2, cmdDelete2, cmdCancel2, cmdRecalculate2, cmdEditCheck2})
            command->setEnabled(false);
        mnuFile_Save->setEnabled(false);
        Text2->clear();
        cboTranType->setEnabled(true);
    } else if (tab == 4) {
        // Text can be entered, saved or deleted here only while the allocated and operated units
        // differ, so the page and its four commands follow the same flag.
        page4()->setEnabled(bJustificationRequired);
        for (QPushButton* command : {cmdRecalculate, cmdEditCheck, cmdCancel, cmdDelete})
            command->setEnabled(bJustificationRequired);
    }
    // This has to come before ShowRecordPosition2, which disables the menu entry again when
    // Allocation has no rows. For Transfer the entry stays off until a type is chosen.
    if (tab != 3)
        mnuFile_Save->setEnabled(true);
    bDataChanged = false;
    // Left out for tab 3: the call would open the second bar's commands for rows that are not
    // shown yet.
    if (tab == 2)
        ShowRecordPosition2();
    ctlTabCombo1->cboCTL_Enable();
}

// Returns the owning pointer by reference, because save and delete replace the whole recordset and
// not just its rows.
std::unique_ptr<platform::db::Recordset>& frmInfantFunding::childRows(ChildTable table)
{
    return table == ChildTable::Allocation ? rsAllocation : rsTransfer;
}

// Shows the current row of a child table, or a blank and closed page when there is none. The
// position must be set beforehand. The recordset itself has to exist, since it is passed on even
// when it is empty.
void frmInfantFunding::showChildRow(ChildTable table)
{
    platform::db::Recordset* rs = childRows(table).get();
    const bool shown = hasRow(rs);
    // The row's identifiers are given to the page before its boxes are filled. In both branches
    // shown decides three things together: identifiers or cleared captions, values or blanks, and
    // whether the page accepts input.
    showStored([&] {
        if (table == ChildTable::Allocation) {
            ctlInfantFunding_2& allocation = *page2();
            if (shown) {
                allocation.setDISTRICT_SCHOOL_ID(rs->value(QStringLiteral("SelpaAUDistSchoolId")).toLong());
                allocation.setDISTRICT_ID(rs->value(QStringLiteral("SelpaAUDist")).toString());
            } else {
                allocation.ClearLabelCaptions();
            }
            entry::modCOE::SetValuesFromRs(*rs, allocation.Controls(), !shown);
            allocation.setEnabled(shown);
        } else {
            ctlInfantFunding_3& transfer = *page3();
            if (shown) {
                transfer.setTranType(core::gInfantTransferType);
                transfer.setSCHOOL_ID(rs->value(QStringLiteral("SelpaAuSchoolId")).toLong());
                transfer.setDISTRICT_SCHOOL_ID(rs->value(QStringLiteral("SelpaDistSchoolId")).toLong());
                transfer.setAU_ID(rs->value(QStringLiteral("SelpaAU")).toString());
                transfer.setDISTRICT_ID(rs->value(QStringLiteral("SelpaDist")).toString());
            } else {
                transfer.ClearLabelCaptions();
            }
            entry::modCOE::SetValuesFromRs(*rs, transfer.Controls(), !shown);
            transfer.setEnabled(shown);
        }
    });
    // The message comes after loading, so the page is already blank when the prompt waits for an
    // answer.
    if (!shown)
        noRowsMessage();
}

// --- the second bar -----------------------------------------------------------

void frmInfantFunding::EnableNavigation2(bool flag)
{
    for (QPushButton* move : {cmdMoveFirst2, cmdMoveLast2, cmdMovePrevious2, cmdMoveNext2})
        move->setEnabled(flag);
}

// Sets the counter, the second bar's buttons and the save menu entry from the recordset's state.
// It is called after every change of row, save, cancel and delete on the child pages, and it
// undoes the locks that an edit or a new record has set.
void frmInfantFunding::ShowRecordPosition2()
{
    const qint16 tab = ctlTabCombo1->TabNumber();
    if (tab != 2 && tab != 3)
        return;
    // Runs before the checks below, so another type can be chosen even when the current one has no
    // rows.
    if (tab == 3)
        cboTranType->setEnabled(true);
    platform::db::Recordset* rs = childRows(tab == 2 ? ChildTable::Allocation : ChildTable::Transfer).get();
    const auto saveCommands = [this](bool enabled) {
        for (QPushButton* command : {cmdDelete2, cmdCancel2, cmdRecalculate2, cmdEditCheck2})
            command->setEnabled(enabled);
        mnuFile_Save->setEnabled(enabled);
    };
    if (!rs) {
        EnableNavigation2(false);
        cmdAddNew2->setEnabled(false);
        saveCommands(false);
        return;
    }
    // With no row, adding is the one command left: there is nothing to save, cancel, check or
    // delete.
    if (!hasRow(rs)) {
        Text2->setText(QStringLiteral(" 0 of 0 "));
        EnableNavigation2(false);
        cmdAddNew2->setEnabled(true);
        saveCommands(false);
        return;
    }
    // Positions count from 1. With five rows, position 1 allows Next and Last, position 5 allows
    // First and Previous, and positions 2 to 4 allow all four. A single row is both first and
    // last, so it is handled before those cases.
    const int position = rs->absolutePosition();
    const int count = rs->recordCount();
    Text2->setText(QString::number(position) + QStringLiteral(" of ") + QString::number(count));
    cmdAddNew2->setEnabled(true);
    saveCommands(true);
    if (count == 1 && position == 1) {
        EnableNavigation2(false);
    } else if (position == 1) {
        cmdMoveFirst2->setEnabled(false);
        cmdMovePrevious2->setEnabled(false);
        cmdMoveLast2->setEnabled(true);
        cmdMoveNext2->setEnabled(true);
    } else if (position == count) {
        cmdMoveFirst2->setEnabled(true);
        cmdMovePrevious2->setEnabled(true);
        cmdMoveLast2->setEnabled(false);
        cmdMoveNext2->setEnabled(false);
    } else {
        EnableNavigation2(true);
    }
}

// Common part of the four move buttons; step is the recordset method to run. An unsaved edit is
// not asked about here, which is why the moves are disabled while there is one.
void frmInfantFunding::moveChildRow(void (platform::db::Recordset::*step)())
{
    const ChildTable table = ctlTabCombo1->TabNumber() == 3 ? ChildTable::Transfer : ChildTable::Allocation;
    platform::db::Recordset* rs = childRows(table).get();
    if (!hasRow(rs))
        return;
    (rs->*step)();
    // A step beyond either end is brought back to the nearest row: Next on row 5 of 5 stays on row
    // 5. Otherwise hasRow would be false at the end and the page would be shown as empty.
    if (rs->eof())
        rs->moveLast();
    else if (rs->bof())
        rs->moveFirst();
    showChildRow(table);
    ShowRecordPosition2();
    bDataChanged = false;
}

void frmInfantFunding::cmdMoveFirst2_Click() { moveChildRow(&platform::db::Recordset::moveFirst); }
void frmInfantFunding::cmdMovePrevious2_Click() { moveChildRow(&platform::db::Recordset::movePrevious); }
void frmInfantFunding::cmdMoveNext2_Click() { moveChildRow(&platform::db::Recordset::moveNext); }
void frmInfantFunding::cmdMoveLast2_Click() { moveChildRow(&platform::db::Recordset::moveLast); }

// The result is not needed: saveChildRow reports a failure itself and leaves the page as it was.
void frmInfantFunding::cmdRecalculate2_Click()
{
    if (!childTabShown())
        return;
    saveChildRow(ctlTabCombo1->TabNumber() == 2 ? ChildTable::Allocation : ChildTable::Transfer);
}

void frmInfantFunding::cmdEditCheck2_Click()
{
    if (!childTabShown())
        return;
    // The check runs over stored data, so the row is saved first and a failed save ends here. With
    // no row on the page saveChildRow returns true, and the check still goes on over the rest.
    if (!saveChildRow(ctlTabCombo1->TabNumber() == 2 ? ChildTable::Allocation : ChildTable::Transfer))
        return;
    entry::BusyScreen busy(*this);
    // An error inside the trap leaves this starting value in place and so counts as a check that
    // did not complete.
    auto outcome = app::modValidationCalculation::EditCheckOutcome::NotCompleted;
    platform::errors::trap(Module, QStringLiteral("cmdEditCheck2_Click"), [&] {
        outcome = app::modValidationCalculation::RunEditCheck(description().formCode, *rsEntry, GParam, false, nullptr);
    });
    // A check that did not complete leaves the status row as the save wrote it.
    if (outcome != app::modValidationCalculation::EditCheckOutcome::NotCompleted)
        entry::modCOE::UpdateCOEFormsStatus(GParam, true);
    ShowRecordPosition2();
}

// Stores the row shown on page 2 or 3, new or changed. It returns false only when the transaction
// failed and recordset and GParam were put back; having nothing to store counts as success, so
// callers can go on.
bool frmInfantFunding::saveChildRow(ChildTable table)
{
    std::unique_ptr<platform::db::Recordset>& rs = childRows(table);
    // A pending new record is not in the recordset yet, so an empty set is no reason to stop while
    // bNewRecordPending is set.
    if (!rs || (!bNewRecordPending && !hasRow(rs.get())))
        return true; // no row on the page: nothing to store
    const bool allocation = table == ChildTable::Allocation;
    const QString procedure = allocation ? QStringLiteral("bSaveRecord2") : QStringLiteral("bSaveRecord3");
    entry::BusyScreen busy(*this);
    // What the save changes, to put back when it fails.
    const int position = rs->absolutePosition();
    const QString filter = rs->filter();
    const std::unique_ptr<platform::db::Recordset> before = rs->clone();
    // The step changes CertKey, LastModifiedDate and NumRecord in GParam. Without this copy they
    // would describe a row that was rolled back.
    const core::clsGlobalParam contextBefore = GParam;
    // The row, its key and the status row: one transaction, run again from
    // its start on Retry where the database ended it.
    const bool saved = platform::errors::trapTransaction(Module, procedure, entry::sharedConnection(), [&] {
        // Two results are needed: ran is false when an error was trapped, while a status row that
        // fails returns false without one. The transaction is kept only when both are true.
        bool statusWritten = false;
        const bool ran = platform::errors::trap(Module, procedure, [&] {
            rs = copyOf(*before, filter, position); // a retried step starts from the rows as they were
            // The flag stays set until the transaction has succeeded, so a retried step, which
            // starts from the rows before the add, adds the record again. Clearing it in here
            // would make the retry write over an existing row.
            if (bNewRecordPending) {
                rs->addNew();
                // The key columns tie the new row to the same LEA, year and period by which
                // readChildRows finds it.
                for (const auto& [column, value] : createKey())
                    rs->setValue(column, value);
                // The identifiers come from the globals filled while frmNewRec was open, since the
                // new row has no stored ones. The transfer names are taken from the page, and
                // TrType from the chosen type, so that the type filter finds the row later.
                if (allocation) {
                    rs->setValue(QStringLiteral("SelpaAUDist"), core::gNewRecSelpaDistID);
                    rs->setValue(QStringLiteral("SelpaAUDistSchoolId"), core::gNewRecSelpaDistSchoolID);
                } else {
                    rs->setValue(QStringLiteral("SelpaAU"), core::gNewRecSelpaAUID);
                    rs->setValue(QStringLiteral("SelpaAuSchoolId"), core::gNewRecSelpaAUSchoolID);
                    rs->setValue(QStringLiteral("SelpaAuName"), page3()->SelpaAuName());
                    rs->setValue(QStringLiteral("SelpaDist"), core::gNewRecSelpaDistID);
                    rs->setValue(QStringLiteral("SelpaDistSchoolId"), core::gNewRecSelpaDistSchoolID);
                    rs->setValue(QStringLiteral("SelpaDistrictName"), page3()->SelpaDistrictName());
                    rs->setValue(QStringLiteral("TrType"), core::gInfantTransferType);
                }
            }
            // From here new and changed rows take the same way: the boxes are written over the
            // current row, which is the added one or the one at the saved position.
            entry::modCOE::SetValuesInRs(*rs, allocation ? page2()->Controls() : page3()->Controls());
            if (rs->editMode() != platform::db::EditMode::None)
                rs->update();
            // The certificate keys are set after the first update, so that they are made from the
            // new values. They change the row once more, hence the second update. Both updates are
            // skipped when no edit is open.
            entry::modCOE::SetCertKeysInRs(
                allocation ? QStringLiteral("INFANTFUNDINGALLOCATION") : QStringLiteral("INFANTFUNDINGTRANSFER"), *rs, true);
            if (rs->editMode() != platform::db::EditMode::None)
                rs->update();
            // Noted before the submit and set again after it, so that the page and the counter
            // stay on the saved row if the submit moves the position.
            const int shown = rs->absolutePosition();
            core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &entry::sharedConnection());
            // The results of later periods rest on this period's data, so they are reset within
            // the same transaction and come back if the save fails.
            ClearECNextPeriod();
            // Has to follow the submit: the record count is read from the tables by SQL, and a new
            // row is counted only once it has been written there.
            GParam.CertKey = getInfantFundingGroupCertKey();
            GParam.LastModifiedDate = QDateTime::currentDateTime();
            if (shown >= 1 && shown <= rs->recordCount())
                rs->setAbsolutePosition(shown);
            // A status row that cannot be written was reported already: the rest
            // goes back with it.
            statusWritten = entry::modCOE::UpdateCOEFormsStatus(GParam, false);
        });
        return ran && statusWritten;
    });
    if (!saved) {
        // The recordset and GParam go back, but the boxes and bNewRecordPending are left alone.
        // The user keeps what was typed and can save again or cancel.
        rs = copyOf(*before, filter, position);
        GParam = contextBefore;
        reportNotSaved();
        return false;
    }
    // Both flags are cleared before the counter is refreshed and the tabs are opened, so the page
    // is no longer treated as having an edit in progress.
    bDataChanged = false;
    bNewRecordPending = false;
    noteSavedInCorrectionMode();
    ShowRecordPosition2();
    ctlTabCombo1->cboCTL_Enable();
    return true;
}


// --- the second bar's commands -------------------------------------------------

void frmInfantFunding::cboTranType_Click()
{
    const QString text = cboTranType->currentText();
    core::gInfantTransferType = text == u"In" ? 1 : text == u"Out" ? 2 : 0;
    if (core::gInfantTransferType == 0)
        return;
    page3()->setTranType(core::gInfantTransferType);
    // The old filter has to go first: coming from In with no Out rows, the test below must look at
    // all rows, not at those left by the last choice.
    rsTransfer->setFilter(QString());
    page3()->ClearLabelCaptions();
    {
        entry::BusyScreen busy(*this);
        // Without any transfer row no filter is set.
        if (hasRow(rsTransfer.get())) {
            // The filter may leave nothing, for example In rows alone when Out is chosen. The
            // second test keeps moveFirst from running on an empty set, and showChildRow then
            // shows the blank page with its message.
            rsTransfer->setFilter(QStringLiteral("TrType = ") + QString::number(core::gInfantTransferType));
            if (hasRow(rsTransfer.get()))
                rsTransfer->moveFirst();
        }
    }
    showChildRow(ChildTable::Transfer);
    // Focus goes to the page only if it has a row; without one the page is disabled and could not
    // take it.
    if (hasRow(rsTransfer.get()))
        page3()->setFocus();
    bDataChanged = false;
    bNewRecordPending = false;
    ShowRecordPosition2();
    ctlTabCombo1->cboCTL_Enable();
}

// Lets the user pick the district, and for a transfer also the AU, and opens a blank page for
// them. No row is added to the recordset here: saveChildRow does that, so a cancelled record
// leaves no trace.
void frmInfantFunding::cmdAddNew2_Click()
{
    core::gNewRecTableName.clear();
    // Set to 0 before the dialog opens, so that closing it without a choice is seen below as a
    // value less than 1 and not as the previous choice.
    core::gNewRecSelpaDistID = 0;
    core::gNewRecSelpaAUID = 0;
    const qint16 tab = ctlTabCombo1->TabNumber();
    core::gNewRecTableName = QStringLiteral("InfantFunding");
    {
        screens::dialogs::frmNewRec dialog(this);
        dialog.GParam = GParam;
        dialog.exec();
    }
    // The table name is set only while the dialog is open; the chosen identifiers stay, because
    // saveChildRow reads them.
    core::gNewRecTableName.clear();
    int rows = 0;
    if (tab == 2) {
        if (core::gNewRecSelpaDistID < 1)
            return;
        ctlInfantFunding_2& allocation = *page2();
        // The page gets the chosen identifiers and is enabled, which matters when it was closed
        // for having no rows. The values are then blanked, as the last argument is true, so
        // nothing of the row shown before remains.
        showStored([&] {
            allocation.setDISTRICT_SCHOOL_ID(core::gNewRecSelpaDistSchoolID);
            allocation.setDISTRICT_ID(QString::number(core::gNewRecSelpaDistID));
            allocation.ctlInfantFunding_22_Enable();
            entry::modCOE::SetValuesFromRs(*rsAllocation, allocation.Controls(), true);
        });
        rows = rsAllocation->recordCount();
    } else if (tab == 3) {
        // A transfer needs both the AU and the district; if one is missing, the page stays as it
        // was.
        if (core::gNewRecSelpaAUID < 1 || core::gNewRecSelpaDistID < 1)
            return;
        ctlInfantFunding_3& transfer = *page3();
        showStored([&] {
            transfer.setTranType(core::gInfantTransferType);
            transfer.setSCHOOL_ID(core::gNewRecSelpaAUSchoolID);
            transfer.setDISTRICT_SCHOOL_ID(core::gNewRecSelpaDistSchoolID);
            transfer.setAU_ID(QString::number(core::gNewRecSelpaAUID));
            transfer.setDISTRICT_ID(QString::number(core::gNewRecSelpaDistID));
            transfer.ctlInfantFunding_33_Enable();
            entry::modCOE::SetValuesFromRs(*rsTransfer, transfer.Controls(), true);
        });
        rows = rsTransfer->recordCount();
    } else {
        return;
    }
    // Set after the early returns, so it is true only when a blank page is really waiting to be
    // stored.
    bNewRecordPending = true;
    ctlTabCombo1->cboCTL_Disable();
    // The counter shows the place the record will take: with four rows it reads "5 of 5".
    Text2->setText(QString::number(rows + 1) + QStringLiteral(" of ") + QString::number(rows + 1));
    // Everything that would replace the blank page is closed: moves, add, delete, tabs and, on
    // Transfer, the type. Save, check and cancel are opened explicitly, as they are off when the
    // table had no rows.
    EnableNavigation2(false);
    cmdAddNew2->setEnabled(false);
    cmdDelete2->setEnabled(false);
    for (QPushButton* command : {cmdCancel2, cmdRecalculate2, cmdEditCheck2})
        command->setEnabled(true);
    mnuFile_Save->setEnabled(true);
    if (tab == 3)
        cboTranType->setEnabled(false);
    (tab == 2 ? static_cast<QWidget*>(page2()) : page3())->setFocus();
    // An untouched new record counts as an edit, so closing the screen asks whether to save it.
    bDataChanged = true;
}

void frmInfantFunding::cmdCancel2_Click()
{
    if (!childTabShown())
        return;
    // Edits and new records exist only in the boxes until they are saved, so showing the
    // recordset's current row again is enough to undo them. If there was no row, the page goes
    // back to blank and closed.
    showChildRow(shownChildTable());
    bDataChanged = false;
    bNewRecordPending = false;
    ShowRecordPosition2();
    ctlTabCombo1->cboCTL_Enable();
}

// Deletes the shown child row after a question, then writes the new key and status row in the same
// transaction, so that the stored count and the rows cannot disagree.
void frmInfantFunding::cmdDelete2_Click()
{
    if (!childTabShown())
        return;
    const ChildTable table = shownChildTable();
    std::unique_ptr<platform::db::Recordset>& rs = childRows(table);
    if (!hasRow(rs.get())) {
        prompter().message(appTitle(), QStringLiteral("No record(s) to delete"));
        return;
    }
    if (prompter().ask(platform::ui::PromptKind::YesNo, QStringLiteral("Delete?"),
            QStringLiteral("Do you really want to delete?"), platform::ui::PromptIcon::Question)
        != platform::ui::Answer::Yes)
        return;
    const bool allocation = table == ChildTable::Allocation;
    // What the delete changes, to put back when it fails.
    const int position = rs->absolutePosition();
    // As in saveChildRow, a clone does not keep filter or position, and the position is what
    // decides which row is deleted.
    const QString filter = rs->filter();
    const std::unique_ptr<platform::db::Recordset> before = rs->clone();
    const core::clsGlobalParam contextBefore = GParam;
    const QString procedure = QStringLiteral("cmdDelete2_Click");
    bool deleted = false;
    {
        entry::BusyScreen busy(*this);
        // One transaction, run again from its start on Retry where the
        // database ended it.
        deleted = platform::errors::trapTransaction(Module, procedure, entry::sharedConnection(), [&] {
            bool statusWritten = false;
            const bool ran = platform::errors::trap(Module, procedure, [&] {
                // A retried step starts from the rows as they were and on the same row. Without
                // this it would delete from a recordset that has already lost one.
                rs = copyOf(*before, filter, position);
                rs->deleteRecord();
                core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &entry::sharedConnection());
                // Every row of the table, of both transfer types, for the number and the count.
                rs = readChildRows(allocation ? QStringLiteral("InfantFundingAllocation")
                                              : QStringLiteral("InfantFundingTransfer"));
                // Must come after the submit, because the count in the tables has to be without
                // the deleted row.
                GParam.CertKey = getInfantFundingGroupCertKey();
                GParam.LastModifiedDate = QDateTime::currentDateTime();
                // A status row that cannot be written was reported already: the
                // rest goes back with it.
                statusWritten = entry::modCOE::UpdateCOEFormsStatus(GParam, false);
            });
            return ran && statusWritten;
        });
    }
    if (!deleted) {
        // The page was not reloaded, so it still shows the row that this puts back.
        rs = copyOf(*before, filter, position);
        GParam = contextBefore;
        prompter().message(appTitle(), QStringLiteral("The data could not be deleted."), platform::ui::PromptIcon::Warning);
        return;
    }
    // The page goes on showing the chosen transfer type only.
    if (!allocation && core::gInfantTransferType != 0 && hasRow(rs.get()))
        rs->setFilter(QStringLiteral("TrType = ") + QString::number(core::gInfantTransferType));
    // The rows were read anew, so the old position has no meaning: after deleting row 3 of 3 the
    // page shows row 1 of 2. When none is left, showChildRow blanks and closes the page.
    if (hasRow(rs.get()))
        rs->moveFirst();
    showChildRow(table);
    bDataChanged = false;
    ShowRecordPosition2();
    ctlTabCombo1->cboCTL_Enable();
}

// --- the first bar's delete --------------------------------------------------------

void frmInfantFunding::cmdDelete_Click()
{
    if (!hasRow(rsEntry.get())) {
        prompter().message(appTitle(), QStringLiteral("No record(s) to delete"));
        return;
    }
    if (ctlTabCombo1->TabNumber() == 4) {
        deleteJustification();
        return;
    }
    entry::EntryForm::cmdDelete_Click();
}

// Empties the text in the main row and leaves the units and child rows. The main row must exist,
// which cmdDelete_Click has tested.
void frmInfantFunding::deleteJustification()
{
    const Value stored = rsEntry->value(Justification);
    // A Null justification is no empty text: it is asked about and emptied.
    if (!stored.isNull() && stored.toString().trimmed().isEmpty()) {
        prompter().message(appTitle(), QStringLiteral("Nothing to delete"));
        return;
    }
    if (prompter().ask(platform::ui::PromptKind::YesNo, QStringLiteral("Delete?"),
            QStringLiteral("Do you really want to delete?"), platform::ui::PromptIcon::Question)
        != platform::ui::Answer::Yes)
        return;
    const std::unique_ptr<platform::db::Recordset> before = rsEntry->clone();
    // GParam gets a new key, count and date inside the step, so it is kept for the case that the
    // transaction fails.
    const core::clsGlobalParam contextBefore = GParam;
    const QString procedure = QStringLiteral("cmdDelete_Click");
    bool deleted = false;
    {
        entry::BusyScreen busy(*this);
        // One transaction, run again from its start on Retry where the
        // database ended it.
        deleted = platform::errors::trapTransaction(Module, procedure, entry::sharedConnection(), [&] {
            bool statusWritten = false;
            const bool ran = platform::errors::trap(Module, procedure, [&] {
                // Each run begins from the untouched row, so a retry does not depend on how far
                // the last one came.
                rsEntry = before->clone();
                rsEntry->setValue(Justification, QString());
                if (rsEntry->editMode() != platform::db::EditMode::None)
                    rsEntry->update();
                // The text has changed, so the certificate keys are set again after it is stored.
                // They need an update of their own before the submit.
                entry::modCOE::SetCertKeysInRs(QStringLiteral("InfantFunding"), *rsEntry, true);
                if (rsEntry->editMode() != platform::db::EditMode::None)
                    rsEntry->update();
                core::clsDataAccess().SubmitRecordset(*rsEntry, core::gConnectionString, &entry::sharedConnection());
                GParam.CertKey = getInfantFundingGroupCertKey();
                GParam.LastModifiedDate = QDateTime::currentDateTime();
                // A status row that cannot be written was reported already: the
                // rest goes back with it.
                statusWritten = entry::modCOE::UpdateCOEFormsStatus(GParam, false);
            });
            return ran && statusWritten;
        });
    }
    if (!deleted) {
        rsEntry = before->clone();
        GParam = contextBefore;
        prompter().message(appTitle(), QStringLiteral("The data could not be deleted."), platform::ui::PromptIcon::Warning);
        return;
    }
    // The last argument is true, as for a page without a row, so the box is blanked. Nothing else
    // on the main row's pages has changed.
    showStored([this] { entry::modCOE::SetValuesFromRs(*rsEntry, page4()->Controls(), true); });
    bDataChanged = false;
    ctlTabCombo1->cboCTL_Enable();
}

void frmInfantFunding::showAfterDelete()
{
    // The whole screen is gone: the pages show the region's units again and
    // only the units page can be used until it is saved.
    entry::EntryForm::showAfterDelete();
    // deleteChildRows removed these rows directly in the tables, so the recordsets held here still
    // contain them until they are read again.
    platform::errors::trap(Module, QStringLiteral("cmdDelete_Click"), [this] {
        rsAllocation = readChildRows(QStringLiteral("InfantFundingAllocation"));
        rsTransfer = readChildRows(QStringLiteral("InfantFundingTransfer"));
    });
    // With the main row gone, loadPageOne takes its second way: it proposes the region's units and
    // locks the tabs.
    showStored([this] { loadPageOne(); });
    bJustificationRequired = false;
    bDataChanged = false;
    prompter().message(
        appTitle(), QStringLiteral("Infant Funding data must be saved before data entry into other tabs are allowed"));
}

// --- certificate number, counts, later periods ---------------------------------

qint32 frmInfantFunding::getAllocationTranferRecCount() const
{
    qint32 count = 0;
    for (const char* table : {"InfantFundingAllocation", "InfantFundingTransfer"}) {
        const auto rows = entry::sharedConnection().query(QStringLiteral("SELECT COUNT(*) FROM ")
                + QString::fromLatin1(table)
                + QStringLiteral(" WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                                 "AND PERIOD_ID = ? AND SCHOOL_ID = ?"),
            {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, GParam.SchoolId});
        count += rows->eof() ? 0 : rows->value(0).toLong();
    }
    return count;
}

// Returns the group key and, as a side effect, sets GParam.NumRecord for the status row. Callers
// that change rows must have submitted them first.
qint32 frmInfantFunding::getInfantFundingGroupCertKey()
{
    // The 1 stands for the main row: with two allocation and three transfer rows the number is 6.
    // It is added without testing for a main row; without one the key stays 0.
    qint32 records = getAllocationTranferRecCount() + 1;
    qint32 key = 0;
    // The certified import's routine over the stored rows, so both agree.
    if (hasRow(rsEntry.get())) {
        // The position is put back after the routine has gone through the rows, as the pages and
        // the save go on working with the current row.
        const int position = rsEntry->absolutePosition();
        key = exchange::getInfantFundingGroupCertKey(GParam, *rsEntry, records);
        if (position >= 1 && position <= rsEntry->recordCount())
            rsEntry->setAbsolutePosition(position);
    }
    // NumRecord is a 16-bit number: 32767 still fits, 32768 would turn negative in the cast. In a
    // child save or delete the error is caught by the trap and the transaction is undone.
    if (records > 32767)
        throw platform::errors::AppError(6, QStringLiteral("Overflow"));
    GParam.NumRecord = qint16(records);
    return key;
}

// Resets errors, warnings and the check date in the later periods of the year: for period 1 in 2
// and 3, for period 2 in 3, and for any other period nowhere. Status rows without a record number
// are left alone.
void frmInfantFunding::ClearECNextPeriod()
{
    QString periods;
    if (GParam.ReportPeriod == 1)
        periods = QStringLiteral("PERIOD_ID IN (2, 3)");
    else if (GParam.ReportPeriod == 2)
        periods = QStringLiteral("PERIOD_ID = 3");
    else
        return;
    // Run on the shared connection, so that inside saveChildRow it belongs to the same
    // transaction. The bound values follow the statement: the year comes first, as it stands
    // before the joined period condition.
    entry::sharedConnection().execute(
        QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 0, NUM_WARNING = 0, LAST_EDIT_CHECK_DATE = NULL "
                       "WHERE FISCAL_YEAR = ? AND ")
            + periods
            + QStringLiteral(" AND COUNTY_ID = ? AND FORM_NO = ? AND SCHOOL_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                             "AND NUM_RECORD IS NOT NULL"),
        {GParam.ReportYear, GParam.CountyID, FormNumber, GParam.SchoolId, GParam.DistrictID});
}

// --- closing ------------------------------------------------------------------

bool frmInfantFunding::Form_QueryUnload()
{
    if (isLoaded() && isDirty() && childTabShown()) {
        // Pages 2 and 3 save their own row; a save that fails keeps the screen open.
        if (prompter().ask(platform::ui::PromptKind::YesNo, QStringLiteral("Save Data?"),
                QStringLiteral("Do you want to save the data?"), platform::ui::PromptIcon::Question)
            == platform::ui::Answer::Yes) {
            if (!saveChildRow(ctlTabCombo1->TabNumber() == 2 ? ChildTable::Allocation : ChildTable::Transfer))
                return false;
        }
        // Reached after a successful save and also after No, where the edit is given up. It keeps
        // the base from taking the same change for an unsaved main row.
        bDataChanged = false;
    }
    if (!entry::EntryForm::Form_QueryUnload())
        return false;
    // Cleared only once the base has agreed to close. If it refuses, the screen stays open and
    // still needs both recordsets.
    core::gNewRecTableName.clear();
    core::gNewRecSelpaDistID = 0;
    rsAllocation.reset();
    rsTransfer.reset();
    return true;
}

} // namespace screens::county
