/*
 * Shows the text report of a finished operation in a read-only box and lets the user print it or
 * save it to a file. The constructor lays the window out in twips and takes the title and heading
 * from the global parameters. The report is put into the box afterwards, and the show event then
 * widens the window to fit it, so the text must be set before the window is shown. Printing and
 * saving both start from the plain text of the box. installStatusWindow registers the handler that
 * carries out this sequence.
 */
#include "app/frmStatus.h"

#include "app/StatusLogPages.h"
#include "app/reports/PrinterSetupMessage.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/StatusWindow.h"
#include "platform/errors/Trap.h"
#include "platform/files/CheckedSave.h"
#include "platform/report/PrinterService.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/Twips.h"
#include "platform/value/Windows1252.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFontMetrics>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include <functional>

namespace app {

namespace {

const QString Module = QStringLiteral("frmStatus");

QString appTitle()
{
    return QString::fromUtf8(core::kAppTitle);
}

// Takes position and size in twips and converts the whole rectangle to pixels, so the layout
// numbers in the constructor are all twips.
void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(platform::ui::twipsToPixels(QRect(left, top, width, height)));
}

// Runs the writing of the file until it succeeds or the user gives up.
bool retried(const std::function<bool()>& step)
{
    // The step must be repeatable from its beginning, since it runs again after each OK. False
    // comes back only when the user declines another try.
    while (!step()) {
        const platform::ui::Answer answer = platform::ui::prompter().ask(platform::ui::PromptKind::OkCancel,
            appTitle(), QStringLiteral("Unable to write to file. It may be in use or write protected. Try again"));
        if (answer != platform::ui::Answer::Ok)
            return false;
    }
    return true;
}

} // namespace

