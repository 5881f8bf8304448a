/*
 * Runs a modal pick of one school and leaves the result in two members that the caller reads after
 * the dialog closes. The constructor builds the widgets, routes both buttons through guardSlot and
 * then loads the list. Adding checks for a selection, then queries NSS for a row with the same
 * key, and accepts only when both checks pass. No row is written here.
 */
#include "screens/district/NSS/frmBRL_SD_NSES_ADA_NewRec.h"

#include "app/getRS_Counties.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace screens::district {

namespace {

using platform::Value;

const QString Module = QStringLiteral("frmBRL_SD_NSES_ADA_NewRec");
// Equals the formNumber that frmNSS sets in its description. Form_Load does its work only for this
// number, so the two must change together.
constexpr qint32 SmallSchoolFormNo = 115;

void tell(const QString& text)
{
    platform::ui::prompter().message(
        QString::fromLatin1(core::kAppTitle), text, platform::ui::PromptIcon::Information);
}

} // namespace

frmBRL_SD_NSES_ADA_NewRec::frmBRL_SD_NSES_ADA_NewRec(const core::clsGlobalParam& GlobeParam, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , GParam(GlobeParam)
{
    using platform::ui::twipsToPixels;
    setObjectName(Module);
    setWindowTitle(QStringLiteral("Add New Record"));
    setModal(true);
    const double scale = platform::ui::screenScale(this);
    setFixedSize(twipsToPixels(QRect(0, 0, 6465, 3255), scale).size());
    lblSchool = new QLabel(this);
    lblSchool->setObjectName(QStringLiteral("lblSchool"));
    lblSchool->setGeometry(twipsToPixels(QRect(2265, 1200, 1095, 195), scale));
    dcoSCHOOL = new platform::ui::DataCombo(this);
    dcoSCHOOL->setObjectName(QStringLiteral("dcoSCHOOL"));
    dcoSCHOOL->setEditable(false);
    dcoSCHOOL->setGeometry(twipsToPixels(QRect(3360, 1200, 2715, 315), scale));
    cmdAddNew = new QPushButton(QStringLiteral("&Add Record"), this);
    cmdAddNew->setObjectName(QStringLiteral("cmdAddNew"));
    cmdAddNew->setGeometry(twipsToPixels(QRect(1560, 2280, 1515, 435), scale));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Push buttons in a QDialog are auto-default, so without this Enter would press Cancel while
    // it has the focus.
    cmdCancel->setAutoDefault(false);
    cmdCancel->setGeometry(twipsToPixels(QRect(3360, 2280, 1515, 435), scale));
    setTabOrder(dcoSCHOOL, cmdAddNew);
    setTabOrder(cmdAddNew, cmdCancel);

    connect(cmdAddNew, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdAddNew_Click"), [this] { cmdAddNew_Click(); });
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdCancel_Click"), [this] { cmdCancel_Click(); });
    });
    // Runs last because Form_Load works on the label and the list made above.
    platform::errors::guardSlot(Module, QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

frmBRL_SD_NSES_ADA_NewRec::~frmBRL_SD_NSES_ADA_NewRec() = default;

void frmBRL_SD_NSES_ADA_NewRec::Form_Load()
{
    if (GParam.FormNo != SmallSchoolFormNo)
        return;
    lblSchool->setText(QStringLiteral("Small School"));
    // The caption ends where the list begins and takes the room its text
    // needs in the font in use.
    lblSchool->setContentsMargins(0, 0, 4, 0);
    // The caption may grow but keeps its right edge, so extra width goes to the left. If 73 pixels
    // were designed and 90 are needed, the left edge moves 17 pixels left and the list beside it
    // is not covered.
    const QRect designed = lblSchool->geometry();
    const QSize needed = lblSchool->sizeHint();
    QRect fitted(designed.topLeft(), designed.size().expandedTo(needed));
    fitted.moveRight(designed.right());
    lblSchool->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSchool->setGeometry(fitted);
    Value county(GParam.CountyID);
    dcoSCHOOL->setRowSource(
        app::modMain::getRS_DistrictsElemHigh(county), QStringLiteral("school_name"), QStringLiteral("school_ID"));
}

void frmBRL_SD_NSES_ADA_NewRec::cmdAddNew_Click()
{
    if (dcoSCHOOL->text().isEmpty()) {
        tell(QStringLiteral("Please select a school"));
        return;
    }
    const qint32 school = dcoSCHOOL->boundValue().toLong();
    // The values bind to the question marks by position, so their order must follow the WHERE
    // clause: district, year, county, period, school.
    const auto existing = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT SCHOOL_ID FROM NSS WHERE SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND county_id = ?"
                       " AND period_id = ? AND school_id = ?"),
        {Value(GParam.DistrictID), Value(GParam.ReportYear), Value(GParam.CountyID), Value(GParam.ReportPeriod),
            Value(school)});
    // One matching row is enough to refuse. The dialog stays open so that another school can be
    // picked.
    if (!existing->eof()) {
        tell(QStringLiteral("Record already exists for this selection"));
        return;
    }
    // Both members are set before accept, since the caller tests CloseMode and not the result of
    // exec.
    m_closeMode = true;
    m_schoolId = school;
    accept();
}

void frmBRL_SD_NSES_ADA_NewRec::cmdCancel_Click()
{
    m_closeMode = false;
    reject();
}

} // namespace screens::district
