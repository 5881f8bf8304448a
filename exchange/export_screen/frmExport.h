#pragma once

#include "core/clsGlobalParam.h"
#include "exchange/CertifiedExport.h"

#include <QDialog>
#include <QString>

#include "platform/value/Value.h"

#include <optional>
#include <set>
#include <vector>

class QPushButton;
class QTreeWidgetItem;

namespace exchange {

class TickTree;

// The export screen ("Export Certified"): the LEAs the user may export and
// the programs, each in a tree of three-state ticks; Export checks the
// selection, asks the certification questions and starts the certified
// export run; the screen stays open afterwards. Modal; opened by the main
// window with its own working context (GlobeParam).
class frmExport : public QDialog, private ExportHost {
    Q_OBJECT

public:
    explicit frmExport(QWidget* parent = nullptr);
    ~frmExport() override;

    // Keeps the working context and fills both trees (Form_Load).
    void GlobeParam(const core::clsGlobalParam& NewGParam);
    void Form_Load();

    core::clsGlobalParam GParam;

    TickTree* tvwLEA = nullptr;
    TickTree* tvwProgram = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* Cancel = nullptr;

    // The LEA table behind the LEA tree: row n belongs to the node added n-th
    // (from 0), ten texts each; root and group rows hold "DUMMY".
    TextRows mstrLEATable;
    qint16 mintLEARowCount = 0;
    bool mbCharterLEAsListed = false;
    bool mbSelpaLEAsListed = false;
    qint16 mintLEACount = 0;
    qint16 mintProgramCount = 0;
    // Runs in a row that exported nothing, while the screen is open.
    int intAttempt = 0;

    void PopulateLEAs();
    void PopulatePrograms();
    // Widens each tree to its longest node, within the screen; a node still
    // too wide gets its text as tool tip.
    void fitTreesToNodes();

    void cmdStart_Click();
    void Cancel_Click();

    // The tri-state operations.
    void ChangeStatus(QTreeWidgetItem* nodeCurrent);
    void CheckChildrenNode(QTreeWidgetItem* nodeSource);
    void CheckParentNode(QTreeWidgetItem* nodeSource);

    // A click of the mouse at a point of a tree's viewport (press and release
    // there), and the space bar on a tree's selected node.
    void treeClicked(TickTree* tree, const QPoint& point);
    void treeSpacePressed(TickTree* tree);

    // "(21,22,115)" of the ticked programs; fills the program marks.
    QString GetSelectedFormNos(TickTree* nodeSource);
    void ArrangeSelectedLEAs(TickTree* nodeSource);
    bool InvalidLeaSharedProgram(qint16 FormNo, qint16 LeaType) override;

    bool TreesAreBalanced(TickTree* nodeLEA, TickTree* nodeProgram) const;
    qint16 GetExportType(TickTree* nodeLEA) const;
    qint16 GetProgramExportType(TickTree* nodePgm) const;
    TextRows GetSelectedALL() override;
    TextRows GetSelectedProgramALL(const QString& strFormNumbers) override;
    static bool bInArray(const QStringList& strArray, const QString& strSearchElement);

    // The export run, as a member of the screen.
    ExportOutcome ExportCertified(const ExportArguments& arguments);
    // The outcome of the last run started by Export; empty before.
    std::optional<ExportOutcome> lastOutcome() const { return m_lastOutcome; }

protected:
    // Shows the certification questions for the screen's LEA; false when the
    // user cancelled them.
    virtual bool askCertificationQuestions();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ExportHost: the main window's part in the run.
    bool correctionMenuChecked() const override;
    void disconnectGrids() override;
    void connectGrids() override;
    void refreshGrids() override;
    void setScreenEnabled(bool enabled) override;

    void addProgramNodes(QTreeWidgetItem* parent, const QString& groupText, const QString& sql,
                         const std::vector<platform::Value>& params);
    void toggleSelpaRule(TickTree* tree, QTreeWidgetItem* node);

    QString mstrCollapsedLEAKey;
    QString mstrCollapsedProgramKey;
    QPoint m_pressPoint;
    std::set<QString> m_selectedMarks; // texts of ticked programs with a role
    std::set<QString> m_listedMarks;   // texts of the charter programs the tree lists
    std::optional<ExportOutcome> m_lastOutcome;
};

} // namespace exchange
