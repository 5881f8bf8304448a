/*
 * Asks the logged-on user to certify the data, and keeps the answers as one row of MulvLeaNotes. A
 * static table describes a block of questions per user group; the constructor builds boxes for
 * every block, and the same index addresses a block in the table and in m_blocks. showModal runs
 * Form_Load, which shows the user's block and fills it from the row found, then waits. cmdOK_Click
 * writes into the recordset that Form_Load left in rsNotes, so CtyId, distid, YearId, PeriodId and
 * SchId must be set before showing and stay unchanged until closing. The outcome is left in
 * core::gQuestionsCancelled.
 */
#include "app/frmQuestions.h"

#include "app/TrimSpaces.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

namespace app {

namespace {

const QString Module = QStringLiteral("frmQuestions");

// A stored question: its answer and comment columns (Qn<n>, Qn<n>Comments),
// its text, buttons and comment box, the message when Yes has no comment,
// and the comment box's tooltip.
struct StoredQuestion {
    // Counts from 1 within a block and is one less than the number in the question's text, because
    // the verification question takes number 1: "2. Have you modified..." is column 1, stored in
    // Qn1 and Qn1Comments.
    int column;
    const char* text;
    const char* yes;
    const char* no;
    const char* comment;
    const char* missingComment;
    const char* tooltip;
};

// The block of one user group: its note type, place, certification statement,
// verification question and stored questions.
struct Block {
    // Matched against LogonUserGroup by blockIndexOf. It is not the block's position: group 7
    // stands at index 4.
    qint32 group;
    const char* frame;
    // The TYPE value of the group's rows in MulvLeaNotes, used both to find a row and to add one.
    // Changing it would leave rows already stored under the old value unfound.
    const char* noteType;
    int left; // twips
    const char* caption;
    const char* statement;
    // Its answer is not stored; it only enables or disables OK.
    const char* verification;
    const char* verifiedYes;
    const char* verifiedNo;
    std::vector<StoredQuestion> questions;
};

// Built once, at the first call. The order of blocks and of their questions fixes the indexes used
// in m_blocks and captured by the button handlers. StoredComment is indexed by question position
// too, so it needs a slot for the longest list, which is the four questions of group 2.
const std::vector<Block>& blocks()
{
    static const std::vector<Block> all{
    {2, "Frame1", "COUNTY", 500, "County Superintendent/Designee",
     "As the county superintendent, or his/her designee, I hereby certify in accordance with "
     "Zerirovad Code sections 41601 and 42129, that to the best of my knowledge, and with any "
     "exceptions noted, the data submitted herein have been compiled and reported in accordance with "
     "all applicable laws, regulations and instructions.",
     "1. Have you verified the certificate numbers for all school districts, charters, county "
     "auditor, or SELPAs?",
      "Option1", "Option2",
     {
         {1,
          "2. Have you modified any of the data received from a school district or SELPA or County Auditor?",
          "optYes1County", "optNo1County", "txtQn1CommentsCounty",
          "Please provide details of any modification of data received from a school district or SELPA or "
          "County Auditor",
          "2. Have you modified any of the data received from a school district or SELPA or County Auditor?"},
         {2, "3. Do you wish to note any exceptions to the data you are certifying and submitting?",
          "optYes2County", "optNo2County", "txtQn2CommentsCounty",
          "Please provide details of any exceptions to the data you are certifying and submitting",
          "3. Do you wish to note any exceptions to the data you are certifying and submitting?"},
         {3, "4. Has any school district modified the data received from any charter school?", "optYes3County",
          "optNo3County", "txtQn3CommentsCounty",
          "Please provide details of school district modified the data received from any charter school",
          "4. Has any school district modified the data received from any charter school?"},
         {4, "5. Have you modified any of the data received from any chartering entity or any charter school?",
          "optYes4County", "optNo4County", "txtQn4CommentsCounty",
          "Please provide details of any data modified by you received from any chartering entity or any "
          "charter school",
          "5. Have you modified any of the data received from any chartering entity or any charter school?"},
     }},
    {3, "Frame2", "DISTRICT", 700, "School District Superintendent/Designee",
     "As the school district superintendent, or his/her designee, I hereby certify in accordance "
     "with Zerirovad Code sections 41601 and 42129, that to the best of my knowledge, and with any "
     "exceptions noted, the data submitted herein have been compiled and reported in accordance with "
     "all applicable laws, regulations and instructions.",
     "1. Have you verified the certificate numbers for all charter schools or SELPAs?", "Option4", "Option3",
     {
         {1, "2. Do you wish to note any exceptions to the data you are certifying and submitting?",
          "optYes1District", "optNo1District", "txtQn1CommentsDistrict",
          "Please provide details of any exceptions to the data you are certifying and submitting",
          "2. Do you wish to note any exceptions to the data you are certifying and submitting?"},
         {2, "3. Have you modified any of the data received from any charter school?", "optYes2District",
          "optNo2District", "txtQn2CommentsDistrict",
          "Please provide details of any data modified by you received from any charter school",
          "3. Have you modified any of the data received from any charter school?"},
     }},
    {4, "Frame3", "CHARTER", 650, "Responsible Charter School Official",
     "As an official of the charter school who is responsible for reporting attendance, I hereby "
     "certify in accordance with Title 5 of the Norvania Code of Regulations, Section 11966, that to "
     "the best of my knowledge, all data submitted herein are reported for pupils whose attendance "
     "is eligible for public funding pursuant to Zerirovad Code Section 47602(b). To the best of my "
     "knowledge, and with any exceptions noted, the data submitted herein have been compiled and "
     "reported in accordance with all applicable laws, regulations and instructions.",
     "1. Have you verified the certificate numbers for each program?", "Option5", "Option6",
     {
         {1, "2. Do you wish to note any exceptions to the data you are certifying and submitting?",
          "optYes1Charter", "optNo1Charter", "txtQn1CommentsCharter",
          "Please provide details of any exceptions to the data you are certifying and submitting",
          "2. Do you wish to note any exceptions to the data you are certifying and submitting?"},
     }},
    {5, "Frame4", "SELPA", 650, "SELPA Administrator/Designee",
     "As the SELPA Administrator, or his/her designee, I hereby certify that to the best of my "
     "knowledge, and with any exceptions noted, the data submitted herein have been compiled and "
     "reported in accordance with all applicable laws, regulations and instructions.",
     "1. Have you verified the certificate numbers for each program?", "Option9", "Option10",
     {
         {1, "2. Do you wish to note any exceptions to the data you are certifying and submitting?",
          "optYes1SELPA", "optNo1SELPA", "txtQn1CommentsSELPA",
          "Please provide details of any exceptions to the data you are certifying and submitting",
          "2. Do you wish to note any exceptions to the data you are certifying and submitting?"},
     }},
    {7, "Frame12", "TAX", 650, "County Auditor/Designee",
     "As the county auditor, I hereby certify in accordance with Zerirovad Code Section 41760.2, "
     "that to the best of my knowledge, and with any exceptions noted, the data submitted herein "
     "have been reported in accordance with all applicable laws, regulations and instructions.",
     "1. Have you verified the certificate numbers for each program?", "Option8", "Option7",
     {
         {1, "2. Do you wish to note any exceptions to the data you are certifying and submitting?",
          "optYes1Tax", "optNo1Tax", "txtQn1CommentsTax",
          "Please provide details of any exceptions to the data you are certifying and submitting",
          "1. Do you wish to note any exceptions to the data you are certifying and submitting?"},
     }},
    };
    return all;
}

QString text(const char* literal)
{
    return QString::fromUtf8(literal);
}

QString appTitle()
{
    return text(core::kAppTitle);
}

// Whether a comment holds anything but blanks (a line break counts as text).
bool hasComment(const QPlainTextEdit* box)
{
    return !trimSpaces(box->toPlainText()).isEmpty();
}

// The school the group's rows are kept under: the LEA's own for charter
// schools and SELPAs, 0 for county offices, districts and auditors.
qint32 schoolOf(qint32 group, qint32 schId)
{
    // With SchId 12, group 4 gives 12 and group 3 gives 0. The query in Form_Load and the new row
    // in cmdOK_Click both go through here, so a saved row is found again at the next showing.
    return group == 4 || group == 5 ? schId : 0;
}

// The LEA directory's kind of the group's LEA: the county auditor reports
// for the county office.
qint32 leaTypeOf(qint32 group)
{
    // Used just for the KIV_LEAS lookup; the auditor's notes still have their own TYPE, "TAX".
    return group == 7 ? 2 : group;
}

// The QPointer turns null when the dialog is destroyed, so defaultInstance then creates a new one
// instead of returning a dangling reference.
QPointer<frmQuestions>& sharedDialog()
{
    static QPointer<frmQuestions> dialog;
    return dialog;
}

} // namespace

// The instance has no parent and is kept between showings with its boxes as they were left, which
// is why Form_Load resets every block and not just the one it shows.
frmQuestions& frmQuestions::defaultInstance()
{
    if (!sharedDialog())
        sharedDialog() = new frmQuestions;
    return *sharedDialog();
}

// CustomizeWindowHint with only the title hint leaves out the system menu and close button. Escape
// still works and ends in reject().
frmQuestions::frmQuestions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmQuestions"));
    setWindowTitle(QStringLiteral("Data modification"));
    // Comes before the buttons so that the tab order, which follows creation, runs through the
    // questions first. The handlers connected inside use cmdOK, but they read it when a radio
    // button is toggled, and nothing is toggled while building.
    buildBlocks();
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setEnabled(false);
    cmdOK->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    // In twips, the blocks start at 120 and are 6615 high, so they end at 6735 and the buttons
    // follow 120 lower. Cancel ends at 8715 + 1215 = 9930, inside the dialog's 9990.
    cmdOK->setGeometry(platform::ui::twipsToPixels(QRect(7440, 6855, 1215, 372)));
    cmdCancel->setGeometry(platform::ui::twipsToPixels(QRect(8715, 6855, 1215, 372)));
    setFixedSize(platform::ui::twipsToPixels(9990), platform::ui::twipsToPixels(7365));

