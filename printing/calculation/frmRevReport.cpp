/*
 * Runs the dialog in which a user picks SELPA administrative units and calculation reports to
 * print or preview. The constructor builds the widgets and then loads both lists from the
 * database, the units narrowed by the user's logon group and the reports by the report family.
 * Each visible list has a hidden string list beside it, filled in the same order, so one row
 * number serves both; nothing may sort, insert into or remove from one alone. A print or preview
 * click copies the lists and the selected row numbers into a RevReportSelection and hands it to
 * runRevReportDispatch, whose progress texts go to the status label.
 */
#include "printing/calculation/frmRevReport.h"

#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsGlobalParam.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Twips.h"
#include "printing/calculation/RevReportDispatch.h"
#include "printing/calculation/RevReportFamilies.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace printing::calculation {

namespace {

using platform::Value;

QRect pixels(int left, int top, int width, int height)
{
    return platform::ui::twipsToPixels(QRect(left, top, width, height));
}

// The entries a catalogue row of the listed families adds, by its upper-cased form name.
struct FixedEntries {
    // Must be written in upper case: addReports upper-cases the row's form name before it
    // compares, and leaves this side as it is.
    const char* formName;
    bool charterFamily; // the entries of family 21 (else of the others)
    std::vector<std::pair<const char*, const char*>> entries; // list text, key "|" title
};

// SUPPINS stands here twice, and charterFamily picks between the two: family 21 gets the three
// charter entries, families 1, 2, 22 and 41 the three district ones. The block grant forms are
// here for family 21 alone, so a BLKFUND row in family 2 finds no match and is listed as its own
// plain row.
const std::vector<FixedEntries>& fixedEntries()
{
    static const std::vector<FixedEntries> table{
        {"SUPPINS", false,
            {{"School District Core Academic Program Funding", "SuppIns|School District Core Academic Program Funding"},
                {"School District Pupil Promotion Retention Program",
                    "SuppIns|School District Pupil Promotion Retention Program"},
                {"School District Remedial Program Funding", "SuppIns|School District Remedial Program Funding"}}},
        {"SUPPINS", true,
            {{"(Direct-Funded) Charter School Core Academic Program Funding",
                 "SuppIns|(Direct-Funded) Charter School Core Academic Program Funding"},
                {"(Direct-Funded) Charter School Pupil Promotion and Retention Program",
                    "SuppIns|(Direct-Funded) Charter School Pupil Promotion and Retention Program"},
                {"(Direct-Funded) Charter School Remedial Program Funding",
                    "SuppIns|(Direct-Funded) Charter School Remedial Program Funding"}}},
        {"BLKFUNDEHS", true,
            {{"Charter School Block Grant Funding EHS/SBC", "BlkFundEhs|Charter School Block Grant Funding EHS/SBC"},
                {"Charter School Block Grant Funding EHS/SBC - Single Track Adjustment",
                    "BlkFundEhs|Charter School Block Grant Funding EHS/SBC - Single Track Adjustment"}}},
        {"BLKFUND", true,
            {{"Charter School Block Grant Funding COE", "BlkFund|Charter School Block Grant Funding COE"},
                {"Charter School Block Grant Funding COE - Single Track Adjustment",
                    "BlkFund|Charter School Block Grant Funding COE - Single Track Adjustment"}}},
        {"WSCSBG", true,
            {{"Charter School Block Grant Funding  Unified", "WsCsBg|Charter School Block Grant Funding  Unified"},
                {"Charter School Block Grant Funding Unified - Single Track Adjustment",
                    "WsCsBg|Charter School Block Grant Funding Unified - Single Track Adjustment"}}},
    };
    return table;
}

// Entries of every listed family alike.
const std::vector<FixedEntries>& commonEntries()
{
    static const std::vector<FixedEntries> table{
        {"PERSSFTY", false,
            {{"School District PERS", "PersSfty|School District PERS"},
                {"School District PERS Ostvale", "PersSfty|School District PERS Ostvale"},
                {"School District PERS Safety Personnel", "PersSfty|School District PERS Safety Personnel Report"}}},
        {"CLASSSIZEPENALTY", false, {{"Class Size Penalty", "ClassSizePenalty|Class Size Penalty Report"}}},
    };
    return table;
}

const std::vector<FixedEntries>& countyEntries()
{
    static const std::vector<FixedEntries> table{
        {"CTYSUPPINS", false,
            {{"County Core Academic Program Funding", "CtySuppIns|County Core Academic Program Funding"},
                {"County Core Academic Program Funding - High School For the Arts",
                    "CtySuppIns|County Core Academic Program Funding - High School For the Arts"},
                {"County Remedial Program Funding", "CtySuppIns|County Remedial Program Funding"}}},
    };
    return table;
}

} // namespace

