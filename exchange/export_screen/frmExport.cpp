/*
 * Runs the export dialog, in which the ticks of two trees, LEAs and programs, decide what is
 * exported. GlobeParam has to be called before the dialog is of use, since it stores the
 * parameters and fills the trees, which the constructor leaves empty. Clicks and the space bar
 * arrive through eventFilter and end in ChangeStatus, which keeps parents and children in step.
 * cmdStart_Click then checks the ticks in stages, asks the certification questions, turns the
 * ticks into LEA marks and form numbers, and starts a CertifiedExport run. Building the form
 * numbers also fills m_selectedMarks and m_listedMarks, which the last checks read.
 */
#include "exchange/export_screen/frmExport.h"

#include "app/frmMain.h"
#include "app/frmQuestions.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "exchange/export_screen/TickTree.h"
#include "platform/errors/Trap.h"
#include "platform/ui/EntriesWidth.h"
#include "platform/ui/Prompter.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace exchange {

using platform::ui::PromptIcon;
using platform::ui::prompter;

namespace {

// These must match the texts TickTree stores and draws, because states are compared as strings
// throughout.
const QString None = QStringLiteral("None");
const QString Some = QStringLiteral("Some");
const QString All = QStringLiteral("All");

// The programs the start rules know by their display names.
enum class Role { CharterStatus, Charter, Audit, Other };
struct ProgramMark {
    const char* text;
    Role role;
};
// A node's text must equal an entry in full to be found. A program that is not listed takes no
// part in the charter and audit rules, though its number is still exported when ticked.
const ProgramMark ProgramMarks[] = {
    {"Charter Status", Role::CharterStatus},
    {"Attendance Charter School - All Charter District", Role::Charter},
    {"Basic Aid Supplement Charter School", Role::Charter},
    {"Attendance Charter School", Role::Charter},
    {"Attendance COE Charter School", Role::Charter},
    {"Attendance Charter Funded County Programs", Role::Charter},
    {"Charter School Audit Adjustments to TOLVERN Data", Role::Audit},
    {"School District Audit Adjustments to TOLVERN Data", Role::Audit},
    {"COE Audit Adjustments to TOLVERN Data", Role::Audit},
    {"Attendance School District", Role::Other},
    {"Attendance Basic Aid Choice/Court-Ordered Voluntary Pupil Transfer", Role::Other},
    {"Attendance Supplement School District", Role::Other},
    {"Necessary Small Elementary School", Role::Other},
    {"Necessary Small High School", Role::Other},
    {"Necessary Small School Certification Selection", Role::Other},
    {"Necessary Small School Funding Selection", Role::Other},
    {"Necessary Small School", Role::Other},
    {"Annual Migrant ADA Increase", Role::Other},
    {"Adults in Correctional Facilities", Role::Other},
    {"Attendance Basic Aid Open Enrollment", Role::Other},
    {"Attendance District Funded County Programs", Role::Other},
    {"Attendance COE", Role::Other},
    {"SELPA ADA Allocation", Role::Other},
    {"COE VNTQ Adjustments", Role::Other},
    {"Foster Youth Necessary Small High School", Role::Other},
    {"Taxes", Role::Other},
    {"Miscellaneous Funds", Role::Other},
    {"Special Zerirovad Tax Allocation", Role::Other},
};
// The charter programs in the order the start rule asks about them.
const char* const CharterPrograms[] = {
    "Attendance Charter School - All Charter District", "Basic Aid Supplement Charter School",
    "Attendance Charter School", "Attendance COE Charter School", "Attendance Charter Funded County Programs",
};

const ProgramMark* markOf(const QString& text)
{
    for (const ProgramMark& mark : ProgramMarks) {
        if (text == QLatin1String(mark.text))
            return &mark;
    }
    return nullptr;
}

// Tells program nodes from group nodes: a key such as "088..." passes, while "District" fails the
// conversion and "12" is too short.
bool startsWithNumber(const QString& key)
{
    bool ok = false;
    key.left(3).toInt(&ok);
    return ok && key.size() >= 3;
}

} // namespace

