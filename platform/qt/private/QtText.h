// Single-byte text across the border to Qt: Latin-1 both ways, so that a character without a
// single byte comes back as '?', which is not a letter. A field whose template asks for UTF-8
// (ES_UTF8) carries its text as UTF-8 instead, every character as typed.
#pragma once

#include "CString.h"

#include <QString>

enum class TextBytes { Latin1, Utf8 };

inline QString ToQt(const char* text)
{
    return QString::fromLatin1(text ? text : "");
}

inline CString FromQt(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return CString(bytes.constData(), static_cast<int>(bytes.size()));
}

inline QString ToQt(const char* text, TextBytes encoding)
{
    return encoding == TextBytes::Utf8 ? QString::fromUtf8(text ? text : "") : ToQt(text);
}

inline CString FromQt(const QString& text, TextBytes encoding)
{
    if (encoding == TextBytes::Latin1)
        return FromQt(text);
    const QByteArray bytes = text.toUtf8();
    return CString(bytes.constData(), static_cast<int>(bytes.size()));
}