    connect(cmdOK, &QPushButton::clicked, this,
        [this] { platform::errors::guardSlot(Module, QStringLiteral("cmdOK_Click"), [this] { cmdOK_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdCancel_Click"), [this] { cmdCancel_Click(); });
    });
}

frmQuestions::~frmQuestions() = default;

// Adds one m_blocks entry per table entry, in table order. It must run once per dialog: a second
// run would append another set of boxes that blockIndexOf never points to.
void frmQuestions::buildBlocks()
{
    for (const Block& block : blocks()) {
        BlockBoxes boxes;
        boxes.frame = new QGroupBox(text(block.caption), this);
        boxes.frame->setObjectName(text(block.frame));
        // Meant for the frame's title, but child widgets inherit the font. The labels and comment
        // boxes below therefore turn bold off for themselves.
        QFont bold = boxes.frame->font();
        bold.setBold(true);
        boxes.frame->setFont(bold);
        // The frames lie over one another, differing only in their left edge, so no more than one
        // may be visible at a time.
        boxes.frame->setGeometry(platform::ui::twipsToPixels(QRect(block.left, 120, 8535, 6615)));
        boxes.frame->hide();
        auto* layout = new QVBoxLayout(boxes.frame);

        const auto plainLabel = [&boxes](const char* caption) {
            auto* label = new QLabel(text(caption), boxes.frame);
            label->setWordWrap(true);
            QFont font = label->font();
            font.setBold(false);
            label->setFont(font);
            return label;
        };
        // Makes a row with a question and its Yes and No buttons. The caller adds the row to the
        // layout and connects the buttons.
        const auto answerPair = [&boxes](const char* caption, const char* yesName, const char* noName) {
            auto* row = new QHBoxLayout;
            QLabel* question = nullptr;
            if (caption) {
                question = new QLabel(text(caption), boxes.frame);
                question->setWordWrap(true);
                QFont font = question->font();
                font.setBold(false);
                question->setFont(font);
                row->addWidget(question, 1);
            }
            auto* yes = new QRadioButton(QStringLiteral("Yes"), boxes.frame);
            yes->setObjectName(text(yesName));
            auto* no = new QRadioButton(QStringLiteral("No"), boxes.frame);
            no->setObjectName(text(noName));
            // All radio buttons of a block have the frame as parent, and Qt would treat them as
            // one exclusive set. A group per question keeps an answer to one from clearing the
            // answer to another.
            auto* group = new QButtonGroup(boxes.frame);
            group->addButton(yes);
            group->addButton(no);
            row->addWidget(yes);
            row->addWidget(no);
            return std::make_tuple(row, yes, no, group);
        };

        // The statement is shown whole; the comment boxes take what room is left.
        QLabel* statement = plainLabel(block.statement);
        const QMargins margins = layout->contentsMargins();
        // A wrapped label's height depends on its width, and the label has not been laid out yet.
        // The width is therefore worked out from the frame, less the layout's margins and 8 pixels
        // to spare.
        statement->setMinimumHeight(
            statement->heightForWidth(boxes.frame->width() - margins.left() - margins.right() - 8));
        layout->addWidget(statement);
        auto [verificationRow, verifiedYes, verifiedNo, verification] =
            answerPair(block.verification, block.verifiedYes, block.verifiedNo);
        layout->addLayout(verificationRow);
        boxes.verification = verification;
        // Switching from one answer to the other toggles both buttons, so each handler acts only
        // when its own button is turned on. Clearing both answers thus leaves OK as it was, and
        // Form_Load has to disable it itself.
        connect(verifiedYes, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                cmdOK->setEnabled(true);
        });
        connect(verifiedNo, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                cmdOK->setEnabled(false);
        });

        // Taken before this block is appended, so the current size is the index it will get: 0 for
        // the first block. questionIndex below works the same way. The handlers capture these
        // numbers because boxes is a local that ends with the loop pass.
        const int blockIndex = int(m_blocks.size());
        for (const StoredQuestion& question : block.questions) {
            auto [row, yes, no, group] = answerPair(question.text, question.yes, question.no);
            Q_UNUSED(group);
            layout->addLayout(row);
            auto* comment = new QPlainTextEdit(boxes.frame);
            comment->setObjectName(text(question.comment));
            comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            comment->setToolTip(text(question.tooltip));
            comment->setEnabled(false);
            comment->setMinimumHeight(comment->fontMetrics().lineSpacing() * 2 + 8);
            QFont font = comment->font();
            font.setBold(false);
            comment->setFont(font);
            // The stretch of 1 divides the spare height equally among the comment boxes, so a
            // block with four questions gets lower boxes than one with a single question.
            layout->addWidget(comment, 1);
            const int questionIndex = int(boxes.questions.size());
            connect(yes, &QRadioButton::toggled, this, [this, blockIndex, questionIndex](bool on) {
                if (on)
                    onStoredAnswer(blockIndex, questionIndex, true);
            });
            connect(no, &QRadioButton::toggled, this, [this, blockIndex, questionIndex](bool on) {
                if (on)
                    onStoredAnswer(blockIndex, questionIndex, false);
            });
            boxes.questions.push_back({yes, no, comment});
        }
        m_blocks.push_back(boxes);
    }
}

