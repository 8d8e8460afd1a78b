/*
 * Builds UUID texts by filling 16 bytes from the process-wide random generator, laying any fixed
 * leading bytes over them and then stamping the version and variant bits. The random ids keep no
 * leading bytes; the time-ordered ones keep six bytes of clock time.
 */
#include "NewSyncId.h"

#include "data/storage/DateTime.h"

#include <QRandomGenerator>
#include <QUuid>

#include <array>
#include <cstring>

namespace {

// A UUID of the given version whose bytes are random after the first `kept` of leading.
QString uuidText(int version, const std::array<char, 16> &leading, size_t kept)
{
    std::array<quint32, 4> words;
    QRandomGenerator::global()->fillRange(words.data(), qsizetype(words.size()));
    std::array<char, 16> bytes;
    std::memcpy(bytes.data(), words.data(), bytes.size());
    std::memcpy(bytes.data(), leading.data(), kept);
    // The high half of byte 6 holds the version: 4 gives 0x4_, 7 gives 0x7_. Six kept bytes end
    // just before it.
    bytes[6] = char((bytes[6] & 0x0f) | (version << 4));
    bytes[8] = char((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant
    return QUuid::fromRfc4122(QByteArrayView(bytes.data(), qsizetype(bytes.size())))
        .toString(QUuid::WithoutBraces);
}

} // namespace

QString newSyncId()
{
    return uuidText(4, {}, 0);
}

QString newTimeOrderedSyncId()
{
    const quint64 milliseconds = quint64(DateTime::now().microsecondsSinceEpoch() / 1000);
    std::array<char, 16> leading{};
    // Most significant byte first (shifts 40, 32, down to 0), so that comparing the texts compares
    // the times.
    for (size_t i = 0; i < 6; ++i)
        leading[i] = char(milliseconds >> (40 - 8 * i));
    return uuidText(7, leading, 6);
}
