#include "exchange/text_import/TextDataFormat.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using exchange::CountColumns;
using exchange::GetColValue;
using Fields = std::vector<std::optional<QString>>;

struct SplitCase {
    const char* rest;
    const char* delimiter;
    qint32 count;
    Fields fields; // GetColValue 1..count
};

TEST(TextDataFormat, SplitsEveryCommaAndKeepsTheFieldsAsWritten)
{
    const std::vector<SplitCase> cases = {
        {"A,B,,D", ",", 4, {"A", "B", "", "D"}},
        {"A,B,", ",", 3, {"A", "B", std::nullopt}},
        {" 1 , 2", ",", 2, {" 1 ", " 2"}},
        {",A", ",", 2, {"", "A"}},
        {"A", ",", 1, {"A"}},
        {"   ", ",", 0, {}},
        {"", ",", 0, {}},
        {"A,B", "", 0, {}},
        {"A;B", ";", 2, {std::nullopt, std::nullopt}},
        {"A B", " ", 2, {"A", "B"}},
    };
    for (const SplitCase& c : cases) {
        const QString rest = QString::fromLatin1(c.rest);
        const QString delimiter = QString::fromLatin1(c.delimiter);
        EXPECT_EQ(CountColumns(rest, delimiter), c.count) << c.rest;
        for (qint32 n = 1; n <= qint32(c.fields.size()); ++n)
            EXPECT_EQ(GetColValue(rest, delimiter, n), c.fields[size_t(n - 1)]) << c.rest << " field " << n;
        EXPECT_EQ(GetColValue(rest, delimiter, 0), std::nullopt) << c.rest;
        EXPECT_EQ(GetColValue(rest, delimiter, c.count + 1), std::nullopt) << c.rest;
    }
}

TEST(TextDataFormat, EndLinesAndTableNames)
{
    const std::vector<std::pair<const char*, bool>> endLines = {
        {"End", true}, {"INFANTFUNDING,End", true}, {"end", false}, {"X,END", false}, {"X,End,", false}, {"X, End", false},
    };
    for (const auto& [line, isEnd] : endLines)
        EXPECT_EQ(exchange::isEndLine(QString::fromLatin1(line)), isEnd) << line;
    EXPECT_EQ(exchange::lineTableName(QStringLiteral("NSS,1,2")), QStringLiteral("NSS"));
    EXPECT_EQ(exchange::lineRest(QStringLiteral("NSS,1,2")), QStringLiteral("1,2"));
    EXPECT_EQ(exchange::lineTableName(QStringLiteral("NSS")), QStringLiteral("NSS"));
    EXPECT_EQ(exchange::lineRest(QStringLiteral("NSS")), QStringLiteral("NSS"));
    EXPECT_EQ(exchange::storageTableOf(QStringLiteral("AttCsSbc")), QStringLiteral("ATTCSBGCOE"));
    EXPECT_EQ(exchange::storageTableOf(QStringLiteral("NSS")), QStringLiteral("NSS"));
}

TEST(TextDataFormat, ReadsSingleByteLinesOnceAndRefusesAFileTooLargeToHold)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("NSS,A\r\nNSS,Jos\xe9,\r\n\r\nEnd\r\n");
    file.close();
    EXPECT_EQ(exchange::readTextDataFile(path),
              (QStringList{"NSS,A", QStringLiteral("NSS,Jos\u00e9,"), "", "End"}));

    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(exchange::MaxTextDataFileBytes + 1));
    file.close();
    try {
        exchange::readTextDataFile(path);
        FAIL() << "a file above the limit was read";
    } catch (const exchange::TextFileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("The import file is larger than 256 MB and cannot be imported."));
    }
    EXPECT_THROW(exchange::readTextDataFile(folder.filePath(QStringLiteral("none.txt"))), exchange::TextFileError);
}

TEST(TextDataFormat, RefusesAFileWhoseLinesDoNotEndWithCrLfNamingTheFirstSuchLine)
{
    const struct {
        QByteArray bytes;
        qint32 line;
    } cases[] = {
        {"NSS,A\r\nNSS,B\r\n", 0},
        {"NSS,A\r\nNSS,B", 0},
        {"NSS,A\rNSS,B\r", 1},
        {"NSS,A\r\nNSS,B\nNSS,C\r\n", 2},
        {"NSS,A\r\n\r\nNSS,B\r", 3},
        {"NSS,A\r\r\n", 1},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.txt"));
    for (const auto& c : cases) {
        EXPECT_EQ(exchange::firstLineWithoutCrLf(c.bytes), c.line) << c.bytes.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        try {
            const QStringList lines = exchange::readTextDataFile(path);
            EXPECT_EQ(c.line, 0) << c.bytes.toStdString();
            EXPECT_EQ(lines, (QStringList{"NSS,A", "NSS,B"}));
        } catch (const exchange::TextFileError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Line %1 of the import file does not end with CR LF (carriage return "
                                                  "and line feed): the file cannot be imported.").arg(c.line));
        }
    }
}

} // namespace
