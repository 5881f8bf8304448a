/*
 * Builds the charter question page and turns changes of its answers into box closings and signals.
 * addQuestions describes the fields and captions, the constructor connects the two option answers
 * and the multiple-tracks list to answerChanged, and that passes each change to the rule of its
 * question. The rules adjust the date or days box first and emit afterwards, so a listener reads
 * the adjusted page. Setters that choose an answer run the same rules as a click, with
 * m_answerByCode raised so that a rule knows which way to write a box. The order of setting
 * matters: a first-year No empties the date and the multiple-tracks rule can zero the days, so
 * both values are set after those answers.
 */
#include "screens/charter/common/CharterQuestionPage.h"

#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsGlobalParam.h"
#include "entry/LevelWordRule.h"
#include "platform/errors/Trap.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"

#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::FieldGridControl;
using entry::FieldKind;
using entry::LabelDescription;
using entry::PageDescription;

// These names are the keys by which the page finds its controls and values, so a description built
// elsewhere with other names would not work with this class.
const QString ceased = QStringLiteral("CeaseOperationYN");
const QString firstYear = QStringLiteral("FirstYearOfOperationYN");
const QString commenceDate = QStringLiteral("InstructionCommenceDate");
const QString multiTrack = QStringLiteral("Single_Multi");
const QString siteType = QStringLiteral("Site_IS_Combo");
const QString singleTrackDays = QStringLiteral("NumberOfSchDayST");

// The stored values of the two answers of an option pair; 0 chooses neither.
constexpr double answerYes = 1.0;
constexpr double answerNo = 2.0;

// The questions in their order on the page, with their tab positions.
enum Question { Ceased, FirstYear, Date, Multi, Days, Site };

FieldDescription question(const QString& name, FieldKind kind, int tabIndex, QRect rect)
{
    FieldDescription field;
    field.name = name;
    field.kind = kind;
    field.tabIndex = tabIndex;
    field.rect = rect;
    return field;
}

// Describes one question as a single number field with two buttons, so Yes and No exclude each
// other. The button names are also looked up by the constructor and levelAndPeriodRule when they
// disable a button; a renamed button must be renamed there too.
FieldDescription yesNo(const QString& name, int tabIndex, QRect rect, const char* yesName, const char* noName,
    int noLeft, const char* controlName)
{
    FieldDescription field = question(name, FieldKind::OptionGroup, tabIndex, rect);
    // The host moves the answers through the page's own properties; an
    // answer is no edit of a box.
    field.controlName = QString::fromLatin1(controlName);
    field.hasProperty = false;
    field.options = {{QString::fromLatin1(yesName), QStringLiteral("Yes"), answerYes, {0, 0, 735, 195}},
        {QString::fromLatin1(noName), QStringLiteral("No"), answerNo, {noLeft, 0, 615, 195}}};
    return field;
}

FieldDescription pickList(const QString& name, const char* controlName, int tabIndex, QRect rect, QStringList items)
{
    FieldDescription field = question(name, FieldKind::List, tabIndex, rect);
    field.controlName = QString::fromLatin1(controlName);
    field.hasProperty = false;
    field.tag = QStringLiteral("AM");
    field.items = std::move(items);
    return field;
}

// Holds only for the two option questions: the cast is unchecked, and the picking lists are combo
// boxes. Gives 1 for Yes, 2 for No and 0 while neither is chosen.
double answerOf(const FieldGridControl& page, const QString& field)
{
    return static_cast<const platform::ui::GTMaskNum*>(page.control(field))->value();
}

QString pickedOf(const FieldGridControl& page, const QString& field)
{
    return static_cast<const QComboBox*>(page.control(field))->currentText();
}

// Checks the shape only, not the calendar. "01/05/2024" and the empty mask "__/__/____" match, and
// so does "99/99/2024"; "1/5/2024" does not, because each part needs its full width.
const QRegularExpression& dateMask()
{
    static const QRegularExpression mask(QStringLiteral("^[0-9_ ]{2}/[0-9_ ]{2}/[0-9_ ]{4}$"));
    return mask;
}

} // namespace

