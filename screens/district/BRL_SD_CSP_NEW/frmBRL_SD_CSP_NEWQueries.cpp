// The class size penalty screen's queries: the rows of the LEA key, the page
// loader, the record counter, the two lists and the search by class size.

#include "screens/district/BRL_SD_CSP_NEW/frmBRL_SD_CSP_NEW.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/Prompter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include <optional>

namespace screens::district {

namespace {

// Fetches the rows that match the current tab and lists, shows them in the boxes and searches them
// by class size. LoadGradeRows builds the query from the LEA key, replaces rsGrade and sets the
// buttons to suit an empty or filled result. Search and display then share the cursor of rsGrade:
// whatever moves it must call ShowCurrentRow and ShowRecordPosition afterwards, so that boxes,
// counter and navigation buttons agree with the row.
QString appTitle() { return QString::fromLatin1(core::kAppTitle); }

// The search box read as a whole number; nothing for an empty box or one
// that holds anything else.
std::optional<double> wholeNumber(const QString& text)
{
    // Anchored at both ends, so 22 passes even with blanks around it, while 22.5 and -3 give
    // nothing.
    static const QRegularExpression whole(QStringLiteral("^\\s*\\d+\\s*$"));
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    return platform::val(text);
}

} // namespace

// The values must stand in the order of the question marks. BuildDistrictSQL fills the same two
// members, so whichever ran last decides what strSQL and sqlParams hold.
void frmBRL_SD_CSP_NEW::BuildSchoolSQL()
{
    strSQL = QStringLiteral("Select * from BRL_SD_CSP_NEW where fiscal_year = ? and period_id = ? and county_id = ? "
                            "and school_district_id = ? and school_id = ?");
    sqlParams = {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, GParam.DistrictID, GParam.SchoolId};
}

// Leaves out school_id, so the query covers the rows of every school ID under the district.
void frmBRL_SD_CSP_NEW::BuildDistrictSQL()
{
    strSQL = QStringLiteral(
        "Select * from BRL_SD_CSP_NEW where fiscal_year = ? and period_id = ? and county_id = ? and school_district_id = ?");
    sqlParams = {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, GParam.DistrictID};
}

// A position from 1 to the row count wins over moveLast; any other value leaves the cursor alone.
// With moveLast set and position 4 when only 3 rows remain, the last row is shown.
void frmBRL_SD_CSP_NEW::LoadGradeRows(bool moveLast, qint16 position)
{
    BuildSchoolSQL();
    // The conditions go onto a copy, so strSQL stays the plain query for the key. They add no
    // question marks, and sqlParams therefore still fits.
    strGradeSQL = strSQL;
    const bool kto3 = onKto3Tab();
    if (kto3) {
        if (cboGrade->currentText() == Kindergarten)
            strGradeSQL += QStringLiteral(" and grade = 'K' ");
        else if (cboGrade->currentText() == Grades1to3)
            strGradeSQL += QStringLiteral(" and grade = 'O' ");
        // The column runs against its name: 0 stands for the full period and 1 for less than full.
        if (cboFullPeriod->currentText() == FullPeriod)
            strGradeSQL += QStringLiteral(" and full_period = 0 ");
        else if (cboFullPeriod->currentText() == LessThanFull)
            strGradeSQL += QStringLiteral(" and full_period = 1 ");
        // Leaves before rsGrade is replaced, so until both lists have a choice the earlier rows,
        // the boxes and the edit flags stay as they are.
        if (cboGrade->currentText().isEmpty() || cboFullPeriod->currentText().isEmpty())
            return;
    } else if (on4to8Tab()) {
        strGradeSQL += QStringLiteral(" and full_period = 0  and grade = 'F'");
    } else {
        return;
    }

    // The previous recordset is destroyed here, so a pointer taken earlier from rowsOnShow() is no
    // longer valid.
    rsGrade = core::gAdoUtils->getNewRecordSet(strGradeSQL, sqlParams);

    if (kto3) {
        // Cleared first so that an empty result shows the defaults and not the values of the
        // previous row.
        ClearKto3Fields();
        if (rsGrade->recordCount() > 0) {
            if (moveLast)
                rsGrade->moveLast();
            if (position > 0 && position <= rsGrade->recordCount())
                rsGrade->setAbsolutePosition(position);
            ShowCurrentRow();
            txtAVG_CLASS_ENROLL_SIZE->setEnabled(true);
            txt_NO_CLASSES_SIZE->setEnabled(true);
            setFractionBoxForPeriod();
            ShowRecordPosition();
            EnableSearch(true);
            cmdDelete->setEnabled(true);
        } else {
            txtAVG_CLASS_ENROLL_SIZE->setEnabled(false);
            txt_NO_CLASSES_SIZE->setEnabled(false);
            if (cboFullPeriod->currentText() == LessThanFull) {
                txt_FRACTION->setEnabled(false);
                txt_FRACTION->setBackColor(platform::ui::windowBackColor());
            } else if (cboFullPeriod->currentText() == FullPeriod) {
                core::Utilities::DisableControl(txt_FRACTION);
            }
            EnableSearch(false);
            Text2->setText(QStringLiteral("0 of 0"));
            EnableNavigation(false);
            cmdDelete->setEnabled(false);
            cmdSave->setEnabled(false);
            mnuFile_Save->setEnabled(false);
            platform::ui::prompter().message(appTitle(), QStringLiteral("Click Add New to add a new record"));
        }
        // Enabled with or without rows, since an empty set can only be filled through it.
        cmdAddNew->setEnabled(true);
    } else {
        if (rsGrade->recordCount() > 0) {
            rsGrade->moveFirst();
            // The 'F' row reuses the K-3 columns: pupils enrolled are kept in
            // AVG_CLASS_ENROLL_SIZE and full-time teachers in FRACTION_IN_SESSION.
            txt_NO_PUPILS_ENROLL->setValue(rsGrade->value(QStringLiteral("AVG_CLASS_ENROLL_SIZE")).toDouble());
            txt_NO_FULLTIME_TEACHERS->setValue(rsGrade->value(QStringLiteral("FRACTION_IN_SESSION")).toDouble());
            cmdDelete2->setEnabled(true);
        } else {
            txt_NO_PUPILS_ENROLL->setValue(0);
            txt_NO_FULLTIME_TEACHERS->setValue(0);
            cmdDelete2->setEnabled(false);
        }
    }
    // Reached only after a real load: the boxes now match the stored row, and the next search
    // starts from the first row.
    bAddMode = false;
    bFindMatched = false;
    bFindStarted = false;
    bDataChanged = false;
}

void frmBRL_SD_CSP_NEW::ShowCurrentRow()
{
    // Without a current row the boxes keep what they show.
    if (!rsGrade || rsGrade->absolutePosition() < 1)
        return;
    txtAVG_CLASS_ENROLL_SIZE->setValue(rsGrade->value(QStringLiteral("AVG_CLASS_ENROLL_SIZE")).toDouble());
    txt_NO_CLASSES_SIZE->setValue(rsGrade->value(QStringLiteral("NO_CLASSES_SIZE")).toDouble());
    txt_FRACTION->setValue(rsGrade->value(QStringLiteral("FRACTION_IN_SESSION")).toDouble());
}

void frmBRL_SD_CSP_NEW::ShowRecordPosition()
{
    const int count = rsGrade ? rsGrade->recordCount() : 0;
    const int position = rsGrade ? rsGrade->absolutePosition() : platform::db::Recordset::PositionUnknown;
    // A negative position is shown as 0, as in "0 of 3". In that case none of the branches below
    // applies and the navigation buttons keep their state.
    Text2->setText(QString::number(std::max(0, position)) + QStringLiteral(" of ") + QString::number(count));
    if (count == 1 && position == 1) {
        EnableNavigation(false);
    } else if (position == 1) {
        cmdMoveFirst->setEnabled(false);
        cmdMovePrevious->setEnabled(false);
        cmdMoveLast->setEnabled(true);
        cmdMoveNext->setEnabled(true);
    } else if (position == count && count > 0) {
        cmdMoveFirst->setEnabled(true);
        cmdMovePrevious->setEnabled(true);
        cmdMoveLast->setEnabled(false);
        cmdMoveNext->setEnabled(false);
    } else if (count > 1 && position > 1) {
        EnableNavigation(true);
    }
}

void frmBRL_SD_CSP_NEW::EnableNavigation(bool flag)
{
    cmdMoveFirst->setEnabled(flag);
    cmdMoveLast->setEnabled(flag);
    cmdMovePrevious->setEnabled(flag);
    cmdMoveNext->setEnabled(flag);
}

void frmBRL_SD_CSP_NEW::EnableSearch(bool flag)
{
    txtFIND->setEnabled(flag);
    cmdFIND->setEnabled(flag);
}

void frmBRL_SD_CSP_NEW::FillGradeLists()
{
    // Filling the lists is no choice: their handling does not run.
    const QSignalBlocker periodSignals(cboFullPeriod);
    // Both blockers last to the end of the function, so they also cover the clearing and the index
    // changes.
    const QSignalBlocker gradeSignals(cboGrade);
    cboFullPeriod->clear();
    cboFullPeriod->addItems({FullPeriod, LessThanFull});
    // Qt selects the first entry when items are added to an empty list. Going back to -1 leaves
    // the text empty, which LoadGradeRows takes as no choice made.
    cboFullPeriod->setCurrentIndex(-1);
    cboGrade->clear();
    cboGrade->addItems({Kindergarten, Grades1to3});
    cboGrade->setCurrentIndex(-1);
}

// Repeated clicks step through the matches. With sizes 20, 22, 22 and a search for 22, the first
// click stops at row 2 and the second at row 3. The third starts at 4, finds nothing, reports the
// search completed and stays on row 3; a further click begins again at row 1.
void frmBRL_SD_CSP_NEW::cmdFIND_Click()
{
    if (!rsGrade || rsGrade->recordCount() < 1)
        return;
    const int remembered = rsGrade->absolutePosition();
    const int count = rsGrade->recordCount();
    int from = 1;
    if (!bFindStarted) {
        bFindStarted = true;
    } else {
        from = remembered + 1;
    }
    // A changed search text starts over at row 1, even in the middle of a run.
    if (bFindTextChanged) {
        from = 1;
        bFindTextChanged = false;
    }
    // The rows on show are compared in code; no criterion is built from the box.
    const std::optional<double> size = wholeNumber(txtFIND->valueText());
    int found = 0;
    // An empty or non-numeric box skips the loop and ends in the same message as a size that is
    // not there.
    if (size) {
        const int sizeField = rsGrade->fieldIndex(QStringLiteral("AVG_CLASS_ENROLL_SIZE"));
        for (int position = from; position <= count && found == 0; ++position) {
            if (rsGrade->valueAt(position, sizeField).toDouble() == *size)
                found = position;
        }
    }
    if (found > 0) {
        rsGrade->setAbsolutePosition(found);
        bFindMatched = true;
    } else {
        platform::ui::prompter().message(appTitle(),
            bFindMatched ? QStringLiteral("Average Class Enrollment Size search completed")
                         : QStringLiteral("Average Class Enrollment Size was not found"));
        // Puts the cursor back on the row the user was on, provided there was one.
        if (remembered >= 1 && remembered <= count)
            rsGrade->setAbsolutePosition(remembered);
        bFindMatched = false;
        bFindStarted = false;
    }
    ShowCurrentRow();
    ShowRecordPosition();
}

// Only notes the change; cmdFIND_Click reads and clears the flag at the next search.
void frmBRL_SD_CSP_NEW::txtFIND_Change() { bFindTextChanged = true; }

} // namespace screens::district
