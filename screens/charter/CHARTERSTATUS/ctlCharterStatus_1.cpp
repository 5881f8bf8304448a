/*
 * Lays out the six questions of the charter status page from one table and keeps the dependent
 * boxes in step with the answers. A choice, by the user or through a setter, raises
 * propertyChanged, and react() then opens, closes or resets the days and date boxes. Because these
 * reactions can overwrite a value, code that fills the page must set the cease, first-year and
 * track answers before the days and the date. The reporting period is read from the global
 * parameters at the moment of each choice.
 */
#include "screens/charter/CHARTERSTATUS/ctlCharterStatus_1.h"

#include "app/modMainDialogs.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "entry/LevelWordRule.h"
#include "platform/errors/Trap.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::FieldKind;
using entry::PageDescription;

const QString Module = QStringLiteral("ctlCharterStatus_1");
constexpr qint32 Annual = 3;

const QString Yes = QStringLiteral("YES");
const QString No = QStringLiteral("NO");

// One question of the page, top to bottom: its label, its answer control and
// the field (property) the answer goes by.
struct Question {
    const char* label;
    int labelIndex;
    const char* caption;
    const char* field;
    const char* controlName; // empty: the bound box "txt" + field
    FieldKind kind;
};

// The order here is the order on screen and the tab order. Labels that share a name differ by
// index, and the field names are the keys that the accessors and react() use, so a rename must be
// made in each place.
const std::array<Question, 6> questions{{
    {"lblFieldsH", 2, "Did the charter school cease operation during the current fiscal year?", "CeaseYN",
        "cboCeaseYN", FieldKind::List},
    {"lblFieldsH", 3, "Is this charter school in its first year of operation?", "FirstYearYN", "cboFirstYearYN",
        FieldKind::List},
    {"lblFieldsH", 1, "Enter Date (month, day, year) that instruction commenced", "InstructionCommenceDate", "",
        FieldKind::Date},
    {"Label1", -1, "Does this charter school operate multiple instructional tracks?", "Single_Multi", "cboMulti",
        FieldKind::List},
    {"lblFields", 8, "Single Track Days of Operation", "NumberOfSchDayST", "", FieldKind::Number},
    {"Label2", -1, "What is the site type of the charter school?", "Site_IS_Combo", "cboSiteType", FieldKind::List},
}};

// Rows 480 twips apart; captions on the left, answers in one column on the right.
constexpr int firstTop = 240;
constexpr int rowPitch = 480;
// Captions end at 7240 and answers run from 7440 to 9540, inside the canvas width of 9840.
constexpr int captionLeft = 240;
constexpr int captionWidth = 7000;
constexpr int answerLeft = 7440;
constexpr int answerWidth = 2100;
constexpr int rowHeight = 315;

const char* const DaysField = "NumberOfSchDayST";
const char* const DateField = "InstructionCommenceDate";

// These texts are also the stored answers: the reactions compare with "YES" and "NO", and choose()
// finds an entry only by its exact text.
QStringList itemsOf(const QString& field)
{
    if (field == u"Site_IS_Combo")
        return {QStringLiteral("Site-based"), QStringLiteral("Independent Study"), QStringLiteral("Combination")};
    return {Yes, No};
}

