#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// What a JPEG's marker segments say of the work and memory its decode takes, read without decoding anything.
struct JpegLayout
{
    struct Component
    {
        std::uint8_t id = 0, across = 1, down = 1; // sampling factors, from 1 to 4
    };

    // Walks the segments by their lengths, so that what APPn and COM hold (an EXIF thumbnail, say) is never taken for
    // markers, and skips each scan's coded data. Stray bytes before a marker are passed over, as the decoder passes
    // them, and a file may end after its last scan's data without its end marker. None for a file that breaks the
    // segments' layout or ends inside one. It stops counting scans one past `mostScans`.
    static std::optional<JpegLayout> Read(std::string_view jpeg, int mostScans);

    bool IsHeldWhole() const;     // the decoder keeps every coefficient of the picture until the last scan is in
    bool IsOrdinaryFrame() const; // Huffman coded, sequential or progressive: what encoders write
    bool IsWhole() const;         // its scans bring every bit of every coefficient of every component
    std::size_t CoefficientBytes() const;                      // of the whole picture, as the decoder holds them
    std::int64_t BlockVisits() const { return m_BlockVisits; } // over all the scans: each costs a decoding step

    std::uint8_t m_Frame = 0; // the start-of-frame marker: 0xC0 baseline, 0xC2 progressive...
    Size2 m_Size;
    int m_ComponentCount = 0;
    std::array<Component, 4> m_Components;
    int m_Scans = 0;
    bool m_ScanLeavesOutComponents = false;
    std::int64_t m_BlockVisits = 0;
    // EXIF's orientation, from the first APP1 segment that holds EXIF: 1 as stored, 2 to 8 mirrored or turned; 0 when
    // no segment holds it, which is shown as stored too.
    int m_Orientation = 0;
    // For each component, the coefficients whose last bit has come, a bit each, from the DC one at the bottom.
    std::array<std::uint64_t, 4> m_Complete{};

private:
    bool ReadFrame(std::uint8_t marker, std::string_view segment);
    bool ReadScan(std::string_view segment);
    void ReadApp1(std::string_view segment);
    std::uint64_t CoefficientsCompleted(std::string_view bands) const;
    Size2 MostSampling() const;                       // the largest sampling factors of any component, across and down
    Size2 BlocksOf(const Component& component) const; // blocks of 8 by 8 that the component's samples fill
};
