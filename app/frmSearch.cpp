/*
 * Runs a modal prompt for one code, whose label, length limit and allowed keys depend on
 * SearchType. The constructor builds widgets that suit no particular type, and the first show
 * event calls Form_Load to fit them to the type the opener has set by then. From there the text
 * field drives the OK button, and an event filter screens its keys for the id searches. Both ways
 * out record their result in the public fields before the dialog ends.
 */
#include "app/frmSearch.h"

#include "app/TrimSpaces.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

const QString Module = QStringLiteral("frmSearch");
constexpr int DesignLength = 20;

// The label and the length of the code a search type asks for.
struct SearchKind {
    qint16 type;
    const char* label;
    int maxLength;
};

constexpr SearchKind SearchKinds[] = {
    {0, "NPS Certification Code", DesignLength},
    {1, "NPA Certification Code", DesignLength},
    {2, "LCI State License Number", DesignLength},
    {12, "County Id", 2},
    {13, "School District Id", 5},
    {14, "Charter School Id", 7},
    {16, "ROC/P Id", 5},
};

} // namespace

frmSearch::frmSearch(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmSearch"));
    Frame1 = new QGroupBox(QStringLiteral("Find"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblFind = new QLabel(QStringLiteral("<<Caption && Length Thru code>>"), Frame1);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    lblFind->setTextFormat(Qt::PlainText);
    txtcode = new QLineEdit(Frame1);
    txtcode->setObjectName(QStringLiteral("txtcode"));
    txtcode->setMaxLength(DesignLength);
    // The filter makes eventFilter see the keys of txtcode before the field itself does, so a
    // refused key never reaches the text.
    txtcode->installEventFilter(this);
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setEnabled(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto* frame = new QHBoxLayout(Frame1);
    frame->addWidget(lblFind);
    frame->addWidget(txtcode, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    setFixedSize(platform::ui::twipsToPixels(6675), platform::ui::twipsToPixels(1770));

    connect(txtcode, &QLineEdit::textChanged, this,
        [this](const QString& text) { cmdOK->setEnabled(!trimSpaces(text).isEmpty()); });
    connect(cmdOK, &QPushButton::clicked, this,
        [this] { platform::errors::guardSlot(Module, QStringLiteral("cmdOK_Click"), [this] { cmdOK_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdCancel_Click"), [this] { cmdCancel_Click(); });
    });
}

void frmSearch::showEvent(QShowEvent* event)
{
    // Loading waits for the first show because SearchType is still 0 while the constructor runs.
    // The flag keeps a later show from clearing what was typed.
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void frmSearch::Form_Load()
{
    setWindowTitle(QStringLiteral("Find"));
    for (const SearchKind& kind : SearchKinds) {
        if (kind.type == SearchType) {
            lblFind->setText(QString::fromLatin1(kind.label));
            txtcode->setMaxLength(kind.maxLength);
        }
    }
    // Clearing an already empty field emits no textChanged, so OK is disabled explicitly instead
    // of relying on that signal.
    txtcode->clear();
    cmdOK->setEnabled(false);
    m_numericOnly = SearchType >= 12 && SearchType <= 16;
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event)
{
    // Id searches take digits and Backspace only; keys without a character
    // (arrows, Delete) still move and edit.
    if (watched == txtcode && m_numericOnly && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // The comparison with '0' to '9' accepts ASCII digits only; digits of other scripts are
        // refused.
        const bool digit = text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
        if (key->key() != Qt::Key_Backspace && !text.isEmpty() && !digit)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSearch::cmdOK_Click()
{
    // The code is stored untrimmed, although OK is enabled only when something remains after
    // trimming. Both fields are set before done(), which ends the modal loop and lets the opener
    // read them.
    SearchCode = txtcode->text();
    ExitMode = 0;
    done(QDialog::Accepted);
}

void frmSearch::cmdCancel_Click()
{
    ExitMode = -1;
    done(QDialog::Rejected);
}

// This can route through the Cancel handler because that handler ends with done() and not
// reject(), which would call back here without end.
void frmSearch::reject()
{
    cmdCancel_Click();
}

} // namespace app
