// The class size penalty screen as the district's contact meets it: opened
// from the main window's list, a line added and saved, closed; the list then
// shows the screen's status.
#include "screens/district/BRL_SD_CSP_NEW/frmBRL_SD_CSP_NEW.h"

#include "platform/ui/GTMaskNum.h"
#include "tests/app/MainWindowFixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

using platform::ui::PromptKind;
using screens::district::frmBRL_SD_CSP_NEW;

class frmBRL_SD_CSP_NEWFromMainWindow : public tests::MainWindowFixture {};

} // namespace

TEST_F(frmBRL_SD_CSP_NEWFromMainWindow, OpensWithTheDistrictsGradeSpanSavesAndShowsItsStatusInTheList)
{
    execute(QStringLiteral("UPDATE KIV_LEAS SET LOWEST_GRADE = 1, HIGHEST_GRADE = 12 WHERE FISCAL_YEAR = 2017 "
                           "AND SCHOOL_DISTRICT_ID = 61040 AND LEA_TYPE = 3"));
    logOnAs(QStringLiteral("Marcus Ocampo"));
    activateLea(QStringLiteral("Quarry Hill Unified School District"));

    bool worked = false;
    // The screen is shown once it has loaded (the wait window lets events run before).
    std::function<void()> drive = [&] {
        auto* screen = visibleWindow<frmBRL_SD_CSP_NEW>();
        if (!screen) {
            QTimer::singleShot(10, drive);
            return;
        }
        EXPECT_FALSE(main().isEnabled());
        EXPECT_EQ(screen->GParam.GradeEditLow, 1);
        // No kindergarten in this district: no kindergarten line.
        screen->cboGrade->setCurrentIndex(0);
        screen->cboFullPeriod->setCurrentIndex(0);
        EXPECT_FALSE(screen->cmdAddNew->isEnabled());
        prompter.expect(PromptKind::Message); // "Click Add New to add a new record"
        screen->cboGrade->setCurrentIndex(1);
        screen->cmdAddNew->click();
        for (auto [box, text] : {std::pair{screen->txtAVG_CLASS_ENROLL_SIZE, "31"},
                 std::pair{screen->txt_NO_CLASSES_SIZE, "2"}}) {
            box->setFocus();
            QTest::keyClicks(box, QString::fromLatin1(text));
        }
        screen->cmdSave->click();
        screen->cmdClose->click();
        worked = true;
    };
    QTimer::singleShot(0, drive);
    openScreen(QStringLiteral("BRL_SD_CSP_NEW"));

    ASSERT_TRUE(worked);
    EXPECT_EQ(visibleWindow<frmBRL_SD_CSP_NEW>(), nullptr);
    EXPECT_TRUE(main().isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT GRADE || ' ' || AVG_CLASS_ENROLL_SIZE || ' ' || NO_CLASSES_SIZE FROM "
                                    "BRL_SD_CSP_NEW WHERE SCHOOL_DISTRICT_ID = 61040"))
                  .toString(),
        u"O 31.0 2.0");
    const int row = rowOf(main().dgForms, QStringLiteral("FORM_NAME"), QStringLiteral("BRL_SD_CSP_NEW"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(column(main().dgForms, QStringLiteral("NUM_RECORD")).value(row), u"1");
    const platform::Value storedKey = scalar(QStringLiteral(
        "SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FORM_NO = 24 AND SCHOOL_DISTRICT_ID = 61040"));
    EXPECT_EQ(column(main().dgForms, QStringLiteral("CERTIFICATE_NUMBER")).value(row),
        QString::number(quint32(storedKey.toLong()), 16).toUpper().rightJustified(8, u'0'));
}
