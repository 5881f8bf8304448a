// Every program the text export offers, saved on its screen by each user
// group that reports it, for an LEA of the user's list: the file the main
// window's File > Export > ASCII File writes of that LEA's rows, imported
// through File > Import > ASCII File by the same contact logged on in a
// fresh installation, brings in the rows (their keys included) and the
// status row as the exporting installation holds them, its edit check
// results cleared.
#include "app/frmMain.h"
#include "core/Globals.h"
#include "core/StatusWindow.h"
#include "entry/EntryForm.h"
#include "exchange/text_import/TextImportCheck.h"
#include "exchange/text_import/frmImportAscii.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/RecordsetGrid.h"
#include "platform/ui/RecordsetModel.h"
#include "tests/screens/CertifiedExchangeFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/ScreenDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using tests::Lea;

// What the user does on a screen, one control at a time: `control` is a
// field of the screen's pages by its column name, else one of the screen's
// own controls by its name; `text` is typed into a box, chosen in a list or
// among tabs, or selected in a list box, and a button or a check box is
// clicked. `prompts` are the prompts the step brings, a letter each ('m' a
// message, 'y' a question answered Yes); `dialog` answers the dialog a button
// opens (its controls by name given their texts, then Add Record).
struct Step {
    const char* control;
    const char* text = "";
    const char* prompts = "";
    std::vector<std::pair<const char*, const char*>> dialog = {};
};

const Step Save{"cmdRecalculate"};

const char* const AlderCreek = "Alder Creek Elementary School District";
const char* const QuarryHill = "Quarry Hill Unified School District";
const char* const JointUnion = "Marrowmere Joint Union High School District";
const char* const OwnOffice = "Marrowmere County Office of Zerirovad";

// Add New for a county and district of residence of Marrowmere.
Step residence(const char* district, const char* prompts = "")
{
    return {"cmdAddNew", "", prompts, {{"dcoRES_COUNTY_ID", "Marrowmere"}, {"dcoRES_SCHOOL_DISTRICT_ID", district}}};
}

// Add New, a student at a school of the directory of nonpublic schools.
Step student(const char* school)
{
    return {"cmdAddNew", "", "", {{"dcoNPSNPAName", school}}};
}

// A program's screen as its users fill it: the prompts it opens with and the
// steps up to the last save.
struct Program {
    const char* form;
    const char* opening;
    std::vector<Step> steps;
};

const Program AttSd{"ATT_SD", "", {{"RegularADA_GradesTKTO3", "12.5"}, {"CommDaySchool_Grades9TO12", "2.5"}, Save}};
const Program AttSdSupp{"ATT_SD_SUPP", "m",
    {residence(AlderCreek), {"RegularADA_GradesTKTO3", "10"}, Save, residence(JointUnion),
        {"RegularADA_Grades9TO12", "20"}, Save}};
// Brightwater teaches up to grade 6: no high school district of residence.
const Program AttSdSuppOfBrightwater{
    "ATT_SD_SUPP", "m", {residence(AlderCreek), {"RegularADA_GradesTKTO3", "10"}, Save}};
const Program AttSdBs{"ATT_SD_BS", "m", {residence(JointUnion), {"RegularADA_GradesTKTO3", "1.25"}, Save}};
// Brightwater's choice pupils come from Quarry Hill alone.
const Program AttSdBsOfBrightwater{"ATT_SD_BS", "m", {residence(QuarryHill), {"RegularADA_GradesTKTO3", "1.25"}, Save}};
const Program AttSdBaoe{"ATT_SD_BAOE", "m", {residence(AlderCreek, "y"), {"RegularADA_GradesTKTO3", "1.25"}, Save}};
const Program ClassSize{"BRL_SD_CSP_NEW", "",
    {{"cboGrade", "Kindergarten"}, {"cboFullPeriod", "Full Second Period", "m"}, {"cmdAddNew"},
        {"txtAVG_CLASS_ENROLL_SIZE", "24"}, {"txt_NO_CLASSES_SIZE", "2"}, {"cmdSave"}}};