// Keeps a reference to globeParam, not a copy, so the caller's object must outlive the dialog.
frmRevReport::frmRevReport(QWidget* parent, const core::clsGlobalParam& globeParam, qint16 family)
    : QDialog(parent)
    , GParam(globeParam)
    , intReportFamily(family)
{
    setObjectName(QStringLiteral("frmRevReport"));
    setFixedSize(platform::ui::twipsToPixels(13695), platform::ui::twipsToPixels(9465));
    lblLea = new QLabel(this);
    lblLea->setObjectName(QStringLiteral("lblLea"));
    lblLea->setGeometry(pixels(120, 240, 4335, 255));
    lstleas = new QListWidget(this);
    lstleas->setObjectName(QStringLiteral("lstleas"));
    lstleas->setGeometry(pixels(120, 600, 4935, 7860));
    lstleas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Label1 = new QLabel(QStringLiteral("Available Programs"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(pixels(5160, 240, 4335, 255));
    lstPrograms = new QListWidget(this);
    lstPrograms->setObjectName(QStringLiteral("lstPrograms"));
    lstPrograms->setGeometry(pixels(5160, 600, 8295, 7860));
    lstPrograms->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lblStatus1 = new QLabel(this);
    lblStatus1->setObjectName(QStringLiteral("lblStatus1"));
    lblStatus1->setGeometry(pixels(120, 8760, 6120, 555));
    lblStatus1->setWordWrap(true);
    const auto button = [this](const char* name, const QString& text, int left) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(pixels(left, 8880, 1152, 312));
        // An auto-default button in a dialog can be pressed by Enter; switching that off keeps
        // Enter in a list from starting a print run.
        b->setAutoDefault(false);
        return b;
    };
    cmdPrintPreview = button("cmdPrintPreview", QStringLiteral("P&rint Preview"), 6240);
    cmdPrint = button("cmdPrint", QStringLiteral("&Print"), 7560);
    cmdClose = button("cmdClose", QStringLiteral("&Close"), 8823);
    // A button narrower than its text in the font in use grows to fit it and
    // moves the buttons right of it along, so that the gaps stay.
    int shift = 0;
    // Works from left to right, since each button moves by the growth of those before it. With a
    // nominal width of 77 pixels and a Print Preview text that needs 90, shift becomes 13 and the
    // other two buttons stand 13 pixels further right.
    for (QPushButton* b : {cmdPrintPreview, cmdPrint, cmdClose}) {
        const int width = std::max(b->width(), b->sizeHint().width());
        b->setGeometry(b->x() + shift, b->y(), width, b->height());
        shift += width - platform::ui::twipsToPixels(1152);
    }
    setTabOrder(lstleas, lstPrograms);
    setTabOrder(lstPrograms, cmdPrintPreview);
    setTabOrder(cmdPrintPreview, cmdPrint);
    setTabOrder(cmdPrint, cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(QStringLiteral("frmRevReport"), QStringLiteral("cmdPrint_Click"),
            [this] { cmdPrint_Click(false); });
    });
    connect(cmdPrintPreview, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(QStringLiteral("frmRevReport"), QStringLiteral("cmdPrintPreview_Click"),
            [this] { cmdPrint_Click(true); });
    });
    // Has to come last, because it writes to the labels and lists created above.
    Form_Load();
}

void frmRevReport::Form_Load()
{
    core::Utilities::ScreenMouseEnabled(false);
    setEnabled(false);
    // Undoes both steps in its destructor, so the dialog becomes usable again even when the
    // loading throws.
    struct Restore {
        frmRevReport& dialog;
        ~Restore()
        {
            core::Utilities::ScreenMouseEnabled(true);
            dialog.setEnabled(true);
        }
    } restore{*this};
    lblStatus1->clear();
    LoadLeasAndReports();
    // lstAddHScroll measures row 0 before it looks at the count, so an empty list must not reach
    // it.
    if (lstleas->count() > 0)
        lstAddHScroll(lstleas);
    if (lstPrograms->count() > 0)
        lstAddHScroll(lstPrograms);
}

