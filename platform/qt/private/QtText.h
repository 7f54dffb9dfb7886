// Single-byte text across the border to Qt: Latin-1 both ways, so that a character without a
// single byte comes back as '?', which is not a letter.
#pragma once

#include "CString.h"

#include <QString>

inline QString ToQt(const char* text)
{
    return QString::fromLatin1(text ? text : "");
}

inline CString FromQt(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return CString(bytes.constData(), static_cast<int>(bytes.size()));
}
