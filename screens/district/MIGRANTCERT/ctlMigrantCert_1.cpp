/*
 * Describes and runs a page with a single check box and the certification text beside it. The
 * description is built once and handed to the base control, which holds the value of the box. The
 * property pair translates between that value and the texts "1" and "0", which the screen compares
 * when it saves.
 */
#include "screens/district/MIGRANTCERT/ctlMigrantCert_1.h"

namespace screens::district {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

// Names both the field in the description and the box that the property reads and writes, so the
// two cannot drift apart.
const QString Certification = QStringLiteral("MigrantCertification");

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlMigrantCert_1");
    page.frame.canvasSize = {7800, 4740};
    page.frame.startSentinel = {240, 3000, 375, 285};
    page.frame.endSentinel = {240, 3000, 375, 285};
    // After the box, so that Tab reaches it before the page hands on.
    page.frame.endSentinelTabIndex = 2;
    page.enablingUnchanged = true;

    FieldDescription certification;
    certification.name = Certification;
    certification.kind = entry::FieldKind::CheckBox;
    certification.tabIndex = 1;
    certification.rect = {7320, 540, 255, 255};
    page.fields.push_back(certification);

    const auto line = [](int index, const char* text, QRect rect) {
        return LabelDescription{
            .name = QStringLiteral("lblFields"), .index = index, .text = QString::fromLatin1(text), .rect = rect};
    };
    page.labels = {
        LabelDescription{.name = QStringLiteral("lblFields1"), .text = QStringLiteral("A-1"),
            .rect = {6585, 540, 600, 300}, .bold = true},
        line(1, "By checking this box, the submitting LEA is requesting that its VNTQ be", {240, 480, 5805, 300}),
        line(2, "calculated utilizing Annual ADA in lieu of P-2 ADA and hereby certifies that the",
            {240, 720, 5805, 300}),
        line(3, "increase from P-2 ADA to Annual ADA is attributable to pupils of agricultural", {240, 960, 5805, 300}),
        line(4, "migrant workers in accordance with", {240, 1200, 2565, 300}),
        LabelDescription{.name = QStringLiteral("lblFields"), .index = 0, .text = QStringLiteral("Zerirovad Code"),
            .rect = {2880, 1200, 1300, 300}, .italic = true},
        line(5, "Section 41601.5", {4080, 1200, 1965, 300}),
    };
    return page;
}

} // namespace

const PageDescription& ctlMigrantCert_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlMigrantCert_1::ctlMigrantCert_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlMigrantCert_1"));
}

QString ctlMigrantCert_1::MigrantCertification() const
{
    // Any value other than 1 reads as "0", so callers can rely on getting one of two texts.
    return value(Certification) == 1.0 ? QStringLiteral("1") : QStringLiteral("0");
}

void ctlMigrantCert_1::setMigrantCertification(const QString& newMigrantCertification)
{
    bool number = false;
    // Surrounding blanks are allowed: " 1 " ticks the box, and "0" or "2" clears it. An empty text
    // or "1.0" is not a whole number to toInt, so the box keeps its state.
    const int ticked = newMigrantCertification.trimmed().toInt(&number);
    if (number)
        setValue(Certification, ticked == 1 ? 1 : 0);
}

} // namespace screens::district
