// Single-byte text across the border to Qt: Latin-1 both ways, so that a character without a
// single byte comes back as '?', which is not a letter. A field whose template asks for UTF-8
// (ES_UTF8) carries its text as UTF-8 instead, every character as typed; a byte there that is not
// part of UTF-8 (a file name is bytes, and not every one is UTF-8) stands in the field as a lone
// low surrogate, U+DC80 to U+DCFF, and goes back as the same byte, so the bytes come back whole.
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

QString Utf8ToQt(const char* text);
CString Utf8FromQt(const QString& text);

inline QString ToQt(const char* text, TextBytes encoding)
{
    return encoding == TextBytes::Utf8 ? Utf8ToQt(text) : ToQt(text);
}

inline CString FromQt(const QString& text, TextBytes encoding)
{
    return encoding == TextBytes::Utf8 ? Utf8FromQt(text) : FromQt(text);
}
