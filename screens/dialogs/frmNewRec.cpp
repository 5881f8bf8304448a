/*
 * Asks for the keys of a new record, usually a county and a district of residence, and leaves them
 * in core globals for the calling screen. GParam.FormNo decides which lists appear, what they
 * hold, what is checked and where the result goes, so GParam must be set before the first show.
 * Form_Load fills the first list, a change there refills the second, and for forms 95 and 96 a
 * change in the second refills the school list. Adding runs failedCheck, recordExists and
 * storeResults in that order, and all three must agree on a form's meaning.
 */
#include "screens/dialogs/frmNewRec.h"

#include "app/getRS_Counties.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Prompter.h"
#include "screens/dialogs/CurrentLeaRow.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QScopeGuard>

#include <algorithm>
#include <exception>
#include <functional>

#include <utility>
#include <vector>

namespace screens::dialogs {

namespace {

using platform::Value;
using platform::ui::DataCombo;

const QString Module = QStringLiteral("frmNewRec");

// Form_Load puts these texts into Combo1 and cmdAddNew_Click compares the choice with them, so
// both places have to use the same constants.
const QString ResidentType = QStringLiteral("Average Daily Attendance and Days of Operation - Resident");
const QString NonResidentType = QStringLiteral("Average Daily Attendance and Days of Operation - Non Resident");

bool isOneOf(qint32 form, std::initializer_list<qint32> forms)
{
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}

// These three forms share the ROC/P captions and lists; 95 and 96 also ask for a school, 94 does
// not.
bool isRocpForm(qint32 form) { return isOneOf(form, {94, 95, 96}); }

// The two parts of a SELPA list value "district:school", each trimmed and
// read as a 32-bit whole number (0 when it holds none).
struct SelpaParts {
    qint32 district = 0;
    qint32 school = 0;
};

// "1234: 7" gives 1234 and 7. "1234" gives 1234 and 0, because value(1) past the end of the list
// is an empty string, which reads as 0. Anything after a second colon is ignored.
SelpaParts selpaPartsOf(const QString& value)
{
    const QStringList parts = value.split(QLatin1Char(':'));
    SelpaParts result;
    result.district = parts.value(0).trimmed().toInt();
    result.school = parts.value(1).trimmed().toInt();
    return result;
}

// Turns a value that is not a number, such as that of a list without a choice, into the id 0.
qint32 wholeNumber(const Value& value)
{
    return value.isNumeric() ? value.toLong() : 0;
}

// One condition of the duplicate check: a column and its value.
using Condition = std::pair<const char*, Value>;

} // namespace

// Builds the widgets for all forms at once and connects them; what a given form shows is settled
// in Form_Load, when GParam is known.
frmNewRec::frmNewRec(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmNewRec"));
    setWindowTitle(QStringLiteral("Add New Record"));
    setModal(true);
    const auto label = [this](const char* name, const QString& text) {
        auto* made = new QLabel(text, this);
        made->setObjectName(QLatin1String(name));
        made->setTextFormat(Qt::PlainText);
        return made;
    };
    const auto list = [this](const char* name) {
        auto* made = new DataCombo(this);
        made->setObjectName(QLatin1String(name));
        made->setMinimumContentsLength(40);
        made->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return made;
    };
    Label4 = label("Label4", QStringLiteral("Type"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(55);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Label5 = label("Label5", QStringLiteral("Report amount of taxes being "));
    Label6 = label("Label6", QString());
    QFont bold = Label6->font();
    bold.setBold(true);
    Label6->setFont(bold);
    Label2 = label("Label2", QStringLiteral("County of Residence "));
    dcoRES_COUNTY_ID = list("dcoRES_COUNTY_ID");
    Label1 = label("Label1", QStringLiteral("District of Residence "));
    dcoRES_SCHOOL_DISTRICT_ID = list("dcoRES_SCHOOL_DISTRICT_ID");
    Label3 = label("Label3", QStringLiteral("Small High School"));
    dcoSCHOOL = list("dcoSCHOOL");
    cmdAddNew = new QPushButton(QStringLiteral("&Add Record"), this);
    cmdAddNew->setObjectName(QStringLiteral("cmdAddNew"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Keeps Cancel from becoming the button that Enter presses; that stays with Add Record.
    cmdCancel->setAutoDefault(false);

    // These belong to single forms and are shown on demand: Label4 and Combo1 for form 45, Label5
    // and Label6 for form 29 with gTaxType 0, Label3 and dcoSCHOOL for forms 95 and 96.
    for (QWidget* hidden : std::initializer_list<QWidget*>{Label4, Combo1, Label5, Label6, Label3, dcoSCHOOL})
        hidden->hide();

    auto* grid = new QGridLayout;
    grid->addWidget(Label4, 0, 0);
    grid->addWidget(Combo1, 0, 1);
    auto* taxLine = new QHBoxLayout;
    taxLine->addWidget(Label5);
    taxLine->addWidget(Label6);
    taxLine->addStretch();
    grid->addLayout(taxLine, 1, 0, 1, 2);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(dcoRES_COUNTY_ID, 2, 1);
    grid->addWidget(Label1, 3, 0);
    grid->addWidget(dcoRES_SCHOOL_DISTRICT_ID, 3, 1);
    grid->addWidget(Label3, 4, 0);
    grid->addWidget(dcoSCHOOL, 4, 1);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAddNew);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The window follows the layout's size hint, so it shrinks or grows as Form_Load hides and
    // shows rows.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(dcoRES_COUNTY_ID, dcoRES_SCHOOL_DISTRICT_ID);
    setTabOrder(dcoRES_SCHOOL_DISTRICT_ID, cmdAddNew);
    setTabOrder(cmdAddNew, cmdCancel);
    setTabOrder(cmdCancel, dcoSCHOOL);
    setTabOrder(dcoSCHOOL, Combo1);

    // Bound to the text and not to a user's click, since Form_Load presets the county by text.
    // Forms 7 and 30 lock the list after that, and their districts are filled only by this
    // handler, so the connection has to exist before Form_Load runs.
    connect(dcoRES_COUNTY_ID, &DataCombo::textChanged, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("dcoRES_COUNTY_ID_Change"), [this] { dcoRES_COUNTY_ID_Change(); });
    });
    connect(dcoRES_SCHOOL_DISTRICT_ID, &DataCombo::textChanged, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("dcoRES_SCHOOL_DISTRICT_ID_Change"),
            [this] { dcoRES_SCHOOL_DISTRICT_ID_Change(); });
    });
    connect(cmdAddNew, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdAddNew_Click"), [this] { cmdAddNew_Click(); });
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdCancel_Click"), [this] { cmdCancel_Click(); });
    });
}