frmStatus::frmStatus(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStatus"));
    setWindowTitle(QStringLiteral("Transfer Status"));
    Label2 = new QLabel(QStringLiteral("Status for"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtStatus = new QPlainTextEdit(this);
    txtStatus->setObjectName(QStringLiteral("txtStatus"));
    txtStatus->setReadOnly(true);
    // Without wrapping, each line of the log stays one line on screen, which is what fitToText
    // measures.
    txtStatus->setLineWrapMode(QPlainTextEdit::NoWrap);
    const auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    cmdSave = button("cmdSave", "&Save");
    cmdPrint = button("cmdPrint", "&Print");
    cmdClose = button("cmdClose", "Clos&e");
    place(Label2, 180, 180, 675, 195);
    Label2->adjustSize();
    place(Label1, 1680, 180, 6000, 195);
    place(txtStatus, 240, 480, 7935, 5535);
    place(cmdSave, 4380, 6180, 1215, 312);
    place(cmdPrint, 5700, 6180, 1215, 312);
    place(cmdClose, 7020, 6180, 1215, 312);
    setFixedSize(platform::ui::twipsToPixels(8445), platform::ui::twipsToPixels(6585));
    setTabOrder(cmdSave, cmdClose);
    setTabOrder(cmdClose, cmdPrint);

    connect(cmdSave, &QPushButton::clicked, this,
        [this] { platform::errors::guardSlot(Module, QStringLiteral("cmdSave_Click"), [this] { cmdSave_Click(); }); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdPrint_Click"), [this] { cmdPrint_Click(); });
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdClose_Click"), [this] { cmdClose_Click(); });
    });
    platform::errors::guardSlot(Module, QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

void frmStatus::Form_Load()
{
    GParam = &core::gGlobalParam;
    const QString separator = QStringLiteral(" \\ ");
    QString caption = QStringLiteral("Status ") + separator + GParam->FiscalYearText + separator + GParam->PeriodText
        + separator + GParam->LogonCountyName;
    // Group 3 adds the district, group 4 the district and the school; for other groups the title
    // ends with the county.
    if (GParam->LogonUserGroup == 3)
        caption += separator + GParam->LogonDistrictName;
    else if (GParam->LogonUserGroup == 4)
        caption += separator + GParam->LogonDistrictName + separator + GParam->SchoolName;
    setWindowTitle(caption);
    // The heading names whom the status is for: the LEA of the title.
    Label1->setText(caption.section(separator, 3));
    Label1->adjustSize();
}

void frmStatus::fitToText()
{
    // Wide enough for the longest line of the log (and the heading), up to
    // the screen's width; the text box keeps its margins, the buttons stay
    // at the right edge under it.
    const QFontMetrics metrics(txtStatus->font());
    // A tab goes on to the box's next tab stop, as the box shows it.
    const double tabStop = std::max(1.0, txtStatus->tabStopDistance());
    int widest = 0;
    for (const QString& line : txtStatus->toPlainText().split(QLatin1Char('\n'))) {
        double x = 0;
        const QStringList pieces = line.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // The position moves to the next multiple of the tab stop, even when it already stands
            // on one. With stops every 80 pixels, 85 becomes (1 + 1) * 80 = 160, and exactly 80
            // also becomes 160.
            if (i > 0)
                x = (std::floor(x / tabStop) + 1) * tabStop;
            x += metrics.horizontalAdvance(pieces[i]);
        }
        widest = std::max(widest, int(std::ceil(x)));
    }
    // What the box needs besides the text: its borders and whatever else lies outside the
    // viewport, the document margin on both sides, and one average character to spare.
    const int frame = txtStatus->width() - txtStatus->viewport()->width()
        + 2 * int(txtStatus->document()->documentMargin()) + metrics.averageCharWidth();
    const int margin = txtStatus->x();
    // The design width of 8445 twips is the lower limit, so a short log never narrows the window.
    // The screen's width is applied last and therefore wins over a longer line.
    int width = std::max({platform::ui::twipsToPixels(8445), margin * 2 + widest + frame,
        Label1->x() + Label1->width() + margin});
    if (const QScreen* shown = screen())
        width = std::min(width, shown->availableGeometry().width());
    // Growth is counted from the present width, so showing the window again with the same text
    // gives 0 and moves nothing a second time. The box and the buttons shift by this same amount,
    // which keeps their right edges aligned.
    const int grown = width - this->width();
    if (grown <= 0)
        return;
    txtStatus->resize(txtStatus->width() + grown, txtStatus->height());
    for (QPushButton* button : {cmdSave, cmdPrint, cmdClose})
        button->move(button->x() + grown, button->y());
    setFixedSize(width, height());
}

void frmStatus::showEvent(QShowEvent* event)
{
    platform::errors::guardSlot(Module, QStringLiteral("Form_Resize"), [this] { fitToText(); });
    QDialog::showEvent(event);
}

void frmStatus::cmdPrint_Click()
{
    platform::report::PrinterService& printer = platform::report::printerService();
    if (!printer.anyPrinterInstalled()) {
        platform::ui::prompter().message(appTitle(), printerSetupMessage(), platform::ui::PromptIcon::Information);
        return;
    }
    // The pages are built from the text for the printer's current orientation, so the width of the
    // window has no effect on them.
    printer.print(statusLogPages(txtStatus->toPlainText(), printer.orientation()), windowTitle());
}

void frmStatus::cmdSave_Click()
{
    const QString path = platform::ui::prompter().saveFileName(
        windowTitle(), QString(), QStringLiteral("Text (*.txt)"));
    if (path.isEmpty())
        return;
    // The text with CR LF line ends, followed by CR LF, in the 8-bit code page.
    QString text = txtStatus->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The bytes are prepared once, before the first try, so every retry writes the same content.
    const QByteArray bytes = platform::toWindows1252(text + QStringLiteral("\r\n"));

    // The file is replaced whole or not at all; each try starts the save
    // again, and giving up leaves the earlier file as it was.
    retried([&path, &bytes] {
        platform::files::CheckedSave save(path, platform::files::CheckedSave::Kind::UsersFile);
        // The && chain stops at the first failure, so commit is reached only after the file was
        // opened and all bytes were written.
        return save.open() && save.write(bytes) && save.commit();
    });
}

void frmStatus::cmdClose_Click()
{
    close();
}

void installStatusWindow()
{
    // The window lives on the stack for one report, and exec() holds the handler until the user
    // closes it. The text goes in first because the show event measures it.
    core::setStatusWindowHandler([](const QString& text) {
        frmStatus window(QApplication::activeWindow());
        window.txtStatus->setPlainText(text);
        window.exec();
    });
}

} // namespace app
