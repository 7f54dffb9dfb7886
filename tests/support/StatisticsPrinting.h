// A level's statistics in a failed check read as the file would hold them.
#pragma once

#include "CStatisticsTable.h"

#include <ostream>

inline void PrintTo(const LEVELSTATISTICS& figures, std::ostream* os)
{
    *os << CStatisticsTable::FormatValue(figures);
}
