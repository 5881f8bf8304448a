#include "screens/selpa_tax/TAX/frmTax.h"

#include "app/GetSortOrder.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "core/clsMyAdoUtils.h"
#include "entry/CertificateKeys.h"
#include "entry/FormStatus.h"
#include "entry/SharedConnection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "screens/dialogs/CurrentLeaRow.h"
#include "screens/dialogs/ResidenceRecords.h"
#include "screens/dialogs/frmTaxCopy.h"
#include "screens/selpa_tax/TAX/ctlTax_1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace screens::selpa_tax {

namespace {

using platform::Value;
using platform::ui::prompter;

const QString NegativeMessage
    = QStringLiteral("If data entered on any line is negative, you must provide an explanation for each line");

// No row has this tax type: the screen reads none until a type is chosen.
constexpr qint16 NoTaxType = -1;

void tell(const QString& text) { prompter().message(QString::fromLatin1(core::kAppTitle), text); }

qint32 idOf(const entry::RecordKey& key, std::size_t index)
{
    return index < key.size() ? key[index].toLong() : 0;
}

// Every Tax row of the screen's LEA, fiscal year, period and school, both
// tax types, in key order.
std::unique_ptr<platform::db::Recordset> rowsOfBothTypes(const core::clsGlobalParam& GParam)
{
    return core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT * FROM Tax WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                       "AND PERIOD_ID = ? AND SCHOOL_ID = ?")
            + app::modMain::GetSortOrder(GParam, QStringLiteral("TAX")),
        {Value(GParam.CountyID), Value(GParam.DistrictID), Value(GParam.ReportYear), Value(GParam.ReportPeriod),
            Value(GParam.SchoolId)});
}

} // namespace

// The tax type the screen shows; NoTaxType until one is chosen.
struct frmTax::Choice {
    qint16 taxType = NoTaxType;
};

entry::MultiRecordEntryFormDescription frmTax::screenDescription(std::shared_ptr<Choice> choice)
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("TAX");
    description.form.formNumber = 29;
    description.form.moduleName = QStringLiteral("frmTax");
    description.form.windowSize = QSize(840, 620);
    description.form.rowKey = entry::leaPeriodRowKey();
    description.form.rowKey.push_back({QStringLiteral("TaxType"),
        [choice](const core::clsGlobalParam&) { return qint32(choice->taxType); },
        [](const core::clsGlobalParam&) { return qint32(core::gTaxType); }});
    description.form.pages = {
        {QStringLiteral("Taxes"), QStringLiteral("ctlTax_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlTax_1(parent); }},
    };
    description.form.hasEditCheck = false;
    description.form.revertWhenCheckRefused = false;
    description.form.hooks.checkBeforeSave
        = [](entry::EntryForm& screen) { return static_cast<frmTax&>(screen).negativeLinesExplained(); };
    // The status row counts and numbers the records of both tax types.
    description.form.hooks.groupCertKey = [](entry::EntryForm& screen) {
        auto rows = rowsOfBothTypes(screen.GParam);
        screen.GParam.NumRecord = qint16(rows->recordCount());
        if (rows->recordCount() < 1)
            return screen.GParam.CertKey;
        return entry::modCOE::GetGroupCertKey(*rows, app::modMain::GetSortOrder(screen.GParam, QStringLiteral("TAX")));
    };

    dialogs::describeResidenceRecords(
        description, {QStringLiteral("ResCountyName"), QStringLiteral("ResSchoolDistName")});
    description.gradeSpan = {};
    // The screen's LEA is the one the main window lists; Form_Load puts it
    // into the global working context for good.
    description.listedDistrict = nullptr;
    // Saving a stored record leaves its residence and tax type as the last chosen.
    description.storedRecordSaving = [](const platform::db::Recordset& record) {
        dialogs::storedResidenceToNewRecord(record);
        core::gTaxType = qint16(record.value(QStringLiteral("TaxType")).toLong());
    };
    // A county tax row takes the names of its county office's own row, a
    // district tax row those of the district.
    description.recordNames = [](const core::clsGlobalParam& GParam, const entry::RecordKey& key) {
        std::vector<std::pair<QString, Value>> values;
        const bool county = core::gTaxType == 0;
        auto rows = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT COUNTY_NAME, SCHOOL_DISTRICT_NAME, DISTRICT_TYPE FROM KIV_LEAS WHERE FISCAL_YEAR = ? "
                           "AND STAT_TYPE = 'OPEN' AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = ?")
                + (county ? QStringLiteral(" AND SCHOOL_ID = 0") : QString()),
            {Value(GParam.ReportYear), Value(idOf(key, 0)), Value(idOf(key, 1)), Value(county ? 2 : 3)});
        if (!rows->eof()) {
            values.emplace_back(QStringLiteral("ResCountyName"), rows->value(0));
            values.emplace_back(QStringLiteral("ResSchoolDistName"), rows->value(1));
            values.emplace_back(QStringLiteral("ResDistrictType"), rows->value(2));
        }
        return values;
    };
    description.showRecordKey = [](entry::FieldGridControl& page, const entry::RecordKey& key) {
        auto* taxes = qobject_cast<ctlTax_1*>(&page);
        if (!taxes)
            return;
        taxes->setRES_COUNTY_ID(key.empty() ? QString() : QString::number(idOf(key, 0)));
        taxes->setRES_SCHOOL_DISTRICT_ID(key.empty() ? QString() : QString::number(idOf(key, 1)));
    };
    description.printKey = QStringLiteral("TAX");
    // The bar: the counter between Move Previous and Move Next, then Add New,
    // Delete, Save, Check/Save, Cancel, Close.
    description.recordBar = entry::counterBetweenMovesRecordBar();
    return description;
}

