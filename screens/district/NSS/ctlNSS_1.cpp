/*
 * Runs the small school page: its gate, the A-1 funding answer, the choice between two funding
 * bases for each of NSES and NSHS, and the code lists that go with them. SetLEAType stores the
 * school and the answer, and the gate shuts the input boxes, collects facts from the database and
 * opens what decideSmallSchoolOpening allows. Picking "YES" runs that gate again, while "NO" takes
 * effect in NssMsg, after the user agrees. Changes reach the host as signals, and m_choosingBasis
 * keeps the page's own changes to the option buttons from being handled as clicks.
 */
#include "screens/district/NSS/ctlNSS_1.h"

#include "app/modMainDialogs.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/Prompter.h"
#include "screens/district/NSS/SmallSchoolGate.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include <array>
#include <exception>
#include <initializer_list>
#include <memory>

namespace screens::district {

namespace {

using platform::Value;
using platform::errors::guardSlot;

const QString moduleName = QStringLiteral("ctlNSS_1");

// --- the gate's box sets ---------------------------------------------------------

using Names = std::initializer_list<const char*>;

// These sets are what the gate shuts and reopens. The extended-year sets further down repeat some
// of these names, so a box renamed here must be renamed there and in the groups table as well.
constexpr Names currentElementary{"txtNumberOfFTTeachers", "txtRegularADA_GradesTKTO3", "txtRegularADA_Grades4TO6",
    "txtRegularADA_Grades7TO8", "txtExtYearSpEd_GradesTKTO3", "txtExtYearSpEd_Grades4TO6", "txtExtYearSpEd_Grades7TO8"};
constexpr Names currentHighSchool{"txtNumberOfFTEEmployees", "txtRegularADA_Grades9TO12", "txtExtYearSpEd_Grades9TO12"};
constexpr Names priorElementary{"txtPY_NumberofFTTeachers", "txtPY_RegularADA_GradesTKTO3",
    "txtPY_RegularADA_Grades4TO6", "txtPY_RegularADA_Grades7TO8", "txtPY_ExtYearSpEd_GradesTKTO3",
    "txtPY_ExtYearSpEd_Grades4TO6", "txtPY_ExtYearSpEd_Grades7TO8"};
constexpr Names priorHighSchool{"txtPY_NumberOfFTEEmployees", "txtPY_RegularADA_Grades9TO12",
    "txtPY_ExtYearSpEd_Grades9TO12"};
constexpr Names extendedYearElementary{"txtExtYearSpEd_GradesTKTO3", "txtExtYearSpEd_Grades4TO6",
    "txtExtYearSpEd_Grades7TO8"};
constexpr Names extendedYearHighSchool{"txtExtYearSpEd_Grades9TO12"};

// --- the groups ----------------------------------------------------------------------

enum class Effect {
    Off,         // disabled on light grey
    On,          // enabled on the window colour
    OffFlagOnly, // disabled, colour untouched
    OnFlagOnly,  // enabled, colour untouched
};

struct GroupSpec {
    // An initializer list does not own its names. It works here because the table is a constant
    // that lives as long as the program; a spec that outlives the function it was built in would
    // point at names that are gone.
    Names controls;
    Effect effect;
};

// In the order of ctlNSS_1::Group.
const std::array<GroupSpec, 24> groups{{
    {{"cboFundAsNSSYN"}, Effect::Off},
    {{"cboFundAsNSSYN"}, Effect::OnFlagOnly},
    {{"optCYFundingNSES", "optPYFundingNSES"}, Effect::OffFlagOnly},
    {{"optCYFundingNSES", "optPYFundingNSES"}, Effect::OnFlagOnly},
    {{"optCYFundingNSHS", "optPYFundingNSHS"}, Effect::OffFlagOnly},
    {{"optCYFundingNSHS", "optPYFundingNSHS"}, Effect::OnFlagOnly},
    {{"txtNumberOfFTTeachers", "txtNumberOfFTEEmployees"}, Effect::Off},
    {{"txtNumberOfFTTeachers"}, Effect::On},
    {{"txtNumberOfFTEEmployees"}, Effect::On},
    {{"txtRegularADA_GradesTKTO3", "txtRegularADA_Grades4TO6", "txtRegularADA_Grades7TO8", "txtRegularADA_Grades9TO12"},
        Effect::Off},
    {{"txtRegularADA_GradesTKTO3", "txtRegularADA_Grades4TO6", "txtRegularADA_Grades7TO8"}, Effect::On},
    {{"txtRegularADA_Grades9TO12"}, Effect::On},
    {{"txtExtYearSpEd_GradesTKTO3", "txtExtYearSpEd_Grades4TO6", "txtExtYearSpEd_Grades7TO8",
         "txtExtYearSpEd_Grades9TO12"},
        Effect::Off},
    {{"txtExtYearSpEd_GradesTKTO3", "txtExtYearSpEd_Grades4TO6", "txtExtYearSpEd_Grades7TO8"}, Effect::On},
    {{"txtExtYearSpEd_Grades9TO12"}, Effect::On},
    {{"txtPY_NumberofFTTeachers", "txtPY_NumberOfFTEEmployees"}, Effect::Off},
    {{"txtPY_NumberofFTTeachers"}, Effect::On},
    {{"txtPY_NumberOfFTEEmployees"}, Effect::On},
    {{"txtPY_RegularADA_GradesTKTO3", "txtPY_RegularADA_Grades4TO6", "txtPY_RegularADA_Grades7TO8",
         "txtPY_RegularADA_Grades9TO12"},
        Effect::Off},
    {{"txtPY_RegularADA_GradesTKTO3", "txtPY_RegularADA_Grades4TO6", "txtPY_RegularADA_Grades7TO8"}, Effect::On},
    {{"txtPY_RegularADA_Grades9TO12"}, Effect::On},
    {{"txtPY_ExtYearSpEd_GradesTKTO3", "txtPY_ExtYearSpEd_Grades4TO6", "txtPY_ExtYearSpEd_Grades7TO8",
         "txtPY_ExtYearSpEd_Grades9TO12"},
        Effect::Off},
    {{"txtPY_ExtYearSpEd_GradesTKTO3", "txtPY_ExtYearSpEd_Grades4TO6", "txtPY_ExtYearSpEd_Grades7TO8"}, Effect::On},
    {{"txtPY_ExtYearSpEd_Grades9TO12"}, Effect::On},
}};

const QString withdrawalQuestion = QStringLiteral(
    "Saving or Check/Saving data while Line A-1 is set to 'No' will zero out all other NSS data fields for the "
    "selected record. Submitting this data will withdraw the school from NSS Funding. Do you wish to continue?");

// The first row's column of a lookup on the shared connection; nothing when
// it finds no row or cannot be run.
std::optional<Value> lookUp(const QString& sql, const std::vector<Value>& params, const char* column)
{
    try {
        // Text and numbers reach the statement as parameters, so the order of params must follow
        // the question marks in sql.
        const std::unique_ptr<platform::db::Recordset> rs = entry::sharedConnection().query(sql, params);
        if (rs->eof())
            return std::nullopt;
        rs->moveFirst();
        return rs->value(QString::fromLatin1(column));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Runs one step of a property procedure, which passes over a failing step silently.
template <typename Step>
void quietly(Step&& step)
{
    // What the step did before it failed stays done, and the caller goes on with its next
    // statement. Only standard exceptions are passed over.
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

// Each value is the index of its entry in the groups table, so an entry has to be added, moved or
// removed at the same place in both.
enum class ctlNSS_1::Group : int {
    DisableFundAsNSSControl,
    EnableFundAsNSSControl,
    DisableCYPYFundingNSESControl,
    EnableCYPYFundingNSESControl,
    DisableCYPYFundingNSHSControl,
    EnableCYPYFundingNSHSControl,
    DisableFTEControls,
    EnableFTEControlsElem,
    EnableFTEControlsHigh,
    DisableRegADAControls,
    EnableRegADAControlsElem,
    EnableRegADAControlsHigh,
    DisableExtADAControls,
    EnableExtADAControlsElem,
    EnableExtADAControlsHigh,
    DisablePYFTEControls,
    EnablePYFTEControlsElem,
    EnablePYFTEControlsHigh,
    DisablePYRegADAControls,
    EnablePYRegADAControlsElem,
    EnablePYRegADAControlsHigh,
    DisablePYExtADAControls,
    EnablePYExtADAControlsElem,
    EnablePYExtADAControlsHigh,
};

ctlNSS_1::ctlNSS_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    // The base constructor has already received the page description, so the controls that
    // connectControls looks up by name are there by now.
    setObjectName(QStringLiteral("ctlNSS_1"));
    connectControls();
}

// Looks the control up by object name among all descendants and gives null when there is none of
// that name and type.
QComboBox* ctlNSS_1::list(const QString& controlName) const { return findChild<QComboBox*>(controlName); }

QRadioButton* ctlNSS_1::option(const QString& controlName) const { return findChild<QRadioButton*>(controlName); }

void ctlNSS_1::connectControls()
{
    // The signal also follows a change made in code, so setFundAsNSSYN runs the same handling as a
    // pick by the user. Setting the index that is already current sends nothing.
    connect(list(QStringLiteral("cboFundAsNSSYN")), &QComboBox::currentIndexChanged, this,
        [this] { guardSlot(moduleName, QStringLiteral("cboFundAsNSSYN_Click"), [this] { cboFundAsNSSYN_Click(); }); });

    // A basis the user chooses (by click or arrow key); the page's own
    // choices run the click handling themselves.
    const std::array<std::pair<const char*, void (ctlNSS_1::*)()>, 4> options{{
        {"optCYFundingNSES", &ctlNSS_1::optCYFundingNSES_Click},
        {"optPYFundingNSES", &ctlNSS_1::optPYFundingNSES_Click},
        {"optCYFundingNSHS", &ctlNSS_1::optCYFundingNSHS_Click},
        {"optPYFundingNSHS", &ctlNSS_1::optPYFundingNSHS_Click},
    }};
    // One choice toggles two buttons, one off and one on; testing the new state lets only the
    // button that went on run its procedure. The name and the member pointer are captured by value
    // because the connection outlives the loop.
    for (const auto& [name, click] : options) {
        const QString procedure = QString::fromLatin1(name) + QStringLiteral("_Click");
        connect(option(QString::fromLatin1(name)), &QRadioButton::toggled, this,
            [this, procedure, click = click](bool on) {
                if (on && !m_choosingBasis)
                    guardSlot(moduleName, procedure, [&] { (this->*click)(); });
            });
    }

    // Signals are member functions, so they fit the same kind of table as the click procedures;
    // here the list change is passed straight on to the host.
    const std::array<std::pair<const char*, void (ctlNSS_1::*)()>, 4> codeLists{{
        {"cboNSESEdCodesCY", &ctlNSS_1::CYNSES},
        {"cboNSESEdCodesPY", &ctlNSS_1::PYNSES},
        {"cboNSHSEdCodesCY", &ctlNSS_1::CYNSHS},
        {"cboNSHSEdCodesPY", &ctlNSS_1::PYNSHS},
    }};
    for (const auto& [name, event] : codeLists) {
        const QString procedure = QString::fromLatin1(name) + QStringLiteral("_Click");
        // No guard flag is tested here, so a code selected by chooseCode is announced just like
        // one picked by the user.
        connect(list(QString::fromLatin1(name)), &QComboBox::currentIndexChanged, this,
            [this, procedure, event = event] { guardSlot(moduleName, procedure, [&] { emit(this->*event)(); }); });
    }
}

// --- gate --------------------------------------------------------------------------------

void ctlNSS_1::SetLEAType(core::clsGlobalParam& context, qint32 SCHOOL_ID, const QString& FundAsNSS)
{
    // applyGate reads the school and the answer from these members, not from its argument, so they
    // must be set before the base call.
    m_schoolId = SCHOOL_ID;
    m_fundAsNSS = FundAsNSS;
    // cboFundAsNSSYN_Click passes the page's own GParam back in; then there is nothing to copy.
    if (&context != &GParam)
        GParam = context;
    FieldGridControl::SetLEAType(context);
}

// Shuts the input boxes first, then gathers the facts and opens what they allow. The order matters
// because openBoxes only opens: without the shutting, boxes opened for the previous school would
// stay open for the next one.
void ctlNSS_1::applyGate(const core::clsGlobalParam& context)
{
    // Computed boxes never take input; captions show the fiscal years they name.
    for (QWidget* control : Controls()) {
        // The tag is searched for the word rather than compared with it, so other text may stand
        // beside it.
        if (control->property("tag").toString().contains(QLatin1String("disabled")))
            core::Utilities::DisableControl(control);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // Each caption is its own step, so one that cannot be replaced does not keep the
            // others or the rest of the gate from running.
            quietly([&] {
                QString caption = label->text();
                const Value year(context.ReportYear);
                // The three placeholders do not contain one another, since the dollar sign is part
                // of each, so the tests could run in any order and one caption may hold several.
                if (caption.contains(QLatin1String("$year$")))
                    caption = app::modMain::ReplaceFYTextCurrent(caption, year);
                if (caption.contains(QLatin1String("$pyear$")))
                    caption = app::modMain::ReplaceFYTextPrevious(caption, year);
                if (caption.contains(QLatin1String("$ppyear$")))
                    caption = app::modMain::ReplaceFYTextPriorPrior(caption, year);
                if (caption != label->text())
                    label->setText(caption);
            });
        }
    }

    // The option buttons lose only their enabled flag here; the boxes below are shut through
    // DisableControl.
    DisableCYPYFundingNSESControl();
    DisableCYPYFundingNSHSControl();
    for (const Names& set : {currentElementary, priorElementary, currentHighSchool, priorHighSchool})
        for (const char* name : set)
            core::Utilities::DisableControl(findChild<QWidget*>(QString::fromLatin1(name)));

    // The order is year, school, district, county, and the school lookups below list their
    // question marks in that order. The migrant lookup has its own list, because its row belongs
    // to the district and also depends on the period.
    const std::vector<Value> school{Value(context.ReportYear), Value(m_schoolId), Value(context.DistrictID),
        Value(context.CountyID)};
    SmallSchoolFacts facts;
    facts.fundAsNSS = m_fundAsNSS;
    // The period is recognised by its exact text, and this one flag decides which half of
    // decideSmallSchoolOpening applies.
    facts.annual = context.PeriodText == QLatin1String("Annual");
    // A missing row or a value that is not numeric leaves the fact empty, which the decision
    // treats like any value other than 1: not certified.
    if (const auto migrant = lookUp(QStringLiteral("SELECT MigrantCertification FROM MigrantCert WHERE FISCAL_YEAR = ? "
                                                   "AND PERIOD_ID = ? AND SCHOOL_DISTRICT_ID = ? AND COUNTY_ID = ?"),
            {Value(context.ReportYear), Value(context.ReportPeriod), Value(context.DistrictID), Value(context.CountyID)},
            "MigrantCertification");
        migrant && migrant->isNumeric())
        facts.migrantCertification = migrant->toLong();
    // Only an open school-level row with one of the three types qualifies. Without one the type
    // stays empty and the decision opens nothing.
    if (const auto type = lookUp(QStringLiteral("SELECT NssSchoolType FROM KIV_LEAS WHERE STAT_TYPE = 'OPEN' AND "
                                                "NssSchoolType IN ('ELEMENTARY', 'HIGH SCHOOL', 'K-12') AND "
                                                "FISCAL_YEAR = ? AND LEA_TYPE = 4 AND SCHOOL_ID = ? AND "
                                                "SCHOOL_DISTRICT_ID = ? AND COUNTY_ID = ?"),
            school, "NssSchoolType"))
        facts.schoolType = type->toString();
    facts.priorYearClosed = lookUp(QStringLiteral("SELECT SCHOOL_ID FROM KIV_LEAS WHERE STAT_TYPE = 'OPEN' AND "
                                                  "IsNSSPYFieldsOpen <> 0 AND FISCAL_YEAR = ? AND LEA_TYPE = 4 AND "
                                                  "SCHOOL_ID = ? AND SCHOOL_DISTRICT_ID = ? AND COUNTY_ID = ?"),
        school, "SCHOOL_ID")
                                .has_value();

    openBoxes(decideSmallSchoolOpening(facts));
}

// Turns the decision into open controls and never shuts one, so the caller must have shut them
// before.
void ctlNSS_1::openBoxes(const SmallSchoolOpening& opening)
{
    const auto open = [this](const Names& set) {
        for (const char* name : set)
            core::Utilities::EnableControl(findChild<QWidget*>(QString::fromLatin1(name)));
    };
    if (opening.elementaryOptions)
        EnableCYPYFundingNSESControl();
    if (opening.highSchoolOptions)
        EnableCYPYFundingNSHSControl();
    // The full set already includes the extended-year boxes, so one branch is enough. A "K-12"
    // school at Annual without migrant certification gets four boxes in all: three elementary and
    // one high school.
    if (opening.currentElementary == CurrentYearOpening::All)
        open(currentElementary);
    else if (opening.currentElementary == CurrentYearOpening::ExtendedYearOnly)
        open(extendedYearElementary);
    if (opening.currentHighSchool == CurrentYearOpening::All)
        open(currentHighSchool);
    else if (opening.currentHighSchool == CurrentYearOpening::ExtendedYearOnly)
        open(extendedYearHighSchool);
    if (opening.priorElementary)
        open(priorElementary);
    if (opening.priorHighSchool)
        open(priorHighSchool);
}

// --- school code -------------------------------------------------------------------------

QString ctlNSS_1::SCHOOL_ID() const { return caption(QStringLiteral("lblSchoolId")); }

// Shows the code and looks up the name that belongs to it; the two captions are the only place the
// page displays them, and SCHOOL_ID reads the code back from there.
void ctlNSS_1::setSCHOOL_ID(const Value& newSCHOOL_ID)
{
    const QString lblSchoolId = QStringLiteral("lblSchoolId");
    const QString lblSchoolName = QStringLiteral("lblSchoolName");
    // An empty value means no school: both captions are blanked and the directory is not asked.
    if (newSCHOOL_ID.toString().isEmpty()) {
        setCaption(lblSchoolId, QString());
        setCaption(lblSchoolName, QString());
        return;
    }
    qint32 schoolId = 0;
    quietly([&] {
        schoolId = newSCHOOL_ID.toLong();
        // The code is padded to seven digits, so 1234 shows as 0001234.
        setCaption(lblSchoolId, QString::number(schoolId).rightJustified(7, u'0'));
    });
    // The directory holds a row per fiscal year: the name of the working one.
    quietly([&] {
        // The year comes from the global context, not from the page's GParam, so the name can be
        // found before SetLEAType has run.
        const std::unique_ptr<platform::db::Recordset> rs = entry::sharedConnection().query(
            QStringLiteral("SELECT SCHOOL_NAME FROM KIV_LEAS WHERE SCHOOL_ID = ? AND CHARTER_ID = 'N' AND "
                           "FISCAL_YEAR = ?"),
            {Value(schoolId), Value(core::gGlobalParam.ReportYear)});
        // Blanks the name so that the previous school's name does not stay beside the new code.
        if (rs->recordCount() < 1) {
            setCaption(lblSchoolName, QString());
            return;
        }
        rs->moveFirst();
        const Value name = rs->value(QStringLiteral("SCHOOL_NAME"));
        if (!name.isNull())
            setCaption(lblSchoolName, name.toString());
    });
}

// --- whole page and groups --------------------------------------------------------------------

void ctlNSS_1::ctlNSS_11_Disable() { setEnabled(false); }

// Qt keeps a child that was disabled on its own disabled when its parent is enabled again, so the
// gate's result survives a disable and enable of the whole page.
void ctlNSS_1::ctlNSS_11_Enable() { setEnabled(true); }

// Carries out one entry of the groups table; the named procedures below differ only in the entry
// they pass. A group touches no control outside its list, so enabling the elementary part leaves
// the high school part as it was.
void ctlNSS_1::applyGroup(Group group)
{
    const GroupSpec& spec = groups[static_cast<std::size_t>(group)];
    for (const char* name : spec.controls) {
        QWidget* control = findChild<QWidget*>(QString::fromLatin1(name));
        switch (spec.effect) {
        case Effect::Off:
            core::Utilities::DisableControl(control);
            break;
        case Effect::On:
            core::Utilities::EnableControl(control);
            break;
        // The flag is set directly so that the colour stays, which is what tells this effect from
        // Off.
        case Effect::OffFlagOnly:
            control->setEnabled(false);
            break;
        case Effect::OnFlagOnly:
            control->setEnabled(true);
            break;
        }
    }
}

// The procedures from here on only name their group. What each one affects, and how, is decided in
// the groups table.
void ctlNSS_1::DisableFundAsNSSControl() { applyGroup(Group::DisableFundAsNSSControl); }
void ctlNSS_1::EnableFundAsNSSControl() { applyGroup(Group::EnableFundAsNSSControl); }
void ctlNSS_1::DisableCYPYFundingNSESControl() { applyGroup(Group::DisableCYPYFundingNSESControl); }
void ctlNSS_1::EnableCYPYFundingNSESControl() { applyGroup(Group::EnableCYPYFundingNSESControl); }
void ctlNSS_1::DisableCYPYFundingNSHSControl() { applyGroup(Group::DisableCYPYFundingNSHSControl); }
void ctlNSS_1::EnableCYPYFundingNSHSControl() { applyGroup(Group::EnableCYPYFundingNSHSControl); }
void ctlNSS_1::DisableFTEControls() { applyGroup(Group::DisableFTEControls); }
void ctlNSS_1::EnableFTEControlsElem() { applyGroup(Group::EnableFTEControlsElem); }
void ctlNSS_1::EnableFTEControlsHigh() { applyGroup(Group::EnableFTEControlsHigh); }
void ctlNSS_1::DisableRegADAControls() { applyGroup(Group::DisableRegADAControls); }
void ctlNSS_1::EnableRegADAControlsElem() { applyGroup(Group::EnableRegADAControlsElem); }
void ctlNSS_1::EnableRegADAControlsHigh() { applyGroup(Group::EnableRegADAControlsHigh); }
void ctlNSS_1::DisableExtADAControls() { applyGroup(Group::DisableExtADAControls); }
void ctlNSS_1::EnableExtADAControlsElem() { applyGroup(Group::EnableExtADAControlsElem); }
void ctlNSS_1::EnableExtADAControlsHigh() { applyGroup(Group::EnableExtADAControlsHigh); }
void ctlNSS_1::DisablePYFTEControls() { applyGroup(Group::DisablePYFTEControls); }
void ctlNSS_1::EnablePYFTEControlsElem() { applyGroup(Group::EnablePYFTEControlsElem); }
void ctlNSS_1::EnablePYFTEControlsHigh() { applyGroup(Group::EnablePYFTEControlsHigh); }
void ctlNSS_1::DisablePYRegADAControls() { applyGroup(Group::DisablePYRegADAControls); }
void ctlNSS_1::EnablePYRegADAControlsElem() { applyGroup(Group::EnablePYRegADAControlsElem); }
void ctlNSS_1::EnablePYRegADAControlsHigh() { applyGroup(Group::EnablePYRegADAControlsHigh); }
void ctlNSS_1::DisablePYExtADAControls() { applyGroup(Group::DisablePYExtADAControls); }
void ctlNSS_1::EnablePYExtADAControlsElem() { applyGroup(Group::EnablePYExtADAControlsElem); }
void ctlNSS_1::EnablePYExtADAControlsHigh() { applyGroup(Group::EnablePYExtADAControlsHigh); }

// --- funding choice -------------------------------------------------------------------------------

QString ctlNSS_1::FundAsNSSYN() const
{
    QString text;
    // With nothing selected the text is empty, which equals neither "YES" nor "NO", so the callers
    // that compare it take no action for it.
    quietly([&] { text = list(QStringLiteral("cboFundAsNSSYN"))->currentText(); });
    return text;
}

void ctlNSS_1::setFundAsNSSYN(const QString& newFundAsNSSYN)
{
    quietly([&] {
        QComboBox* combo = list(QStringLiteral("cboFundAsNSSYN"));
        // The match is exact and respects case: with the items "YES" and "NO", the text "yes" or
        // an empty text leaves the selection alone. ClearFundAsNSSCombo is the way to select
        // nothing.
        const int index = combo->findText(newFundAsNSSYN, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            combo->setCurrentIndex(index);
    });
}

void ctlNSS_1::ClearFundAsNSSCombo(core::clsGlobalParam&)
{
    platform::errors::trap(moduleName, QStringLiteral("ClearFundAsNSSCombo"), [this] {
        QComboBox* combo = list(QStringLiteral("cboFundAsNSSYN"));
        // Emptying and filling the list would otherwise change the index and run the click
        // handling with half the list in place.
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItems({QStringLiteral("YES"), QStringLiteral("NO")});
        // Leaves no answer selected, so a following setFundAsNSSYN is a real change and runs the
        // click handling.
        combo->setCurrentIndex(-1);
    });
}

// Opens groups for both school levels without asking what the school allows, so the caller has to
// run the gate afterwards to narrow them.
void ctlNSS_1::enableTwelveGroups()
{
    EnableCYPYFundingNSESControl();
    EnableCYPYFundingNSHSControl();
    EnableFTEControlsElem();
    EnableRegADAControlsElem();
    EnableExtADAControlsElem();
    EnablePYRegADAControlsElem();
    EnablePYExtADAControlsElem();
    EnableFTEControlsHigh();
    EnableRegADAControlsHigh();
    EnableExtADAControlsHigh();
    EnablePYRegADAControlsHigh();
    EnablePYExtADAControlsHigh();
}

// Opens and narrows the page for "YES" and reports the change for any answer. "NO" closes and
// clears nothing at this point; that waits for NssMsg, so the user can still change the answer
// without losing entries.
void ctlNSS_1::cboFundAsNSSYN_Click()
{
    const QString choice = FundAsNSSYN();
    if (choice == QLatin1String("YES")) {
        enableTwelveGroups();
        // No school shown reads as no school: the gate then opens nothing.
        const qint32 schoolId = SCHOOL_ID().toInt();
        // Runs the full gate, with its database lookups, using the answer just picked; the gate
        // reads the stored answer and not the list.
        SetLEAType(GParam, schoolId, choice);
    }
    emit PropChanged();
}

// Asks the user to confirm a "NO" before it is saved and leaves the outcome in SaveMyRecord. The
// flag MyRecordisDirty is only read.
void ctlNSS_1::NssMsg(bool& MyRecordisDirty)
{
    // An error inside is handled by the trap under this procedure's name, so a step that fails
    // ends the remaining ones.
    platform::errors::trap(moduleName, QStringLiteral("NssMsg"), [&] {
        // With an unchanged record or any answer but "NO" there is no question, and SaveMyRecord
        // keeps whatever value it had; it is meaningful only after a question.
        if (!MyRecordisDirty || FundAsNSSYN() != QLatin1String("NO"))
            return;
        const platform::ui::Answer answer = platform::ui::prompter().ask(platform::ui::PromptKind::YesNo,
            QLatin1String(core::kAppTitle), withdrawalQuestion, platform::ui::PromptIcon::Question);
        if (answer == platform::ui::Answer::Yes) {
            // Goes through both levels in turn: the two code lists are refilled, then both options
            // are cleared and the lists disabled.
            ClearNSESEdCodeComboCY(GParam);
            ClearNSESEdCodeComboPY(GParam);
            NoCYPYClickNSES(GParam);
            ClearNSHSEdCodeComboCY(GParam);
            ClearNSHSEdCodeComboPY(GParam);
            NoCYPYClickNSHS(GParam);
            // Written as an edit, so the host sees the record change.
            box(QStringLiteral("NumberOfFTTeachers"))->setValue(0.0);
            // Shuts the groups after the clearing, so the page shows what a school without funding
            // may enter.
            DisableCYPYFundingNSESControl();
            DisableCYPYFundingNSHSControl();
            DisableFTEControls();
            DisableRegADAControls();
            DisableExtADAControls();
            DisablePYRegADAControls();
            DisablePYExtADAControls();
            // The user has agreed, so the host may go on with the save.
            SaveMyRecord = true;
        } else {
            // "YES" again, as the user's pick: its click handling opens the
            // groups and narrows them to what the school allows, as before
            // "NO" was picked.
            setFundAsNSSYN(QStringLiteral("YES"));
            // The user declined, so the answer is back at "YES" and this save is called off.
            SaveMyRecord = false;
        }
    });
}

// --- bases and codes ----------------------------------------------------------------------------------

void ctlNSS_1::chooseBasis(const char* chosen, const char* other, const char* chosenList, const char* otherList)
{
    // While this is set, the toggled handler ignores the changes below, which would otherwise run
    // the click procedure again from inside itself.
    m_choosingBasis = true;
    list(QString::fromLatin1(chosenList))->setEnabled(true);
    // The chosen button goes on before the other goes off, because Qt does not let the checked
    // button of an exclusive group be unchecked directly.
    option(QString::fromLatin1(chosen))->setChecked(true);
    list(QString::fromLatin1(otherList))->setEnabled(false);
    option(QString::fromLatin1(other))->setChecked(false);
    m_choosingBasis = false;
}

// Serves the user's click and CYClickNSES alike. After a click the button is already on, so what
// changes is which code list is enabled.
void ctlNSS_1::optCYFundingNSES_Click()
{
    chooseBasis("optCYFundingNSES", "optPYFundingNSES", "cboNSESEdCodesCY", "cboNSESEdCodesPY");
    emit PropChangedCYNSES();
}

void ctlNSS_1::optPYFundingNSES_Click()
{
    chooseBasis("optPYFundingNSES", "optCYFundingNSES", "cboNSESEdCodesPY", "cboNSESEdCodesCY");
    emit PropChangedPYNSES();
}

void ctlNSS_1::optCYFundingNSHS_Click()
{
    chooseBasis("optCYFundingNSHS", "optPYFundingNSHS", "cboNSHSEdCodesCY", "cboNSHSEdCodesPY");
    emit PropChangedCYNSHS();
}

void ctlNSS_1::optPYFundingNSHS_Click()
{
    chooseBasis("optPYFundingNSHS", "optCYFundingNSHS", "cboNSHSEdCodesPY", "cboNSHSEdCodesCY");
    emit PropChangedPYNSHS();
}

// Lets the host choose the basis in code. When it is already chosen nothing happens, so no signal
// tells the host of a change that did not take place. The other three procedures of this kind
// follow the same rule.
void ctlNSS_1::CYClickNSES(core::clsGlobalParam&)
{
    if (!option(QStringLiteral("optCYFundingNSES"))->isChecked())
        optCYFundingNSES_Click();
}

void ctlNSS_1::PYClickNSES(core::clsGlobalParam&)
{
    if (!option(QStringLiteral("optPYFundingNSES"))->isChecked())
        optPYFundingNSES_Click();
}

void ctlNSS_1::CYClickNSHS(core::clsGlobalParam&)
{
    if (!option(QStringLiteral("optCYFundingNSHS"))->isChecked())
        optCYFundingNSHS_Click();
}

void ctlNSS_1::PYClickNSHS(core::clsGlobalParam&)
{
    if (!option(QStringLiteral("optPYFundingNSHS"))->isChecked())
        optPYFundingNSHS_Click();
}

// Leaves a pair with neither basis chosen and both code lists disabled. The codes in the lists
// stay as they are; refilling them is left to the Clear procedures.
void ctlNSS_1::clearBasis(const char* current, const char* currentList, const char* prior, const char* priorList)
{
    // An exclusive pair keeps one option on; let go of it for the moment.
    QRadioButton* cy = option(QString::fromLatin1(current));
    // Read from one button only, since both are expected in the same group; without a group there
    // is nothing to release.
    QButtonGroup* pair = cy->group();
    m_choosingBasis = true;
    if (pair)
        pair->setExclusive(false);
    cy->setChecked(false);
    list(QString::fromLatin1(currentList))->setEnabled(false);
    option(QString::fromLatin1(prior))->setChecked(false);
    list(QString::fromLatin1(priorList))->setEnabled(false);
    // Turning exclusivity back on does not select a button, so the pair stays empty until a basis
    // is chosen.
    if (pair)
        pair->setExclusive(true);
    m_choosingBasis = false;
}

// Sends no signal to the host: the handler is held off during the clearing, and no click procedure
// is run.
void ctlNSS_1::NoCYPYClickNSES(core::clsGlobalParam&)
{
    platform::errors::trap(moduleName, QStringLiteral("NoCYPYClickNSES"),
        [this] { clearBasis("optCYFundingNSES", "cboNSESEdCodesCY", "optPYFundingNSES", "cboNSESEdCodesPY"); });
}

void ctlNSS_1::NoCYPYClickNSHS(core::clsGlobalParam&)
{
    platform::errors::trap(moduleName, QStringLiteral("NoCYPYClickNSHS"),
        [this] { clearBasis("optCYFundingNSHS", "cboNSHSEdCodesCY", "optPYFundingNSHS", "cboNSHSEdCodesPY"); });
}

// Despite the name, this touches the options and the enabled state of the lists, not the contents
// of the lists.
void ctlNSS_1::ClearCYPYClickNSESCombo(core::clsGlobalParam& context) { NoCYPYClickNSES(context); }

void ctlNSS_1::ClearCYPYClickNSHSCombo(core::clsGlobalParam& context) { NoCYPYClickNSHS(context); }

// refillList takes the list's name without its "cbo" prefix, the form that chooseCode produces by
// cutting three characters.
void ctlNSS_1::ClearNSESEdCodeComboCY(core::clsGlobalParam&) { refillList(QStringLiteral("NSESEdCodesCY")); }

void ctlNSS_1::ClearNSESEdCodeComboPY(core::clsGlobalParam&) { refillList(QStringLiteral("NSESEdCodesPY")); }

void ctlNSS_1::ClearNSHSEdCodeComboCY(core::clsGlobalParam&) { refillList(QStringLiteral("NSHSEdCodesCY")); }

void ctlNSS_1::ClearNSHSEdCodeComboPY(core::clsGlobalParam&) { refillList(QStringLiteral("NSHSEdCodesPY")); }

// Reads the code from the list of the chosen basis. The current basis is tested first, and the
// list of a basis that is not chosen is never read.
QString ctlNSS_1::chosenCode(const char* current, const char* currentList, const char* prior,
    const char* priorList) const
{
    // A single blank is the answer when neither basis is chosen or a step fails, whereas a chosen
    // basis whose list has no selection gives an empty text.
    QString code = QStringLiteral(" ");
    quietly([&] {
        if (option(QString::fromLatin1(current))->isChecked())
            code = list(QString::fromLatin1(currentList))->currentText();
        else if (option(QString::fromLatin1(prior))->isChecked())
            code = list(QString::fromLatin1(priorList))->currentText();
    });
    return code;
}

// Selects a code in the list of the chosen basis, so the basis has to be set first. With none
// chosen the code is dropped and both lists are refilled.
void ctlNSS_1::chooseCode(const char* current, const char* currentList, const char* prior, const char* priorList,
    const QString& code)
{
    QComboBox* chosen = nullptr;
    quietly([&] {
        if (option(QString::fromLatin1(current))->isChecked())
            chosen = list(QString::fromLatin1(currentList));
        else if (option(QString::fromLatin1(prior))->isChecked())
            chosen = list(QString::fromLatin1(priorList));
    });
    if (!chosen) {
        // Cuts the "cbo" prefix: cboNSESEdCodesCY becomes NSESEdCodesCY.
        refillList(QString::fromLatin1(currentList).mid(3));
        refillList(QString::fromLatin1(priorList).mid(3));
        return;
    }
    quietly([&] {
        // This match ignores case, unlike the one for the A-1 answer. A code that is not in the
        // list leaves the selection as it was.
        const int index = chosen->findText(code, Qt::MatchFixedString);
        if (index >= 0)
            chosen->setCurrentIndex(index);
    });
}

QString ctlNSS_1::EdCodeNSES() const
{
    return chosenCode("optCYFundingNSES", "cboNSESEdCodesCY", "optPYFundingNSES", "cboNSESEdCodesPY");
}

// The four names must be in the same order as in EdCodeNSES, current pair first, or a code would
// be written to one list and read from the other.
void ctlNSS_1::setEdCodeNSES(const QString& newEdCodeNSES)
{
    chooseCode("optCYFundingNSES", "cboNSESEdCodesCY", "optPYFundingNSES", "cboNSESEdCodesPY", newEdCodeNSES);
}

QString ctlNSS_1::EdCodeNSHS() const
{
    return chosenCode("optCYFundingNSHS", "cboNSHSEdCodesCY", "optPYFundingNSHS", "cboNSHSEdCodesPY");
}

// The host must have called CYClickNSHS or PYClickNSHS before this for the code to be kept.
void ctlNSS_1::setEdCodeNSHS(const QString& newEdCodeNSHS)
{
    chooseCode("optCYFundingNSHS", "cboNSHSEdCodesCY", "optPYFundingNSHS", "cboNSHSEdCodesPY", newEdCodeNSHS);
}

} // namespace screens::district
