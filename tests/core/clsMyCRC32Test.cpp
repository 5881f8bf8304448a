#include "core/clsMyCRC32.h"
#include "platform/value/Value.h"

#include <QLocale>

#include <gtest/gtest.h>

using core::clsMyCRC32;

namespace {

struct CrcCase {
    const char* name;
    QString text;
    quint32 checksum;
    friend void PrintTo(const CrcCase& c, std::ostream* out) { *out << c.name; }
};

class WorkedValues : public ::testing::TestWithParam<CrcCase> {};

TEST_P(WorkedValues, MatchTheStoredKeys)
{
    const CrcCase& c = GetParam();
    const clsMyCRC32 crc;
    EXPECT_EQ(crc.GetCRC32(c.text), qint32(c.checksum));
    // Every call starts afresh.
    EXPECT_EQ(crc.GetCRC32(c.text), qint32(c.checksum));
}

INSTANTIATE_TEST_SUITE_P(clsMyCRC32, WorkedValues,
    ::testing::Values(
        CrcCase{"abc", "abc", 0xC2A92B38u},               // -1029100744
        CrcCase{"xabc", "xabc", 0x352441C2u},             // 891568578
        CrcCase{"yabc", "yabc", 0x352441C2u},             // the first character never counts
        CrcCase{"x123456789", "x123456789", 0xCBF43926u}, // -873187034
        CrcCase{"Empty", "", 0u},
        CrcCase{"OneCharacter", "Z", 0u},
        // e acute is the one byte 0xE9 in Windows-1252: CRC-32 of {0xE9}.
        CrcCase{"Windows1252Byte", QString("x") + QChar(0x00E9), 0x0BD4B551u},
        // The euro sign is 0x80 in Windows-1252 (not its Latin-1 or UTF-16 code).
        CrcCase{"EuroSign", QString("x") + QChar(0x20AC), 0x3FBA6CADu},
        // A character Windows-1252 lacks counts as '?': same as "x?".
        CrcCase{"OutsideCodePage", QString("x") + QChar(0x4E2D), 0x6464C2B0u},
        // Texts longer than a few hundred characters, ASCII throughout or past a long ASCII start.
        CrcCase{"LongAscii", "x" + QString("0123456789").repeated(40), 0x7AA0ECB4u},
        CrcCase{"LongThenWindows1252", "x" + QString("0123456789").repeated(30) + QChar(0x00E9) + QChar(0x20AC) + "abc",
                0x5984ADC4u},
        CrcCase{"LongThenOutsideCodePage", "x" + QString("0123456789").repeated(30) + QChar(0x4E2D) + "abc", 0xCFCF9CBEu}),
    [](const ::testing::TestParamInfo<CrcCase>& info) { return std::string(info.param.name); });

TEST(clsMyCRC32, ResultIsSigned)
{
    EXPECT_EQ(clsMyCRC32().GetCRC32("abc"), -1029100744);
    EXPECT_EQ(clsMyCRC32().GetCRC32("x123456789"), -873187034);
    EXPECT_EQ(clsMyCRC32().GetCRC32("xabc"), 891568578);
}

// The record text behind a key is built from the values' key texts; under a
// German default locale it must read exactly as under English.
TEST(clsMyCRC32, RecordTextIsLocaleIndependent)
{
    const platform::Value values[] = {
        platform::Value(1234.5),
        platform::Value(-0.25),
        platform::Value(42),
        platform::Value(QDate(2018, 6, 30)),
        platform::Value(QDateTime(QDate(2017, 7, 1), QTime(13, 5, 9))),
        platform::Value(true),
        platform::Value::null(),
        platform::Value("Ünïcode text"),
    };
    const auto recordText = [&values] {
        QString text;
        for (const platform::Value& value : values)
            text += value.keyText();
        return text;
    };
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = recordText();
    const qint32 germanKey = clsMyCRC32().GetCRC32(german);
    QLocale::setDefault(saved);

    const QString expected = QString::fromUtf8("1234.5-0.25426/30/20187/1/2017 1:05:09 PMTrueÜnïcode text");
    EXPECT_EQ(german.toStdString(), expected.toStdString());
    EXPECT_EQ(germanKey, clsMyCRC32().GetCRC32(expected));
}

} // namespace
