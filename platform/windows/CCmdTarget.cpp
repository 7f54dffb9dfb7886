/*
 * Gives classes without a table of their own one shared static empty map.
 */
#include "CCmdTarget.h"

const MessageMap& CCmdTarget::GetMessageMap() const
{
    static const MessageMap empty;
    return empty;
}