frmNewRec::~frmNewRec() = default;

qint32 frmNewRec::RES_COUNTY_ID() const { return core::gResCountyID; }
void frmNewRec::setRES_COUNTY_ID(qint32 value) { core::gResCountyID = value; }
qint32 frmNewRec::RES_SCHOOL_DISTRICT_ID() const { return core::gResSchoolDistrictID; }
void frmNewRec::setRES_SCHOOL_DISTRICT_ID(qint32 value) { core::gResSchoolDistrictID = value; }

// Loads before the dialog appears, so it comes up with the right rows and title. It loads once per
// object: a later GParam.FormNo would not change the lists, though the checks would read it.
void frmNewRec::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        platform::errors::guardSlot(Module, QStringLiteral("Form_Load"), [this] { Form_Load(); });
    }
    QDialog::showEvent(event);
}

void frmNewRec::tell(const QString& message) const
{
    platform::ui::prompter().message(QString::fromLatin1(core::kAppTitle), message);
}

void frmNewRec::hideSchoolRow()
{
    Label3->hide();
    dcoSCHOOL->hide();
}

// Handles title, tax line and form 45 itself and leaves the other lists to setUpLists. A preset
// county comes after setUpLists, because the text has to find its row in a list that is already
// filled.
void frmNewRec::Form_Load()
{
    const core::clsGlobalParam& context = GParam;
    const qint32 form = context.FormNo;
    if (form == 26)
        setWindowTitle(QStringLiteral("Add New record for each participating district"));
    if (form == 29 && core::gTaxType == 0) {
        // Label5 and Label6 read as one sentence: in period 3 it is "Report amount of taxes being
        // received from :", in other periods "disbursed to :".
        Label6->setText(context.ReportPeriod == 3 ? QStringLiteral("received from :") : QStringLiteral("disbursed to :"));
        Label5->show();
        Label6->show();
    }
    // This form asks only for a type; the residence is the LEA itself. Its two lists are still
    // filled and set although hidden, because recordExists and storeResults read their bound
    // values as for other forms.
    if (form == 45) {
        Label1->hide();
        Label2->hide();
        Label4->show();
        Combo1->show();
        if (context.DistrictType == QLatin1String("UNIFIED"))
            Combo1->addItems({ResidentType, NonResidentType});
        // Starts without a choice, so failedCheck can insist that the user picks a type.
        Combo1->setCurrentIndex(-1);
        dcoRES_COUNTY_ID->setEnabled(false);
        dcoRES_COUNTY_ID->setRowSource(app::modMain::getRS_Counties(), QStringLiteral("COUNTY"), QStringLiteral("COUNTY_ID"));
        dcoRES_COUNTY_ID->setText(context.CountyName);
        dcoRES_SCHOOL_DISTRICT_ID->setEnabled(false);
        // Read only after the county text is set, as the districts are looked up by this value;
        // the district text in turn needs the filled district list.
        Value county = dcoRES_COUNTY_ID->boundValue();
        dcoRES_SCHOOL_DISTRICT_ID->setRowSource(
            app::modMain::getRS_Districts(county), QStringLiteral("DISTRICT"), QStringLiteral("DISTRICT_ID"));
        dcoRES_SCHOOL_DISTRICT_ID->setText(context.DistrictName);
        dcoRES_COUNTY_ID->hide();
        dcoRES_SCHOOL_DISTRICT_ID->hide();
        // Form 45 must not go on to setUpLists, whose last branch would load the county list
        // again.
        return;
    }
    setUpLists(form);
    if (form == 23) {
        dcoRES_COUNTY_ID->setText(context.CountyName);
    } else if (form == 26) {
        // Form 26 fixes the county to the LEA's own, while form 23 only proposes it and leaves the
        // list open.
        dcoRES_COUNTY_ID->setText(context.CountyName);
        dcoRES_COUNTY_ID->setEnabled(false);
    }
}

