#include "platform/SaveJournal.h"

#include <array>
#include <bit>
#include <cstdint>

namespace platform {
namespace {

// The journal's layout: a header, then frames of a header and a page each. Its numbers are big-endian, and its
// checksums sum 32-bit words in the order that the magic number's lowest bit gives.
constexpr size_t kHeaderBytes = 32;
constexpr size_t kFrameHeaderBytes = 24;
constexpr uint32_t kMagic = 0x377f0682;

uint32_t BigEndianAt(std::string_view bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
    return value;
}

struct Checksum {
    uint32_t first = 0;
    uint32_t second = 0;
    bool operator==(const Checksum&) const = default;
};

class Summer {
public:
    explicit Summer(bool isBigEndian) : m_IsBigEndian(isBigEndian) {}

    /// Adds `bytes`, a whole number of eight-byte pieces, to the running sum.
    Checksum Add(Checksum sum, std::string_view bytes) const {
        for (size_t offset = 0; offset + 8 <= bytes.size(); offset += 8) {
            sum.first += Word(bytes, offset) + sum.second;
            sum.second += Word(bytes, offset + 4) + sum.first;
        }
        return sum;
    }

private:
    uint32_t Word(std::string_view bytes, size_t offset) const {
        const uint32_t value = BigEndianAt(bytes, offset);
        return m_IsBigEndian ? value : (value >> 24) | (value >> 8 & 0xff00) | (value << 8 & 0xff0000) | (value << 24);
    }

    bool m_IsBigEndian;
};

Checksum StoredAt(std::string_view bytes, size_t offset) {
    return {BigEndianAt(bytes, offset), BigEndianAt(bytes, offset + 4)};
}

}  // namespace

std::optional<std::string> FindLostSaves(std::string_view journal) {
    // A journal shorter than its header holds no save: it was being begun.
    if (journal.size() < kHeaderBytes) return std::nullopt;
    const uint32_t magic = BigEndianAt(journal, 0);
    const uint32_t pageBytes = BigEndianAt(journal, 8);
    const bool isPageSize = pageBytes >= 512 && pageBytes <= 65536 && std::has_single_bit(pageBytes);
    if ((magic & ~1u) != kMagic || !isPageSize) return "the journal's header is damaged";
    const Summer summer((magic & 1) != 0);
    Checksum sum = summer.Add({}, journal.substr(0, kHeaderBytes - 8));
    if (sum != StoredAt(journal, kHeaderBytes - 8)) return "the journal's header is damaged";

    // Frames of an earlier round of the journal follow those of this one, with other salts. A kill leaves at most the
    // frames of one unfinished save, which end the journal; a finished save after a broken frame was damaged.
    const std::string_view salts = journal.substr(16, 8);
    const size_t frameBytes = kFrameHeaderBytes + pageBytes;
    bool isBroken = false;
    for (size_t offset = kHeaderBytes; offset + frameBytes <= journal.size(); offset += frameBytes) {
        const std::string_view frame = journal.substr(offset, frameBytes);
        const bool isThisRound = frame.substr(8, 8) == salts;
        const bool endsASave = BigEndianAt(frame, 4) != 0;
        if (isBroken) {
            if (isThisRound && endsASave) return "a finished save in the journal is damaged";
            continue;
        }
        const Checksum next = summer.Add(summer.Add(sum, frame.substr(0, 8)), frame.substr(kFrameHeaderBytes));
        isBroken = !isThisRound || next != StoredAt(frame, 16);
        sum = next;
    }
    return std::nullopt;
}

}  // namespace platform
