#include "screens/district/ATT_SD_BAOE/frmATT_SD_BAOE.h"

#include "core/AppTitle.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "screens/dialogs/ResidenceRecords.h"
#include "screens/district/ATT_SD_BAOE/ctlATT_SD_BAOE_1.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>

namespace screens::district {

namespace {

using platform::ui::Answer;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

const QString Module = QStringLiteral("ATT_SD_BAOE");
const QString SecondYearQuestion = QStringLiteral(
    "Pursuant to EC sections 48350 through 48361, a district may report ADA in this entry screen beginning in the "
    "second consecutive year of the student's enrollment. All other ADA should be reported in the Attendance "
    "School District entry screen. Continue?");

ctlATT_SD_BAOE_1* pageOf(const entry::MultiRecordEntryForm& screen)
{
    return qobject_cast<ctlATT_SD_BAOE_1*>(screen.recordPage());
}

// Add New, once the new record is on the page: the answer opens the page's
// boxes for the span already in the screen's context, or leaves them closed
// and the record unsaveable.
void askSecondYear(entry::MultiRecordEntryForm& screen)
{
    ctlATT_SD_BAOE_1* page = pageOf(screen);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const bool yes = platform::ui::prompter().ask(PromptKind::YesNo, QString::fromLatin1(core::kAppTitle),
                         SecondYearQuestion, PromptIcon::None)
        == Answer::Yes;
    page->setOptYes(yes ? QStringLiteral("1") : QStringLiteral("0"));
    page->SetLEAType(screen.GParam);
    page->EnableDisableYesNo(yes);
    if (!yes) {
        screen.cmdRecalculate->setEnabled(false);
        screen.cmdEditCheck->setEnabled(false);
        screen.mnuFile_Save->setEnabled(false);
        screen.mnuFile_SaveAndCheck->setEnabled(false);
    }
}

} // namespace

entry::MultiRecordEntryFormDescription frmATT_SD_BAOE::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("ATT_SD_BAOE");
    description.form.formNumber = 519;
    description.form.moduleName = Module;
    description.form.windowSize = QSize(900, 600);
    description.form.rowKey = entry::leaPeriodRowKey();
    description.form.pages = {
        {QStringLiteral("Regular and Other ADA"), QStringLiteral("ctlATT_SD_BAOE_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlATT_SD_BAOE_1(parent); }},
    };
    dialogs::describeResidenceRecords(description);
    description.newRecordShown = &askSecondYear;
    description.printKey = QStringLiteral("ATT_SD_BAOE");
    // The bar: the counter between Move Previous and Move Next, then Add New,
    // Delete, Save, Check/Save, Cancel, Close.
    description.recordBar = entry::counterBetweenMovesRecordBar();
    return description;
}

entry::EntryFormDescription frmATT_SD_BAOE::entryFormDescription()
{
    return screenDescription().form;
}

frmATT_SD_BAOE::frmATT_SD_BAOE(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
    // A change while the answer is no switches Save off (Check/Save and the
    // menu keep their state until the record position is shown again).
    connect(recordPage(), &entry::FieldGridControl::PropChanged, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("ctlATT_SD_BAOE_11_PropChanged"), [this] {
            if (!answeredYes())
                cmdRecalculate->setEnabled(false);
        });
    });
}

std::unique_ptr<frmATT_SD_BAOE> frmATT_SD_BAOE::open(QWidget* parent)
{
    auto screen = std::make_unique<frmATT_SD_BAOE>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

ctlATT_SD_BAOE_1* frmATT_SD_BAOE::enrollmentPage() const
{
    return pageOf(*this);
}

bool frmATT_SD_BAOE::answeredYes() const
{
    return enrollmentPage()->OptYes() == QLatin1String("1");
}

void frmATT_SD_BAOE::mnuNote_Add_Click()
{
    if (answeredYes())
        MultiRecordEntryForm::mnuNote_Add_Click();
}

bool frmATT_SD_BAOE::Form_QueryUnload()
{
    // A record not answered yes is never saved: its changes go without a question.
    if (isLoaded() && bDataChanged && !answeredYes())
        bDataChanged = false;
    return MultiRecordEntryForm::Form_QueryUnload();
}

} // namespace screens::district