// Sets captions and fills the first list. The second list is filled here only where it does not
// depend on the first, as for form 102 and the SELPA forms; elsewhere dcoRES_COUNTY_ID_Change
// fills it once a county or ROC/P is set.
void frmNewRec::setUpLists(qint32 form)
{
    const core::clsGlobalParam& context = GParam;
    const auto counties = [this] {
        dcoRES_COUNTY_ID->setRowSource(app::modMain::getRS_Counties(), QStringLiteral("COUNTY"), QStringLiteral("COUNTY_ID"));
    };
    const auto selpaOnly = [this](const QString& caption) {
        Label2->hide();
        dcoRES_COUNTY_ID->hide();
        hideSchoolRow();
        Label1->setText(caption);
    };
    if (form == 29) {
        // The tax type decides which column names are asked for; dcoRES_COUNTY_ID_Change makes a
        // matching choice for the districts.
        if (core::gTaxType == 0)
            dcoRES_COUNTY_ID->setRowSource(app::modMain::getRS_CountiesForTax(), QStringLiteral("COUNTY"), QStringLiteral("COUNTYID"));
        else
            dcoRES_COUNTY_ID->setRowSource(app::modMain::getRS_CountiesForTax(), QStringLiteral("COUNTY_NAME"), QStringLiteral("COUNTY_ID"));
    } else if (form == 30) {
        dcoRES_COUNTY_ID->setEnabled(false);
        dcoRES_COUNTY_ID->setRowSource(app::modMain::getRS_CountiesForTax(), QStringLiteral("COUNTY_NAME"), QStringLiteral("COUNTY_ID"));
        dcoRES_COUNTY_ID->setText(context.CountyName);
    } else if (form == 7) {
        dcoRES_COUNTY_ID->setEnabled(false);
        counties();
        dcoRES_COUNTY_ID->setText(context.CountyName);
    } else if (isRocpForm(form)) {
        // For these forms the first list holds ROC/Ps, not counties, so its bound value is a
        // ROC/P's school_district_id wherever it is read later.
        Label2->setText(QStringLiteral("ROC/P"));
        Label1->setText(QStringLiteral("School District"));
        if (form != 94) {
            Label3->show();
            dcoSCHOOL->show();
        }
        dcoRES_COUNTY_ID->setRowSource(app::modMain::getRS_ROCPCounties(form != 94),
            QStringLiteral("school_district_name"), QStringLiteral("school_district_id"));
        const platform::db::Recordset* rocps = dcoRES_COUNTY_ID->rowSource();
        // User groups 2 and 3 are tied to the first ROC/P of their list. The row count is tested
        // because there must be a row to select before the list is locked.
        if ((context.UserGroup == 2 || context.UserGroup == 3) && rocps && rocps->recordCount() > 0) {
            dcoRES_COUNTY_ID->setCurrentIndex(0);
            dcoRES_COUNTY_ID->setEnabled(false);
        }
    } else if (form == 102 && core::gInfantFundingTab == 1) {
        selpaOnly(QStringLiteral("Select SELPA district"));
        // HashedValue is the bound column of the SELPA lists; recordExists and storeResults split
        // it at the colon into a district and a school id.
        dcoRES_SCHOOL_DISTRICT_ID->setRowSource(app::modMain::getRS_SELPADistricts(currentLeaText(QStringLiteral("SELPA_ID")),
                                                      app::modMain::SelpaDistricts::AllocationMembers),
            QStringLiteral("SELPA_DISTRICT_NAME"), QStringLiteral("HashedValue"));
    } else if (form == 891 || form == 88 || form == 89) {
        selpaOnly(QStringLiteral("SELPA"));
        dcoRES_SCHOOL_DISTRICT_ID->setRowSource(
            app::modMain::getRS_SELPAAus(QString()), QStringLiteral("SELPA_AU_NAME"), QStringLiteral("HashedValue"));
    } else if (form == 102 && core::gInfantFundingTab == 2) {
        // This page uses both lists, an AU and a district, and fills both at once from the same
        // SELPA. Choosing an AU does not narrow the districts, since the change handler leaves
        // form 102 alone.
        hideSchoolRow();
        const bool transferIn = core::gInfantTransferType == 1;
        Label2->setText(transferIn ? QStringLiteral("Select sending SELPA AU") : QStringLiteral("Select receiving SELPA AU"));
        Label1->setText(transferIn ? QStringLiteral("Select Transferring in SELPA district")
                                   : QStringLiteral("Select Transferring out SELPA district"));
        const QString region = currentLeaText(QStringLiteral("SELPA_ID"));
        dcoRES_COUNTY_ID->setRowSource(
            app::modMain::getRS_SELPAAus(region), QStringLiteral("SELPA_AU_NAME"), QStringLiteral("HashedValue"));
        dcoRES_SCHOOL_DISTRICT_ID->setRowSource(app::modMain::getRS_SELPADistricts(region, app::modMain::SelpaDistricts::TransferPartners),
            QStringLiteral("SELPA_DISTRICT_NAME"), QStringLiteral("HashedValue"));
    } else if (form == 514 || form == 515) {
        Label2->setText(QStringLiteral("County"));
        Label1->setText(form == 514 ? QStringLiteral("School District") : QStringLiteral("COE / School District"));
        hideSchoolRow();
        counties();
    } else {
        counties();
    }
}