const Program AdaTransfer{"ADATRANSFER", "",
    {{"lstAvailableCOE", "51  10512     Marrowmere County Office of Zerirovad"}, {"cmdLeft"}, {"cmdAddNew", "", "m"}}};
const Program SmallSchools{"NSS", "mm",
    {{"cmdAddNew", "", "", {{"dcoSCHOOL", "Summit Ridge High"}}}, {"NumberOfFTEEmployees", "4"},
        {"RegularADA_Grades9TO12", "80"}, Save}};
const Program Aicf{"AICF", "", {{"AdultsInCorrectionalFacilities", "12.5"}, {"AICFParticipation"}, Save}};
const Program Migrant{"MIGRANTCERT", "", {{"MigrantCertification"}, Save}};
const Program DistrictAudit{
    "SDTOLVERNDATAAUDITADJ", "", {{"NetChangeEnrollCount", "-12"}, {"NetChangeUndupPupilCount", "1234"}, Save}};
const Program AttCoe{
    "ATTCOE", "", {{"CountyGroupHomeInstitutionPupilsElementary", "10"}, {"ProbationHigh", "5.5"}, Save}};
const Program AttCoeDistFund{"ATTCOEDISTFUNDADA", "mm",
    {residence(AlderCreek), {"CountyCommunitySchools_GradesTKTO3", "10"}, {"CountyCommunitySchools_Rate1"}, Save,
        residence(JointUnion), {"Tuition_Grades9TO12", "1.5"}, Save}};
const Program FosterYouth{
    "FOSTERYOUTHNSHS", "m", {{"NumberOfFTEEmployees", "4"}, {"CountyGroupHomeInstitutionPupils", "1.5"}, Save}};
const Program CountyAdjustments{"COUNTYTOLVERNDATAADJ", "m",
    {residence(AlderCreek), {"InformationDayEnrollment", "1234"}, {"UnduplicatedPupilEnrollment", "-12"}, Save}};
const Program CountyAudit{"COUNTYTOLVERNDATAAUDITADJ", "m",
    {residence(OwnOffice), {"CountforJuvCourtStEC", "-1234"}, Save, residence(AlderCreek),
        {"CountforDistFundCtyServeStudentEC", "5"}, Save}};
const Program Tax{"TAX", "",
    {{"cboTaxType", "County", "m"}, residence(OwnOffice), {"Secured", "1000"}, Save, {"cboTaxType", "District", "m"},
        residence(QuarryHill), {"Secured", "-500"}, {"Explanation", "Refunds"}, Save}};
const Program TaxMisc{"TAXMISC", "mm", {residence(OwnOffice), {"RoyaltiesBonuses", "250"}, Save}};
const Program TaxAllocation{"SPEDTAXALLOC", "m",
    {{"cmdAddNew", "", "", {{"dcoRES_SCHOOL_DISTRICT_ID", "Marrowmere Regional SELPA"}}}, {"TaxPer", "100"}, Save}};
const Program BasicAidCharter{"CS_BA", "mm",
    {residence(AlderCreek), {"RegularADA_GradesTKTO3", "10"}, Save, residence(JointUnion),
        {"RegularADA_Grades9TO12", "20"}, Save}};
const Program CharterAdjustments{
    "CHARTERTOLVERNDATAADJ", "", {{"InformationDayEnrollment", "1234"}, {"UnduplicatedPupilEnrollment", "-12"}, Save}};