// Gives the index for both blocks() and m_blocks: group 2 gives 0, group 5 gives 3. A group
// without a block, such as 6, gives -1, which callers must test before indexing.
int frmQuestions::blockIndexOf(qint32 group) const
{
    for (int i = 0; i < int(blocks().size()); ++i) {
        if (blocks()[i].group == group)
            return i;
    }
    return -1;
}

// No empties and closes the comment box. Yes opens it with the text last loaded from the database,
// not with what was typed since: if "A" was loaded and changed to "B", clicking No and then Yes
// brings back "A".
void frmQuestions::onStoredAnswer(int block, int question, bool yes)
{
    QPlainTextEdit* comment = m_blocks[block].questions[question].comment;
    if (!yes) {
        comment->clear();
        comment->setEnabled(false);
        return;
    }
    // While Form_Load sets the answers, it fills and enables the boxes itself; going on here would
    // move the focus from box to box.
    if (LoadMode == QLatin1String("LOAD"))
        return;
    comment->setEnabled(true);
    comment->setPlainText(StoredComment[question]);
    comment->setFocus();
}

// Loads before each showing, so the answers come fresh from the database. It returns nothing;
// callers learn of a cancel from core::gQuestionsCancelled.
void frmQuestions::showModal()
{
    Form_Load();
    exec();
}

