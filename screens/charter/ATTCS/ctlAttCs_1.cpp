#include "screens/charter/ATTCS/ctlAttCs_1.h"

#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsGlobalParam.h"
#include "entry/LevelWordRule.h"
#include "platform/errors/Trap.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"
#include "screens/charter/CharterGradeSpans.h"

#include <QComboBox>
#include <QRegularExpression>

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::FieldGridControl;
using entry::FieldKind;
using entry::LabelDescription;
using entry::OptionDescription;
using entry::PageDescription;

const QString ceased = QStringLiteral("CeaseOperationYN");
const QString firstYear = QStringLiteral("FirstYearOfOperationYN");
const QString commenceDate = QStringLiteral("InstructionCommenceDate");
const QString multiTrack = QStringLiteral("Single_Multi");
const QString siteType = QStringLiteral("Site_IS_Combo");
const QString singleTrackDays = QStringLiteral("NumberOfSchDayST");

// The stored values of the two answers of an option pair; 0 chooses neither.
constexpr double answerYes = 1.0;
constexpr double answerNo = 2.0;

// How the boxes of a line take their Tags: the level words of the spans
// (the total "disabled"), all "disabled", or none but the total's.
enum class Boxes { ByLevel, Totals, Open, TransitionalKindergarten };

struct Line {
    const char* number;
    int numberIndex;
    int captionIndex;
    const char* caption;
    int top;
    int captionHeight;
    // The property name of a span: stem + "_" + span + ending, unless
    // `names` gives the five names.
    const char* stem;
    const char* ending;
    Boxes boxes;
    // The boxes of the lines under "Other" stand 15 twips right of the
    // headings, all but the 9-12 box.
    bool shifted;
    std::array<const char*, 5> names{};
};

const std::array<Line, 15> lines{{
    {"A-1", 1501, 1001, "Regular ADA", 2805, 300, "RegularADA", "", Boxes::ByLevel, false},
    {"A-2", 0, 0, "Classroom-based ADA included in A-1", 3301, 300, "RegularADA", "_CB", Boxes::ByLevel, false},
    {"A-3", 1502, 1002, "Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)", 3810, 450, "ExtYearSpEd",
        "", Boxes::ByLevel, false},
    {"A-4", 1, 1, "Classroom-based ADA included in A-3", 4307, 300, "ExtYearSpEd", "_CB", Boxes::ByLevel, false},
    {"A-5", 1503, 1003,
        "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian "
        "Schools - Licensed Children's Instructions",
        4815, 615, "SpEd_56366", "", Boxes::ByLevel, false},
    {"A-6", 2, 2, "Classroom-based ADA included in A-5", 5430, 300, "SpEd_56366", "_CB", Boxes::ByLevel, false},
    {"A-7", 1504, 1004,
        "Extended Year Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, "
        "Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)",
        5940, 645, "ExtYearSpEd_56366", "", Boxes::ByLevel, false},
    {"A-8", 3, 3, "Classroom-based ADA included in A-7", 6585, 300, "ExtYearSpEd_56366", "_CB", Boxes::ByLevel,
        false},
    {"A-9", 1505, 5, "ADA Totals (Sum of A-1 through A-7 excluding classroom-based ADA)", 6975, 450, "ADATotal", "",
        Boxes::Totals, false},
    {"A-10", 4, 6, "Classroom-based ADA Totals (Sum of A-2 through A-8 including only classroom-based ADA)", 7500,
        450, "ADATotal", "_CB", Boxes::Totals, false},
    {"A-11", 7, 10, "Non classroom-based ADA Totals (Difference of A-9 and A-10)", 8040, 450, "ADATotal", "_NCB",
        Boxes::Totals, false},
    {"B-1", 5, 4,
        "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A (Lines A-1, A-3, "
        "A-5 and A-7, TK/K-3 Column, First Year ADA Only)",
        9240, 675, "ADA_TransK", "", Boxes::TransitionalKindergarten, false},
    {"B-2", 6, 9,
        "Non classroom-based ADA not eligible for funding pursuant to EC 47612.5(b) and 51745.6 and not included in "
        "A-11",
        9960, 600, nullptr, "", Boxes::ByLevel, true,
        {"NCBAdaTKTO3", "NCBAdaGrades4TO6", "NCBAdaGrades7TO8", "NCBAdaGrades9TO12", "NCBAdaTotal"}},
    {"B-3", 14, 20, "Course Based Independent Study ADA, pursuant to EC 51749.5, included in A-11", 10560, 450,
        "CourseBasedIndStudy", "", Boxes::Open, true},
    {"B-4", 15, 21,
        "Course Based Independent Study ADA not eligible for funding, pursuant to EC 47612.5(b) and 51745.6, "
        "included in B-2",
        11070, 450, "CourseBasedIndStudyNotElig", "", Boxes::Open, true},
}};