const Program CharterAudit{"CHARTERTOLVERNDATAAUDITADJ", "", {{"CharterFundedStudentsEnrollCount", "12"}, Save}};
const Program CharterLocation{"CHARTERPHYSICALLOCATION", "mm", {residence(QuarryHill), Save}};
const Program CostPool{"SECOSTPOOL", "m",
    {student("Bayleaf Learning Center"), {"StudentBirthDate", "03/14/2004"}, {"StudentPlacementDate", "09/01/2017"},
        {"PELDRINStudentID", "ab12"}, {"TotalNonPubSinglePlace", "1200"}, Save, student("Cobalt Ridge School"),
        {"StudentBirthDate", "11/02/2006"}, {"StudentPlacementDate", "10/15/2017"}, {"PELDRINStudentID", "cd34"},
        {"TotalNonPubSinglePlace", "800.5"}, Save}};
const Program InfantFunding{"INFANTFUNDING", "m",
    {{"InSeSDC1", "5"}, {"InNSeSDC1", "3"}, {"InSeSDC2", "2"}, {"InNSeSDC2", "3"}, {"InOpRs", "4"}, {"InOpDIS", "4"},
        Save, {"ctlTabCombo1", "Allocation", "m"}, {"cmdAddNew2", "", "", {{"dcoRES_SCHOOL_DISTRICT_ID", QuarryHill}}},
        {"P2AllocDIS", "2.5"}, {"cmdRecalculate2"}, {"ctlTabCombo1", "Transfer"}, {"cboTranType", "In", "m"},
        {"cmdAddNew2", "", "",
            {{"dcoRES_COUNTY_ID", "Fenwick County SELPA"}, {"dcoRES_SCHOOL_DISTRICT_ID", AlderCreek}}},
        {"TrRs", "7"}, {"cmdRecalculate2"}}};
const Program MentalHealth{"SELPAMENTALHEALTH", "m",
    {{"cmdAddNew"}, {"ProviderName", "Harbor Crest Center"}, {"ProviderAddress", "12 Quay Road"},
        {"ProviderCity", "Marrowmere"}, {"ProviderState", "CA"}, {"ProviderZip", "95501"},
        {"StudentBirthDate", "03/14/2004"}, {"StudentPlacementDate", "09/01/2017"}, {"PELDRINStudentID", "ab12"},
        Save}};

const Lea QuarryHillLea{51, 61040, 0};
const Lea Brightwater{51, 61020, 0};
const Lea JointUnionHigh{51, 61030, 0};
const Lea CountyOffice{51, 10512, 0};
const Lea DiscoveryCharter{51, 61040, 5130031};
const Lea CommunityCharter{51, 10512, 5130021};
const Lea RegionalSelpa{51, 61040, 5199001};
const Lea AlderCreekLea{51, 61010, 0};
const Lea Oxbow{52, 62030, 0};
const Lea OxbowCharter{52, 62030, 5230011};
const Lea FenwickSelpa{52, 62030, 5299001};
const Lea FenwickElementary{52, 62010, 0};

// What the import makes otherwise of a case's file than the screen stored:
// `refusal`, the problem of line 2 for which a rule of the import refuses
// the file whole; or `evenOut`, which brings the exporting installation's
// rows to what the import stores before they are compared (the rows must
// differ before it).
struct ImportedOtherwise {
    const char* refusal = nullptr;
    const char* evenOut = nullptr;
};

// A district whose charter schools' basic aid it enters itself
// (CS_BA_CHARTER_FILL_BY_DIST, as Brightwater's) brings in ATT_SD, CS_BA,
// BRL_SD_CSP_NEW and NSS only.
const ImportedOtherwise BasicAidByDistrict{"district \"61020\" reports its charter schools' basic aid on other programs"};
// Miscellaneous funds come in for the Annual period only.
const ImportedOtherwise TaxMiscBeforeAnnual{"TAXMISC rows come in for period 3 (Annual) only; PERIOD_ID is 2"};
// A text data file has no empty text apart from an empty field: the
// justification the screen stores as an empty text comes in as Null.
const ImportedOtherwise EmptyJustification{nullptr, "UPDATE InfantFunding SET Justification = NULL WHERE Justification = ''"};

// The marks a screen opens on, given to Quarry Hill Unified, which the demo
// has without them.
const char* const SupplementOfQuarryHill
    = "UPDATE KIV_LEAS SET EXCEPTION_ATT_SUPP = -1 WHERE SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 0";
