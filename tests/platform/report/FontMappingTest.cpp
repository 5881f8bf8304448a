/*
 * Checks that Windows font families map to installed fonts of the same pitch, and that fixed-pitch
 * text keeps its column widths. The installed fonts differ between machines, so the first test
 * looks at the pitch of the chosen family and not at its name. Pixel sizes here are twips, so the
 * measured widths are in layout units.
 */
#include "platform/report/FontMapping.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

namespace platform::report::test {

TEST(FontMappingTest, WindowsFamiliesPrintInInstalledFontsOfTheSameKind)
{
    struct Case {
        const char* family;
        bool fixedPitch;
    };
    for (const Case& c : std::vector<Case>{{"Courier New", true},
                                           {"courier new", true},
                                           {"Courier", true},
                                           {"Arial", false},
                                           {"MS Sans Serif", false}}) {
        SCOPED_TRACE(c.family);
        const QString family = installedFamily(QString::fromLatin1(c.family));
        EXPECT_TRUE(QFontDatabase::families().contains(family));
        EXPECT_EQ(QFontDatabase::isFixedPitch(family), c.fixedPitch);
        // QFontInfo describes the font Qt really resolved, so a later substitution by one of
        // another pitch would show here.
        const QFontInfo info(qtFont({QString::fromLatin1(c.family), 9}));
        EXPECT_EQ(info.fixedPitch(), c.fixedPitch);
    }
}

TEST(FontMappingTest, FixedPitchTextKeepsItsColumnsAtCourierWidths)
{
    const QFont bold = qtFont({QStringLiteral("Courier New"), 9, true});
    const QFont plain = qtFont({QStringLiteral("Courier New"), 9});
    const QFontMetricsF boldMetrics(bold);
    const QFontMetricsF plainMetrics(plain);
    // Courier New advances 0.6 em: 9 points = 180 twips, 108 twips a character.
    for (const QString& text : {QStringLiteral("iiiiiiiiii"), QStringLiteral("MMMMMMMMMM"), QStringLiteral("1,234.50  ")}) {
        // Each string has ten characters, trailing spaces included, so narrow, wide and bold text
        // must all come to 10 * 108 = 1080.
        EXPECT_NEAR(plainMetrics.horizontalAdvance(text), 1080, 2) << text.toStdString();
        EXPECT_NEAR(boldMetrics.horizontalAdvance(text), 1080, 2) << text.toStdString();
    }
    EXPECT_EQ(plain.pixelSize(), 180);
    // Half points survive the conversion: 7.5 * 20 = 150.
    EXPECT_EQ(qtFont({QStringLiteral("Arial"), 7.5}).pixelSize(), 150);
}

} // namespace platform::report::test
