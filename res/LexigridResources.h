// Hands the program's resources (templates, menu, accelerators, strings, icon, bitmap, version)
// to the resource table.
#pragma once

// Safe to call more than once.
void RegisterLexigridResources();