const char* const BasicAidChoiceOfQuarryHill = "UPDATE KIV_LEAS SET IS_BASIC_AID = -1, is_basic_aid_CHOICE = 2 "
                                               "WHERE SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 0";
const char* const OpenEnrollmentOfQuarryHill = "UPDATE KIV_LEAS SET IS_BASIC_AID = -1, is_basic_aid_OE = -1 "
                                               "WHERE SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 0";
const char* const CorrectionalOfQuarryHill
    = "UPDATE KIV_LEAS SET AICFParticipant = -1 WHERE SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 0";

// A program saved by a user in a period for an LEA of the user's list.
// `setUp` changes the directory of both installations.
struct RoundTrip {
    const Program* program;
    const char* contact;
    qint32 period;
    Lea lea;
    const char* setUp = "";
    const ImportedOtherwise* otherwise = nullptr;
};

const RoundTrip RoundTrips[] = {
    {&AttSd, "Marcus Ocampo", 2, QuarryHillLea},
    {&AttSd, "Dana Whitfield", 2, QuarryHillLea},
    {&AttSdSupp, "Marcus Ocampo", 2, QuarryHillLea, SupplementOfQuarryHill},
    {&AttSdSupp, "Dana Whitfield", 2, QuarryHillLea, SupplementOfQuarryHill},
    {&AttSdSuppOfBrightwater, "Dana Whitfield", 2, Brightwater, "", &BasicAidByDistrict},
    {&AttSdBs, "Marcus Ocampo", 2, QuarryHillLea, BasicAidChoiceOfQuarryHill},
    {&AttSdBs, "Dana Whitfield", 2, QuarryHillLea, BasicAidChoiceOfQuarryHill},
    {&AttSdBsOfBrightwater, "Dana Whitfield", 2, Brightwater, "", &BasicAidByDistrict},
    {&AttSdBaoe, "Marcus Ocampo", 2, QuarryHillLea, OpenEnrollmentOfQuarryHill},
    {&AttSdBaoe, "Dana Whitfield", 2, QuarryHillLea, OpenEnrollmentOfQuarryHill},
    {&AttSdBaoe, "Dana Whitfield", 2, Brightwater, "", &BasicAidByDistrict},
    {&ClassSize, "Marcus Ocampo", 2, QuarryHillLea},
    {&ClassSize, "Dana Whitfield", 2, QuarryHillLea},
    {&AdaTransfer, "Marcus Ocampo", 1, QuarryHillLea},
    {&AdaTransfer, "Dana Whitfield", 1, QuarryHillLea},
    {&SmallSchools, "Marcus Ocampo", 2, QuarryHillLea},
    {&SmallSchools, "Dana Whitfield", 2, QuarryHillLea},
    {&Aicf, "Marcus Ocampo", 2, QuarryHillLea, CorrectionalOfQuarryHill},
    {&Aicf, "Dana Whitfield", 2, JointUnionHigh},
    {&Aicf, "Dana Whitfield", 2, CountyOffice},
    {&Migrant, "Marcus Ocampo", 3, QuarryHillLea},
    {&Migrant, "Dana Whitfield", 3, QuarryHillLea},
    {&DistrictAudit, "Marcus Ocampo", 3, QuarryHillLea},
    {&DistrictAudit, "Dana Whitfield", 3, QuarryHillLea},
    {&AttCoe, "Dana Whitfield", 2, CountyOffice},
    {&AttCoeDistFund, "Dana Whitfield", 2, CountyOffice},
    {&FosterYouth, "Dana Whitfield", 2, CountyOffice},
    {&CountyAdjustments, "Dana Whitfield", 2, CountyOffice},
    {&CountyAudit, "Dana Whitfield", 3, CountyOffice},
    {&Tax, "Dana Whitfield", 2, CountyOffice},
    {&Tax, "Tomas Lindqvist", 2, CountyOffice},
    {&TaxMisc, "Dana Whitfield", 3, CountyOffice},
    {&TaxMisc, "Dana Whitfield", 2, CountyOffice, "", &TaxMiscBeforeAnnual},
    {&TaxAllocation, "Dana Whitfield", 2, CountyOffice},
    {&BasicAidCharter, "Priya Raman", 2, DiscoveryCharter},
    {&BasicAidCharter, "Marcus Ocampo", 2, DiscoveryCharter},
    {&BasicAidCharter, "Dana Whitfield", 2, DiscoveryCharter},
    {&CharterAdjustments, "Rafael Okonkwo", 2, CommunityCharter},
    {&CharterAdjustments, "Dana Whitfield", 2, CommunityCharter},
    {&CharterAudit, "Priya Raman", 3, DiscoveryCharter},
    {&CharterAudit, "Marcus Ocampo", 3, DiscoveryCharter},
    {&CharterAudit, "Rafael Okonkwo", 3, CommunityCharter},
    {&CharterAudit, "Dana Whitfield", 3, CommunityCharter},
    {&CharterLocation, "Priya Raman", 1, DiscoveryCharter},
    {&CharterLocation, "Marcus Ocampo", 1, DiscoveryCharter},
    {&CharterLocation, "Rafael Okonkwo", 1, CommunityCharter},
    {&CharterLocation, "Dana Whitfield", 1, CommunityCharter},
    {&CostPool, "Helen Stroud", 3, RegionalSelpa},
    {&CostPool, "Marcus Ocampo", 3, RegionalSelpa},
    {&CostPool, "Dana Whitfield", 3, RegionalSelpa},
    {&InfantFunding, "Helen Stroud", 2, RegionalSelpa, "", &EmptyJustification},
    {&InfantFunding, "Marcus Ocampo", 2, RegionalSelpa, "", &EmptyJustification},
    {&InfantFunding, "Dana Whitfield", 2, RegionalSelpa, "", &EmptyJustification},
    {&MentalHealth, "Helen Stroud", 3, RegionalSelpa},
    {&MentalHealth, "Marcus Ocampo", 3, RegionalSelpa},
    {&MentalHealth, "Dana Whitfield", 3, RegionalSelpa},
    // A SELPA program at an LEA of a SELPA list other than the unit.
    {&CostPool, "Helen Stroud", 3, AlderCreekLea},
    {&CostPool, "Marcus Ocampo", 3, AlderCreekLea},
    // A district of the second county that administers its SELPA, with its charter school.
    {&AttSd, "Grace Ndiaye", 2, Oxbow},
    {&ClassSize, "Grace Ndiaye", 2, Oxbow},
    {&Aicf, "Grace Ndiaye", 2, Oxbow},
    {&Migrant, "Grace Ndiaye", 3, Oxbow},
    {&DistrictAudit, "Grace Ndiaye", 3, Oxbow},
    {&CharterAudit, "Grace Ndiaye", 3, OxbowCharter},
    {&CostPool, "Grace Ndiaye", 3, FenwickSelpa},
    {&CostPool, "Grace Ndiaye", 3, FenwickElementary},
};

