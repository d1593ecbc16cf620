/*
 * Finds a member by name through the zip's central directory, then copies or inflates its data
 * from memory. The whole archive is read first, and offsets are checked against its size before
 * the data is taken. Failures give an empty string, just as an empty member does.
 */
#include "zipentry.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Little-endian, highest byte first into v: 2A 01 00 00 gives 0x12A, or 298. The cast keeps bytes
// above 7F from being sign-extended.
std::uint32_t Le32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}
std::uint16_t Le16(const std::string& s, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8));
}

}  // namespace

std::string ReadZipEntry(const std::string& zipPath, const std::string& member) {
    std::ifstream in(zipPath, std::ios::binary);
    const std::string zip((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Walk the central directory from its end record.
    const std::size_t eocd = zip.rfind(std::string("PK\x05\x06", 4));
    // The end record has 22 fixed bytes.
    if (eocd == std::string::npos || eocd + 22 > zip.size()) return {};
    const std::uint16_t count = Le16(zip, eocd + 10);
    std::size_t at = Le32(zip, eocd + 16);
    for (std::uint16_t i = 0; i < count && at + 46 <= zip.size(); ++i) {
        const std::uint16_t method = Le16(zip, at + 10);
        const std::uint32_t packed = Le32(zip, at + 20);
        const std::uint32_t size = Le32(zip, at + 24);
        const std::uint16_t nameLen = Le16(zip, at + 28);
        const std::uint16_t extraLen = Le16(zip, at + 30);
        const std::uint16_t commentLen = Le16(zip, at + 32);
        const std::uint32_t local = Le32(zip, at + 42);
        const std::string name = zip.substr(at + 46, nameLen);
        // Moves on before the name is compared, so continue lands on the next entry.
        at += 46u + nameLen + extraLen + commentLen;
        if (name != member) continue;
        if (local + 30 > zip.size()) return {};
        // The local header has its own name and extra lengths, which may differ from the
        // directory's.
        const std::size_t data = local + 30u + Le16(zip, local + 26) + Le16(zip, local + 28);
        if (data + packed > zip.size()) return {};
        if (method == 0) return zip.substr(data, packed);
        if (method != 8) return {};
        std::string out(size, '\0');
        z_stream z;
        std::memset(&z, 0, sizeof z);
        // Negative window bits select raw deflate, since zip data carries no zlib header.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return {};
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + data));
        z.avail_in = packed;
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = size;
        const int r = inflate(&z, Z_FINISH);
        inflateEnd(&z);
        // Anything short of a complete stream is discarded.
        return r == Z_STREAM_END ? out : std::string();
    }
    return {};
}
