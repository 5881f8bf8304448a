/*
 * Provides the program's shared wait window, printer and note dialogs, fiscal-year captions and
 * the tax-row test. The wait window is a single instance held through waitWindow(), which
 * ShowWaitMsg creates, fills and closes and waitMessage reads. The three caption methods differ
 * only in placeholder and year offsets; replaced() does the substitution and sends failures to the
 * central handler. HasTaxRecords queries through core::gAdoUtils, so the shared connection must be
 * open by then.
 */
#include "app/modMainDialogs.h"

#include "app/Windows.h"
#include "app/frmFormNote.h"
#include "app/frmWait.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "platform/report/PrinterService.h"
#include "core/Utilities.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/ProgramAbort.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <cmath>
#include <functional>
#include <limits>

namespace app::modMain {

namespace {

const QString Module = QStringLiteral("modMain");

// QPointer turns null by itself when the window is destroyed elsewhere, so the next message
// creates a new window instead of using a dangling pointer.
QPointer<frmWait>& waitWindow()
{
    static QPointer<frmWait> window;
    return window;
}

// Runs one step and drops its failure, so the steps after it still run. A program abort is the
// exception: its handler stands first and passes it on.
void passOver(const std::function<void()>& step)
{
    try {
        step();
    } catch (const platform::errors::ProgramAborted&) {
        throw;
    } catch (const std::exception&) {
    }
}

// A year as CInt takes it: a 16-bit integer, rounded half to even.
qint16 yearOf(const platform::Value& year)
{
    if (year.isNull())
        throw platform::errors::AppError(94, QStringLiteral("Invalid use of Null"));
    // An Empty value is let through to the conversion, unlike Null, which has been refused above.
    if (!year.isNumeric() && year.type() != platform::Value::Type::Empty)
        throw platform::errors::AppError(13, QStringLiteral("Type mismatch"));
    // 2016.5 gives 2016 and 2017.5 gives 2018. The range is tested before the narrowing cast,
    // which could not represent a larger value.
    const double number = std::nearbyint(year.toDouble());
    if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        throw platform::errors::AppError(6, QStringLiteral("Overflow"));
    return qint16(number);
}

// Y + offset, refused as an overflow when it leaves the 16-bit range.
int shifted(qint16 year, int offset)
{
    // The sum is formed as an int, so 32767 + 1 arrives as 32768 and is refused instead of
    // wrapping to a negative year.
    const int result = year + offset;
    if (result < std::numeric_limits<qint16>::min() || result > std::numeric_limits<qint16>::max())
        throw platform::errors::AppError(6, QStringLiteral("Overflow"));
    return result;
}

// The result starts as the caption and is assigned only after the replacement text has been built,
// so an error leaves it unchanged. That text is built even when the caption lacks the placeholder,
// so a bad year is reported in that case too.
QString replaced(const QString& procedure, const QString& caption, const QString& placeholder,
    const std::function<QString()>& replacement)
{
    QString result = caption;
    platform::errors::trap(Module, procedure,
        [&] { result = QString(caption).replace(placeholder, replacement(), Qt::CaseSensitive); });
    return result;
}

} // namespace

void ShowWaitMsg(const QString& message)
{
    if (!message.isEmpty()) {
        passOver([&] {
            if (!waitWindow())
                waitWindow() = createWindow<frmWait>();
        });
        passOver([&] { waitWindow()->lblMsg->setText(message); });
        passOver([] { waitWindow()->show(); });
        // Lets the window paint although the caller is about to keep the thread busy; clicks and
        // keys wait until later.
        passOver([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
        return;
    }
    passOver([] {
        if (waitWindow())
            waitWindow()->lblMsg->clear();
    });
    passOver([] {
        if (waitWindow())
            waitWindow()->close();
        // Forgetting the window makes the next non-empty message create a fresh one.
        waitWindow().clear();
    });
    // Runs even when no wait window exists, so an empty message can be used just to restore the
    // pointer.
    passOver([] { core::Utilities::ScreenMouseEnabled(true); });
}

QString waitMessage()
{
    frmWait* window = waitWindow();
    return window && window->isVisible() ? window->lblMsg->text() : QString();
}

void ShowPrinterSetup()
{
    platform::errors::trap(Module, QStringLiteral("ShowPrinterSetup"), [] {
        platform::report::printerService().showSetupDialog(QApplication::activeWindow());
    });
}

QString ReplaceFYTextCurrent(const QString& caption, const platform::Value& year)
{
    // The leading "$" is part of the match, so "$pyear$" and "$ppyear$" in the same caption are
    // not touched.
    return replaced(QStringLiteral("ReplaceFYTextCurrent"), caption, QStringLiteral("$year$"), [&year] {
        const qint16 y = yearOf(year);
        // The second year is cut to its third and fourth digits: 1999 gives 2000, of which "00"
        // remains, and the text reads "1999 - 00".
        return QString::number(y) + QStringLiteral(" - ") + QString::number(shifted(y, 1)).mid(2, 2);
    });
}

QString ReplaceFYTextPrevious(const QString& caption, const platform::Value& year)
{
    return replaced(QStringLiteral("ReplaceFYTextPrevious"), caption, QStringLiteral("$pyear$"), [&year] {
        const qint16 y = yearOf(year);
        // Both years are written in full here: 2017 gives "2016 - 2017".
        return QString::number(shifted(y, -1)) + QStringLiteral(" - ") + QString::number(y);
    });
}

QString ReplaceFYTextPriorPrior(const QString& caption, const platform::Value& year)
{
    return replaced(QStringLiteral("ReplaceFYTextPriorPrior"), caption, QStringLiteral("$ppyear$"), [&year] {
        const qint16 y = yearOf(year);
        // 2017 gives "2015 - 2016"; the given year itself does not appear.
        return QString::number(shifted(y, -2)) + QStringLiteral(" - ") + QString::number(shifted(y, -1));
    });
}

void ShowFormNote(core::clsGlobalParam& GParam)
{
    platform::errors::trap(Module, QStringLiteral("ShowFormNote"), [&GParam] {
        frmFormNote& dialog = frmFormNote::defaultInstance();
        // The dialog works on the caller's object through this pointer, which must be set before
        // RefreshData and stay valid while the dialog is open.
        dialog.GParam = &GParam;
        dialog.RefreshData();
        dialog.exec();
    });
}

bool HasTaxRecords(qint32 county, qint32 district, qint32 year, qint32 period, qint16 taxType, qint16 skipCode)
{
    // Code 999 is answered before the query, so neither the database nor the pointer is touched.
    if (skipCode == 999)
        return true;
    const auto rows = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT * FROM tax WHERE county_id = ? AND school_district_id = ? AND fiscal_year = ? "
                       "AND period_id = ? AND SCHOOL_ID = 0 AND taxtype = ?"),
        {county, district, year, period, qint32(taxType)});
    if (rows->bof() && rows->eof() && rows->recordCount() < 1) {
        core::Utilities::ScreenMouseEnabled(core::gTaxScreenPrinting != 0);
        // For any other print origin the caller learns of the missing rows only from the false
        // result.
        if (core::gPrintOrigin == QLatin1String("Form")) {
            platform::ui::prompter().message(QLatin1String(core::kAppTitle), QStringLiteral("No records to print"),
                platform::ui::PromptIcon::Information);
        }
        return false;
    }
    return true;
}

} // namespace app::modMain