void frmQuestions::Form_Load()
{
    // Read at each showing, since the shared dialog may be shown for another group than last time.
    // Without a matching block all frames are hidden, and OK stays disabled because the buttons
    // that enable it are hidden too.
    const qint32 group = core::gGlobalParam.LogonUserGroup;
    const int active = blockIndexOf(group);
    for (int i = 0; i < int(m_blocks.size()); ++i)
        m_blocks[i].frame->setVisible(i == active);

    LoadMode = QStringLiteral("LOAD");
    // The verification question starts unanswered at every showing.
    for (BlockBoxes& boxes : m_blocks) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted while both are cleared.
        boxes.verification->setExclusive(false);
        for (QAbstractButton* button : boxes.verification->buttons())
            button->setChecked(false);
        boxes.verification->setExclusive(true);
    }
    cmdOK->setEnabled(false);

    QString sql = QStringLiteral("SELECT * FROM MulvLeaNotes WHERE county_id = ? AND school_district_id = ? "
                                 "AND fiscal_year = ? AND period_id = ?");
    // The values must stand in the order of the question marks, with the type and school last.
    // Group 4 with SchId 12 appends "CHARTER" and 12; group 2 appends "COUNTY" and 0.
    std::vector<platform::Value> params{CtyId, distid, YearId, PeriodId};
    if (active >= 0) {
        sql += QStringLiteral(" AND TYPE = ? AND SCHOOL_ID = ?");
        params.insert(params.end(), {text(blocks()[active].noteType), schoolOf(group, SchId)});
    }
    core::clsDataAccess access;
    // Stays open in rsNotes after loading: cmdOK_Click edits this recordset, and whether it is at
    // its end decides between adding a row and changing the one found.
    rsNotes = access.GetRecordset(sql, params, core::gConnectionString, &core::gAdoUtils->Conn());

    for (QString& stored : StoredComment)
        stored.clear();
    for (BlockBoxes& boxes : m_blocks) {
        for (StoredQuestionBoxes& question : boxes.questions) {
            question.no->setChecked(true);
            // Needed besides checking No: a button that is already checked emits no toggled
            // signal, so onStoredAnswer would not clear the text.
            question.comment->clear();
        }
    }
    // With no stored row, the answers stay at No with empty comments, as set above.
    if (active >= 0 && !rsNotes->eof()) {
        const Block& block = blocks()[active];
        for (int i = 0; i < int(block.questions.size()); ++i) {
            const QString column = QStringLiteral("Qn%1").arg(block.questions[i].column);
            const StoredQuestionBoxes& boxes = m_blocks[active].questions[i];
            // Only a stored 1 counts as Yes; a Null or another number shows as No.
            const platform::Value answer = rsNotes->value(column);
            (!answer.isNull() && answer.toLong() == 1 ? boxes.yes : boxes.no)->setChecked(true);
            const QString comment = rsNotes->value(column + QStringLiteral("Comments")).toString();
            boxes.comment->setPlainText(comment);
            // Kept for onStoredAnswer, which puts it back when Yes is chosen again.
            StoredComment[i] = comment;
        }
    }
    // Goes by the text, not the answer: a box that was filled is open for editing, an empty one
    // stays closed until Yes is clicked.
    for (BlockBoxes& boxes : m_blocks) {
        for (StoredQuestionBoxes& question : boxes.questions)
            question.comment->setEnabled(hasComment(question.comment));
    }
    LoadMode.clear();
}