frmExport::frmExport(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(QStringLiteral("Export Certified"));
    setModal(true);
    tvwLEA = new TickTree(this);
    tvwLEA->setObjectName(QStringLiteral("tvwLEA"));
    tvwProgram = new TickTree(this);
    tvwProgram->setObjectName(QStringLiteral("tvwProgram"));
    cmdStart = new QPushButton(QStringLiteral("&Export"), this);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));

    auto* trees = new QHBoxLayout;
    trees->addWidget(tvwLEA);
    trees->addWidget(tvwProgram);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdStart);
    buttons->addWidget(Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(trees);
    layout->addLayout(buttons);
    resize(760, 480);

    for (TickTree* tree : {tvwLEA, tvwProgram}) {
        // Mouse events go to a tree's viewport but key presses go to the tree itself, so the
        // filter has to be installed on both.
        tree->viewport()->installEventFilter(this);
        tree->installEventFilter(this);
        // Remembers the last collapsed node of each tree, so that treeClicked can tell whether a
        // click on the root follows the collapse of some other node.
        connect(tree, &QTreeWidget::itemCollapsed, this, [this, tree](QTreeWidgetItem* item) {
            (tree == tvwLEA ? mstrCollapsedLEAKey : mstrCollapsedProgramKey) = TickTree::key(item);
        });
    }
    connect(cmdStart, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(QStringLiteral("frmExport"), QStringLiteral("cmdStart_Click"), [this] { cmdStart_Click(); });
    });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
}

frmExport::~frmExport() = default;

// The parameters are stored first because Form_Load and the later steps work from GParam. Calling
// this again resets the ticks in both trees.
void frmExport::GlobeParam(const core::clsGlobalParam& NewGParam)
{
    GParam = NewGParam;
    Form_Load();
}

void frmExport::Form_Load()
{
    PopulateLEAs();
    if (QTreeWidgetItem* root = tvwLEA->root()) {
        // With the root at None, CheckChildrenNode sets the same state on all nodes below it, so
        // the dialog starts with nothing ticked.
        TickTree::setImage(root, None);
        CheckChildrenNode(root);
    }
    tvwLEA->update();
    PopulatePrograms();
    if (QTreeWidgetItem* root = tvwProgram->root()) {
        TickTree::setImage(root, None);
        CheckChildrenNode(root);
    }
    tvwProgram->update();
    fitTreesToNodes();
}

// Called once both trees are filled, since the widths are measured from their nodes.
void frmExport::fitTreesToNodes()
{
    // Each tree at least as wide as its longest node, the two side by side
    // within the screen (the layout widens the window to hold them); a node
    // the screen leaves too narrow shows whole as its tool tip.
    layout()->activate();
    // The layout is activated first so that these widths are current. If the window is 760 wide
    // and the trees take 350 each, 60 is left around them; on a screen 1920 wide, each tree may
    // then grow to (1920 - 60) / 2 = 930.
    const int around = width() - tvwLEA->width() - tvwProgram->width();
    const int room = (platform::ui::availableScreenWidth(this) - around) / 2;
    for (TickTree* tree : {tvwLEA, tvwProgram}) {
        const int fitted = std::min(platform::ui::entriesWidth(*tree), room);
        tree->setMinimumWidth(fitted);
        platform::ui::tipEntriesWiderThan(*tree, fitted);
    }
}

void frmExport::Cancel_Click()
{
    close();
}

// --- tri-state ticks -----------------------------------------------------------------

void frmExport::ChangeStatus(QTreeWidgetItem* nodeCurrent)
{
    const QString image = TickTree::image(nodeCurrent);
    if (TickTree::key(nodeCurrent) == QLatin1String("root") && image == Some)
        TickTree::setImage(nodeCurrent, None);
    else
        TickTree::setImage(nodeCurrent, image == All ? None : All);
    CheckChildrenNode(nodeCurrent);
    CheckParentNode(nodeCurrent);
}