// The level-word rule of SetLEAType: "disabled" closes a control, "high" one
// of an elementary district, "elem" one of a high school district; captions
// take the fiscal years of their markers.
void levelWordRule(entry::FieldGridControl& page, const core::clsGlobalParam& GParam)
{
    const entry::ControlCollection controls = page.Controls();
    // Works on the same control list as the caption loop below, but stands outside the try block,
    // so its errors reach the caller.
    entry::applyLevelWordRule(controls, GParam);
    for (QWidget* control : controls) {
        auto* label = qobject_cast<QLabel*>(control);
        if (!label)
            continue;
        // The try block is inside the loop, so a caption that fails keeps its text and the
        // remaining labels are still handled.
        try {
            QString caption = label->text();
            // The three markers cannot be mistaken for each other, since each begins with its own
            // dollar sign: "$pyear$" does not contain "$year$". One caption may hold several of
            // them.
            if (caption.contains(QLatin1String("$year$")))
                caption = app::modMain::ReplaceFYTextCurrent(caption, GParam.ReportYear);
            if (caption.contains(QLatin1String("$pyear$")))
                caption = app::modMain::ReplaceFYTextPrevious(caption, GParam.ReportYear);
            if (caption.contains(QLatin1String("$ppyear$")))
                caption = app::modMain::ReplaceFYTextPriorPrior(caption, GParam.ReportYear);
            if (caption != label->text())
                label->setText(caption);
        } catch (...) {
            // From the captions on, errors are passed over.
        }
    }
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = Module;
    // Six rows give a height of 240 + 6 * 480 = 3120, so a question added to the table enlarges
    // the canvas by itself.
    page.frame.canvasSize = {9840, firstTop + int(questions.size()) * rowPitch};
    // The questions take tab indexes 1 to 6, and the end sentinel follows at 7.
    page.frame.endSentinelTabIndex = int(questions.size()) + 1;
    page.enablingRule = levelWordRule;
    int tabIndex = 1;
    int top = firstTop;
    for (const Question& question : questions) {
        FieldDescription field;
        field.name = QString::fromLatin1(question.field);
        field.controlName = QString::fromLatin1(question.controlName);
        field.kind = question.kind;
        field.tabIndex = tabIndex++;
        field.rect = {answerLeft, top, answerWidth, rowHeight};
        if (question.kind == FieldKind::List)
            field.items = itemsOf(field.name);
        if (question.kind == FieldKind::Number) {
            field.format = QStringLiteral("#,##0");
            field.decimals = 0;
        }
        page.fields.push_back(field);
        page.labels.push_back({QString::fromLatin1(question.label), question.labelIndex,
            QString::fromLatin1(question.caption), {captionLeft, top, captionWidth, rowHeight}});
        top += rowPitch;
    }
    return page;
}

} // namespace

const PageDescription& ctlCharterStatus_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlCharterStatus_1::ctlCharterStatus_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(Module);
    // The field's change notice comes before the frame's PropChanged, so every
    // reaction is over by the time the host hears of the choice.
    connect(this, &FieldGridControl::propertyChanged, this, [this](const QString& field) {
        // The reaction runs under a name made from the field, such as "CeaseYN_Click". Reactions
        // write to the days and date boxes; a notice from those ends in react() without effect, so
        // there is no loop.
        platform::errors::guardSlot(Module, field + QStringLiteral("_Click"), [&] { react(field); });
    });
}

// Null when the field has no control or its control is not a list; answer() and choose() both
// allow for that.
QComboBox* ctlCharterStatus_1::list(const char* field) const
{
    return qobject_cast<QComboBox*>(control(QString::fromLatin1(field)));
}

// An unanswered list gives an empty string, the value the status checks treat as not answered.
QString ctlCharterStatus_1::answer(const char* field) const
{
    const QComboBox* box = list(field);
    return box && box->currentIndex() >= 0 ? box->currentText() : QString();
}

void ctlCharterStatus_1::choose(const char* field, const QString& text)
{
    QComboBox* box = list(field);
    if (!box)
        return;
    // MatchFixedString alone ignores case, so the second flag is needed to make "yes" miss "YES".
    // A text that is not in the list leaves the present answer alone.
    const int index = box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    // Setting a combo box to the index it already has raises no signal, so that case is handled by
    // hand below.
    if (box->currentIndex() != index) {
        box->setCurrentIndex(index); // the change notice runs the reaction and raises PropChanged
        return;
    }
    // Chosen again: the choice still reacts, as a user's does.
    react(QString::fromLatin1(field));
    emit PropChanged();
}

// The site type, the days and the date have no branch because no other box depends on them.
void ctlCharterStatus_1::react(const QString& field)
{
    if (field == u"CeaseYN")
        ceaseChosen();
    else if (field == u"FirstYearYN")
        firstYearChosen();
    else if (field == u"Single_Multi")
        multiTrackChosen();
}

// "NO" at P-1 or P-2 closes the days and sets them to zero. Otherwise a single-track school gets
// the box opened with its number kept, and for any other track answer the box stays as it was.
void ctlCharterStatus_1::ceaseChosen()
{
    const bool annual = core::gGlobalParam.ReportPeriod == Annual;
    if (CeaseYN() == No && !annual) {
        setDaysOpen(false);
        setValue(QString::fromLatin1(DaysField), 0.0);
    } else if (Single_Multi() == No) {
        setDaysOpen(true);
    }
}

void ctlCharterStatus_1::firstYearChosen()
{
    const QString chosen = FirstYearYN();
    // The date is reset to the empty mask so that no earlier date stays behind in the closed box.
    // The signal comes last, when listeners already find the page in its new state.
    if (chosen == No) {
        setDateOpen(false);
        setText(QString::fromLatin1(DateField), QString::fromLatin1(platform::ui::GTMaskText::emptyDate));
        emit OptionNo();
    } else if (chosen == Yes) {
        // Opening leaves the date text as it is. An unanswered question reaches neither branch and
        // raises no signal.
        setDateOpen(true);
        emit OptionYes();
    }
}

