// What the draw's and the windows' benchmarks do to the dictionary of a BenchHome: write it,
// time one read of it or a cold ListWords, and give it a fresh change time.
#pragma once

#include "BenchHome.h"

#include <string>

void WriteDictionary(const BenchHome& home, const std::string& text);
// The seconds of one read of the dictionary's bytes into memory, the best of a few.
double ReadSeconds(const BenchHome& home);
// Gives the dictionary a change time of now, as a write by another program would.
void TouchDictionary(const BenchHome& home);
// The next read finds nothing cached, as in a fresh process: the cache drops a file it sees missing.
void ForgetCachedDictionary(const BenchHome& home);
// The best of a few cold ListWords of the dictionary.
double ColdListWordsSeconds(const BenchHome& home);
