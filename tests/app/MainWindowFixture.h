#pragma once

#include "app/frmLogon.h"
#include "app/frmMain.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/ui/RecordsetGrid.h"
#include "platform/ui/RecordsetModel.h"
#include "tests/app/ProgramFixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>

namespace tests {

// A demo installation started to its logon screen, with helpers to work the
// main window's two grids with the mouse.
class MainWindowFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startToLogon();
    }

    app::frmMain& main() { return *app::frmMain::instance(); }

    // A press and release on a cell of a grid (visible row, column; -1 is the
    // row selector), as the user makes it.
    static void click(platform::ui::RecordsetGrid* grid, int row, int column)
    {
        grid->scrollToTop();
        QTest::mouseClick(grid->pressTargetOf(row, column), Qt::LeftButton, {}, grid->pointOf(row, column));
    }

    // The texts a grid shows in one column, row by row.
    static QStringList column(platform::ui::RecordsetGrid* grid, const QString& name)
    {
        const platform::ui::RecordsetModel* model = grid->recordsetModel();
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->displayText(row, model->columnOf(name)));
        return texts;
    }

    // The row of the LEA grid whose column shows the text; -1 when none does.
    static int rowOf(platform::ui::RecordsetGrid* grid, const QString& name, const QString& text)
    {
        return int(column(grid, name).indexOf(text));
    }

    // Highlights an LEA of the list by its row selector, which also opens its
    // entry screens to the mouse.
    void activateLea(const QString& districtName)
    {
        const int row = rowOf(main().dgLEA, QStringLiteral("DISTRICT_NAME"), districtName);
        ASSERT_GE(row, 0) << districtName.toStdString();
        click(main().dgLEA, row, -1);
    }

    // Clicks the entry screen's row outside every column: it opens.
    void openScreen(const QString& formCode)
    {
        const int row = rowOf(main().dgForms, QStringLiteral("FORM_NAME"), formCode);
        ASSERT_GE(row, 0) << formCode.toStdString();
        click(main().dgForms, row, -1);
    }

    // The text of the last prompt shown; empty when there was none.
    QString lastPrompt() const { return prompter.prompts().empty() ? QString() : prompter.prompts().back().text; }
};

} // namespace tests