void frmRevReport::LoadLeasAndReports()
{
    Label1->setText(QStringLiteral("Reports"));
    lblLea->setText(QStringLiteral("SELPA AU(s)"));
    // Null for a family number that has no definition: the window title then begins with the
    // separator and the report list stays empty, while the units are still loaded.
    const RevReportFamily* family = revReportFamily(intReportFamily);
    const QString separator = QStringLiteral(" \\ ");
    setWindowTitle(QLatin1String(family ? family->title : "") + separator + GParam.FiscalYearText + separator
        + GParam.PeriodText + separator + GParam.CountyName + separator + GParam.DistrictName);

    QString sql = QStringLiteral("SELECT school_id, school_district_id, selpa_name AS school_district_name FROM kiv_leas "
                                 "WHERE fiscal_year = ? AND LEA_TYPE = 5 AND selpa_au_region IS NOT NULL "
                                 "AND STAT_TYPE = 'OPEN'");
    // The values are bound by position, so they go in here in the order of the question marks in
    // the text: the year first, then what the branches below append.
    std::vector<Value> params{Value(GParam.ReportYear)};
    // Group 2 sees the units of its county, group 5 only those of its own school; for other groups
    // the query keeps just the conditions above.
    if (GParam.LogonUserGroup == 2) {
        sql += QStringLiteral(" AND COUNTY_ID = ? ORDER BY school_district_id, school_id DESC");
        params.push_back(Value(GParam.CountyID));
    } else if (GParam.LogonUserGroup == 5) {
        sql += QStringLiteral(" AND school_id = ? AND school_district_id = ? AND COUNTY_ID = ? "
                              "ORDER BY school_district_id, school_id DESC");
        params.insert(params.end(), {Value(GParam.SchoolId), Value(GParam.DistrictID), Value(GParam.CountyID)});
    }
    auto leas = core::gAdoUtils->getNewRecordSet(sql, params);
    for (leas->moveFirst(); !leas->eof(); leas->moveNext()) {
        const Value name = leas->value(QStringLiteral("school_district_name"));
        lstleas->addItem(leas->value(QStringLiteral("school_district_id")).toString() + QStringLiteral("     ")
            + (name.isEmptyOrNull() ? QString() : name.toString()));
        lstleasFields.append(leas->value(QStringLiteral("school_id")).toString());
    }
    if (!family)
        return;
    auto reports = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT FORM_DISPLAY_NAME, FORM_NAME, FORM_TITLE1 FROM ozr_mulv_forms "
                       "WHERE form_no BETWEEN ? AND ? ORDER BY form_display_name"),
        {Value(family->firstFormNo), Value(family->lastFormNo)});
    for (reports->moveFirst(); !reports->eof(); reports->moveNext()) {
        const auto text = [&](const char* column) {
            const Value v = reports->value(QLatin1String(column));
            return v.isEmptyOrNull() ? QString() : v.toString();
        };
        addReports(text("FORM_DISPLAY_NAME"), text("FORM_NAME"), text("FORM_TITLE1"));
    }
}