entry::EntryFormDescription frmTax::entryFormDescription()
{
    return screenDescription(std::make_shared<Choice>()).form;
}

frmTax::frmTax(QWidget* parent)
    : frmTax(std::make_shared<Choice>(), parent)
{
}

frmTax::frmTax(std::shared_ptr<Choice> choice, QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(choice), parent)
    , m_choice(std::move(choice))
{
    buildTaxControls();
}

std::unique_ptr<frmTax> frmTax::open(QWidget* parent)
{
    auto screen = std::make_unique<frmTax>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

void frmTax::buildTaxControls()
{
    // The tax type choice, at the right end of the menu bar.
    auto* choice = new QWidget(menuBar);
    auto* row = new QHBoxLayout(choice);
    row->setContentsMargins(4, 0, 8, 0);
    lblCaption = new QLabel(QStringLiteral("Select TAX Type"), choice);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    cboTaxType = new QComboBox(choice);
    cboTaxType->setObjectName(QStringLiteral("cboTaxType"));
    cboTaxType->addItems({QStringLiteral("County"), QStringLiteral("District")});
    cboTaxType->setCurrentIndex(-1);
    cboTaxType->setMinimumContentsLength(10);
    row->addWidget(lblCaption);
    row->addWidget(cboTaxType);
    menuBar->setCornerWidget(choice, Qt::TopRightCorner);
    connect(cboTaxType, &QComboBox::activated, this, [this] {
        platform::errors::guardSlot(description().moduleName, QStringLiteral("cboTaxType_Click"),
            [this] { cboTaxType_Click(); });
    });

    // Tools, before Help.
    mnuTool = new QMenu(QStringLiteral("&Tools"), menuBar);
    mnuTool->setObjectName(QStringLiteral("mnuTool"));
    mnuCopy = mnuTool->addAction(QStringLiteral("&Copy P-1 to P-2"));
    mnuCopy->setObjectName(QStringLiteral("mnuCopy"));
    QAction* help = nullptr;
    for (QAction* action : menuBar->actions()) {
        if (action->menu() && action->menu()->actions().contains(mnuHelp_Help))
            help = action;
    }
    menuBar->insertMenu(help, mnuTool);
    connect(mnuCopy, &QAction::triggered, this, [this] {
        platform::errors::guardSlot(description().moduleName, QStringLiteral("mnuCopy_Click"), [this] { mnuCopy_Click(); });
    });

    // Close and File > Close test the explanation first; Print marks the
    // print as one from this screen.
    disconnect(cmdClose, &QPushButton::clicked, this, nullptr);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(description().moduleName, QStringLiteral("cmdClose_Click"),
            [this] { CheckExplanationAndClose(); });
    });
    disconnect(mnuFile_Close, &QAction::triggered, this, nullptr);
    connect(mnuFile_Close, &QAction::triggered, this, [this] {
        platform::errors::guardSlot(description().moduleName, QStringLiteral("mnuFile_Close_Click"),
            [this] { CheckExplanationAndClose(); });
    });
    disconnect(mnuFile_Print, &QAction::triggered, this, nullptr);
    connect(mnuFile_Print, &QAction::triggered, this, [this] {
        platform::errors::guardSlot(description().moduleName, QStringLiteral("mnuFile_Print_Click"),
            [this] { mnuFile_Print_Click(); });
    });

    // An edit holds the tax type and the copy until Save or Cancel; the
    // other record commands leave them usable again.
    connect(recordPage(), &entry::FieldGridControl::PropChanged, this, [this] {
        cboTaxType->setEnabled(false);
        mnuCopy->setEnabled(false);
    });
    for (QPushButton* command : {cmdMoveFirst, cmdMovePrevious, cmdMoveNext, cmdMoveLast, cmdAddNew})
        connect(command, &QPushButton::clicked, this, [this] { refreshTools(); });
}

