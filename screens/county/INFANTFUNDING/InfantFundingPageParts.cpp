/*
 * Turns short argument lists into the field and caption records that the infant funding pages put
 * in their descriptions, and finishes a page once its controls exist. The record builders touch no
 * widget, so they can run while a description is still being put together. The design state works
 * on live controls found by name, so it belongs in a page's constructor body, after the base has
 * built them. The directory lookup needs the global database connection and the working report
 * year.
 */
#include "screens/county/INFANTFUNDING/InfantFundingPageParts.h"

#include "core/Globals.h"
#include "core/LeaDirectory.h"
#include "core/Utilities.h"
#include "core/clsMyAdoUtils.h"
#include "entry/FieldGridControl.h"
#include "platform/ui/GTMaskNum.h"

namespace screens::county::infantFundingPage {

entry::FieldDescription unitField(const char* name, int left, int top, const char* tag, int tabIndex, int digits)
{
    entry::FieldDescription field;
    field.name = QString::fromLatin1(name);
    field.tag = QString::fromLatin1(tag);
    field.tabIndex = tabIndex;
    field.rect = {left, top, 1500, 300};
    field.format = QString::fromLatin1(UnitFormat);
    field.digits = digits;
    field.negativeAllowed = true;
    return field;
}

entry::LabelDescription label(const char* name, int index, const QString& text, QRect rect, bool bold,
    Qt::Alignment alignment, const QString& toolTip)
{
    return entry::LabelDescription{.name = QString::fromLatin1(name), .index = index, .text = text, .rect = rect,
        .bold = bold, .alignment = alignment, .toolTip = toolTip};
}

void applyDesignState(entry::FieldGridControl& page,
    std::initializer_list<std::pair<const char*, const char*>> toolTips, std::initializer_list<const char*> closedBoxes)
{
    for (const auto& [field, toolTip] : toolTips) {
        // A tooltip whose name matches no control is passed over without a message.
        if (QWidget* control = page.control(QString::fromLatin1(field)))
            control->setToolTip(QString::fromLatin1(toolTip));
    }
    // The closing rule is a substring test on the Tag: "high;disabled" closes the box, "high"
    // leaves it open.
    for (const entry::FieldDescription& field : page.description().fields) {
        if (field.tag.contains(QLatin1String("disabled")))
            core::Utilities::DisableControl(page.control(field.name));
    }
    for (const char* field : closedBoxes)
        core::Utilities::DisableControl(page.control(QString::fromLatin1(field)));
}

QString directoryName(const QString& districtId, qint32 schoolId, const char* leaTypes)
{
    const QString id = districtId.trimmed();
    if (id.isEmpty() || !core::gAdoUtils)
        return QString();
    // The type list becomes part of the condition text, because one placeholder cannot stand for a
    // list; pass only a fixed list of numbers. The two bound values must keep the order of the
    // question marks: district id, then school id.
    return core::LeaDirectory::openLeaName(core::gAdoUtils->Conn(), core::gGlobalParam.ReportYear,
        QStringLiteral("SCHOOL_DISTRICT_NAME"),
        QStringLiteral("LEA_TYPE IN (%1) AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?")
            .arg(QString::fromLatin1(leaTypes)),
        {platform::Value(id), platform::Value(schoolId)});
}

} // namespace screens::county::infantFundingPage
