/*
 * Supplies the closed boxes of the block-grant pages and the behaviour that goes with them.
 * fillerBox() and displayBox() describe such boxes while a page description is put together;
 * closeDisplayBoxes() and scrollToTopOnFocus() work on the finished page, when its controls exist.
 */
#include "screens/charter/ATT_CS_BG_U/BlockGrantPageParts.h"

#include "entry/FieldGridControl.h"
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/MaskedBox.h"

#include <QScrollBar>

namespace screens::charter {

namespace {

entry::FieldDescription closedBox(QRect rect, const QString& format, int tabIndex)
{
    entry::FieldDescription box;
    box.tabIndex = tabIndex;
    box.rect = rect;
    box.format = format;
    // The decimals follow the format: "#,##0.00" gives 2 and "#,##0" gives 0.
    box.decimals = format.contains(u'.') ? 2 : 0;
    box.negativeAllowed = true;
    box.digits = 10;
    box.tabStop = false;
    box.backColor = platform::ui::disabledBackColor();
    return box;
}

} // namespace

entry::FieldDescription fillerBox(const QString& name, QRect rect, const QString& format, int tabIndex)
{
    entry::FieldDescription box = closedBox(rect, format, tabIndex);
    box.name = name;
    box.controlName = name;
    box.tag = QStringLiteral("W");
    box.hasProperty = false;
    return box;
}

entry::FieldDescription displayBox(const QString& name, QRect rect, const QString& format, int tabIndex)
{
    entry::FieldDescription box = closedBox(rect, format, tabIndex);
    box.name = name;
    return box;
}

void closeDisplayBoxes(entry::FieldGridControl& page)
{
    for (const entry::FieldDescription& field : page.description().fields) {
        if (field.kind != entry::FieldKind::Number || field.tabStop)
            continue;
        platform::ui::GTMaskNum* box = page.box(field.name);
        platform::ui::disableControl(box);
        // A control name marks a filler here, since displayBox() sets none. Totals are therefore
        // disabled without having their value overwritten.
        if (!field.controlName.isEmpty())
            box->setValue(0.0);
    }
}

void scrollToTopOnFocus(entry::FieldGridControl& page, const QString& field)
{
    QScrollBar* bar = page.verticalBar();
    // A field whose control is not a MaskedBox is passed over. With the page as context object, Qt
    // drops the connection when the page is destroyed.
    if (auto* box = qobject_cast<platform::ui::MaskedBox*>(page.control(field)))
        QObject::connect(box, &platform::ui::MaskedBox::gotFocus, &page, [bar] { bar->setValue(0); });
}

} // namespace screens::charter