// Shows a case by its program, user, period and LEA.
void PrintTo(const RoundTrip& c, std::ostream* os)
{
    *os << c.program->form << " by " << c.contact << " at period " << c.period << " for " << c.lea.county << '-'
        << c.lea.district << '-' << c.lea.school;
}

// The tables a program's text data file carries.
QStringList tablesOf(const QString& form)
{
    if (form == QLatin1String("INFANTFUNDING"))
        return {form, QStringLiteral("InfantFundingAllocation"), QStringLiteral("InfantFundingTransfer")};
    return {form};
}

// The control a step names on a screen or a dialog: the open one of the
// pages' fields of that column, else the window's control of that name.
QWidget* controlOf(QWidget& window, const QString& name)
{
    QWidget* field = nullptr;
    if (auto* screen = qobject_cast<entry::EntryForm*>(&window)) {
        for (entry::FieldGridControl* page : screen->pages()) {
            QWidget* control = page->control(name);
            if (control && (!field || control->isEnabled()))
                field = control;
        }
    }
    return field ? field : window.findChild<QWidget*>(name);
}

// Works one control as the user does.
void work(QWidget* control, const QString& name, const QString& text)
{
    ASSERT_NE(control, nullptr) << name.toStdString();
    // A list the window keeps at its one entry (the county of a county office's dialog).
    if (auto* list = qobject_cast<QComboBox*>(control); list && !list->isEnabled() && list->currentText() == text)
        return;
    ASSERT_TRUE(control->isEnabled()) << name.toStdString();
    if (auto* box = qobject_cast<platform::ui::GTMaskNum*>(control))
        return tests::typeIntoBox(box, name, text);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->click();
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        const int entry = list->findText(text);
        ASSERT_GE(entry, 0) << name.toStdString() << " offers no " << text.toStdString() << " but "
                            << tests::entriesOf(list).join(QStringLiteral(", ")).toStdString();
        list->setCurrentIndex(entry);
        emit list->activated(entry);
        return;
    }
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString() << ": " << text.toStdString();
        list->clearSelection();
        items.first()->setSelected(true);
        return;
    }
    if (auto* tabs = control->findChild<QTabBar*>()) {
        QStringList shown;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->tabText(tab) == text) {
                tabs->setCurrentIndex(tab);
                QCoreApplication::processEvents();
                return;
            }
            shown << tabs->tabText(tab);
        }
        FAIL() << name.toStdString() << " has no tab " << text.toStdString() << " but "
               << shown.join(QStringLiteral(", ")).toStdString();
    }
    // A text or date box.
    control->setFocus();
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(control, text);
    control->clearFocus();
}

