/*
 * Computes CRC-32 a byte at a time from a 256-entry table, which the constructor fills once for
 * all later checksums.
 */
#include "app/helpers/Crc32.h"

namespace
{
constexpr std::uint32_t ReflectedPolynomial = 0xedb88320;
}

Crc32::Crc32()
{
    for (std::uint32_t n = 0; n < table.size(); ++n)
    {
        std::uint32_t entry = n;
        for (int bit = 0; bit < 8; ++bit)
            entry = entry & 1 ? ReflectedPolynomial ^ (entry >> 1) : entry >> 1;
        table[n] = entry;
    }
}

std::uint32_t Crc32::ComputeChecksum(std::string_view bytes) const
{
    // Starting from all ones makes leading zero bytes count; with the final inversion, empty input
    // gives 0.
    std::uint32_t crc = 0xffffffff;
    for (const char byte : bytes)
        crc = table[(crc ^ std::uint8_t(byte)) & 0xff] ^ (crc >> 8);
    return ~crc;
}

std::array<std::uint8_t, 4> Crc32::ComputeChecksumBytes(std::string_view bytes) const
{
    const std::uint32_t crc = ComputeChecksum(bytes);
    return {std::uint8_t(crc), std::uint8_t(crc >> 8), std::uint8_t(crc >> 16), std::uint8_t(crc >> 24)};
}

std::string Crc32::Text(std::string_view bytes)
{
    // Checksums from 0x80000000 up come out negative: 0xffffffff is written as "-1".
    return std::to_string(static_cast<std::int32_t>(Crc32().ComputeChecksum(bytes)));
}
