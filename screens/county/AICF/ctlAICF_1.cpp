/*
 * Lays out a page with an amount box and a check box, and exposes the check box as text. The
 * layout is built once and shared by all instances, while the values sit in the field grid each
 * page derives from. The getter and setter go through that grid, so the text form has no storage
 * of its own.
 */
#include "screens/county/AICF/ctlAICF_1.h"

namespace screens::county {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

// Names the field in the layout and is also the key for value() and setValue(), so all three stay
// in step.
const QString Participation = QStringLiteral("AICFParticipation");

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlAICF_1");
    page.frame.canvasSize = {8640, 4500};
    page.frame.startSentinel = {240, 3000, 375, 285};
    page.frame.endSentinel = {240, 3000, 375, 285};
    // Follows the fields' indexes 1 and 2; another field needs it raised.
    page.frame.endSentinelTabIndex = 3;
    page.enablingUnchanged = true;

    FieldDescription amount;
    amount.name = QStringLiteral("AdultsInCorrectionalFacilities");
    amount.tag = QStringLiteral("high");
    amount.tabIndex = 1;
    amount.rect = {6600, 1080, 1500, 300};
    amount.format = QStringLiteral("#,##0.00; (#,##0.00)");
    page.fields.push_back(amount);

    FieldDescription participation;
    participation.name = Participation;
    participation.kind = entry::FieldKind::CheckBox;
    participation.tabIndex = 2;
    participation.rect = {6600, 2280, 255, 255};
    page.fields.push_back(participation);

    // These labels all share one name, so a lookup by name cannot single one out. Captions are
    // read as Latin-1 and must keep to that character set.
    const auto text = [](const char* caption, QRect rect, bool bold) {
        return LabelDescription{.name = QStringLiteral("lblFields"), .text = QString::fromLatin1(caption),
            .rect = rect, .bold = bold};
    };
    // Only the top varies, and it must match the field on the same line: 1080 for A-1, 2280 for
    // A-2.
    const auto number = [](const char* caption, int top) {
        return LabelDescription{.name = QStringLiteral("lblFields1"), .text = QString::fromLatin1(caption),
            .rect = {5625, top, 600, 300}, .bold = true, .alignment = Qt::AlignHCenter};
    };
    page.labels = {
        text("Adults in Correctional Facilities ADA (Divisor 85/135/175)", {240, 360, 5445, 300}, true),
        text("Adults in Correctional Facilities [EC sections 41840 through 41841.8]", {240, 1080, 5445, 300}, false),
        number("A-1", 1080),
        text("Certification", {240, 1920, 5445, 300}, true),
        text("By checking the box at A-2, the submitting LEA hereby certifies that it has participated in the "
             "Adults in Correctional Facilities Program in the prior year.",
            {240, 2280, 5445, 600}, false),
        number("A-2", 2280),
    };
    return page;
}

} // namespace

const PageDescription& ctlAICF_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlAICF_1::ctlAICF_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlAICF_1"));
}

QString ctlAICF_1::AICFParticipation() const
{
    // Any value other than exactly 1 reads as "0".
    return value(Participation) == 1.0 ? QStringLiteral("1") : QStringLiteral("0");
}

void ctlAICF_1::setAICFParticipation(const QString& newAICFParticipation)
{
    // toInt returns 0 on failure, so without this flag a text such as "abc" would clear the tick.
    // " 1 " sets it, while "", "2" and "1.0" change nothing.
    bool number = false;
    const int ticked = newAICFParticipation.trimmed().toInt(&number);
    if (number && (ticked == 0 || ticked == 1))
        setValue(Participation, ticked);
}

} // namespace screens::county
