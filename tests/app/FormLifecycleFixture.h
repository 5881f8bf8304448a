#pragma once

#include "app/MainWindowServices.h"
#include "core/clsGlobalParam.h"
#include "tests/app/ProgramFixture.h"

#include <QStringList>

namespace tests {

// Records what the form lifecycle asks of the main window's lists.
class RecordingMainWindow final : public app::MainWindowServices {
public:
    RecordingMainWindow() { app::setMainWindowServices(this); }
    ~RecordingMainWindow() override { app::setMainWindowServices(nullptr); }

    void refreshForms(std::optional<qint32> formNo, std::optional<QString> category) override
    {
        calls << QStringLiteral("refreshForms(%1, %2)")
                     .arg(formNo ? QString::number(*formNo) : QStringLiteral("-"), category.value_or(QStringLiteral("-")));
    }
    void RefreshLEAs() override { calls << QStringLiteral("RefreshLEAs"); }
    void refresh_dgForms() override { calls << QStringLiteral("refresh_dgForms"); }
    bool isLeaKindChecked(LeaKindItem item) const override
    {
        return item == LeaKindItem::COE ? coeChecked : charterChecked;
    }
    void restoreLeaGridRow() override { calls << QStringLiteral("restoreLeaGridRow"); }
    void disableListsUntilLeaChosen() override { calls << QStringLiteral("disableListsUntilLeaChosen"); }

    QStringList calls;
    bool coeChecked = false;
    bool charterChecked = false;
};

// A screen context on the table KeyedRows for an LEA of county 19, fiscal
// year 2017, P-2, form 21.
core::clsGlobalParam screenOf(qint32 logonGroup, qint32 kind, qint32 district, qint32 school);

// A started demo program with a form table of its own, KeyedRows: the row key,
// a district of residence, one figure and CERT_KEY, as every entry-screen
// table has. Rows A and B are the worked example of the certificate keys
// (county 19, district 64733); the test adds more as it needs.
class FormLifecycleFixture : public ProgramFixture {
protected:
    void SetUp() override;

    void addRow(qint32 district, qint32 school, qint32 resCounty, qint32 resDistrict, const platform::Value& total);
    // CERT_KEY of every KeyedRows row, in rowid order ("" for Null).
    QStringList storedKeys();

    RecordingMainWindow mainWindow;
};

} // namespace tests
