#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Varnow
{
// CRC-32 as in IEEE 802.3, zlib and PNG.
class Crc32
{
public:
    Crc32();

    std::uint32_t ComputeChecksum(std::string_view bytes) const;
    std::array<std::uint8_t, 4> ComputeChecksumBytes(std::string_view bytes) const; // least significant first

    static std::string Text(std::string_view bytes); // as manifests and documents write it: signed decimal

private:
    std::array<std::uint32_t, 256> table;
};
} // namespace Varnow

using Varnow::Crc32;
