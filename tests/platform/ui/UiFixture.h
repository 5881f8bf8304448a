#pragma once

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// A shown, active top window for widget tests that need real focus.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override { window.resize(400, 300); }

    void showWindow()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
};