// Refills the second list to match the first. The new rows come from a lookup by form, and the
// columns named here must exist in what that lookup returns.
void frmNewRec::dcoRES_COUNTY_ID_Change()
{
    // Each step that fails is skipped; the next one still runs.
    const auto step = [](const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception&) {
        }
    };
    const core::clsGlobalParam& context = GParam;
    const qint32 form = context.FormNo;
    // The second list of form 102 was filled by setUpLists and would be lost here.
    if (form == 102)
        return;
    // Clears the old district first and as a step of its own, so a district of the previous county
    // does not stay behind even when the lookup fails.
    step([this] { dcoRES_SCHOOL_DISTRICT_ID->setText(QString()); });
    step([&] {
        Value first = dcoRES_COUNTY_ID->boundValue();
        DataCombo* second = dcoRES_SCHOOL_DISTRICT_ID;
        if (form == 29) {
            const bool district = core::gTaxType == 1;
            second->setRowSource(app::modMain::getRS_DistrictsForCOETax(first),
                district ? QStringLiteral("SCHOOL_DISTRICT_NAME") : QStringLiteral("DISTRICT"),
                district ? QStringLiteral("SCHOOL_DISTRICT_ID") : QStringLiteral("DISTRICT_ID"));
        } else if (form == 30) {
            second->setRowSource(app::modMain::getRS_DistrictsForCOETax(first), QStringLiteral("DISTRICT"), QStringLiteral("DISTRICT_ID"));
        } else if (form == 515) {
            second->setRowSource(app::modMain::getRS_DistrictsForSDCOE_AUDITADJ(first), QStringLiteral("DISTRICT"),
                QStringLiteral("DISTRICT_ID"));
        } else if (isRocpForm(form)) {
            second->setRowSource(app::modMain::getRS_DistrictsForROCP(first, form), QStringLiteral("school_district_name"),
                QStringLiteral("school_DISTRICT_ID"));
            const platform::db::Recordset* members = second->rowSource();
            // For form 95, user group 3 gets the first member district and cannot change it. That
            // can be the LEA's own district, which is why failedCheck leaves this form out of the
            // own-district test.
            if (form == 95 && context.UserGroup == 3 && members && members->recordCount() > 0) {
                second->setCurrentIndex(0);
                second->setEnabled(false);
            }
        } else {
            second->setRowSource(app::modMain::getRS_Districts(first), QStringLiteral("DISTRICT"), QStringLiteral("DISTRICT_ID"));
        }
    });
}

