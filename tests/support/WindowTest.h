// Ground for a test that shows windows: the test fails when it leaves one of them open.
#pragma once

#include <gtest/gtest.h>

class WindowTest : public ::testing::Test {
protected:
    void TearDown() override;
};
