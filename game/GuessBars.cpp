#include "GuessBars.h"

#include <cstddef>
#include <vector>

namespace {

// The lowest position of the secret that holds the letter and has not answered a guess letter
// yet; -1 when there is none. The guess letter's own position never qualifies here, since it
// only gets this far when the letter does not stand there.
int FindUnclaimedPosition(char upperLetter, const CString& secret, const std::vector<bool>& claimed)
{
    for (int k = 0; k < secret.GetLength(); ++k) {
        if (!claimed[k] && CString::ToUpper(secret[k]) == upperLetter)
            return k;
    }
    return -1;
}

bool StandsInPlace(char upperLetter, int position, const CString& secret)
{
    // Past the end of the secret nothing is in place, whatever the guess holds there.
    return position < secret.GetLength() && CString::ToUpper(secret[position]) == upperLetter;
}

} // namespace

GUESSBARS CountBars(const CString& guess, const CString& secret)
{
    GUESSBARS bars{0, 0};
    // One flag per position of the secret, however long: a refused or stale secret may have any length.
    std::vector<bool> claimed(static_cast<std::size_t>(secret.GetLength()), false);

    for (int j = 0; j < guess.GetLength(); ++j) {
        const char letter = CString::ToUpper(guess[j]);
        if (StandsInPlace(letter, j, secret)) {
            ++bars.nWhite;
            // An earlier guess letter took this position as a red bar: the exact match withdraws
            // that bar, and the earlier letter is deliberately not sent looking for another one.
            if (claimed[j])
                --bars.nRed;
            claimed[j] = true;
            continue;
        }
        const int position = FindUnclaimedPosition(letter, secret, claimed);
        if (position >= 0) {
            ++bars.nRed;
            claimed[position] = true;
        }
    }
    return bars;
}