// Guards against a district without a county and, for forms 95 and 96, refills the school list.
void frmNewRec::dcoRES_SCHOOL_DISTRICT_ID_Change()
{
    const qint32 form = GParam.FormNo;
    // These forms choose the second list independently of the first; 88 and 89 hide the county
    // list and leave it empty, so the test below would reject each choice.
    if (isOneOf(form, {102, 88, 89}))
        return;
    if (dcoRES_COUNTY_ID->text().trimmed().isEmpty()) {
        // Clearing the text can run this handler again; the text is then empty, this test fails
        // and the message is not repeated.
        if (!dcoRES_SCHOOL_DISTRICT_ID->text().trimmed().isEmpty()) {
            tell(QStringLiteral("County not selected"));
            dcoRES_SCHOOL_DISTRICT_ID->setText(QString());
            dcoRES_SCHOOL_DISTRICT_ID->update();
        }
        return;
    }
    if (form == 95 || form == 96) {
        // The schools depend on both the district and the ROC/P, so a school chosen under the old
        // district is dropped before the new list arrives.
        dcoSCHOOL->setText(QString());
        dcoSCHOOL->setRowSource(app::modMain::getRS_SchoolForROCP(dcoRES_SCHOOL_DISTRICT_ID->boundValue(),
                                    dcoRES_COUNTY_ID->boundValue(), form),
            QStringLiteral("school_name"), QStringLiteral("school_ID"));
    }
}

