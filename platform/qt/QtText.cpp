/*
 * Converts UTF-8 text to a QString and back so that bytes outside UTF-8 survive the round trip.
 * Inward, whole valid sequences are decoded as one run and each stray byte between runs becomes a
 * code unit of its own. Outward, the text between such units is encoded and each unit gives back
 * its byte.
 */
#include "QtText.h"

#include "Utf8Text.h"

#include <string>
#include <string_view>

namespace {

constexpr char16_t kEscapedByteBase = 0xDC00;

// A lone low surrogate that stands for a byte of its own; a low surrogate after a high one is
// half of a character.
bool IsEscapedByte(const QString& text, qsizetype at)
{
    const char16_t unit = text[at].unicode();
    const bool escape = unit >= kEscapedByteBase + 0x80 && unit <= kEscapedByteBase + 0xFF;
    return escape && !(at > 0 && text[at - 1].isHighSurrogate());
}

} // namespace

QString Utf8ToQt(const char* text)
{
    std::string_view bytes(text ? text : "");
    QString shown;
    while (!bytes.empty()) {
        std::size_t run = 0;
        while (const std::size_t length = Utf8SequenceAt(bytes.substr(run)))
            run += length;
        shown += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(run));
        bytes.remove_prefix(run);
        // The run ended at a byte that starts no valid sequence, so 0xE9 becomes U+DCE9. Taking
        // one byte on every such pass keeps the loop moving to its end.
        if (!bytes.empty()) {
            shown += QChar(static_cast<char16_t>(kEscapedByteBase + static_cast<unsigned char>(bytes.front())));
            bytes.remove_prefix(1);
        }
    }
    return shown;
}

CString Utf8FromQt(const QString& text)
{
    std::string bytes;
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!IsEscapedByte(text, at))
            continue;
        bytes += QStringView(text).mid(runStart, at - runStart).toUtf8().toStdString();
        bytes += static_cast<char>(text[at].unicode() - kEscapedByteBase);
        runStart = at + 1;
    }
    bytes += QStringView(text).mid(runStart).toUtf8().toStdString();
    return CString(bytes);
}
