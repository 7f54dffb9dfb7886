// Scores as text with five significant digits, and back.
#pragma once

#include "CString.h"

CString FormatScore(float value);
float ParseScore(const CString& text);
