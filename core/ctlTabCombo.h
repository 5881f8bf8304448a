#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QTabBar;
class QToolButton;

namespace core {

// The strip above the pages of an entry screen that chooses which page
// (section) is shown: a row of tabs (tab mode) or a combo box (combo mode),
// with a small button that switches between the two. Pages are controls of the
// host form (ParentForm), found by their object names.
//
// Choosing a tab or a combo entry (by the user or by NextControl) shows the
// section's page (hiding the others, focusing the page) and raises TabClick.
// The host answers TabClick by focusing the switcher; in tab mode the focus then
// goes back to the selected tab's page (showing it, should it not be on show),
// in combo mode it stays on the combo. Tab and Shift+Tab likewise pass over
// the tab strip to the page on show; the combo keeps the focus they give it.
//
// NextControl goes on only to a section whose page has an open box (a box the
// focus can go to), so that a page with every box closed, which hands on the
// focus it is given, is never shown round and round. The host says what an
// open box is (setOpenBoxTest).
class ctlTabCombo : public QWidget {
    Q_OBJECT

public:
    explicit ctlTabCombo(QWidget* parent = nullptr);
    ~ctlTabCombo() override;

    QWidget* ParentForm() const { return m_parentForm; }
    void setParentForm(QWidget* form);

    // The combo's current text.
    QString cbotext() const;
    // Selects the next section whose page has an open box, the first after
    // the last, passing over the pages without one. The section on show is
    // shown again only in combo mode (tab mode leaves it as it is). True
    // when a section was chosen; false leaves the switcher and the focus as
    // they are.
    bool NextControl();
    // The 1-based position of the section shown or selected last; 1 before any.
    qint16 CurrentIndex() const;
    // Registers a section: its caption and the object name of its page on the host form.
    void AddItem(const QString& strName, const QString& StrCtl);
    // Removes every section.
    void DelItem();
    // Enables or disables every registered page.
    void EnableCtl(bool NewValue);
    // Enables or disables the whole switcher.
    void cboCTL_Enable();
    void cboCTL_Disable();
    // The 1-based position of the selected tab; 0 without tabs.
    qint16 TabNumber() const;

    // "Tab" or "Combo".
    QString mode() const { return m_mode; }

    // Whether a page has an open box. By default: a control of the page that
    // Tab reaches is enabled and shown.
    using OpenBoxTest = std::function<bool(const QWidget& page)>;
    void setOpenBoxTest(OpenBoxTest test);

signals:
    void TabClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Shown { Tab, Combo };

    void tabChosen();
    void comboChosen();
    void toComboMode();
    void toTabMode();
    void tabStripFocused();
    void showSection(Shown which);
    QWidget* page(const QString& name) const;
    // The 0-based section NextControl goes on to from `current`; -1 for none.
    int nextOpenSection(int current, int count, bool showCurrentAgain) const;

    QTabBar* tabCtl;
    QComboBox* cboCtl;
    QToolButton* cmdCombo;
    QToolButton* cmdTab;

    QPointer<QWidget> m_parentForm;
    QString m_mode = QStringLiteral("Tab");
    QStringList m_pages;
    int m_currentIndex = 0;
    int m_shownSection = -1; // 0-based section whose page showSection showed last
    bool m_quiet = false; // selection changes made by the switcher itself
    OpenBoxTest m_openBoxTest;
};

} // namespace core