constexpr std::array<int, 5> columnLefts{6015, 7575, 9240, 10920, 12495};
constexpr int boxWidth = 1500;
constexpr int boxHeight = 300;
constexpr int answerLeft = 8440;
const QString adaFormat = QStringLiteral("#,##0.00; (#,##0.00)");

QString spanName(const Line& line, std::size_t column)
{
    if (line.names[column])
        return QString::fromLatin1(line.names[column]);
    return QString::fromLatin1(line.stem) + u'_' + QString::fromLatin1(charterSpans[column].span)
        + QString::fromLatin1(line.ending);
}

FieldDescription spanField(const Line& line, std::size_t column, int tabIndex)
{
    const bool total = column == charterSpans.size() - 1;
    FieldDescription field;
    field.name = spanName(line, column);
    field.tabIndex = tabIndex;
    const int left = columnLefts[column] + (line.shifted && column != 3 ? 15 : 0);
    field.rect = {left, line.top, boxWidth, boxHeight};
    field.format = adaFormat;
    field.negativeAllowed = true;
    bool displayOnly = total || line.boxes == Boxes::Totals;
    if (line.boxes == Boxes::TransitionalKindergarten && column > 0) {
        displayOnly = true;
        // Its host copies the three grade boxes by name; the page has no
        // property for them.
        field.hasProperty = total;
    }
    if (displayOnly) {
        field.tag = QStringLiteral("disabled");
        field.tabStop = false;
        field.backColor = QColor(224, 224, 224);
        field.digits = total ? 10 : 7;
    } else if (line.boxes == Boxes::ByLevel) {
        field.tag = QString::fromLatin1(charterSpans[column].levelTag);
    } else if (line.boxes == Boxes::TransitionalKindergarten) {
        field.backColor = Qt::white;
    }
    return field;
}

FieldDescription question(const QString& name, FieldKind kind, int tabIndex, QRect rect)
{
    FieldDescription field;
    field.name = name;
    field.kind = kind;
    field.tabIndex = tabIndex;
    field.rect = rect;
    return field;
}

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

FieldDescription pickList(const QString& name, const char* controlName, int tabIndex, int top, QStringList items)
{
    // Wider than the design's 1500, so that "Independent Study" shows whole.
    FieldDescription field = question(name, FieldKind::List, tabIndex, {answerLeft, top, 2100, 315});
    field.controlName = QString::fromLatin1(controlName);
    field.hasProperty = false;
    field.tag = QStringLiteral("AM");
    field.items = std::move(items);
    return field;
}

void addQuestions(PageDescription& page)
{
    page.fields.push_back(yesNo(ceased, 0, {8445, 120, 1600, 200}, "OpDayYes", "OpDayNo", 860, "valCeaseOperationYN"));
    page.fields.push_back(
        yesNo(firstYear, 2, {answerLeft, 465, 1500, 195}, "Opt1", "Opt2", 859, "valFirstYearOfOperationYN"));
    page.fields.push_back(question(commenceDate, FieldKind::Date, 4, {8445, 840, 1500, 300}));
    page.fields.push_back(pickList(multiTrack, "cboMulti", 5, 1200, {"YES", "NO"}));
    FieldDescription days = question(singleTrackDays, FieldKind::Number, 6, {answerLeft, 1560, 1500, 300});
    days.tag = QStringLiteral("AM");
    days.format = QStringLiteral("#,##0");
    days.decimals = 0;
    days.digits = 3;
    page.fields.push_back(days);
    page.fields.push_back(pickList(siteType, "cboSiteType", 7, 1920, {"Site-based", "Independent Study", "Combination"}));

    const std::array<LabelDescription, 6> captions{{
        {QStringLiteral("lblFieldsH"), 2,
            QStringLiteral("Did the charter school cease operation during the current fiscal year?"),
            {120, 120, 8000, 195}},
        {QStringLiteral("lblFieldsH"), 3, QStringLiteral("Is this charter school in its first year of operation?"),
            {120, 465, 8000, 195}},
        {QStringLiteral("lblFieldsH"), 1, QStringLiteral("Enter Date (month, day, year) that instruction commenced"),
            {120, 840, 8000, 195}},
        {QStringLiteral("Label1"), -1, QStringLiteral("Does this charter school operate multiple instructional tracks?"),
            {120, 1200, 8000, 195}},
        {QStringLiteral("lblFields"), 8, QStringLiteral("Single Track Days of Operation"), {120, 1560, 8000, 195}},
        {QStringLiteral("Label2"), -1, QStringLiteral("What is the site type of the charter school?"),
            {120, 1920, 8000, 195}},
    }};
    for (const LabelDescription& caption : captions)
        page.labels.push_back(caption);
}