// The layout's rectangles are read by Question value, so its answers and captions must follow the
// order of that enum.
void CharterQuestionPage::addQuestions(PageDescription& page, const CharterQuestionLayout& layout)
{
    const auto& at = layout.answers;
    page.fields.push_back(
        yesNo(ceased, 0, at[Ceased], "OpDayYes", "OpDayNo", layout.noLefts[0], "valCeaseOperationYN"));
    page.fields.push_back(
        yesNo(firstYear, 2, at[FirstYear], "Opt1", "Opt2", layout.noLefts[1], "valFirstYearOfOperationYN"));
    page.fields.push_back(question(commenceDate, FieldKind::Date, 4, at[Date]));
    // multiTrackChanged compares the picked text with these two spellings, so a changed entry has
    // to be changed there as well.
    page.fields.push_back(pickList(multiTrack, "cboMulti", 5, at[Multi], {"YES", "NO"}));
    FieldDescription days = question(singleTrackDays, FieldKind::Number, 6, at[Days]);
    days.tag = QStringLiteral("AM");
    days.format = QStringLiteral("#,##0");
    days.decimals = 0;
    days.digits = 3;
    page.fields.push_back(days);
    page.fields.push_back(
        pickList(siteType, "cboSiteType", 7, at[Site], {"Site-based", "Independent Study", "Combination"}));

    // One caption for each Question value, in the same order, since the loop uses one index for
    // the caption, its rectangle and the bold and days tests.
    const std::array<LabelDescription, 6> captions{{
        {QStringLiteral("lblFieldsH"), 2,
            QStringLiteral("Did the charter school cease operation during the current fiscal year?")},
        {QStringLiteral("lblFieldsH"), 3, QStringLiteral("Is this charter school in its first year of operation?")},
        {QStringLiteral("lblFieldsH"), 1, QStringLiteral("Enter Date (month, day, year) that instruction commenced")},
        {layout.multiCaptionName, -1,
            QStringLiteral("Does this charter school operate multiple instructional tracks?")},
        {QStringLiteral("lblFields"), 8, QStringLiteral("Single Track Days of Operation")},
        {QStringLiteral("Label2"), -1, QStringLiteral("What is the site type of the charter school?")},
    }};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        LabelDescription caption = captions[i];
        caption.rect = layout.captions[i];
        // The days caption stays in plain type even where the layout asks for bold captions.
        caption.bold = layout.boldCaptions && i != Days;
        // The layout's index replaces the 8 given in the table above.
        if (i == Days)
            caption.index = layout.daysCaptionIndex;
        page.labels.push_back(caption);
    }
}

CharterQuestionPage::CharterQuestionPage(
    const PageDescription& description, const CharterQuestionRules& rules, QWidget* parent)
    : FieldGridControl(description, parent)
    , m_rules(rules)
{
    // Each answer's rule runs after the page has taken the change in.
    for (const QString& field : {ceased, firstYear})
        connect(static_cast<platform::ui::GTMaskNum*>(control(field)), &platform::ui::GTMaskNum::changed, this,
            [this, field] { answerChanged(field); });
    connect(static_cast<QComboBox*>(control(multiTrack)), &QComboBox::currentIndexChanged, this,
        [this] { answerChanged(multiTrack); });
    // Disabling stops the user only; the setters still change these answers and their rules still
    // run. The option buttons are disabled one by one because the control of an option question is
    // its number box, not its buttons.
    if (m_rules.answersDisplayOnly) {
        for (const char* option : {"OpDayYes", "OpDayNo", "Opt1", "Opt2"})
            findChild<QRadioButton*>(QString::fromLatin1(option))->setEnabled(false);
        for (const QString& list : {multiTrack, siteType})
            control(list)->setEnabled(false);
    }
    if (m_rules.datesDisplayOnly)
        for (const QString& shown : {commenceDate, singleTrackDays})
            control(shown)->setEnabled(false);
}

// The period closings follow the level rule, so whatever that rule leaves open is closed again
// here. In period 3 the ceased question can no longer be clicked, though its answer stays as it
// is.
void CharterQuestionPage::levelAndPeriodRule(FieldGridControl& page, const core::clsGlobalParam& GParam)
{
    entry::applyLevelWordRule(page.Controls(), GParam);
    if (GParam.ReportPeriod == 3)
        for (const char* option : {"OpDayYes", "OpDayNo"})
            if (QWidget* button = page.findChild<QWidget*>(QString::fromLatin1(option)))
                button->setEnabled(false);
    // The cast is unchecked, so this rule may only be given to a page that really is a
    // CharterQuestionPage.
    if (core::gGlobalParam.ReportPeriod == 1)
        static_cast<CharterQuestionPage&>(page).DisableCSControls();
}

