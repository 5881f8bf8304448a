/*
 * Checks that createObject turns a name of the form library.class into a working object, and
 * answers a name or library it refuses with a null pointer and a logged warning. The fixture
 * points the loader at TestComponentFolder and empties the shared warning list before each test,
 * and its capture member collects what is logged during the test. Refusal checks read that list
 * through refusal(), which expects exactly one entry, so a test that checks several refusals
 * clears the list between them. Tests that need other folder contents build them in a temporary
 * directory and switch the loader to it.
 */
#include "platform/component/ComponentFactory.h"
#include "platform/component/clsCalculate.h"
#include "platform/component/clsValidate.h"
#include "tests/platform/component/WarningCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::component::clsCalculate;
using platform::component::clsValidate;
using platform::component::createObject;
using platform::component::setComponentFolder;

namespace {

// TEST_COMPONENT_DIR must expand to a string literal: QStringLiteral needs one, and a bad name
// below is joined to it.
const QString TestComponentFolder = QStringLiteral(TEST_COMPONENT_DIR);

class ComponentFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list is static and outlives each capture, so warnings of an earlier test would
        // otherwise be counted by refusal().
        WarningCapture::warnings().clear();
        setComponentFolder(TestComponentFolder);
    }
    // The folder setting is not tied to the fixture, so it would otherwise carry over into the
    // next test.
    void TearDown() override { setComponentFolder(QString()); }

    // The one warning a refusal logs, which names the class.
    static QString refusal()
    {
        // With no warning or several the result is a count such as "2 warnings", so the caller's
        // contains() check fails and prints the number.
        const QStringList& logged = WarningCapture::warnings();
        return logged.size() == 1 ? logged.first() : QStringLiteral("%1 warnings").arg(logged.size());
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the message handler
    // covers both.
    WarningCapture capture;
};

TEST_F(ComponentFactoryTest, CreatesClassOfLibraryInComponentFolder)
{
    std::unique_ptr<clsValidate> object = createObject<clsValidate>(QStringLiteral("TestComponent.clsValidate"));
    ASSERT_NE(object, nullptr);
    // The round trip calls through the interface, which shows that the returned pointer really
    // works as a clsValidate.
    object->setPYConnectionString(QStringLiteral("prior"));
    EXPECT_EQ(object->PYConnectionString(), QStringLiteral("prior"));
    EXPECT_TRUE(WarningCapture::warnings().isEmpty());
}

