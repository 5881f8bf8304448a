/*
 * Three independent helpers for printing an entry screen's report: a dialog for the charter report
 * choice, the report's title label and one formatted amount line. Only the first works through
 * shared state, the globals gCharterPrintFormName and gReportSelection; the other two depend on
 * their arguments alone.
 */
#include "printing/ReportHelpers.h"

#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/report/Report.h"
#include "platform/value/Format.h"
#include "printing/PrintChoiceDialogs.h"

#include <QApplication>
#include <QCoreApplication>

namespace printing::modMain {

using platform::Value;

void ShowCharterPrint(const QString& strTableName)
{
    const QString key = strTableName.toUpper();
    // The dialog reads the tag as it loads, in its constructor.
    if (key == u"ATTCSFUNDADA" || key == u"ATTCSFUNDADATRACK")
        core::gCharterPrintFormName = QStringLiteral("FRMATTCSFUNDADA");
    frmCharterPrint dialog(QApplication::activeWindow());
    // Set after the dialog is constructed and before it runs, so that a choice made in it is not
    // overwritten.
    core::gReportSelection = 999;
    static const QStringList shownAsIs{QStringLiteral("ATTCS"), QStringLiteral("ATTCSTRACK"),
        QStringLiteral("ATTCSACD"), QStringLiteral("ATTCSACDTRACK"), QStringLiteral("ATTCOECS"),
        QStringLiteral("ATTCOECSTRACK")};
    if (shownAsIs.contains(key)) {
        dialog.exec();
    } else if (key == u"ATTCSFUNDADA" || key == u"ATTCSFUNDADATRACK") {
        dialog.exec();
    }
    QCoreApplication::processEvents();
}

void SetReportFormName(const QString& strNameText, platform::report::Report& rptReport,
    const QString& strDisplayName, const QString& strDisplayTitle)
{
    QString caption;
    // An empty display name counts as contained in any text, so a non-empty strNameText then
    // stands alone.
    if (strNameText.isEmpty())
        caption = strDisplayName + QStringLiteral("\r\n") + strDisplayTitle;
    else if (strNameText.contains(strDisplayName, Qt::CaseInsensitive))
        caption = strNameText;
    else
        caption = strDisplayName + QStringLiteral("\r\n") + strNameText;
    rptReport.section(QStringLiteral("Section1")).control(QStringLiteral("lblFormName")).setCaption(caption);
}

QString FormatAmountLine(const Value& vntFirstAmount, const Value& vntSecondAmount, bool blnFirstFlag,
    bool blnSecondFlag, const QString& strText)
{
    const bool first = vntFirstAmount.isNumeric();
    const bool second = vntSecondAmount.isNumeric();
    auto shown = [](double amount) {
        return platform::format(Value(core::Utilities::RoundValue(amount, 1)), QStringLiteral("#,##0"));
    };
    QString line = QStringLiteral("0");
    if (first && second) {
        if (blnFirstFlag || blnSecondFlag)
            line = shown(vntFirstAmount.toDouble() + vntSecondAmount.toDouble());
    } else if (first) {
        // With one number, the flag of the other amount decides: 1200 beside a non-numeric second
        // amount shows "1,200" if blnSecondFlag is set, and "0" if only blnFirstFlag is. With two
        // numbers either flag will do: 1200 and 34 show "1,234".
        if (blnSecondFlag)
            line = shown(vntFirstAmount.toDouble());
    } else if (second) {
        if (blnFirstFlag)
            line = shown(vntSecondAmount.toDouble());
    }
    return strText + line + QStringLiteral("\r\n");
}

} // namespace printing::modMain