// Answers the next modal dialog: its controls worked in order, then Add Record.
void answerDialog(const std::vector<std::pair<const char*, const char*>>& answers)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, answers, tries] {
        QWidget* dialog = QApplication::activeModalWidget();
        if ((!dialog || !dialog->isVisible()) && ++*tries < 1000)
            return;
        timer->stop();
        timer->deleteLater();
        ASSERT_NE(dialog, nullptr) << "no dialog came up";
        for (const auto& [name, text] : answers)
            work(controlOf(*dialog, QLatin1String(name)), QLatin1String(name), QLatin1String(text));
        work(controlOf(*dialog, QStringLiteral("cmdAddNew")), QStringLiteral("cmdAddNew"), QString());
        // A dialog that did not take the answers is left, so that the test goes on to fail.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog did not take the answers";
            dialog->close();
        }
    });
    timer->start();
}

class TextExportRoundTrip : public tests::CertifiedExchangeFixture, public ::testing::WithParamInterface<RoundTrip> {
protected:
    void expectPrompts(const char* prompts)
    {
        for (const char* prompt = prompts; *prompt; ++prompt) {
            if (*prompt == 'y')
                prompter.expect(PromptKind::YesNo, Answer::Yes);
            else
                prompter.expect(PromptKind::Message);
        }
    }

