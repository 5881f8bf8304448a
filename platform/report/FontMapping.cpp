/*
 * Chooses an installed font family for the one a layout names and builds a QFont from it. The
 * choice is made by looking through Qt's font database, first for the family itself and then for
 * substitutes, and is cached per name. The cache is a plain static without a lock.
 */
#include "platform/report/FontMapping.h"

#include <QFontDatabase>
#include <QHash>

#include <cmath>

namespace platform::report {

namespace {

const QStringList& fixedPitchWindowsFamilies()
{
    static const QStringList families{QStringLiteral("Courier New"), QStringLiteral("Courier"),
                                      QStringLiteral("Lucida Console"), QStringLiteral("Consolas")};
    return families;
}

// The order of the candidates is the order of preference, and the system font answers when none is
// installed.
QString firstInstalled(const QStringList& candidates, QFontDatabase::SystemFont fallback)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : candidates) {
        if (installed.contains(candidate, Qt::CaseInsensitive))
            return candidate;
    }
    return QFontDatabase::systemFont(fallback).family();
}

QString substituteFor(const QString& family)
{
    // Tested before the fixed-pitch list, so an installed "Courier New" is used and not replaced.
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return family;
    if (isFixedPitchFamily(family))
        return firstInstalled({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")},
                              QFontDatabase::FixedFont);
    return firstInstalled({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                          QFontDatabase::GeneralFont);
}

} // namespace

bool isFixedPitchFamily(const QString& family)
{
    return fixedPitchWindowsFamilies().contains(family.trimmed(), Qt::CaseInsensitive);
}

QString installedFamily(const QString& family)
{
    // The font database is read once per family; fonts are not installed while the program runs.
    static QHash<QString, QString> cache;
    // Trimming and case folding let " Arial" and "ARIAL" share one entry.
    const QString key = family.trimmed().toCaseFolded();
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return it.value();
    const QString found = substituteFor(family.trimmed());
    cache.insert(key, found);
    return found;
}

QFont qtFont(const ReportFont& font)
{
    QFont result(installedFamily(font.family));
    // Pixels stand for twips here: 8.25 points become 165. The floor of 1 is needed because Qt
    // rejects a pixel size of zero or less.
    result.setPixelSize(std::max(1, int(std::lround(font.size * 20.0))));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    // Asks about the family the layout names, not the substitute found for it.
    if (isFixedPitchFamily(font.family)) {
        result.setFixedPitch(true);
        result.setStyleHint(QFont::TypeWriter);
    } else {
        result.setStyleHint(QFont::SansSerif);
    }
    // The same outlines measure and print: no hinting towards screen pixels.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

} // namespace platform::report