TEST_F(ComponentFactoryTest, ModuleStateOutlivesTheObjectThatWroteIt)
{
    // This object is a temporary and is gone at the end of the statement, so the second one can
    // only find the string in the library's own static state.
    createObject<clsValidate>(QStringLiteral("TestComponent.clsValidate"))
        ->setConnectionString(QStringLiteral("Data Source=/tmp/current.db"));

    std::unique_ptr<clsValidate> second = createObject<clsValidate>(QStringLiteral("TestComponent.clsValidate"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ConnectionString(), QStringLiteral("Data Source=/tmp/current.db"));
}

// Class names are case-sensitive: the component name is a library's file name.
class BadClassNameTest : public ComponentFactoryTest, public ::testing::WithParamInterface<const char*> {};

// Each name runs as a test of its own with a fresh SetUp, so refusal() sees that name's warning
// alone.
TEST_P(BadClassNameTest, IsNotPresentAndLogged)
{
    const QString className = QString::fromUtf8(GetParam());
    EXPECT_EQ(createObject<clsValidate>(className), nullptr);
    EXPECT_TRUE(refusal().contains(QStringLiteral("not present"))) << refusal().toStdString();
}

// The names cover a missing part, a path in place of a library name, extra characters, wrong
// letter case, and well-formed names with no such library or class. The trailing newline has its
// own case because a pattern ending in $ can match just before it.
INSTANTIATE_TEST_SUITE_P(ComponentFactory, BadClassNameTest,
    ::testing::Values("", "TestComponent", "TestComponent.", ".clsValidate", "TestComponent.Validate",
        "TestComponent.cls", "../TestComponent.clsValidate", "x/../TestComponent.clsValidate",
        TEST_COMPONENT_DIR "/TestComponent.clsValidate", "a.b.clsValidate", "TestComponent.clsValidate;rm -rf x",
        "TestComponent.clsValidate\n", " TestComponent.clsValidate", "TestComponent.cls_Validate",
        "TestComponent.clsvalidate", "testcomponent.clsValidate", "TestComponent.clsOther",
        "Missing.clsValidate"));

TEST_F(ComponentFactoryTest, RefusesInterfaceTheClassDoesNotOffer)
{
    // The class exists but has another interface. Factories hand objects over as void*, so the
    // compiler cannot catch such a mismatch.
    EXPECT_EQ(createObject<clsCalculate>(QStringLiteral("TestComponent.clsValidate")), nullptr);
    EXPECT_TRUE(refusal().contains(QLatin1String(clsCalculate::InterfaceId))) << refusal().toStdString();
    // Only the null result is checked here, as the list still holds the first refusal's warning.
    EXPECT_EQ(createObject<clsCalculate>(QStringLiteral("TestComponent.clsCalculate")), nullptr);
}

TEST_F(ComponentFactoryTest, RefusesLibrariesThatBreakTheContract)
{
    struct Case {
        const char* className;
        const char* reason;
    };
    // Where these libraries have a factory, it makes an object for any class name, so a null
    // result must come from the loader's own checks.
    const Case cases[] = {
        {"WrongAbiComponent.clsValidate", "interface version 999"},
        {"NoVersionComponent.clsValidate", "exports no ventrasolComponentAbiVersion"},
        {"NoFactoryComponent.clsValidate", "exports no ventrasolCreateObject"},
    };
    for (const Case& c : cases) {
        // Without this the second case would read "2 warnings" instead of its reason.
        WarningCapture::warnings().clear();
        EXPECT_EQ(createObject<clsValidate>(QString::fromLatin1(c.className)), nullptr) << c.className;
        EXPECT_TRUE(refusal().contains(QLatin1String(c.reason))) << refusal().toStdString();
    }
}

TEST_F(ComponentFactoryTest, NeverSearchesOutsideTheComponentFolder)
{
    // libOutsideComponent.so is sound and lies where the ordinary library
    // search would find it.
    EXPECT_EQ(createObject<clsValidate>(QStringLiteral("OutsideComponent.clsValidate")), nullptr);

    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // A new folder replaces the former one, even if an earlier test has already loaded the library
    // from there.
    setComponentFolder(empty.path());
    EXPECT_EQ(createObject<clsValidate>(QStringLiteral("TestComponent.clsValidate")), nullptr);

    setComponentFolder(empty.path() + QStringLiteral("/missing"));
    EXPECT_EQ(createObject<clsValidate>(QStringLiteral("TestComponent.clsValidate")), nullptr);
}

TEST_F(ComponentFactoryTest, RefusesSymbolicLinkLeadingOutOfTheFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The link has the right name and place, but its target lies in TestComponentFolder, so the
    // loader must judge by the resolved path.
    ASSERT_TRUE(QFile::link(TestComponentFolder + QStringLiteral("/libTestComponent.so"),
        folder.filePath(QStringLiteral("libTestComponent.so"))));
    setComponentFolder(folder.path());

    EXPECT_EQ(createObject<clsValidate>(QStringLiteral("TestComponent.clsValidate")), nullptr);
    EXPECT_TRUE(refusal().contains(QStringLiteral("outside the component folder"))) << refusal().toStdString();
}

TEST_F(ComponentFactoryTest, FollowsSymbolicLinkWithinTheFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QFile::copy(TestComponentFolder + QStringLiteral("/libTestComponent.so"),
        folder.filePath(QStringLiteral("libTestComponent.so.1"))));
    // The relative target is resolved from the link's own folder and so names the copy beside it.
    ASSERT_TRUE(QFile::link(QStringLiteral("libTestComponent.so.1"), folder.filePath(QStringLiteral("libTestComponent.so"))));
    setComponentFolder(folder.path());

    EXPECT_NE(createObject<clsValidate>(QStringLiteral("TestComponent.clsValidate")), nullptr);
}

TEST_F(ComponentFactoryTest, RefusesWhatIsNoLibrary)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile text(folder.filePath(QStringLiteral("libText.so")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a shared library\n");
    text.close();
    // A directory can bear a library's name too, and is refused with a different reason than the
    // text file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("libFolder.so")));
    setComponentFolder(folder.path());

    EXPECT_EQ(createObject<clsValidate>(QStringLiteral("Text.clsValidate")), nullptr);
    EXPECT_TRUE(refusal().contains(QStringLiteral("cannot load"))) << refusal().toStdString();
    WarningCapture::warnings().clear();
    EXPECT_EQ(createObject<clsValidate>(QStringLiteral("Folder.clsValidate")), nullptr);
    EXPECT_TRUE(refusal().contains(QStringLiteral("not a file"))) << refusal().toStdString();
}

} // namespace
