#include "printing/RevReportChooser.h"

#include "app/mainwindow/ChooserRegistry.h"
#include "tests/printing/CertificationRunFixture.h"

#include <QAction>
#include <QDialog>
#include <QTimer>

namespace printing_test {

namespace {

using platform::ui::PromptKind;

class RevReportChooser : public CertificationRunFixture {
protected:
    void TearDown() override
    {
        app::ChooserRegistry::instance().add(QStringLiteral("frmRevReport"), {});
        CertificationRunFixture::TearDown();
    }

    // A chooser that notes what it was handed and whether the item was checked while it was open.
    void registerChooser(QAction& item)
    {
        app::ChooserRegistry::instance().add(QStringLiteral("frmRevReport"),
            [this, &item](QWidget* parent, const core::clsGlobalParam& globeParam, qint16 family) {
                handedFamily = family;
                ++made;
                handedCounty = globeParam.CountyID;
                auto dialog = std::make_unique<QDialog>(parent);
                QDialog* shown = dialog.get();
                QTimer::singleShot(0, shown, [this, shown, &item] {
                    checkedWhileOpen = item.isChecked();
                    shown->accept();
                });
                return dialog;
            });
    }

    int made = 0;
    qint32 handedCounty = 0;
    qint16 handedFamily = 0;
    bool checkedWhileOpen = false;
};

TEST_F(RevReportChooser, WithoutPrinterOnlyThePrinterMessageShows)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    QAction item;
    registerChooser(item);
    platform::report::printerService().overrideInstalledPrinterCount(0);
    prompter.expect(PromptKind::Message);

    printing::OpenRevReport(window, 3, &item);

    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_TRUE(prompter.prompts()[0].text.startsWith("Cannot print due to a problem with the current printer setup."));
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(item.isChecked());
}

TEST_F(RevReportChooser, TheChooserGetsTheWindowsContextAndTheItemIsCheckedWhileItIsOpen)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    QAction item;
    registerChooser(item);

    printing::OpenRevReport(window, 3, &item);

    EXPECT_EQ(made, 1);
    EXPECT_EQ(handedCounty, window.GParam.CountyID);
    EXPECT_EQ(handedFamily, 3);
    EXPECT_TRUE(checkedWhileOpen);
    EXPECT_FALSE(item.isChecked());
    EXPECT_TRUE(prompter.prompts().empty());
}

} // namespace

} // namespace printing_test
