/*
 * Runs the dialog in which a district moves county offices between an available and a selected
 * list and confirms the result. Form_Load copies the global context to GParam and fills both lists
 * from the database; the mover shifts entries and keeps the changed flag; confirm hands both lists
 * to saveTransferSelection. Each list item carries its office's ids and name as item data, so
 * saving reads those back and not the text on show. Closing goes through cmdCancel_Click, which
 * offers to save pending moves. The button, link and close handlers run inside guardSlot.
 */
#include "screens/district/ADATRANSFER/frmADATransfer.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsMyAdoUtils.h"
#include "entry/EntryForm.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/Twips.h"
#include "screens/dialogs/TwoListMover.h"
#include "screens/district/ADATRANSFER/TransferPrintout.h"
#include "screens/district/ADATRANSFER/TransferSelection.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace screens::district {

namespace {

using platform::Value;
using platform::ui::prompter;

const QString Module = QStringLiteral("frmADATransfer");
const QString Title = QStringLiteral("County Served District Funded ADA Transfer Selection");

// Counted up from Qt::UserRole, which keeps them clear of the roles Qt itself uses for text, tips
// and the like.
enum EntryRole { CountyRole = Qt::UserRole, DistrictRole, NameRole };

// Read with fromLatin1, so the text must stay within Latin-1. Its last sentence is left open
// because the link label placed beneath it completes it.
const char* const Explanation
    = "Prior to the Quintavel Formula, funding for certain ADA served and reported by a COE was calculated based on "
      "the district of residence's per-ADA funding, but automatically transferred by the Norvania Davevododi of "
      "Zerirovad (OZR) to the County Office of Zerirovad (COE). Under VNTQ, these funds now flow directly to the "
      "district. Selecting one or more COE from the list will re-automate the transfer of funds to the selected "
      "COE(s) for county served ADA. For additional information please refer to the ";

// Reads back what addEntry stored. An item without these roles would give ids of 0 and an empty
// name, so whatever moves items must keep their data.
TransferOffice officeOf(const QListWidgetItem& item)
{
    return {item.data(CountyRole).toInt(), item.data(DistrictRole).toInt(), item.data(NameRole).toString()};
}

std::vector<TransferOffice> officesOf(const QListWidget& list)
{
    std::vector<TransferOffice> offices;
    for (int i = 0; i < list.count(); ++i)
        offices.push_back(officeOf(*list.item(i)));
    return offices;
}

// The constructor's fixed positions are written in twips and become pixels here; the growth values
// added to them later are already pixels.
QRect twips(int left, int top, int width, int height)
{
    return platform::ui::twipsToPixels(QRect(left, top, width, height));
}

} // namespace

