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
    // markers, and skips each scan's coded data. None for a file that breaks the segments' layout or ends inside one.
    // It stops counting scans one past `mostScans`.
    static std::optional<JpegLayout> Read(std::string_view jpeg, int mostScans);

    bool IsHeldWhole() const;     // the decoder keeps every coefficient of the picture until the last scan is in
    bool IsOrdinaryFrame() const; // Huffman coded, sequential or progressive: what encoders write
    std::size_t CoefficientBytes() const;                      // of the whole picture, as the decoder holds them
    std::int64_t BlockVisits() const { return m_BlockVisits; } // over all the scans: each costs a decoding step

    std::uint8_t m_Frame = 0; // the start-of-frame marker: 0xC0 baseline, 0xC2 progressive...
    Size2 m_Size;
    int m_ComponentCount = 0;
    std::array<Component, 4> m_Components;
    int m_Scans = 0;
    bool m_ScanLeavesOutComponents = false;
    std::int64_t m_BlockVisits = 0;

private:
    bool ReadFrame(std::uint8_t marker, std::string_view segment);
    bool ReadScan(std::string_view segment);
    Size2 MostSampling() const;                       // the largest sampling factors of any component, across and down
    Size2 BlocksOf(const Component& component) const; // blocks of 8 by 8 that the component's samples fill
};