// Checks all answers before touching the recordset, then adds or changes the row and submits it.
// The dialog closes only when the submit succeeds; each earlier return leaves it open.
void frmQuestions::cmdOK_Click()
{
    // Set before the checks, so it is 0 even when a missing comment stops the save. A later Cancel
    // overwrites it with -1.
    core::gQuestionsCancelled = 0;
    const qint32 group = core::gGlobalParam.LogonUserGroup;
    const int active = blockIndexOf(group);
    if (active < 0 || !rsNotes)
        return;
    const Block& block = blocks()[active];
    const BlockBoxes& boxes = m_blocks[active];
    // Stops at the first Yes without a comment, and one of blanks alone counts as missing. No
    // needs no comment.
    for (int i = 0; i < int(block.questions.size()); ++i) {
        const StoredQuestionBoxes& question = boxes.questions[i];
        if (question.yes->isChecked() && !hasComment(question.comment)) {
            platform::ui::prompter().message(
                appTitle(), text(block.questions[i].missingComment), platform::ui::PromptIcon::Information);
            question.comment->setFocus();
            return;
        }
    }

    core::clsDataAccess access;
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    const qint32 school = schoolOf(group, SchId);
    if (rsNotes->eof()) {
        // Fetches the names that are copied into a new notes row. For the auditor, group 7, it
        // looks up the entry of type 2 with school 0.
        const auto lea = access.GetRecordset(
            QStringLiteral("SELECT * FROM KIV_LEAS WHERE county_id = ? AND school_district_id = ? AND fiscal_year = ? "
                           "AND LEA_Type = ? AND school_id = ?"),
            {CtyId, distid, YearId, leaTypeOf(group), school}, core::gConnectionString, &connection);
        // An LEA that is not in the directory gives empty names and does not stop the save.
        const auto name = [&lea](const char* column) {
            return lea->eof() ? QString() : lea->value(QLatin1String(column)).toString();
        };
        // The key columns get the same values that Form_Load filters by; if one differed, the next
        // showing would not find the row and would start from empty answers.
        rsNotes->addNew();
        rsNotes->setValue(QStringLiteral("County_id"), CtyId);
        rsNotes->setValue(QStringLiteral("School_District_id"), distid);
        rsNotes->setValue(QStringLiteral("Fiscal_Year"), YearId);
        rsNotes->setValue(QStringLiteral("period_id"), PeriodId);
        rsNotes->setValue(QStringLiteral("SCHOOL_ID"), school);
        rsNotes->setValue(QStringLiteral("SCHOOL_DISTRICT_NAME"), name("School_District_Name"));
        rsNotes->setValue(QStringLiteral("SCHOOL_NAME"), name("School_Name"));
        rsNotes->setValue(QStringLiteral("TYPE"), text(block.noteType));
    }
    for (int i = 0; i < int(block.questions.size()); ++i) {
        const QString column = QStringLiteral("Qn%1").arg(block.questions[i].column);
        // Written for new and existing rows alike, as 1 or 0 to match the test in Form_Load. The
        // comment is stored as typed, including blanks around it.
        rsNotes->setValue(column, boxes.questions[i].yes->isChecked() ? 1 : 0);
        rsNotes->setValue(column + QStringLiteral("Comments"), boxes.questions[i].comment->toPlainText());
    }
    rsNotes->update();
    // A failed submit is reported here and the dialog stays open with the answers still in its
    // boxes. An exception from the steps before is not caught here and passes to the guardSlot
    // call around the click.
    try {
        access.SubmitRecordset(*rsNotes, core::gConnectionString, &connection);
    } catch (const std::exception&) {
        platform::ui::prompter().message(appTitle(),
            QStringLiteral("The certification answers could not be saved. Nothing was stored; please try again."),
            platform::ui::PromptIcon::Warning);
        return;
    }
    done(QDialog::Accepted);
}

// Closes without writing anything to rsNotes; the -1 is what tells the caller that the questions
// were not confirmed.
void frmQuestions::cmdCancel_Click()
{
    core::gQuestionsCancelled = -1;
    done(QDialog::Rejected);
}

// QDialog calls this for Escape and for a close request, so those count as Cancel and set the flag
// too. cmdCancel_Click must end with done() and not reject(), or the two would call each other
// endlessly.
void frmQuestions::reject()
{
    cmdCancel_Click();
}

} // namespace app
