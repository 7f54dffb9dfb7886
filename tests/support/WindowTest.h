// Ground for a test that shows windows: the test fails when it leaves one of them open.
#pragma once

#include <gtest/gtest.h>

class QRect;
class QWidget;

// The window's middle stands on the middle of area, give or take the pixel of an odd size.
void ExpectCentredOn(const QWidget* window, const QRect& area);

class WindowTest : public ::testing::Test {
protected:
    void TearDown() override;
};