    // Shows the list of LEAs that offers the program for the LEA, ticks the
    // LEA and the program there and highlights the LEA with a click on its
    // row, as the user chooses what to open and to export.
    void chooseInMainWindow(app::frmMain& window, const Lea& lea, const QString& form)
    {
        // The kind of LEA the list shows: the tax programs are on the
        // auditor's list, the charter and SELPA ones on the lists of their
        // kinds, the attendance ones on the county offices' or districts'.
        const QString category
            = scalar(QStringLiteral("SELECT CATEGORY FROM OZR_MULV_FORMS WHERE FORM_NAME = ?"), {form}).toString();
        qint32 kind = category == u"T" ? 7 : category == u"CA" ? 4 : category == u"S" ? 5 : 0;
        if (kind == 0) {
            kind = qint32(
                scalar(QStringLiteral("SELECT LEA_TYPE FROM KIV_LEAS WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = ? "
                                      "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
                    {lea.county, lea.district, lea.school})
                    .toLong());
        }
        if (core::gGlobalParam.UserGroup != kind) {
            if (kind == 2)
                window.mnuLEA_COE_Click();
            else if (kind == 3)
                window.mnuLEA_SD_Click();
            else if (kind == 4)
                window.mnuLEA_Charter_Click();
            else if (kind == 5)
                window.mnuSelpa_Click();
            else
                window.mnuLEA_COE_Auditor_Click();
        }
        execute(QStringLiteral("UPDATE KIV_LEAS SET SELECTED = 'Yes' WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = ? "
                               "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
            {lea.county, lea.district, lea.school});
        execute(QStringLiteral("UPDATE OZR_MULV_FORMS SET SELECTED = 'Yes' WHERE FORM_NAME = ?"), {form});
        window.RefreshTopandBottomGrid(true);
        platform::ui::RecordsetGrid* grid = window.dgLEA;
        const platform::ui::RecordsetModel* model = grid->recordsetModel();
        ASSERT_NE(model, nullptr);
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->displayText(row, model->columnOf(QStringLiteral("DISTRICT_ID"))).toInt() == lea.district
                && model->displayText(row, model->columnOf(QStringLiteral("SCHOOL_ID"))).toInt() == lea.school) {
                grid->scrollToTop();
                QTest::mouseClick(grid->pressTargetOf(row, -1), Qt::LeftButton, {}, grid->pointOf(row, -1));
                return;
            }
        }
        FAIL() << "the list does not hold the LEA";
    }

    // The import dialog that comes up next: "Select File" (the file is the
    // answer to its question), then "Close".
    static void selectFileInImportDialog()
    {
        auto* timer = new QTimer;
        timer->setInterval(5);
        auto tries = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [timer, tries] {
            auto* dialog = qobject_cast<exchange::frmImportAscii*>(QApplication::activeModalWidget());
            if ((!dialog || !dialog->isVisible()) && ++*tries < 1000)
                return;
            timer->stop();
            timer->deleteLater();
            ASSERT_NE(dialog, nullptr) << "no import dialog came up";
            dialog->cmdAction->click();
            dialog->cmdClose->click();
        });
        timer->start();
    }

    void perform(QDialog& screen, const Step& step)
    {
        SCOPED_TRACE(step.control);
        expectPrompts(step.prompts);
        if (!step.dialog.empty())
            answerDialog(step.dialog);
        work(controlOf(screen, QLatin1String(step.control)), QLatin1String(step.control), QLatin1String(step.text));
        if (!step.dialog.empty()) {
            screen.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
        }
    }
};