void frmTax::refreshTools()
{
    cboTaxType->setEnabled(!isDirty() || isNewRecordPending());
    mnuCopy->setEnabled(GParam.ReportPeriod == 2 && !isDirty());
}

bool frmTax::Form_Load()
{
    m_choice->taxType = NoTaxType;
    // The district highlighted in the main window's LEA list becomes the
    // global working context's before the screen copies it, and stays.
    bool listed = false;
    const qint32 district = dialogs::currentLeaText(QStringLiteral("district_id")).trimmed().toInt(&listed);
    if (listed)
        core::gGlobalParam.DistrictID = district;
    if (!MultiRecordEntryForm::Form_Load())
        return false;
    // No record until a tax type is chosen: no counter, no record command.
    strEntryMode.clear();
    Text2->clear();
    cmdAddNew->setEnabled(false);
    cboTaxType->setEnabled(true);
    refreshTools();
    return true;
}

void frmTax::cboTaxType_Click()
{
    const QString chosen = cboTaxType->currentText();
    if (chosen == QLatin1String("County"))
        core::gTaxType = 0;
    else if (chosen == QLatin1String("District"))
        core::gTaxType = 1;
    else
        return;
    m_choice->taxType = core::gTaxType;
    reloadRecords();
    refreshTools();
}

bool frmTax::negativeLinesExplained()
{
    auto* page = recordPage();
    bool negative = false;
    for (const QString& line : ctlTax_1::testedLines())
        negative = negative || page->value(line) < 0;
    if (!negative || !page->text(QStringLiteral("Explanation")).trimmed().isEmpty())
        return true;
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    tell(NegativeMessage);
    return false;
}

void frmTax::cmdRecalculate_Click()
{
    // Without a tax type there is no record to store.
    if (m_choice->taxType == NoTaxType)
        return;
    MultiRecordEntryForm::cmdRecalculate_Click();
    refreshTools();
}

void frmTax::cmdCancel_Click()
{
    if (m_choice->taxType == NoTaxType)
        return;
    MultiRecordEntryForm::cmdCancel_Click();
    refreshTools();
}

void frmTax::cmdDelete_Click()
{
    if (m_choice->taxType == NoTaxType)
        return;
    MultiRecordEntryForm::cmdDelete_Click();
    refreshTools();
}

bool frmTax::afterRowDeleted(const QString& procedure)
{
    // While the other tax type keeps records, the last record of this one
    // leaves the status row counting those and the note in place.
    const bool ownLeft = recordset() && !recordset()->eof() && recordset()->recordCount() >= 1;
    if (ownLeft)
        return MultiRecordEntryForm::afterRowDeleted(procedure);
    bool othersLeft = false;
    if (!platform::errors::trap(description().moduleName, procedure,
            [&] { othersLeft = rowsOfBothTypes(GParam)->recordCount() > 0; }))
        return false;
    if (!othersLeft)
        return MultiRecordEntryForm::afterRowDeleted(procedure);
    if (!platform::errors::trap(description().moduleName, procedure, [&] {
            GParam.CertKey = description().hooks.groupCertKey(*this);
            GParam.LastModifiedDate = QDateTime::currentDateTime();
            GParam.EditCheckDate = GParam.LastModifiedDate;
        }))
        return false;
    return entry::modCOE::UpdateSetCOEFormsStatusForNonEditCheckMultiForms(GParam);
}

