#include "core/Globals.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QString sourceText(const char* path)
{
    QFile file(QStringLiteral(VENTRASOL_SOURCE_DIR "/") + QLatin1String(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// A global added to the header without its line in resetGlobals() would
// keep what one test left for the next; a reset to another value than the
// declared one would start every test from a state no run starts from.
TEST(Globals, ResetPutsEveryDeclaredGlobalBackToItsDeclaredStartValue)
{
    const QString header = sourceText("core/Globals.h");
    const QString source = sourceText("core/Globals.cpp");
    const qsizetype start = source.indexOf(QLatin1String("void resetGlobals()"));
    ASSERT_GE(start, 0);
    const QString body = source.mid(start, source.indexOf(QLatin1String("\n}\n"), start) - start);

    QStringList declared;
    const QRegularExpression declaration(QStringLiteral(R"(^inline (.+?) (g\w+)(?: = (.+?))?;$)"),
        QRegularExpression::MultilineOption);
    for (auto it = declaration.globalMatch(header); it.hasNext();) {
        const QRegularExpressionMatch global = it.next();
        const QString name = global.captured(2);
        declared << name;
        const QRegularExpression reset(QStringLiteral(R"(^    %1 = (.+);$)").arg(name),
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch line = reset.match(body);
        EXPECT_TRUE(line.hasMatch()) << name.toStdString() << " is not reset";
        if (line.hasMatch() && global.hasCaptured(3)) {
            EXPECT_EQ(line.captured(1).toStdString(), global.captured(3).toStdString()) << name.toStdString();
        }
    }
    // The pattern reads the header as it is written.
    EXPECT_TRUE(declared.contains(QStringLiteral("gGlobalParam")));
    EXPECT_TRUE(declared.contains(QStringLiteral("gCertifiedExportRefresh")));

    const QRegularExpression assignment(QStringLiteral(R"(^    (g\w+) = )"), QRegularExpression::MultilineOption);
    for (auto it = assignment.globalMatch(body); it.hasNext();) {
        const QString name = it.next().captured(1);
        EXPECT_TRUE(declared.contains(name)) << name.toStdString() << " is reset but not declared";
    }
}

} // namespace
