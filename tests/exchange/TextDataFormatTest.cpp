#include "exchange/text_import/TextDataFileBlocks.h"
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

// A file read a block of lines at a time gives the lines (or the refusal)
// of the file read whole, whatever the blocks: line ends, a last line
// without one, empty lines, single-byte letters, the End line of the
// program's section, a line end across the pieces the file is taken in.
TEST(TextDataFormat, AFileReadInBlocksGivesTheLinesOfTheFileReadWhole)
{
    const QByteArray filler(1024 * 1024 - 5, 'x'); // after "NSS,": the CR that follows is the first megabyte's last byte
    const struct {
        const char* name;
        QByteArray bytes;
        qint64 endLine; // the End line of the program's section (from 0)
    } cases[] = {
        {"an empty file", "", 0},
        {"lines and an End line", "NSS,A\r\nNSS,B\r\nNSS,End\r\nNSS,C\r\n", 2},
        {"an End line without a comma and a last line without a line end", "H,A\r\n\r\nEnd\r\nX", 2},
        {"no End line, empty lines, a letter of the code page", "NSS,A\r\nNSS,Jos\xe9,\r\n\r\n\r\n", 4},
        {"a head line that reads End", "X,End\r\nX,1\r\n", 2},
        {"a line end across the first megabyte", "NSS," + filler + "\r\nNSS,End\r\nNSS,B", 1},
        {"a bare line feed after the first megabyte", "NSS," + filler + "\r\nNSS,B\nNSS,C\r\n", 0},
        {"a bare carriage return", "NSS,A\r\nNSS,B\rNSS,C\r\n", 0},
        {"a carriage return that ends the file", "NSS,A\r\nNSS,B\r", 0},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.txt"));
    for (const auto& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        std::optional<QStringList> whole;
        QString refusal;
        try {
            whole = exchange::readTextDataFile(path);
        } catch (const exchange::TextFileError& e) {
            refusal = e.message();
        }
        try {
            exchange::TextDataFileBlocks blocks(path);
            ASSERT_TRUE(whole) << c.name << ": read in blocks, refused whole: " << refusal.toStdString();
            EXPECT_EQ(blocks.lineCount(), whole->size()) << c.name;
            EXPECT_EQ(blocks.programEndLine(), c.endLine) << c.name;
            for (const qsizetype block : {1, 2, 1000}) {
                blocks.seek({});
                QStringList read;
                QString text;
                std::vector<QStringView> lines;
                while (blocks.read(block, text, lines) > 0) {
                    for (const QStringView line : lines)
                        read << line.toString();
                }
                EXPECT_EQ(read, *whole) << c.name << ", blocks of " << block;
            }
            // A place told is read on from again.
            blocks.seek({});
            QString text;
            std::vector<QStringView> lines;
            blocks.read(1, text, lines);
            const exchange::TextDataFileBlocks::Place second = blocks.place();
            blocks.read(1000, text, lines);
            blocks.seek(second);
            blocks.read(1000, text, lines);
            EXPECT_EQ(qsizetype(lines.size()), std::max<qsizetype>(0, whole->size() - 1)) << c.name;
        } catch (const exchange::TextFileError& e) {
            EXPECT_EQ(e.message(), refusal) << c.name;
        }
    }
}

} // namespace