// The rows of every table of the file and the program's status rows (but for
// their dates) are the exporting installation's, with the columns the import
// sets: no errors, no warnings, no edit check date.
TEST_P(TextExportRoundTrip, TheProgramsTextExportImportsIntoAFreshInstallationAsStored)
{
    const RoundTrip& c = GetParam();
    const QString form = QLatin1String(c.program->form);
    skipPauses();
    if (*c.setUp)
        execute(QLatin1String(c.setUp));
    app::frmMain& window = logOnAs(QLatin1String(c.contact));
    setPeriod(c.period);
    chooseInMainWindow(window, c.lea, form);
    selectScreen(form, c.lea);
    ASSERT_TRUE(selectedScreenOpens());

    expectPrompts(c.program->opening);
    std::unique_ptr<QDialog> screen = openScreen<QDialog>();
    ASSERT_TRUE(screen);
    for (const Step& step : c.program->steps)
        perform(*screen, step);
    screen->close();
    ASSERT_TRUE(prompter.scriptDone());
    ASSERT_TRUE(shownErrorReports.empty());

    // File > Export > ASCII File for the ticked LEA and program, saved under the name the user gives.
    const QString path = installation.basePath() + QStringLiteral("/Export/") + form + QStringLiteral(".txt");
    QStringList exportLogs;
    const core::StatusWindowHandler shownBefore
        = core::setStatusWindowHandler([&exportLogs](const QString& text) { exportLogs << text; });
    prompter.expect(PromptKind::SaveFile, Answer::Ok, path);
    window.mnuNew_ExportASCII_Click();
    core::setStatusWindowHandler(shownBefore);
    ASSERT_TRUE(prompter.scriptDone());
    ASSERT_EQ(exportLogs.size(), 1);
    ASSERT_TRUE(exportLogs.first().contains(QStringLiteral("ASCII Data FileName: ") + path)) << exportLogs.first().toStdString();
    const qint32 formNo
        = qint32(scalar(QStringLiteral("SELECT FORM_NO FROM OZR_MULV_FORMS WHERE FORM_NAME = ?"), {form}).toLong());

    // The same contact logs on in a fresh installation, highlights the LEA
    // and brings the file in with File > Import > ASCII File.
    const bool refused = c.otherwise && c.otherwise->refusal;
    const QString imported = intoAnotherInstallation([&] {
        if (*c.setUp)
            core::gAdoUtils->Conn().execute(QLatin1String(c.setUp));
        app::frmMain& receiving = logOnAs(QLatin1String(c.contact));
        setPeriod(c.period);
        chooseInMainWindow(receiving, c.lea, form);
        prompter.expect(PromptKind::OpenFile, Answer::Ok, path);
        if (refused)
            prompter.expect(PromptKind::Message);
        selectFileInImportDialog();
        receiving.mnuNew_ImportASCII_Click();
    });
    ASSERT_TRUE(prompter.scriptDone());
    if (refused) {
        EXPECT_EQ(prompter.prompts().back().text,
            exchange::importFailureMessage() + QStringLiteral("\r\nLine 2: ") + QLatin1String(c.otherwise->refusal) + u'.');
        EXPECT_TRUE(rowsOf(imported, form).isEmpty());
        return;
    }
    const QString exporting = installation.databasePath();
    if (c.otherwise) {
        EXPECT_NE(rowsOf(imported, form, true), rowsOf(exporting, form, true));
        execute(QLatin1String(c.otherwise->evenOut));
    }
    for (const QString& table : tablesOf(form)) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_FALSE(rowsOf(exporting, table).isEmpty());
        EXPECT_EQ(rowsOf(imported, table, true), rowsOf(exporting, table, true));
    }
    const QString status = QStringLiteral("(SELECT FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, "
                                          "FISCAL_YEAR, NUM_RECORD, CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS "
                                          "WHERE FORM_NO = %1 AND NUM_RECORD IS NOT NULL)")
                               .arg(formNo);
    EXPECT_EQ(rowsOf(imported, status), rowsOf(exporting, status));
    EXPECT_EQ(rowsOf(exporting, status).size(), 1);
    const QString checkResults = QStringLiteral("(SELECT NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE FROM LEA_FORMS_STATUS "
                                                "WHERE FORM_NO = %1 AND NUM_RECORD IS NOT NULL)")
                                     .arg(formNo);
    EXPECT_EQ(rowsOf(imported, checkResults), QStringList{QStringLiteral("0|0|<null>")});
}

INSTANTIATE_TEST_SUITE_P(ProgramsAndUsers, TextExportRoundTrip, ::testing::ValuesIn(RoundTrips),
    [](const ::testing::TestParamInfo<RoundTrip>& info) {
        const RoundTrip& c = info.param;
        const std::string contact = c.contact;
        std::string name = std::string(c.program->form) + '_' + contact.substr(0, contact.find(' ')) + "_P"
            + std::to_string(c.period) + '_' + std::to_string(c.lea.district);
        if (c.lea.school != 0)
            name += '_' + std::to_string(c.lea.school);
        return name;
    });

} // namespace
