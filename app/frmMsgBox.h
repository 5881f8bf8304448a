#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace app {

// A text window with a Close button and a link button. The properties are
// set before the window is first shown, which lays it out: the label grows by
// 250 twips for every 100 characters of text.
class frmMsgBox : public QDialog {
    Q_OBJECT

public:
    explicit frmMsgBox(QWidget* parent = nullptr);

    QString MsgBoxText;
    QString MsgBoxTitle;
    QString URL;

    // The layout of the loaded window, in twips.
    int labelHeightTwips() const { return m_labelHeight; }
    int windowHeightTwips() const { return m_windowHeight; }
    int buttonTopTwips() const { return m_buttonTop; }

    // Opens URL when it is a web or mail address (http, https, mailto);
    // false when it was refused or could not be opened.
    bool cmdGoToURL_Click();

    QLabel* lblText = nullptr;
    QPushButton* cmdGoToURL = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();

    bool m_loaded = false;
    int m_labelHeight = 0;
    int m_windowHeight = 0;
    int m_buttonTop = 0;
};

} // namespace app
