/*
 * Builds a dialog-style window that stays above the others and holds one centred label in a bold
 * Courier New font; the constructor does all the setup, and Qt's parent ownership frees the label
 * and layout.
 */
#include "app/frmWait.h"

#include <QLabel>
#include <QVBoxLayout>

namespace app {

frmWait::frmWait(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmWait"));
    setWindowTitle(QStringLiteral("Please Wait ... "));
    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(10.5);
    font.setBold(true);
    lblMsg->setFont(font);
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setMinimumWidth(320);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(lblMsg);
}

} // namespace app
