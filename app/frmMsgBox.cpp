/*
 * Shows a text window with a link button and a Close button, sized once from the length of its
 * text. The constructor creates and wires the controls; the first show runs Form_Load, which
 * computes the layout in twips and converts it to pixels. Text or title set after that first show
 * is not picked up.
 */
#include "app/frmMsgBox.h"

#include "platform/errors/Trap.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace app {

namespace {

const QString Module = QStringLiteral("frmMsgBox");

// The fixed parts of the layout, in twips.
constexpr int WindowWidth = 7200;
constexpr int Margin = 240;
constexpr int ButtonWidth = 2700;
constexpr int ButtonHeight = 375;

} // namespace

frmMsgBox::frmMsgBox(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMsgBox"));
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdGoToURL = new QPushButton(this);
    cmdGoToURL->setObjectName(QStringLiteral("cmdGoToURL"));
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    connect(cmdGoToURL, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdGoToURL_Click"), [this] { cmdGoToURL_Click(); });
    });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmMsgBox::showEvent(QShowEvent* event)
{
    // The flag is set before Form_Load runs, so a load that fails is not tried again on a later
    // show.
    if (!m_loaded) {
        m_loaded = true;
        platform::errors::guardSlot(Module, QStringLiteral("Form_Load"), [this] { Form_Load(); });
    }
    QDialog::showEvent(event);
}

void frmMsgBox::Form_Load()
{
    using platform::ui::twipsToPixels;
    const double scale = platform::ui::screenScale(this);
    cmdOK->setText(QStringLiteral("Close"));
    cmdGoToURL->setText(QStringLiteral("Go to Software Release Notes"));
    lblText->setText(MsgBoxText);
    // Integer division makes the height grow in steps. With 250 characters the label gets (2 + 1)
    // * 250 = 750 twips, the window 2250 and the buttons start at 2250 - 650 - 375 = 1225.
    m_labelHeight = (int(MsgBoxText.size()) / 100 + 1) * 250;
    m_windowHeight = m_labelHeight + 1500;
    m_buttonTop = m_windowHeight - 650 - ButtonHeight;
    setWindowTitle(MsgBoxTitle);

    lblText->setGeometry(twipsToPixels(QRect(Margin, Margin, WindowWidth - 2 * Margin, m_labelHeight), scale));
    cmdGoToURL->setGeometry(twipsToPixels(QRect(Margin, m_buttonTop, ButtonWidth, ButtonHeight), scale));
    // Half the link button's width, set from the right: 7200 - 240 - 1350 = 5610.
    cmdOK->setGeometry(
        twipsToPixels(QRect(WindowWidth - Margin - ButtonWidth / 2, m_buttonTop, ButtonWidth / 2, ButtonHeight), scale));
    setFixedSize(twipsToPixels(WindowWidth, scale), twipsToPixels(m_windowHeight, scale));
}

bool frmMsgBox::cmdGoToURL_Click()
{
    return platform::Shell().openAddress(URL);
}

} // namespace app
