// Ground for a test that shows windows: the test fails when it leaves one of them open.
#pragma once

#include <gtest/gtest.h>

class QRect;
class QWidget;

// The window's middle stands on the middle of area, give or take the pixel of an odd size.
void ExpectCentredOn(const QWidget* window, const QRect& area);

// Waits until the window of the widget is the active window and the widget that has the focus in
// it holds the keyboard, which is when keys, mnemonics and shortcuts reach what a player's would.
// Activation comes through the window system's queue, after a window is shown or one in front of
// it closes. False, with the failure added, when that never happens.
bool AwaitKeyboard(QWidget* window);

// True while a push button of the window is held down: a click under way, as a mnemonic presses
// its button and clicks it a moment later.
bool HasAButtonDown(const QWidget* window);

class WindowTest : public ::testing::Test {
protected:
    void TearDown() override;
};