bool frmNewRec::isOwnDistrict() const
{
    // The residence is compared by ids: the chosen district, and its county
    // as its list row gives it, else the county list's value.
    const core::clsGlobalParam& context = GParam;
    // Without a selected row there is no district to compare. The answer is then false, and
    // failedCheck goes on to its tests for empty fields.
    if (dcoRES_SCHOOL_DISTRICT_ID->currentIndex() < 0)
        return false;
    if (wholeNumber(dcoRES_SCHOOL_DISTRICT_ID->boundValue()) != context.DistrictID)
        return false;
    platform::db::Recordset* districts = dcoRES_SCHOOL_DISTRICT_ID->rowSource();
    if (districts && districts->hasField(QStringLiteral("county_id"))) {
        const int column = districts->fieldIndex(QStringLiteral("county_id"));
        // The county is taken from the district's own row where it has one. Recordset rows count
        // from 1 and list rows from 0, so list index 0 reads row 1.
        return wholeNumber(districts->valueAt(dcoRES_SCHOOL_DISTRICT_ID->currentIndex() + 1, column)) == context.CountyID;
    }
    return wholeNumber(dcoRES_COUNTY_ID->boundValue()) == context.CountyID;
}

// Returns the text of the first check that fails, or an empty string when the entry may be added.
// The order matters: the form 102 pages are tested first with their own texts, so the general
// tests further down do not answer for them.
QString frmNewRec::failedCheck(qint32 form) const
{
    const bool allocationPage = form == 102 && core::gInfantFundingTab == 1;
    const bool transferPage = form == 102 && core::gInfantFundingTab == 2;
    if (allocationPage && dcoRES_SCHOOL_DISTRICT_ID->text().trimmed().isEmpty())
        return QStringLiteral("Please select a SELPA district");
    if (transferPage && dcoRES_COUNTY_ID->text().trimmed().isEmpty())
        return QStringLiteral("Please select a SELPA AU");
    if (transferPage && dcoRES_SCHOOL_DISTRICT_ID->text().trimmed().isEmpty())
        return QStringLiteral("Please select a SELPA district");
    // The ROC/P screens choose a member district, not a residence: the LEA's
    // own district is a member like any other (form 95 presets it).
    if (!isOneOf(form, {88, 89, 45, 29, 30, 514, 102, 515, 94, 95, 96}) && isOwnDistrict()) {
        return QStringLiteral("The residence school district cannot be the same as the school district attendance. "
                              "Please select a different district of residence");
    }
    // The forms left out either hide the county list (88, 89) or have a message of their own (102
    // and 514).
    if (!isOneOf(form, {102, 89, 88, 514}) && dcoRES_COUNTY_ID->text().isEmpty())
        return isRocpForm(form) ? QStringLiteral("Please select a ROC/P") : QStringLiteral("Please select County of Residence");
    if (form == 514 && dcoRES_COUNTY_ID->text().isEmpty())
        return QStringLiteral("Please select a county");
    if (dcoRES_SCHOOL_DISTRICT_ID->text().isEmpty()) {
        if (isRocpForm(form) || form == 514)
            return QStringLiteral("Please select a school district");
        if (form == 88)
            return QStringLiteral("Please select a SELPA");
        if (form == 89)
            return QStringLiteral("Please select a SELPA AU");
        return QStringLiteral("Please select District of Residence");
    }
    if ((form == 95 || form == 96) && dcoSCHOOL->text().isEmpty())
        return QStringLiteral("Please select a small high school");
    if (form == 45 && Combo1->currentText().isEmpty())
        return QStringLiteral("Please select a Type");
    return QString();
}