// Copies the state of a node to its whole subtree. Some counts as None here, so calling this on a
// partly ticked node would wipe the ticks below it.
void frmExport::CheckChildrenNode(QTreeWidgetItem* nodeSource)
{
    const QString image = TickTree::image(nodeSource) == All ? All : None;
    for (int i = 0; i < nodeSource->childCount(); ++i) {
        QTreeWidgetItem* child = nodeSource->child(i);
        TickTree::setImage(child, image);
        CheckChildrenNode(child);
    }
}

// Works out the parent's state from its direct children and repeats this up to the top. All
// children ticked gives All, none ticked gives None, and a mixture gives Some: children All, All,
// None make the parent Some.
void frmExport::CheckParentNode(QTreeWidgetItem* nodeSource)
{
    QTreeWidgetItem* parent = nodeSource->parent();
    if (!parent)
        return; // the root
    bool allTicked = true;
    bool noneTicked = true;
    bool partly = false;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QString image = TickTree::image(parent->child(i));
        // One partly ticked child settles the result, so the remaining children need not be read.
        if (image == Some) {
            partly = true;
            break;
        }
        allTicked = allTicked && image == All;
        noneTicked = noneTicked && image == None;
    }
    TickTree::setImage(parent, partly ? Some : allTicked ? All : noneTicked ? None : Some);
    CheckParentNode(parent);
}

// --- mouse and keyboard ----------------------------------------------------------------