void frmTax::bSaveRecord()
{
    // The write of a stored record sets the columns whose values differ from
    // those it was read with. After the copy of P-1 into P-2 the page still
    // shows the record as read while the table holds the copy: compared with
    // the record as read, the page's lines that the copy changed would be
    // left as copied under a total of the page's lines. Compared with the
    // record as stored now, every line, the explanation and the total go in
    // as the page and the calculation have them.
    if (!isNewRecordPending() && hasRecords())
        takeStoredRecord();
    MultiRecordEntryForm::bSaveRecord();
}

void frmTax::takeStoredRecord()
{
    static const QStringList key{QStringLiteral("FISCAL_YEAR"), QStringLiteral("PERIOD_ID"), QStringLiteral("COUNTY_ID"),
        QStringLiteral("SCHOOL_DISTRICT_ID"), QStringLiteral("SCHOOL_ID"), QStringLiteral("RES_COUNTY_ID"),
        QStringLiteral("RES_SCHOOL_DISTRICT_ID"), QStringLiteral("TaxType")};
    QStringList conditions;
    std::vector<Value> values;
    for (const QString& column : key) {
        conditions << column + QStringLiteral(" = ?");
        values.push_back(rsEntry->value(column));
    }
    auto stored = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT * FROM Tax WHERE ") + conditions.join(QStringLiteral(" AND ")), values);
    if (stored->eof())
        return; // the write finds no row and says so
    for (int field = 0; field < rsEntry->fieldCount(); ++field) {
        const int column = stored->fieldIndex(rsEntry->fieldDefinition(field).name);
        if (column >= 0 && rsEntry->value(field) != stored->value(column))
            rsEntry->setValue(field, stored->value(column));
    }
    if (rsEntry->editMode() == platform::db::EditMode::None)
        return;
    rsEntry->update();
    // Writing the stored values back changes nothing in the table; the
    // record then counts as read with them.
    core::clsDataAccess().SubmitRecordset(*rsEntry, core::gConnectionString, &entry::sharedConnection());
}

void frmTax::CheckExplanationAndClose()
{
    if (!negativeLinesExplained())
        return;
    close();
}

void frmTax::mnuFile_Print_Click()
{
    // The print driver tells a print from this screen by these two, which
    // are cleared on every way out.
    struct PrintMark {
        PrintMark()
        {
            core::gTaxScreenPrinting = -1;
            core::gPrintOrigin = QStringLiteral("Form");
        }
        ~PrintMark()
        {
            core::gTaxScreenPrinting = 0;
            core::gPrintOrigin.clear();
        }
    } mark;
    EntryForm::mnuFile_Print_Click();
}

void frmTax::mnuCopy_Click()
{
    core::Utilities::ScreenMouseEnabled(false);
    setEnabled(false);
    bool hasP1 = false;
    const bool read = platform::errors::trap(description().moduleName, QStringLiteral("mnuCopy_Click"), [&] {
        hasP1 = !core::gAdoUtils
                     ->getNewRecordSet(QStringLiteral("SELECT 1 FROM Tax WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                                                      "AND FISCAL_YEAR = ? AND PERIOD_ID = 1 AND SCHOOL_ID = 0"),
                         {Value(GParam.CountyID), Value(GParam.DistrictID), Value(GParam.ReportYear)})
                     ->eof();
    });
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    QCoreApplication::processEvents();
    if (!read)
        return;
    if (!hasP1) {
        tell(QStringLiteral("Data does not exist"));
        return;
    }
    core::gTaxCopyStatus = false;
    {
        dialogs::frmTaxCopy dialog(this);
        if (dialog.Form_Load())
            dialog.exec();
    }
    setEnabled(true);
    QCoreApplication::processEvents();
    if (!cboTaxType->currentText().isEmpty() && core::gTaxCopyStatus)
        tell(QStringLiteral("Please refresh your screen by selecting Tax Type again"));
}

} // namespace screens::selpa_tax
