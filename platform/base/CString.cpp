/*
 * Builds and edits single-byte text held in a std::string. A null pointer counts as empty text,
 * and a negative length or count as zero. The editing methods change the object in place and
 * return it for chaining, while Left and the + operators leave their operands alone and return a
 * new string.
 */
#include "CString.h"

#include <algorithm>

CString::CString(const char* text) : m_text(text ? text : "") {}

// Takes exactly length bytes, zero bytes included, so a non-null text must have that many to read.
CString::CString(const char* text, int length)
    : m_text(text ? std::string(text, static_cast<std::size_t>(std::max(length, 0))) : std::string()) {}

CString::CString(const std::string& text) : m_text(text) {}

CString::CString(char ch, int repeat) : m_text(static_cast<std::size_t>(std::max(repeat, 0)), ch) {}

bool CString::IsAllLetters() const
{
    return std::all_of(m_text.begin(), m_text.end(), IsLetter);
}

CString& CString::MakeUpper()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), ToUpper);
    return *this;
}

CString CString::Left(int count) const
{
    // On "word", Left(9) gives all four letters and Left(-1) gives the empty text.
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(0, static_cast<std::size_t>(count)));
}

CString& CString::TrimLeft()
{
    const std::size_t first = m_text.find_first_not_of(" \t\r\n");
    m_text.erase(0, first == std::string::npos ? m_text.size() : first);
    return *this;
}

CString& CString::TrimRight()
{
    const std::size_t last = m_text.find_last_not_of(" \t\r\n");
    // For "ab" and two spaces, last is 1 and the erasure starts at 2; text of nothing but blanks
    // is erased from 0.
    m_text.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::operator=(const char* text)
{
    m_text = text ? text : "";
    return *this;
}

CString& CString::operator+=(const CString& other)
{
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text)
        m_text += text;
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_text += ch;
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, const char* b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const char* a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, char b)
{
    CString result(a);
    result += b;
    return result;
}