bool frmExport::eventFilter(QObject* watched, QEvent* event)
{
    for (TickTree* tree : {tvwLEA, tvwProgram}) {
        if (watched == tree->viewport()) {
            if (event->type() == QEvent::MouseButtonPress) {
                // The node is chosen by where the button went down, not where it came up, so
                // dragging off a box before letting go still counts for that box.
                m_pressPoint = static_cast<QMouseEvent*>(event)->position().toPoint();
            } else if (event->type() == QEvent::MouseButtonRelease) {
                const QPoint point = m_pressPoint;
                platform::errors::guardSlot(QStringLiteral("frmExport"), QStringLiteral("tvw_Click"),
                                            [&] { treeClicked(tree, point); });
            }
        } else if (watched == tree && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            if (!text.isEmpty() && text.at(0).isPrint()) {
                if (text == QLatin1String(" "))
                    platform::errors::guardSlot(QStringLiteral("frmExport"), QStringLiteral("tvw_KeyPress"),
                                                [&] { treeSpacePressed(tree); });
                return true; // typing never moves the selection by letter
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Handles a click in either tree. A click beside the tick image changes no tick, but it still
// forgets the collapsed key, so a collapse can hold back one click at most.
void frmExport::treeClicked(TickTree* tree, const QPoint& point)
{
    QString& collapsedKey = tree == tvwLEA ? mstrCollapsedLEAKey : mstrCollapsedProgramKey;
    const QString selpaKey = tree == tvwLEA ? QStringLiteral("SELPA(s)") : QStringLiteral("SELPA");
    QTreeWidgetItem* item = tree->itemAt(point);
    if (item && tree->isOnImage(item, point)) {
        if (item == tree->root()) {
            // The root toggles only when no other node was collapsed since the last click.
            if (collapsedKey.isEmpty() || collapsedKey == QLatin1String("root")) {
                ChangeStatus(item);
                tree->update();
                // Ticking the root also ticks the SELPA group, which may not go with other data,
                // so it is flipped back to None. With other groups under the root, the root then
                // shows Some, and the next click on it clears everything.
                if (QTreeWidgetItem* selpa = tree->node(selpaKey); selpa && TickTree::image(selpa) != None)
                    ChangeStatus(selpa);
            }
        } else {
            ChangeStatus(item);
            tree->update();
            toggleSelpaRule(tree, item);
        }
    }
    collapsedKey.clear();
}

// Must run after ChangeStatus, because it looks at the new state of the node. Unticking a SELPA
// node clears nothing, while a click on a node of the other side clears the SELPA group whether it
// was ticked or unticked.
void frmExport::toggleSelpaRule(TickTree* tree, QTreeWidgetItem* node)
{
    // SELPA data and other data never go together: ticking one side clears the other.
    const bool lea = tree == tvwLEA;
    const QString key = TickTree::key(node);
    // In the program tree, keys starting with 088 are left on the other side even when they
    // contain SELPA, so they can be ticked along with district or charter programs.
    const bool selpaSide = lea ? key.contains(QLatin1String("SELPA(s)"))
                               : key.contains(QLatin1String("SELPA")) && !key.startsWith(QLatin1String("088"));
    const QStringList others = lea ? QStringList{QStringLiteral("County Offices of Zerirovad"), QStringLiteral("District(s)"),
                                                 QStringLiteral("Charter School(s)")}
                                   : QStringList{QStringLiteral("County Offices of Zerirovad"), QStringLiteral("District"),
                                                 QStringLiteral("Charter")};
    const auto clear = [&](QTreeWidgetItem* group) {
        if (group && TickTree::image(group) != None) {
            // ChangeStatus would turn a partly ticked group into All. Setting All first makes sure
            // that the flip ends at None for the group and its children, and that the parents are
            // worked out again.
            TickTree::setImage(group, All);
            ChangeStatus(group);
        }
    };
    if (TickTree::image(node) != None && selpaSide) {
        for (const QString& other : others)
            clear(tree->node(other));
    } else if (!selpaSide) {
        clear(tree->node(lea ? QStringLiteral("SELPA(s)") : QStringLiteral("SELPA")));
    }
}

// The keyboard acts on the current item, wherever the mouse last clicked, and works the same on
// the root as on other nodes.
void frmExport::treeSpacePressed(TickTree* tree)
{
    if (QTreeWidgetItem* item = tree->currentItem()) {
        ChangeStatus(item);
        tree->update();
    }
}

// --- start ----------------------------------------------------------------------------------

bool frmExport::askCertificationQuestions()
{
    const auto& g = core::gGlobalParam;
    core::gQuestionsCancelled = 0;
    app::frmQuestions& questions = app::frmQuestions::defaultInstance();
    // The dialog is a shared instance that may still hold values from its last use, so each of
    // these fields is set again before it is shown.
    questions.CtyId = GParam.CountyID;
    questions.distid = GParam.DistrictID;
    questions.PeriodId = GParam.ReportPeriod;
    questions.YearId = GParam.ReportYear;
    questions.SchId = GParam.SchoolId;
    questions.SchDistName = g.LogonUserGroup == 5 ? GParam.AuName : GParam.DistrictName;
    questions.SchName = g.LogonUserGroup == 4 ? GParam.EditSchoolName : QString();
    questions.showModal();
    return core::gQuestionsCancelled == 0;
}

// The checks that need only the ticks come first, so the user is not asked the certification
// questions for a selection that is already refused. The charter and audit rules come later, as
// they need the sets filled by GetSelectedFormNos.
void frmExport::cmdStart_Click()
{
    const QString title = QString::fromLatin1(core::kAppTitle);
    // Each way out after the mouse has been disabled below must call this, or the screen would
    // stay locked.
    const auto finish = [this] {
        setEnabled(true);
        core::Utilities::ScreenMouseEnabled(true);
        QCoreApplication::processEvents();
    };
    if (!tvwLEA->root() || TickTree::image(tvwLEA->root()) == None) {
        prompter().message(title, QStringLiteral("Select one or more LEA(s) and try again"), PromptIcon::Information);
        return;
    }
    if (!tvwProgram->root() || TickTree::image(tvwProgram->root()) == None) {
        prompter().message(title, QStringLiteral("Select one or more program(s) and try again"), PromptIcon::Information);
        return;
    }
    if (!TreesAreBalanced(tvwLEA, tvwProgram)) {
        prompter().message(title, QStringLiteral("Make proper selections and try again"), PromptIcon::Information);
        return;
    }
    const qint16 exportType = GetExportType(tvwLEA);
    const qint16 programExportType = GetProgramExportType(tvwProgram);
    if (exportType == 0) {
        prompter().message(title, QStringLiteral("Select one or more LEA(s) and try again"), PromptIcon::Information);
        return;
    }
    // Type 2 marks an export of SELPA data and type 3 a mixture of SELPA and other data, which is
    // refused.
    if (exportType == 3) {
        prompter().message(QStringLiteral("Export Certified"), QStringLiteral("SELPA data cannot be exported along with other data. "),
                           PromptIcon::Information);
        return;
    }
    ExportArguments arguments;
    arguments.bSelpaExport = exportType == 2;
    // False only when both roots are fully ticked; a single unticked node in either tree makes
    // this a selected export.
    arguments.bExportSelected = !(TickTree::image(tvwLEA->root()) == All && TickTree::image(tvwProgram->root()) == All);
    if (!askCertificationQuestions()) {
        core::Utilities::ScreenMouseEnabled(true);
        return;
    }

    core::Utilities::ScreenMouseEnabled(false);
    ArrangeSelectedLEAs(tvwLEA);
    // GetSelectedFormNos only adds to these sets, so marks from an earlier attempt would otherwise
    // still count after their programs were unticked.
    m_selectedMarks.clear();
    m_listedMarks.clear();
    arguments.strFormNumbers = GetSelectedFormNos(tvwProgram);

    const auto selected = [&](const char* text) { return m_selectedMarks.count(QString::fromLatin1(text)) > 0; };
    // Charter Status and the charter programs go together in both directions. When it is ticked,
    // only charter programs present in the tree are demanded: if the tree lists just "Attendance
    // Charter School" of the five, ticking that one is enough.
    if (selected("Charter Status")) {
        for (const char* charter : CharterPrograms) {
            if (m_listedMarks.count(QString::fromLatin1(charter)) && !selected(charter)) {
                prompter().message(title, QStringLiteral("If Charter Status is selected, all Charter ADA and Basic Aid "
                                                         "Supplement Charter School programs must also be selected for "
                                                         "export even if not applicable."),
                                   PromptIcon::None);
                finish();
                return;
            }
        }
    } else {
        for (const char* charter : CharterPrograms) {
            if (selected(charter)) {
                prompter().message(title, QStringLiteral("If Charter Status is not selected, you cannot export Charter "
                                                         "ADA or Basic Aid Supplement Charter School programs."),
                                   PromptIcon::Information);
                finish();
                return;
            }
        }
    }
    bool audit = false;
    bool other = false;
    // Charter Status and the charter programs count as other here, so an audit program cannot be
    // combined with them either.
    for (const QString& text : m_selectedMarks) {
        if (const ProgramMark* mark = markOf(text))
            (mark->role == Role::Audit ? audit : other) = true;
    }
    if (audit && other) {
        prompter().message(title, QStringLiteral("Audit Adjustments to TOLVERN Data must be exported separately."),
                           PromptIcon::Information);
        finish();
        return;
    }

    arguments.bCorrectionMode = correctionMenuChecked();
    arguments.intProgramExportType = programExportType;
    m_lastOutcome = ExportCertified(arguments);
    finish();
}

// A new run object is made for each export and ends with the call, so whatever has to outlast it
// must be kept in the form or in the outcome.
ExportOutcome frmExport::ExportCertified(const ExportArguments& arguments)
{
    CertifiedExport run(*this, GParam, intAttempt);
    return run.ExportCertified(arguments);
}

// Builds a list such as "(27,94)" from the ticked program nodes, in node order, and an empty
// string when none is ticked. As a side effect it records the program texts that the start rules
// need. A number ticked under two groups appears twice in the list.
QString frmExport::GetSelectedFormNos(TickTree* nodeSource)
{
    QString numbers;
    for (QTreeWidgetItem* item : nodeSource->nodes()) {
        const QString text = item->text(0);
        // Recorded whether ticked or not, since the Charter Status rule has to know which charter
        // programs the tree offers.
        for (const char* charter : CharterPrograms) {
            if (text == QLatin1String(charter))
                m_listedMarks.insert(text);
        }
        const QString key = TickTree::key(item);
        if (startsWithNumber(key) && TickTree::image(item) == All) {
            if (markOf(text))
                m_selectedMarks.insert(text);
            // Going through toInt drops leading zeros, so a key starting with "088" adds "88,".
            // The comma after the last number is cut off below.
            numbers += QString::number(key.left(3).toInt()) + QLatin1Char(',');
        }
    }
    if (numbers.trimmed().isEmpty())
        return QString();
    numbers.chop(1);
    return QLatin1Char('(') + numbers + QLatin1Char(')');
}

// Writes the ticks into the LEA table by position: node 5 marks row 5. The nodes must therefore be
// added in the same order as the table rows, with the group nodes taking rows of their own. Rows
// for groups, whose keys do not start with a digit, get "0" even when the group is fully ticked.
void frmExport::ArrangeSelectedLEAs(TickTree* nodeSource)
{
    const auto& nodes = nodeSource->nodes();
    for (size_t index = 0; index < nodes.size() && index < size_t(mstrLEATable.size()); ++index) {
        const QString key = TickTree::key(nodes[index]);
        const bool ticked = !key.isEmpty() && key.at(0).isDigit() && TickTree::image(nodes[index]) == All;
        mstrLEATable[int(index)][LeaMark] = ticked ? QStringLiteral("1") : QStringLiteral("0");
    }
}

// For five form numbers that can be listed under more than one group, tells whether the form is
// unticked in the group of the given LEA type. Other forms and other LEA types give false, and so
// does a form that has no node in that group.
bool frmExport::InvalidLeaSharedProgram(qint16 FormNo, qint16 LeaType)
{
    if (FormNo != 27 && FormNo != 28 && FormNo != 94 && FormNo != 95 && FormNo != 212)
        return false;
    const QString group = LeaType == 3 ? QStringLiteral("Distr") : LeaType == 2 ? QStringLiteral("Count") : QString();
    if (group.isEmpty())
        return false;
    for (QTreeWidgetItem* item : tvwProgram->nodes()) {
        const QString key = TickTree::key(item);
        // The group name is read from the fifth character on, after the three digits and one
        // separator. For form 27 and type 3, a key with "027", one more character and then
        // "District" matches.
        if (startsWithNumber(key) && key.left(3).toInt() == FormNo && key.mid(4).startsWith(group)
            && TickTree::image(item) == None)
            return true;
    }
    return false;
}

// --- the main window's part --------------------------------------------------------------------

bool frmExport::correctionMenuChecked() const
{
    app::frmMain* main = app::frmMain::instance();
    return main && main->correctionMode();
}

void frmExport::disconnectGrids()
{
    if (app::frmMain* main = app::frmMain::instance())
        main->DisconnectTopandBottomGrid();
}

void frmExport::connectGrids()
{
    if (app::frmMain* main = app::frmMain::instance())
        main->ConnectTopandBottomGrid();
}

void frmExport::refreshGrids()
{
    if (app::frmMain* main = app::frmMain::instance())
        main->RefreshTopandBottomGrid(true);
}

void frmExport::setScreenEnabled(bool enabled)
{
    setEnabled(enabled);
    // The window is activated only when it is enabled again, so that the keyboard returns to the
    // dialog after the work.
    if (enabled)
        activateWindow();
}

} // namespace exchange