void CharterQuestionPage::answerChanged(const QString& field)
{
    const QString module = description().moduleName;
    // The list has to be handled before answerOf is called, which would treat the combo box as a
    // number box.
    if (field == multiTrack) {
        platform::errors::guardSlot(module, QStringLiteral("cboMulti_Click"), [&] { multiTrackChanged(); });
        return;
    }
    // Named after the button the answer chose.
    const bool yes = answerOf(*this, field) == answerYes;
    // An answer set back to 0 runs under the No name, but the rule it reaches then does nothing.
    if (field == firstYear)
        platform::errors::guardSlot(
            module, yes ? QStringLiteral("Opt1_Click") : QStringLiteral("Opt2_Click"), [&] { firstYearChanged(); });
    else
        platform::errors::guardSlot(module, yes ? QStringLiteral("OpDayYes_Click") : QStringLiteral("OpDayNo_Click"),
            [&] { ceasedChanged(); });
}

// Yes opens the date box only where the page's rules say so; No closes and empties it, so no date
// remains for a school past its first year. An answer of 0 leaves the date as it was and emits
// nothing.
void CharterQuestionPage::firstYearChanged()
{
    QWidget* date = control(commenceDate);
    const double answer = answerOf(*this, firstYear);
    if (answer == answerYes) {
        if (m_rules.yesOpensDate)
            core::Utilities::EnableControl(date);
        emit OptionYes();
    } else if (answer == answerNo) {
        core::Utilities::DisableControl(date);
        if (m_answerByCode)
            setText(commenceDate, QString());
        else
            static_cast<platform::ui::GTMaskText*>(date)->setText(QString());
        emit OptionNo();
    }
}

// Going back to no answer emits nothing, so a listener that resets its tracks on No is not
// triggered by a cleared question.
void CharterQuestionPage::ceasedChanged()
{
    const double answer = answerOf(*this, ceased);
    if (answer == answerYes)
        emit OptionDayYes();
    else if (answer == answerNo)
        emit OptionDayNo();
}

// This rule only closes the days box, never opens it. YES always closes it; NO closes it unless
// the period is 3 or the school ceased operation. In period 2, NO with ceased No sets the days to
// 0, while NO with ceased Yes keeps them. The ceased answer is read here, so it must be set before
// this one.
void CharterQuestionPage::multiTrackChanged()
{
    const QString answer = Single_Multi();
    if (answer == QLatin1String("YES"))
        closeDays();
    else if (answer == QLatin1String("NO") && core::gGlobalParam.ReportPeriod != 3 && !optionDayYes())
        closeDays();
    // Emitted for every change of the pick, also when the days box was left alone, since a
    // listener's rules depend on the answer itself.
    emit TrackSelection();
}

// Disabling a box does not clear it, so the count is zeroed too; otherwise a figure the user can
// no longer edit would remain on the page.
void CharterQuestionPage::closeDays()
{
    box(singleTrackDays)->setEnabled(false);
    if (m_answerByCode)
        setValue(singleTrackDays, 0.0);
    else
        box(singleTrackDays)->setValue(0.0);
}

// The page's own list of boxes replaces the eight grade-span names when it is not empty. The boxes
// are closed and recoloured but keep their values, and each name must be a number field of this
// page, as the box is used without a null check.
void CharterQuestionPage::DisableCSControls()
{
    static const QStringList gradeSpans{"NCBAdaTKTO3", "NCBAdaGrades4TO6", "NCBAdaGrades7TO8", "NCBAdaGrades9TO12",
        "CourseBasedIndStudyNotElig_GradesTKTO3", "CourseBasedIndStudyNotElig_Grades4TO6",
        "CourseBasedIndStudyNotElig_Grades7TO8", "CourseBasedIndStudyNotElig_Grades9TO12"};
    for (const QString& field : m_rules.notEligibleBoxes.isEmpty() ? gradeSpans : m_rules.notEligibleBoxes) {
        platform::ui::GTMaskNum* closed = box(field);
        closed->setEnabled(false);
        closed->setBackColor(m_rules.notEligibleBack);
    }
}

