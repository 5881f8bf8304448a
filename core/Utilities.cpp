/*
 * Checks and converts texts, dates and numbers for the screens. Most functions work on their
 * arguments alone; the date check also reads the report year from gGlobalParam, and two change
 * what the caller passes in: the key padding its string, the case conversion its text box. Bad
 * numeric input throws AppError, while the text and date checks answer false.
 */
#include "core/Utilities.h"

#include "core/Globals.h"
#include "platform/errors/AppError.h"
#include "platform/value/Windows1252.h"

#include <QDateTime>
#include <QLineEdit>
#include <QLocale>

#include <cfenv>
#include <cmath>

namespace core::Utilities {

namespace {

constexpr int InvalidProcedureCall = 5;
constexpr int TypeMismatch = 13;

bool isAllowedKeyCode(unsigned char code)
{
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')
        || code == ' ' || code == '\b' || code == '_';
}

// Each word's first letter capital and the other letters small; words are
// separated by white space.
QString properCase(const QString& text, const QLocale& locale)
{
    // Everything is made small first, so only word starts need changing: "mary O'NEIL 3RD" becomes
    // "Mary O'neil 3rd". A digit or sign at the start uses up the word start, which is why the "r"
    // stays small.
    QString result = locale.toLower(text);
    bool wordStart = true;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            // A capital can be longer than its small letter (ß becomes SS), so the loop reads the
            // size afresh on each pass.
            result.replace(i, 1, locale.toUpper(QString(c)));
            wordStart = false;
        }
    }
    return result;
}

} // namespace

bool CharacterAsciiKeyCheck(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QByteArray codes = platform::toWindows1252(text);
    for (const char code : codes) {
        if (!isAllowedKeyCode(static_cast<unsigned char>(code)))
            return false;
    }
    return true;
}

QString GetCertKeyFormatted(QString& key)
{
    const qsizetype length = key.trimmed().size();
    if (length == 0)
        return key;
    // "12345" has length 5 and gets three zeros, "00012345"; a key of eight or more characters is
    // left as it is.
    if (length < 8)
        key.prepend(QString(8 - length, QLatin1Char('0')));
    return key;
}

void ConvertTextCase(QLineEdit* box, int mode)
{
    if (!box)
        return;
    const QLocale locale;
    QString converted;
    switch (mode) {
    case 1:
        converted = locale.toUpper(box->text());
        break;
    case 2:
        converted = locale.toLower(box->text());
        break;
    case 3:
        converted = properCase(box->text(), locale);
        break;
    default:
        return;
    }
    // Read before setText, which moves the caret to the end of the text.
    const int caret = box->cursorPosition();
    box->setText(converted);
    box->setCursorPosition(caret);
}

bool IsInArray(const QStringList& array, const QString& text, qint16 start)
{
    // A negative start searches from the first element; one past the end finds nothing.
    for (qsizetype i = qMax<qsizetype>(start, 0); i < array.size(); ++i) {
        if (array.at(i) == text)
            return true;
    }
    return false;
}

double RoundValue(double value, qint16 decimals)
{
    if (decimals < 0)
        throw platform::errors::AppError(InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
    const double scale = std::pow(10.0, decimals);
    // nearbyint follows the thread's current rounding mode, so ties-to-even is set for this one
    // step and the earlier mode put back for other code.
    const int savedMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // 2.675 is held in binary as slightly less; the small addition makes it about 267.500000001
    // after scaling by 100, which rounds to 268 and gives 2.68.
    const double rounded = std::nearbyint((value + 1e-11) * scale) / scale;
    std::fesetround(savedMode);
    return rounded;
}

bool IsDateInFiscalYear(const QString& text)
{
    const QDateTime date = platform::Value(text).toDateTime();
    if (!date.isValid())
        return false;
    const int year = gGlobalParam.ReportYear;
    // With ReportYear 2024 the range runs from July 1, 2024 to June 30, 2025, both at 0:00 and
    // both included.
    const QDateTime first(QDate(year, 7, 1), QTime(0, 0), Qt::UTC);
    const QDateTime last(QDate(year + 1, 6, 30), QTime(0, 0), Qt::UTC);
    return date >= first && date <= last;
}

double FieldToDouble(const platform::Value& value)
{
    if (value.isEmptyOrNull())
        return 0.0;
    // Dates are let through by their own test and converted like numbers.
    if (!value.isNumeric() && value.type() != platform::Value::Type::Date)
        throw platform::errors::AppError(TypeMismatch, QStringLiteral("Type mismatch"));
    return value.toDouble();
}

} // namespace core::Utilities
