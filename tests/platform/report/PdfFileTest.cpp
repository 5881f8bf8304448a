/*
 * Makes PDF writes fail and checks what the caller is told and what is left on disk. A case builds
 * a one-page model, calls writePdf through a helper that turns a thrown error into a plain value,
 * and compares number, message, path and cause with what is expected. The injected faults are
 * state outside the test object, so they are armed just before the write and healed before the
 * disk is read back.
 */
#include "platform/files/CheckedSave.h"
#include "platform/report/PdfDocument.h"
#include "platform/report/PdfFileError.h"
#include "platform/report/PrinterService.h"
#include "tests/support/FailingFileCalls.h"
#include "tests/support/FileContents.h"
#include "tests/support/PdfText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace platform::report::test {

namespace {

using testsupport::bytesOf;
using testsupport::putFile;
using testsupport::FailingFileCalls;

// A page of text, which the program's own writer writes; with a translucent
// fill, which only Qt's writer can show.
PageModel onePage(bool translucent)
{
    // Sizes are in twips, 1440 to the inch: 12240 x 15840 is 8.5 x 11 inches.
    PageModel model{.paperSize = QSize(12240, 15840), .orientation = 1};
    model.pages.resize(1);
    model.pages[0].items.push_back({.kind = PageItemKind::Text, .rect = {720, 720, 4000, 240},
                                    .text = QStringLiteral("Today's report"),
                                    .font = {QStringLiteral("Arial"), 10}, .foreColor = Qt::black});
    if (translucent)
        model.pages[0].items.push_back(
            {.kind = PageItemKind::FilledRect, .rect = {720, 2000, 2000, 800}, .foreColor = QColor(0, 0, 0, 128)});
    return model;
}

// What writePdf told of its failure.
struct Told {
    int number = 0;
    QString description;
    QString path;  // of a file error
    QString cause; // of a file error
};

// Its failure, or none when it wrote the file.
std::optional<Told> failureOf(const PageModel& model, const QString& path)
{
    // Handlers are tried in order, so the one that can read path and cause stands first. Another
    // AppError leaves both empty, which expectFailure then rejects against its real path. An
    // exception of any other type passes through and fails the test.
    try {
        writePdf(model, path, QStringLiteral("Report"));
    } catch (const PdfFileError& failure) {
        return Told{failure.number(), failure.description(), failure.path(), failure.cause()};
    } catch (const errors::AppError& error) {
        return Told{error.number(), error.description(), QString(), QString()};
    }
    return std::nullopt;
}

// The fatal check returns from this helper only, so the calling test goes on with its next checks.
void expectFailure(const std::optional<Told>& failure, const QString& path, const QString& cause)
{
    ASSERT_TRUE(failure.has_value()) << "reported as written";
    EXPECT_EQ(failure->number, PdfFileError::Number);
    // The expected message comes from cannotWriteMessage itself, so the test ties the description
    // to this path and cause but doesn't pin the wording.
    EXPECT_EQ(failure->description.toStdString(), files::cannotWriteMessage(path, cause).toStdString());
    EXPECT_EQ(failure->path.toStdString(), path.toStdString());
    EXPECT_EQ(failure->cause.toStdString(), cause.toStdString());
}

class PdfFileTest : public ::testing::Test {
protected:
    // Runs even when a test body ends early, so an armed fault can't reach the next test.
    void TearDown() override { FailingFileCalls::heal(); }
    QTemporaryDir dir;
    QString pdf() const { return dir.filePath(QStringLiteral("report.pdf")); }
};

} // namespace

TEST_F(PdfFileTest, AFailedWriteOrCloseIsToldWithItsCauseAndKeepsTheEarlierPdf)
{
    using Call = FailingFileCalls::Call;
    const struct {
        const char* name;
        bool translucent; // through Qt's writer
        Call call;
        // The errno given to the faulted call; cause is the system text expected for it, as ENOSPC
        // gives "No space left on device".
        int error;
        const char* cause;
    } cases[] = {
        {"the own writer's write", false, Call::Write, ENOSPC, "No space left on device"},
        {"the own writer's close", false, Call::Close, EIO, "Input/output error"},
        {"Qt's writer's write", true, Call::Write, EIO, "Input/output error"},
        {"Qt's writer's close", true, Call::Close, EIO, "Input/output error"},
    };
    const QByteArray yesterdays = "%PDF-1.4 yesterday's report\n%%EOF\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PageModel model = onePage(c.translucent);
        // Proves the case takes the writer it names: pdfDocument gives no document for the
        // translucent page, which leaves it to Qt's writer.
        ASSERT_EQ(pdfDocument(model, QString(), QString(), QDateTime()).has_value(), !c.translucent);
        putFile(pdf(), yesterdays);
        // Armed only after the earlier PDF is in place, so that putFile's own writing can't use up
        // the fault.
        FailingFileCalls::fail(c.call, 1, dir.path().toStdString(), c.error);
        const std::optional<Told> failure = failureOf(model, pdf());
        // Shows that the fault was really hit, and once; otherwise a failure with some other
        // origin could pass for it.
        EXPECT_EQ(FailingFileCalls::failures(), 1);
        FailingFileCalls::heal();
        expectFailure(failure, pdf(), QLatin1String(c.cause));
        EXPECT_EQ(bytesOf(pdf()), yesterdays);
        // Hidden files are listed too, so a partly written temporary file left beside the PDF
        // would show up here.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});

        // With the fault gone the same PDF is written.
        EXPECT_FALSE(failureOf(model, pdf()).has_value());
        EXPECT_EQ(tests::pdfText(pdf()), QStringLiteral("Today's report"));
    }
}

TEST_F(PdfFileTest, AFolderThatDoesNotExistFailsNamingTheCause)
{
    for (const bool translucent : {false, true}) {
        SCOPED_TRACE(translucent ? "Qt's writer" : "the own writer");
        // No fault is armed here: the system itself refuses the path, since none of its three
        // folders exists.
        const QString path = dir.filePath(QStringLiteral("no/such/folder/report.pdf"));
        expectFailure(failureOf(onePage(translucent), path), path, QStringLiteral("No such file or directory"));
        EXPECT_FALSE(QFile::exists(path));
    }
}

} // namespace platform::report::test