QString CharterQuestionPage::InstructionCommenceDate() const { return text(commenceDate); }

// A text of another shape is dropped without a message and the date shown before remains. An empty
// text is accepted and clears the date.
void CharterQuestionPage::setInstructionCommenceDate(const QString& newDater)
{
    if (newDater.isEmpty() || dateMask().match(newDater).hasMatch())
        setText(commenceDate, newDater);
}

// Switching an option off only matters if it is the chosen one. With Yes chosen (1), setting No to
// true stores 2 and so drops Yes; setting No to false changes nothing; setting Yes to false stores
// 0. Setting what is already so returns early and runs no rule.
void CharterQuestionPage::chooseOption(const QString& field, double option, bool chosen)
{
    const bool wasChosen = answerOf(*this, field) == option;
    if (chosen == wasChosen)
        return;
    // The earlier flag is kept and put back, because a listener may call another setter while this
    // one is still running and must not lower the flag for it.
    const bool outer = m_answerByCode;
    m_answerByCode = true;
    static_cast<platform::ui::GTMaskNum*>(control(field))->setValue(chosen ? option : 0.0);
    m_answerByCode = outer;
}

bool CharterQuestionPage::optionDayYes() const { return answerOf(*this, ceased) == answerYes; }
void CharterQuestionPage::setOptionDayYes(bool newOptionDayYes) { chooseOption(ceased, answerYes, newOptionDayYes); }
bool CharterQuestionPage::optionDayNo() const { return answerOf(*this, ceased) == answerNo; }
void CharterQuestionPage::setOptionDayNo(bool newOptionDayNo) { chooseOption(ceased, answerNo, newOptionDayNo); }
bool CharterQuestionPage::optionYes() const { return answerOf(*this, firstYear) == answerYes; }
void CharterQuestionPage::setOptionYes(bool newOptionYes) { chooseOption(firstYear, answerYes, newOptionYes); }
bool CharterQuestionPage::optionNo() const { return answerOf(*this, firstYear) == answerNo; }
void CharterQuestionPage::setOptionNo(bool newOptionNo) { chooseOption(firstYear, answerNo, newOptionNo); }

// The match ignores case, so "yes" picks "YES" and the rules then read the list's own spelling. A
// text the list lacks leaves the pick unchanged and returns false. Picking the entry already shown
// raises no change, so no rule runs.
bool CharterQuestionPage::pickEntry(const QString& field, const QString& entry)
{
    auto* list = static_cast<QComboBox*>(control(field));
    const int index = list->findText(entry, Qt::MatchFixedString);
    if (index < 0)
        return false;
    const bool outer = m_answerByCode;
    m_answerByCode = true;
    list->setCurrentIndex(index);
    m_answerByCode = outer;
    return true;
}

QString CharterQuestionPage::Single_Multi() const { return pickedOf(*this, multiTrack); }
void CharterQuestionPage::setSingle_Multi(const QString& newSingle_Multi) { pickEntry(multiTrack, newSingle_Multi); }
QString CharterQuestionPage::Site_IS_Combo() const { return pickedOf(*this, siteType); }
void CharterQuestionPage::setSite_IS_Combo(const QString& newSite_IS_Combo) { pickEntry(siteType, newSite_IS_Combo); }

double CharterQuestionPage::NumberOfSchDayST() const { return value(singleTrackDays); }
// Writes the count whether or not the box is open, and leaves its open state alone.
void CharterQuestionPage::setNumberOfSchDayST(double newNumberOfSchDayST)
{
    setValue(singleTrackDays, newNumberOfSchDayST);
}

void CharterQuestionPage::SetControlDisable(core::clsGlobalParam& /*GParam*/) { closeDays(); }

// Opening the box does not bring back a count that closeDays set to 0; the caller has to set it
// again.
void CharterQuestionPage::SetControlEnable(core::clsGlobalParam& /*GParam*/)
{
    if (m_rules.enableOpensDays)
        box(singleTrackDays)->setEnabled(true);
}

} // namespace screens::charter
