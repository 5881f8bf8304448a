#pragma once

#include "app/frmWait.h"
#include "core/StatusWindow.h"
#include "platform/report/PrinterService.h"
#include "platform/report/Report.h"
#include "printing/PrintForm.h"
#include "printing/PrintRun.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/PdfText.h"

#include <QDir>

namespace printing_test {

// The demo installation logged on, with one printer pretended; every report
// a run prints or previews is written to a PDF file of its own (in order) and
// read back, and every log the run shows is kept.
class CertificationRunFixture : public tests::MainWindowFixture {
protected:
    void SetUp() override
    {
        tests::MainWindowFixture::SetUp();
        platform::report::printerService().overrideInstalledPrinterCount(1);
        platform::report::printerService().setOrientation(1);
        m_previousJob = printing::PrintRun::setPrintJob([this](platform::report::Report& report) {
            orientations.push_back(report.orientation());
            return report.exportPdf(nextPdf());
        });
        m_previousWindow = printing::modMain::setReportWindow([this](platform::report::Report& report) {
            orientationWhileShown = platform::report::printerService().orientation();
            windowCaption = report.caption();
            EXPECT_TRUE(report.exportPdf(nextPdf()));
        });
        m_previousStatus = core::setStatusWindowHandler([this](const QString& text) { logs.append(text); });
    }

    void TearDown() override
    {
        printing::PrintRun::setPrintJob(m_previousJob);
        printing::modMain::setReportWindow(m_previousWindow);
        core::setStatusWindowHandler(m_previousStatus);
        platform::report::printerService().overrideInstalledPrinterCount(std::nullopt);
        platform::report::printerService().setOrientation(1);
        tests::MainWindowFixture::TearDown();
    }

    // The text of each report printed or shown, in order.
    QStringList printedTexts() const
    {
        QStringList texts;
        for (const QString& pdf : pdfs)
            texts.append(tests::pdfText(pdf));
        return texts;
    }

    // Ticks the programs (form numbers) and the LEAs (district, school) and
    // shows the lists again.
    void tick(const QList<qint32>& forms, const QList<std::pair<qint32, qint32>>& leas)
    {
        execute("UPDATE OZR_MULV_FORMS SET SELECTED = 'No'");
        execute("UPDATE KIV_LEAS SET SELECTED = 'No'");
        for (qint32 form : forms)
            execute("UPDATE OZR_MULV_FORMS SET SELECTED = 'Yes' WHERE FORM_NO = ?", {form});
        for (const auto& [district, school] : leas)
            execute("UPDATE KIV_LEAS SET SELECTED = 'Yes' WHERE SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?",
                {district, school});
        main().RefreshTopandBottomGrid(true);
    }

    // A certification text row of a form group.
    void certificationText(const QString& group, int variant, const QString& title, const QString& text)
    {
        execute("INSERT INTO MULV_FORM_GROUP_CERT (FORM_GROUP, SNO, FORM_TITLE1, CERT_CONTENT) VALUES (?, ?, ?, ?)",
            {group, variant, title, text});
    }

    // The run ended cleanly: the window usable, no wait window, no check mark of a blank run.
    void expectRunEnded()
    {
        EXPECT_TRUE(main().isEnabled());
        EXPECT_EQ(visibleWindow<app::frmWait>(), nullptr);
        EXPECT_FALSE(main().menus.mnunew_BlankCert->isChecked());
    }

    QTemporaryDir dir;
    QStringList pdfs;
    QStringList logs;
    std::vector<int> orientations;
    int orientationWhileShown = 0;
    QString windowCaption;

private:
    QString nextPdf()
    {
        pdfs.append(dir.filePath(QStringLiteral("report%1.pdf").arg(pdfs.size() + 1)));
        return pdfs.back();
    }

    printing::PrintRun::PrintJob m_previousJob;
    printing::modMain::ReportWindow m_previousWindow;
    core::StatusWindowHandler m_previousStatus;
};

} // namespace printing_test