// Looks for a stored row with the LEA, year and period of GParam plus the key columns of the form.
// Each branch names the columns that make a record unique for that form, so they have to match
// what the calling screen stores.
bool frmNewRec::recordExists(qint32 form) const
{
    const Value first = dcoRES_COUNTY_ID->boundValue();
    const Value second = dcoRES_SCHOOL_DISTRICT_ID->boundValue();
    const SelpaParts firstParts = selpaPartsOf(first.toString());
    const SelpaParts secondParts = selpaPartsOf(second.toString());
    QString table = core::gNewRecTableName;
    std::vector<Condition> conditions;
    if (form == 29) {
        // The tax type is part of the key, so the same residence can have one record for each
        // type.
        conditions = {{"SCHOOL_ID", 0}, {"res_county_id", first}, {"res_school_district_id", second},
            {"TaxType", int(core::gTaxType)}};
    } else if (form == 94) {
        conditions = {{"SCHOOL_ID", GParam.SchoolId}, {"ROP", first}, {"ROP_district", second}};
    } else if (form == 95 || form == 96) {
        // The school here is the one chosen in the dialog; form 94 has no school list and uses the
        // one in GParam.
        conditions = {{"SCHOOL_ID", dcoSCHOOL->boundValue()}, {"ROP", first}, {"ROP_district", second}};
    } else if (form == 102 && core::gInfantFundingTab == 1) {
        // The two pages of form 102 keep their records in tables of their own, so the caller's
        // table name is replaced.
        table = QStringLiteral("InfantFundingAllocation");
        conditions = {{"SCHOOL_ID", GParam.SchoolId}, {"SelpaAUDist", secondParts.district},
            {"SelpaAUDistSchoolId", secondParts.school}};
    } else if (form == 102 && core::gInfantFundingTab == 2) {
        table = QStringLiteral("InfantFundingTransfer");
        conditions = {{"SCHOOL_ID", GParam.SchoolId}, {"SelpaAU", firstParts.district},
            {"SelpaAUSchoolId", firstParts.school}, {"SelpaDist", secondParts.district},
            {"SelpaDistSchoolId", secondParts.school}, {"TrType", int(core::gInfantTransferType)}};
    } else if (form == 88 || form == 89) {
        // Only the second list counts for these forms; its value supplies both the school and the
        // district.
        conditions = {{"SCHOOL_ID", secondParts.school}, {"res_school_district_id", secondParts.district}};
    } else if (form == 45) {
        // Relies on cmdAddNew_Click having set gBlockGrantType from the chosen type beforehand.
        // The form number in the key is 45 for a district type of exactly "UNIFIED" and 43 for any
        // other.
        conditions = {{"SCHOOL_ID", GParam.SchoolId}, {"res_county_id", first}, {"res_school_district_id", second},
            {"type", int(core::gBlockGrantType)},
            {"form_no", GParam.DistrictType == QLatin1String("UNIFIED") ? 45 : 43}};
    } else {
        conditions = {{"SCHOOL_ID", GParam.SchoolId}, {"res_county_id", first}, {"res_school_district_id", second}};
    }
    // The table comes from the calling screen: only a table of the database is read.
    if (!core::gAdoUtils->getTables().ContainData(table))
        throw platform::db::DbError(QStringLiteral("No table ") + table + QStringLiteral(" for the new record"),
            platform::db::DbError::Misuse);
    QString sql = QStringLiteral("SELECT 1 FROM ") + platform::db::quoteIdentifier(table)
        + QStringLiteral(" WHERE county_id = ? AND school_district_id = ? AND fiscal_year = ? AND period_id = ?");
    std::vector<Value> params{GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod};
    // Column and value are added together, so the placeholders and the parameters stay in the same
    // order. Form 94, for example, ends up with the four common ones and three of its own, seven
    // of each.
    for (const auto& [column, value] : conditions) {
        sql += QStringLiteral(" AND ") + QLatin1String(column) + QStringLiteral(" = ?");
        params.push_back(value);
    }
    core::clsDataAccess access;
    const auto rows = access.GetRecordset(sql, params, core::gConnectionString, &core::gAdoUtils->Conn());
    return rows->recordCount() > 0;
}