void addLines(PageDescription& page)
{
    int tabIndex = 8;
    for (const Line& line : lines)
        for (std::size_t column = 0; column < charterSpans.size(); ++column)
            page.fields.push_back(spanField(line, column, tabIndex++));

    page.labels.push_back({QStringLiteral("lblFieldsH"), 1501, QStringLiteral("Regular ADA"), {120, 2400, 1500, 195},
        true});
    page.labels.push_back({QStringLiteral("lblFieldsH"), 4, QStringLiteral("Other"), {120, 8745, 1500, 195}, true});
    for (std::size_t column = 0; column < charterSpans.size(); ++column)
        page.labels.push_back({QString::fromLatin1(charterSpans[column].headingLabel), charterSpans[column].headingIndex,
            QString::fromLatin1(charterSpans[column].heading), {columnLefts[column], 2520, boxWidth, 195}, true,
            Qt::AlignHCenter});
    for (const Line& line : lines) {
        const bool sectionA = line.number[0] == 'A' && QByteArray(line.number) != "A-11";
        page.labels.push_back({QStringLiteral("lblFields1"), line.numberIndex, QString::fromLatin1(line.number),
            {sectionA ? 5385 : 5475, line.top, sectionA ? 600 : 540, 300}, true, Qt::AlignHCenter});
        page.labels.push_back({QStringLiteral("lblFields"), line.captionIndex, QString::fromUtf8(line.caption),
            {120, line.top, 5000, line.captionHeight}});
    }
}

// Closes every "disabled" box, and the boxes of the grades the LEA does not
// teach: district type exactly "Elem" closes "high" boxes, exactly "high"
// closes "elem" boxes; any other spelling closes none. In the Annual period
// the ceased answer is closed; in the program's P-1 period the boxes of ADA
// not eligible for funding.
void applyEnablingRule(FieldGridControl& grid, const core::clsGlobalParam& GParam)
{
    entry::applyLevelWordRule(grid.Controls(), GParam);
    if (GParam.ReportPeriod == 3)
        for (const char* option : {"OpDayYes", "OpDayNo"})
            if (QWidget* button = grid.findChild<QWidget*>(QString::fromLatin1(option)))
                button->setEnabled(false);
    if (core::gGlobalParam.ReportPeriod == 1)
        static_cast<ctlAttCs_1&>(grid).DisableCSControls();
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCs_1");
    page.frame.viewport = {0, 120, 14415, 12645};
    page.frame.canvasPosition = {0, 120};
    page.frame.canvasSize = {14280, 12240};
    page.frame.endSentinelTabIndex = 120;
    addQuestions(page);
    addLines(page);
    page.enablingRule = applyEnablingRule;
    return page;
}

double answerOf(const FieldGridControl& page, const QString& field)
{
    return static_cast<const platform::ui::GTMaskNum*>(page.control(field))->value();
}

QString pickedOf(const FieldGridControl& page, const QString& field)
{
    return static_cast<const QComboBox*>(page.control(field))->currentText();
}

const QRegularExpression& dateMask()
{
    static const QRegularExpression mask(QStringLiteral("^[0-9_ ]{2}/[0-9_ ]{2}/[0-9_ ]{4}$"));
    return mask;
}

} // namespace

const PageDescription& ctlAttCs_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlAttCs_1::ctlAttCs_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlAttCs_1"));
    // Each answer's rule runs after the page has taken the change in.
    for (const QString& field : {ceased, firstYear})
        connect(static_cast<platform::ui::GTMaskNum*>(control(field)), &platform::ui::GTMaskNum::changed, this,
            [this, field] { answerChanged(field); });
    connect(static_cast<QComboBox*>(control(multiTrack)), &QComboBox::currentIndexChanged, this,
        [this] { answerChanged(multiTrack); });
}

void ctlAttCs_1::answerChanged(const QString& field)
{
    const QString module = description().moduleName;
    if (field == multiTrack) {
        platform::errors::guardSlot(module, QStringLiteral("cboMulti_Click"), [&] { multiTrackChanged(); });
        return;
    }
    // Named after the button the answer chose.
    const bool yes = answerOf(*this, field) == answerYes;
    if (field == firstYear)
        platform::errors::guardSlot(
            module, yes ? QStringLiteral("Opt1_Click") : QStringLiteral("Opt2_Click"), [&] { firstYearChanged(); });
    else
        platform::errors::guardSlot(module, yes ? QStringLiteral("OpDayYes_Click") : QStringLiteral("OpDayNo_Click"),
            [&] { ceasedChanged(); });
}

