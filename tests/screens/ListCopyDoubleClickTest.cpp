// What a double click on an entry of the copy dialogs' lists does.
#include "screens/dialogs/TwoListMover.h"
#include "screens/dialogs/frmSelpaCopy.h"
#include "screens/dialogs/frmTaxCopy.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using screens::dialogs::ListCopyDialog;

// As the list reports a double click: the clicked item is selected by then.
void doubleClick(QListWidget& list, int row)
{
    // Leaves the clicked entry as the only one selected, so an earlier selection cannot move along
    // with it.
    list.clearSelection();
    list.item(row)->setSelected(true);
    // Emitting the signal directly runs the connected slots before this returns, so callers can
    // check the lists at once.
    emit list.itemDoubleClicked(list.item(row));
}

TEST(ListCopyDoubleClick, MovesTheEntryInTheTaxCopyAndDoesNothingInTheSelpaCopy)
{
    const struct {
        const char* name;
        std::function<std::unique_ptr<ListCopyDialog>()> open;
        bool moves;
    } cases[] = {
        {"frmTaxCopy", [] { return std::make_unique<screens::dialogs::frmTaxCopy>(); }, true},
        {"frmSelpaCopy", [] { return std::make_unique<screens::dialogs::frmSelpaCopy>(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ListCopyDialog> dialog = c.open();
        dialog->lstSchools->addItems({"61010 Alder Creek", "61040 Quarry Hill"});
        dialog->lstSelected->addItems({"61050 Saltmarsh"});

        // Row 1 is Quarry Hill. In the tax copy the counts go from 2 and 1 to 1 and 2; in the
        // SELPA copy they stay.
        doubleClick(*dialog->lstSchools, 1);
        EXPECT_EQ(dialog->lstSchools->count(), c.moves ? 1 : 2);
        EXPECT_EQ(dialog->lstSelected->count(), c.moves ? 2 : 1);
        EXPECT_EQ(dialog->mover->changed(), c.moves);

        // Row 0 is Saltmarsh in both dialogs. Where entries move, it goes back to the end of
        // lstSchools and leaves Quarry Hill first in lstSelected.
        doubleClick(*dialog->lstSelected, 0);
        EXPECT_EQ(
            dialog->lstSelected->item(0)->text().toStdString(), c.moves ? "61040 Quarry Hill" : "61050 Saltmarsh");
        EXPECT_EQ(dialog->lstSchools->item(dialog->lstSchools->count() - 1)->text().toStdString(),
            c.moves ? "61050 Saltmarsh" : "61040 Quarry Hill");
    }
}

} // namespace