void ctlCharterStatus_1::multiTrackChosen()
{
    const QString chosen = Single_Multi();
    if (chosen == No) {
        // A single-track school enters days only if it ceased operation or the period is Annual:
        // at P-2 with the cease question at "NO" or blank the box stays closed. Both track answers
        // reset the days to zero, even when the same answer is chosen again.
        setDaysOpen(CeaseYN() == Yes || core::gGlobalParam.ReportPeriod == Annual);
        setValue(QString::fromLatin1(DaysField), 0.0);
    } else if (chosen == Yes) {
        setDaysOpen(false);
        setValue(QString::fromLatin1(DaysField), 0.0);
    }
}

void ctlCharterStatus_1::setDaysOpen(bool open)
{
    if (QWidget* days = control(QString::fromLatin1(DaysField)))
        days->setEnabled(open);
}

void ctlCharterStatus_1::setDateOpen(bool open)
{
    if (QWidget* date = control(QString::fromLatin1(DateField)))
        date->setEnabled(open);
}

void ctlCharterStatus_1::ClearCombo(core::clsGlobalParam&)
{
    // The refill's change notices are the page's own: nothing reaches the host.
    const QSignalBlocker quiet(this);
    for (const char* field : {"CeaseYN", "FirstYearYN", "Single_Multi", "Site_IS_Combo"})
        refillList(QString::fromLatin1(field));
}

QString ctlCharterStatus_1::InstructionCommenceDate() const { return text(QString::fromLatin1(DateField)); }

void ctlCharterStatus_1::setInstructionCommenceDate(const QString& newDater)
{
    // Accepts the ten-character form of the box, digits or prompt characters, so "07/01/2024" and
    // "__/__/____" are taken and "7/1/2024" is ignored. Whether it is a real date is left to
    // bCheckCommenceDate.
    static const QRegularExpression masked(QStringLiteral("^[0-9_]{2}/[0-9_]{2}/[0-9_]{4}$"));
    if (masked.match(newDater).hasMatch())
        setText(QString::fromLatin1(DateField), newDater);
}

QString ctlCharterStatus_1::CeaseYN() const { return answer("CeaseYN"); }
void ctlCharterStatus_1::setCeaseYN(const QString& newCeaseYN) { choose("CeaseYN", newCeaseYN); }
QString ctlCharterStatus_1::FirstYearYN() const { return answer("FirstYearYN"); }
void ctlCharterStatus_1::setFirstYearYN(const QString& newFirstYearYN) { choose("FirstYearYN", newFirstYearYN); }
QString ctlCharterStatus_1::Single_Multi() const { return answer("Single_Multi"); }
void ctlCharterStatus_1::setSingle_Multi(const QString& newSingle_Multi) { choose("Single_Multi", newSingle_Multi); }
QString ctlCharterStatus_1::Site_IS_Combo() const { return answer("Site_IS_Combo"); }
void ctlCharterStatus_1::setSite_IS_Combo(const QString& newSite_IS_Combo)
{
    choose("Site_IS_Combo", newSite_IS_Combo);
}

double ctlCharterStatus_1::NumberOfSchDayST() const { return value(QString::fromLatin1(DaysField)); }

// Writes the number whether the box is open or closed, and applies no day limit; daysExceeded()
// tests that separately.
void ctlCharterStatus_1::setNumberOfSchDayST(double newNumberOfSchDayST)
{
    setValue(QString::fromLatin1(DaysField), newNumberOfSchDayST);
}

// Closing the days also clears them, unlike SetControlDisableDate, which keeps the date text.
void ctlCharterStatus_1::SetControlDisable(core::clsGlobalParam&)
{
    setDaysOpen(false);
    setValue(QString::fromLatin1(DaysField), 0.0);
}

// Opens the box without looking at the answers or the period; the next cease or track choice may
// close it again.
void ctlCharterStatus_1::SetControlEnable(core::clsGlobalParam&) { setDaysOpen(true); }

void ctlCharterStatus_1::SetControlDisableDate(core::clsGlobalParam&) { setDateOpen(false); }

void ctlCharterStatus_1::SetControlEnableDate(core::clsGlobalParam&) { setDateOpen(true); }

} // namespace screens::charter