// Hands the choice to the calling screen through globals, and each group of forms writes only its
// own. Globals that a form does not use keep their earlier values, so the caller should read just
// those of its form.
void frmNewRec::storeResults(qint32 form)
{
    const SelpaParts firstParts = selpaPartsOf(dcoRES_COUNTY_ID->boundText());
    const SelpaParts secondParts = selpaPartsOf(dcoRES_SCHOOL_DISTRICT_ID->boundText());
    if (form == 102 && core::gInfantFundingTab == 1) {
        core::gNewRecSelpaDistID = secondParts.district;
        core::gNewRecSelpaDistSchoolID = secondParts.school;
    } else if (form == 102 && core::gInfantFundingTab == 2) {
        core::gNewRecSelpaAUID = firstParts.district;
        core::gNewRecSelpaAUSchoolID = firstParts.school;
        core::gNewRecSelpaDistID = secondParts.district;
        core::gNewRecSelpaDistSchoolID = secondParts.school;
    } else if (form == 88 || form == 89) {
        core::gNewRecResDistrictID = secondParts.district;
        core::gNewRecResSchoolID = secondParts.school;
    } else {
        // For forms 94, 95 and 96 the first list holds ROC/Ps, so the county global then carries a
        // ROC/P id.
        core::gNewRecResCountyID = wholeNumber(dcoRES_COUNTY_ID->boundValue());
        core::gNewRecResDistrictID = wholeNumber(dcoRES_SCHOOL_DISTRICT_ID->boundValue());
        if (form == 95 || form == 96)
            core::gNewRecResSchoolID = wholeNumber(dcoSCHOOL->boundValue());
    }
}

// Checks the entry, looks for a duplicate and only then publishes the ids and closes. After a
// refusal the dialog stays open with its choices, and the result globals are not written.
void frmNewRec::cmdAddNew_Click()
{
    const qint32 form = GParam.FormNo;
    // The type has to be turned into its code first, because recordExists compares with
    // gBlockGrantType: resident gives 1, non resident 11. Without a choice the old code stays, but
    // failedCheck then refuses the entry.
    if (form == 45) {
        const QString type = Combo1->currentText();
        if (type == ResidentType || type == QLatin1String("Average Daily Attendance and Days of Operation"))
            core::gBlockGrantType = 1;
        else if (type == NonResidentType)
            core::gBlockGrantType = 11;
        else if (type == QLatin1String("Supplemental Instructional Hours"))
            core::gBlockGrantType = 2;
    }
    if (const QString refusal = failedCheck(form); !refusal.isEmpty()) {
        tell(refusal);
        return;
    }
    // The block limits the busy state to the query; it is lifted before the message about a
    // duplicate, and also when recordExists throws.
    bool exists = false;
    {
        core::Utilities::ScreenMouseEnabled(false);
        setEnabled(false);
        const auto restore = qScopeGuard([this] {
            core::Utilities::ScreenMouseEnabled(true);
            setEnabled(true);
        });
        exists = recordExists(form);
    }
    if (exists) {
        tell(QStringLiteral("Record already exists for this selection"));
        return;
    }
    storeResults(form);
    accept();
}

// Resets the residence ids to 0, so an earlier choice is not left in them after a cancel.
void frmNewRec::cmdCancel_Click()
{
    core::gNewRecResCountyID = 0;
    core::gNewRecResDistrictID = 0;
    reject();
}

} // namespace screens::dialogs