void ctlAttCs_1::firstYearChanged()
{
    QWidget* date = control(commenceDate);
    const double answer = answerOf(*this, firstYear);
    if (answer == answerYes) {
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

void ctlAttCs_1::ceasedChanged()
{
    const double answer = answerOf(*this, ceased);
    if (answer == answerYes)
        emit OptionDayYes();
    else if (answer == answerNo)
        emit OptionDayNo();
}

void ctlAttCs_1::multiTrackChanged()
{
    const QString answer = Single_Multi();
    if (answer == QLatin1String("YES"))
        closeDays();
    else if (answer == QLatin1String("NO") && core::gGlobalParam.ReportPeriod != 3 && !optionDayYes())
        closeDays();
    emit TrackSelection();
}

void ctlAttCs_1::closeDays()
{
    box(singleTrackDays)->setEnabled(false);
    if (m_answerByCode)
        setValue(singleTrackDays, 0.0);
    else
        box(singleTrackDays)->setValue(0.0);
}

void ctlAttCs_1::DisableCSControls()
{
    for (const char* field : {"NCBAdaTKTO3", "NCBAdaGrades4TO6", "NCBAdaGrades7TO8", "NCBAdaGrades9TO12",
             "CourseBasedIndStudyNotElig_GradesTKTO3", "CourseBasedIndStudyNotElig_Grades4TO6",
             "CourseBasedIndStudyNotElig_Grades7TO8", "CourseBasedIndStudyNotElig_Grades9TO12"}) {
        platform::ui::GTMaskNum* closed = box(QString::fromLatin1(field));
        closed->setEnabled(false);
        closed->setBackColor(QColor(0xC0, 0xC0, 0xC0));
    }
}

QString ctlAttCs_1::InstructionCommenceDate() const { return text(commenceDate); }

void ctlAttCs_1::setInstructionCommenceDate(const QString& newDater)
{
    if (newDater.isEmpty() || dateMask().match(newDater).hasMatch())
        setText(commenceDate, newDater);
}

void ctlAttCs_1::chooseOption(const QString& field, double option, bool chosen)
{
    const bool wasChosen = answerOf(*this, field) == option;
    if (chosen == wasChosen)
        return;
    const bool outer = m_answerByCode;
    m_answerByCode = true;
    static_cast<platform::ui::GTMaskNum*>(control(field))->setValue(chosen ? option : 0.0);
    m_answerByCode = outer;
}

bool ctlAttCs_1::optionDayYes() const { return answerOf(*this, ceased) == answerYes; }
void ctlAttCs_1::setOptionDayYes(bool newOptionDayYes) { chooseOption(ceased, answerYes, newOptionDayYes); }
bool ctlAttCs_1::optionDayNo() const { return answerOf(*this, ceased) == answerNo; }
void ctlAttCs_1::setOptionDayNo(bool newOptionDayNo) { chooseOption(ceased, answerNo, newOptionDayNo); }
bool ctlAttCs_1::optionYes() const { return answerOf(*this, firstYear) == answerYes; }
void ctlAttCs_1::setOptionYes(bool newOptionYes) { chooseOption(firstYear, answerYes, newOptionYes); }
bool ctlAttCs_1::optionNo() const { return answerOf(*this, firstYear) == answerNo; }
void ctlAttCs_1::setOptionNo(bool newOptionNo) { chooseOption(firstYear, answerNo, newOptionNo); }

bool ctlAttCs_1::pickEntry(const QString& field, const QString& entry)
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

QString ctlAttCs_1::Single_Multi() const { return pickedOf(*this, multiTrack); }
void ctlAttCs_1::setSingle_Multi(const QString& newSingle_Multi) { pickEntry(multiTrack, newSingle_Multi); }
QString ctlAttCs_1::Site_IS_Combo() const { return pickedOf(*this, siteType); }
void ctlAttCs_1::setSite_IS_Combo(const QString& newSite_IS_Combo) { pickEntry(siteType, newSite_IS_Combo); }

double ctlAttCs_1::NumberOfSchDayST() const { return value(singleTrackDays); }
void ctlAttCs_1::setNumberOfSchDayST(double newNumberOfSchDayST) { setValue(singleTrackDays, newNumberOfSchDayST); }

void ctlAttCs_1::SetControlDisable(core::clsGlobalParam& /*GParam*/)
{
    box(singleTrackDays)->setEnabled(false);
    box(singleTrackDays)->setValue(0.0);
}

void ctlAttCs_1::SetControlEnable(core::clsGlobalParam& /*GParam*/)
{
    box(singleTrackDays)->setEnabled(true);
}

} // namespace screens::charter
