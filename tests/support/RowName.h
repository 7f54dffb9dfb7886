// Names each row of a parameterised test by the row's own `name` field, and prints it by that name,
// so that a failure reads as the case it belongs to.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>

struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

// Prints a row by its `name` field where GoogleTest shows a parameter. GoogleTest looks for the
// stream operator beside the row's type, so a test file takes it into its own namespace with
// `using RowPrinting::operator<<;`. Only types with a text `name` match.
namespace RowPrinting {

template <class Row>
auto operator<<(std::ostream& os, const Row& row)
    -> std::enable_if_t<std::is_convertible_v<decltype(row.name), const char*>, std::ostream&>
{
    return os << row.name;
}

} // namespace RowPrinting