// Turns one catalogue row into no entry, one or several, by the rules of the report family. Each
// branch adds to lstPrograms and lstProgramsFields together, which keeps their row numbers equal.
void frmRevReport::addReports(const QString& displayName, const QString& formName, const QString& title)
{
    const auto addRow = [&] {
        lstPrograms->addItem(displayName);
        lstProgramsFields.append(formName + QLatin1Char('|') + title);
    };
    const auto addFixed = [&](const FixedEntries& fixed) {
        for (const auto& [text, fields] : fixed.entries) {
            lstPrograms->addItem(QLatin1String(text));
            lstProgramsFields.append(QLatin1String(fields));
        }
    };
    const qint16 family = intReportFamily;
    if (family == 5 || family == 501 || family == 502) {
        addRow();
        return;
    }
    // Family 3 uses just the row named exactly AB 602 and lets the county decide what goes before
    // it: county 19 gets the WM Court entry and then AB 602, county 9 the Charter SELPA entry and
    // then AB 602, others AB 602 alone.
    if (family == 3) {
        if (displayName != u"AB 602")
            return;
        if (GParam.CountyID == 19) {
            lstPrograms->addItem(QStringLiteral("AB 602 WM Court"));
            lstProgramsFields.append(QStringLiteral("AB602WMCOURT|AB 602 WM Court"));
        } else if (GParam.CountyID == 9) {
            lstPrograms->addItem(QStringLiteral("AB 602 Charter SELPA"));
            lstProgramsFields.append(QStringLiteral("AB602CHARTERSELPA|AB 602 Charter SELPA"));
        }
        addRow();
        return;
    }
    // A family not named in this method lists nothing, even if revReportFamily knows it.
    if (family != 1 && family != 2 && family != 21 && family != 22 && family != 41)
        return;
    const QString upper = formName.toUpper();
    // The first match ends the search and replaces the plain row, which isn't added as well.
    for (const auto* table : {&commonEntries(), &fixedEntries(), &countyEntries()}) {
        for (const FixedEntries& fixed : *table) {
            // Only fixedEntries distinguishes family 21; a match in the common or county table
            // counts for each family that gets this far, whatever its charterFamily says.
            const bool forFamily = table != &fixedEntries() || fixed.charterFamily == (family == 21);
            if (upper == QLatin1String(fixed.formName) && forFamily) {
                addFixed(fixed);
                return;
            }
        }
    }
    if (upper == u"REVLTADJ")
        return;
    addRow();
}

int frmRevReport::lstAddHScroll(QListWidget* lst)
{
    const QFontMetrics metrics(lst->font());
    // Widths in twips, as the dialog measures its text.
    const auto widthOf = [&](int row) {
        return double(platform::ui::pixelsToTwips(metrics.horizontalAdvance(lst->item(row)->text())));
    };
    // The start value has no padding, and a wider row brings its 100 twips with it. Rows of 3000,
    // 3500 and 3550 twips give 3000, then 3600, and 3550 no longer exceeds that, so the result is
    // 3600, or 240 pixels at 15 twips to the pixel.
    double extent = std::nearbyint(widthOf(0));
    for (int row = 0; row < lst->count(); ++row) {
        const double width = widthOf(row);
        if (width > extent)
            extent = std::nearbyint(width + 100);
    }
    const int pixelsWide = int(std::lround(extent / platform::ui::twipsPerPixel));
    // The list scrolls sideways as far as its widest entry; the view follows its items' width itself.
    lst->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return pixelsWide;
}

// Takes the whole selection before the dispatch starts, so the run works on a fixed copy of the
// lists. Selected rows are passed as indices, which hold for the texts and for the hidden fields
// alike.
void frmRevReport::cmdPrint_Click(bool preview)
{
    RevReportSelection s;
    s.family = intReportFamily;
    s.preview = preview;
    s.leaHeading = lblLea->text();
    for (int i = 0; i < lstleas->count(); ++i) {
        s.leas << lstleas->item(i)->text();
        if (lstleas->item(i)->isSelected())
            s.selectedLeas << i;
    }
    s.leaSchoolIds = lstleasFields;
    for (int i = 0; i < lstPrograms->count(); ++i) {
        s.programs << lstPrograms->item(i)->text();
        if (lstPrograms->item(i)->isSelected())
            s.selectedPrograms << i;
    }
    s.programFields = lstProgramsFields;
    core::Utilities::ScreenMouseEnabled(false);
    // Disabled so that events processed during the run can't start a second one from these
    // buttons.
    setEnabled(false);
    // Takes effect on return and on an exception alike, and also clears the last progress text, so
    // no stale message stays under the lists.
    struct Restore {
        frmRevReport& dialog;
        ~Restore()
        {
            core::Utilities::ScreenMouseEnabled(true);
            dialog.setEnabled(true);
            dialog.lblStatus1->clear();
        }
    } restore{*this};
    runRevReportDispatch(s, GParam, [this](const QString& text) {
        lblStatus1->setText(text);
        // Draws at once; setText alone only schedules the repaint, which would wait until events
        // are processed again.
        lblStatus1->repaint();
    });
}

} // namespace printing::calculation
