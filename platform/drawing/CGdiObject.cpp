/*
 * Clears the created mark; a second DeleteObject in a row gives FALSE.
 */
#include "CGdiObject.h"

BOOL CGdiObject::DeleteObject()
{
    const BOOL was = m_created ? TRUE : FALSE;
    m_created = false;
    return was;
}
