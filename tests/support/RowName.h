// Names each row of a parameterised test by the row's own `name` field, so that a failure
// reads as the case it belongs to.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};