frmADATransfer::frmADATransfer(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmADATransfer"));
    setModal(true);
    setWindowTitle(Title);

    Label3 = new QLabel(QString::fromLatin1(Explanation), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblBELK = new QLabel(QStringLiteral("Vellumark"), this);
    lblBELK->setObjectName(QStringLiteral("lblBELK"));
    QFont link = lblBELK->font();
    link.setUnderline(true);
    lblBELK->setFont(link);
    lblBELK->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so the dialog watches the label's mouse events in eventFilter.
    lblBELK->installEventFilter(this);
    Label1 = new QLabel(QStringLiteral("County Office of Zerirovad"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(
        QStringLiteral("Agree to have the OZR Administer the transfer of funds to the following COEs"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    for (QLabel* heading : {Label1, Label2}) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    lstAvailableCOE = new QListWidget(this);
    lstAvailableCOE->setObjectName(QStringLiteral("lstAvailableCOE"));
    lstSelectedCOE = new QListWidget(this);
    lstSelectedCOE->setObjectName(QStringLiteral("lstSelectedCOE"));
    // Holds on to both lists, so it can be made only after them. Like the other controls it is a
    // child of the dialog and is deleted with it.
    mover = new dialogs::TwoListMover(*lstAvailableCOE, *lstSelectedCOE, this);

    const auto button = [this](const char* name, const char* caption) {
        auto* made = new QPushButton(QString::fromLatin1(caption), this);
        made->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default otherwise, and Enter could then press one of
        // them.
        made->setAutoDefault(false);
        return made;
    };
    cmdLeftAll = button("cmdLeftAll", ">>");
    cmdLeft = button("cmdLeft", ">");
    cmdRight = button("cmdRight", "<");
    cmdRightAll = button("cmdRightAll", "<<");
    cmdPrintTransferSelection = button("cmdPrintTransferSelection", "&Print Transfer Selection");
    cmdAddNew = button("cmdAddNew", "Confirm &Transfer Selection");
    cmdCancel = button("cmdCancel", "&Close");

    // The explanation and the right list's heading take the lines their
    // texts need in the font on show; what stands below them moves down.
    const QRect explanation = twips(120, 120, 9255, 855);
    Label3->setGeometry(explanation);
    // Extra pixels the wrapped text needs beyond its planned height: a plan of 57 with a text
    // needing 70 gives 13, and a text that fits gives 0, so nothing moves up.
    const int explanationGrowth
        = std::max(0, Label3->heightForWidth(explanation.width()) - explanation.height());
    Label3->resize(explanation.width(), explanation.height() + explanationGrowth);
    const QRect heading = twips(5040, 1320, 4365, 450);
    const int headingGrowth = std::max(0, Label2->heightForWidth(heading.width()) - heading.height());
    const int below = explanationGrowth + headingGrowth;
    const auto place = [](QWidget* control, QRect rect, int down) { control->setGeometry(rect.translated(0, down)); };
    place(lblBELK, twips(120, 960, 9255, 255), explanationGrowth);
    // Shrinks the label to its text, so that only the words themselves react to the pointer and
    // the click, not the full planned width.
    lblBELK->adjustSize();
    place(Label1, twips(315, 1470, 3285, 300), explanationGrowth + headingGrowth);
    // The heading grows upwards from its bottom edge and then moves down with the rest. With
    // growths of 13 and 5 its top goes down by 18 less 5, that is 13, and its bottom by 18, which
    // keeps it clear of both the explanation and the list.
    Label2->setGeometry(heading.adjusted(0, -headingGrowth, 0, 0).translated(0, below));
    place(lstAvailableCOE, twips(165, 1920, 4290, 2205), below);
    place(lstSelectedCOE, twips(5040, 1920, 4290, 2205), below);
    place(cmdLeftAll, twips(4560, 2040, 375, 375), below);
    place(cmdLeft, twips(4560, 2565, 375, 375), below);
    place(cmdRight, twips(4560, 3075, 375, 375), below);
    place(cmdRightAll, twips(4560, 3600, 375, 375), below);
    place(cmdPrintTransferSelection, twips(240, 4320, 2535, 435), below);
    place(cmdAddNew, twips(3600, 4320, 2535, 435), below);
    place(cmdCancel, twips(7980, 4320, 1215, 435), below);
    // The height takes the same shift as the controls, so the bottom row of buttons keeps its
    // margin however far the texts grew.
    setFixedSize(platform::ui::twipsToPixels(9495), platform::ui::twipsToPixels(4920) + below);

    // Wraps a handler in guardSlot, which gets the procedure name along with it. The name is kept
    // as a bare pointer, so callers must pass a string literal or something else that outlives the
    // connection.
    const auto on = [this](QPushButton* control, const char* procedure, auto run) {
        connect(control, &QPushButton::clicked, this, [procedure, run] {
            platform::errors::guardSlot(Module, QString::fromLatin1(procedure), run);
        });
    };
    // The names run against the direction: cmdLeft shows ">" and moves from the left list to the
    // right one, cmdRight shows "<" and moves back. Go by the list arguments, not by the button
    // names.
    on(cmdLeft, "cmdLeft_Click", [this] { mover->moveSelected(*lstAvailableCOE, *lstSelectedCOE); });
    on(cmdLeftAll, "cmdLeftAll_Click", [this] { mover->moveAll(*lstAvailableCOE, *lstSelectedCOE); });
    on(cmdRight, "cmdRight_Click", [this] { mover->moveSelected(*lstSelectedCOE, *lstAvailableCOE); });
    on(cmdRightAll, "cmdRightAll_Click", [this] { mover->moveAll(*lstSelectedCOE, *lstAvailableCOE); });
    on(cmdAddNew, "cmdAddNew_Click", [this] { cmdAddNew_Click(); });
    on(cmdCancel, "cmdCancel_Click", [this] { cmdCancel_Click(); });
    on(cmdPrintTransferSelection, "cmdPrintTransferSelection_Click", [this] { cmdPrintTransferSelection_Click(); });
}

frmADATransfer::~frmADATransfer() = default;

// The caller owns the dialog through the returned pointer even when a parent is given. After a
// failed load the half-filled dialog is destroyed on return.
std::unique_ptr<frmADATransfer> frmADATransfer::open(QWidget* parent)
{
    auto dialog = std::make_unique<frmADATransfer>(parent);
    if (!dialog->Form_Load())
        return nullptr;
    return dialog;
}

// Keeps the database work inside the trap. The lines after it run after a failure too, so the
// mouse state, the buttons and the changed flag are set in both cases.
bool frmADATransfer::Form_Load()
{
    mover->setChanged(false);
    const bool loaded = platform::errors::trap(Module, QStringLiteral("Form_Load"), [this] {
        auto form = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT * FROM OZR_MULV_FORMS WHERE form_name = ?"), {Value(QStringLiteral("ADATransfer"))});
        // The form fields go to the global context first because GParam is copied from it just
        // below. Without a catalogue row the global values stay as they were.
        if (!form->eof()) {
            core::gGlobalParam.FormNo = form->value(QStringLiteral("form_no")).toLong();
            core::gGlobalParam.FormDisplayName = form->value(QStringLiteral("form_display_name")).toString();
            core::gGlobalParam.FormDisplayTitle = form->value(QStringLiteral("form_title1")).toString();
        }
        // Starts from a default object, so nothing of a context set earlier, for example through
        // GlobeParam, survives the load.
        GParam = core::clsGlobalParam();
        core::gGlobalParam.CopyTo(GParam);
        FillLists();
    });
    core::Utilities::ScreenMouseEnabled(true);
    // With both lists empty there is nothing to move or confirm, so these three buttons are
    // switched off; one entry on either side is enough to switch them on.
    const bool anyOffice = lstAvailableCOE->count() > 0 || lstSelectedCOE->count() > 0;
    for (QPushButton* command : {cmdRight, cmdLeft, cmdAddNew})
        command->setEnabled(anyOffice);
    mover->setChanged(false);
    // The printout is offered after a confirm of this opening.
    cmdPrintTransferSelection->setEnabled(false);
    return loaded;
}

void frmADATransfer::GlobeParam(const core::clsGlobalParam& NewGParam) { GParam = NewGParam; }

bool frmADATransfer::GetCopyStatus() const { return core::gSpEdTaxAllocCopyStatus; }

void frmADATransfer::addEntry(QListWidget& list, const TransferOffice& office)
{
    // Passing the list to the constructor appends the item at the end and makes the list its
    // owner.
    auto* item = new QListWidgetItem(entryText(office), &list);
    // A long name scrolls sideways in the list; the tip shows it whole.
    item->setToolTip(item->text());
    item->setData(CountyRole, office.countyId);
    item->setData(DistrictRole, office.districtId);
    item->setData(NameRole, office.name);
}

// County 7, district 12345 and name Abc give "07  12345     Abc"; county 19 stays "19". The name
// is joined with + and not passed through arg, so a percent sign in it stays plain text.
QString frmADATransfer::entryText(const TransferOffice& office)
{
    return QStringLiteral("%1").arg(office.countyId, 2, 10, QLatin1Char('0')) + QStringLiteral("  ")
        + QString::number(office.districtId) + QStringLiteral("     ") + office.name;
}

// Reads the right list first and the left one after it, both for GParam's district, year and
// period. Errors are left to the caller: Form_Load runs it inside its trap.
void frmADATransfer::FillLists()
{
    const std::vector<Value> district{GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, GParam.DistrictID};
    lstSelectedCOE->clear();
    auto chosen = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT SelectedCountyID, SelectedDistrictID, SelectedDName FROM ADATransfer "
                       "WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                       "AND SCHOOL_ID = 0 AND SelectedCOE = 1 ORDER BY SelectedCountyID, SelectedDistrictID"),
        district);
    for (; !chosen->eof(); chosen->moveNext())
        addEntry(*lstSelectedCOE,
            {chosen->value(0).toLong(), chosen->value(1).toLong(), chosen->value(2).toString()});

    // Every open county office of the state, but those the district has a row
    // for in the year and period, whatever its SelectedCOE.
    const QString offices = QStringLiteral("SELECT COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_DISTRICT_NAME FROM KIV_LEAS "
                                           "WHERE STAT_TYPE = 'OPEN' AND FISCAL_YEAR = ? AND LEA_TYPE = 2 "
                                           "AND SCHOOL_ID = 0");
    const QString order = QStringLiteral(" ORDER BY COUNTY_ID, SCHOOL_DISTRICT_ID");
    // Clears the list itself, so it can be run a second time below without doubling entries.
    const auto fillAvailable = [this](platform::db::Recordset& rows) {
        lstAvailableCOE->clear();
        for (; !rows.eof(); rows.moveNext())
            addEntry(*lstAvailableCOE, {rows.value(0).toLong(), rows.value(1).toLong(), rows.value(2).toString()});
    };
    // Parameters are bound by position: the year for the outer query, then year, period, county
    // and district for the subquery, five in all. The year therefore appears twice.
    std::vector<Value> params{GParam.ReportYear};
    params.insert(params.end(), district.begin(), district.end());
    auto available = core::gAdoUtils->getNewRecordSet(offices
            + QStringLiteral(" AND SCHOOL_DISTRICT_ID NOT IN (SELECT SelectedDistrictID FROM ADATransfer "
                             "WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ?)")
            + order,
        params);
    fillAvailable(*available);
    // Reached, for instance, when the district has a row for every open office but none with
    // SelectedCOE 1: the first query then excludes them all and the right list is empty too. The
    // offices are read again without the exclusion so that there is something to choose from.
    if (lstAvailableCOE->count() == 0 && lstSelectedCOE->count() == 0) {
        auto all = core::gAdoUtils->getNewRecordSet(offices + order, {Value(GParam.ReportYear)});
        fillAvailable(*all);
    }
}

bool frmADATransfer::changed() const { return mover->changed(); }

// Disables the dialog while the save runs and enables it again before either message is shown. A
// failed save comes back as false, not as an exception, so the restoring lines are reached in that
// case too.
bool frmADATransfer::confirm()
{
    core::Utilities::ScreenMouseEnabled(false);
    setEnabled(false);
    // The order of the two lists matters: the right one is stored as chosen, while the left one
    // names the offices whose chosen rows are deleted. Swapped, they would turn the selection
    // round.
    const bool saved = saveTransferSelection(GParam, officesOf(*lstSelectedCOE), officesOf(*lstAvailableCOE));
    setEnabled(true);
    core::Utilities::ScreenMouseEnabled(true);
    if (!saved) {
        prompter().message(QString::fromLatin1(core::kAppTitle),
            QStringLiteral("The transfer selection could not be saved. The stored selection is as it was."),
            platform::ui::PromptIcon::Warning);
        return false;
    }
    if (lstSelectedCOE->count() == 0 && lstAvailableCOE->count() == 0) {
        prompter().message(QString::fromLatin1(core::kAppTitle), QStringLiteral("No record(s) to save"));
        mover->moveAll(*lstSelectedCOE, *lstAvailableCOE);
    } else {
        prompter().message(Title,
            QStringLiteral("The district agrees to have the Norvania Davevododi of Zerirovad \n"
                           "administer the transfer of funding for the ADA served and reported by \n"
                           "the selected COE(s)."));
    }
    // Cleared only after a successful save; after a failed one the flag stays set and closing asks
    // again.
    mover->setChanged(false);
    return true;
}

void frmADATransfer::cmdAddNew_Click()
{
    cmdAddNew->setEnabled(false);
    cmdCancel->setEnabled(false);
    const bool saved = confirm();
    cmdAddNew->setEnabled(true);
    cmdCancel->setEnabled(true);
    // A failed save leaves the print button as it was: still off at the first attempt, still on
    // after an earlier confirm.
    if (saved)
        cmdPrintTransferSelection->setEnabled(true);
}

void frmADATransfer::cmdCancel_Click()
{
    // The question appears only when something was moved since the last load or confirm. An answer
    // other than Yes closes the dialog and drops the moves.
    if (mover->changed()
        && prompter().ask(platform::ui::PromptKind::YesNo, QStringLiteral("Save Data?"),
               QStringLiteral("Do you want to save the data?"), platform::ui::PromptIcon::Question)
            == platform::ui::Answer::Yes) {
        // A failed confirm keeps the dialog open with the user's lists.
        if (!confirm())
            return;
    }
    // Named with its class on purpose: a plain reject() would call the override below, which leads
    // back here without end.
    QDialog::reject();
}

// Escape and the window's close box arrive here in Qt, so they ask the same question as the Close
// button.
void frmADATransfer::reject()
{
    platform::errors::guardSlot(Module, QStringLiteral("cmdCancel_Click"), [this] { cmdCancel_Click(); });
}

// Hands over the context, not the lists, so moves that were not confirmed do not reach the
// printout.
void frmADATransfer::cmdPrintTransferSelection_Click() { printTransferSelection(GParam); }

bool frmADATransfer::eventFilter(QObject* watched, QEvent* event)
{
    // The type test must come before the cast, because only a mouse event may be treated as a
    // QMouseEvent. Returning true ends the handling of the click; other events go on to QDialog.
    if (watched == lblBELK && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        platform::errors::guardSlot(Module, QStringLiteral("lblBELK_Click"), [this] { lblBELK_Click(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmADATransfer::lblBELK_Click() { entry::EntryForm::OpenHelpWebPage(1); }

} // namespace screens::district
