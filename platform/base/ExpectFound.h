// Lookups by an id that the program itself names (a dialog template, a control, a string): an id
// that names nothing is a mistake in the program. A debug build stops there with the id in the
// message; a release build goes on quietly, as if the thing were empty.
#pragma once

// Gives found back; in a debug build, a false found ends the program with "no <what> <id>".
bool ExpectFound(bool found, const char* what, long long id);
