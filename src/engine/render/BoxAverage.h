#pragma once

#include "engine/render/Texture.h"

// How often a picture of this size can be halved and still cover `drawnSide`, up to BoxAverage's largest box.
int HalvingsFor(Size2 size, int drawnSide);

// Brings a picture down by a whole factor as its rows arrive, each pixel of the smaller one the mean of a square box,
// weighted by opacity so that the colour of a transparent pixel does not tint the opaque ones beside it. Rows that
// arrive in order cost one row of boxes; rows that may come in any order (an interlaced file) hold the sums of all.
class BoxAverage
{
public:
    static constexpr int MostHalvings = 8; // the sums of a box of 256 by 256 opaque pixels still fit in 32 bits

    BoxAverage(Size2 from, int halvings, bool rowsInOrder);
    // Takes the pixels firstX, firstX + stepX, ... of row y from `row`, which holds the whole row in RGBA8.
    void Add(int y, const std::uint8_t* row, int firstX = 0, int stepX = 1);
    Picture Finish(); // once every pixel has been added
    Size2 From() const { return m_From; }

private:
    void Settle(int boxY); // writes a row of boxes into the picture

    Size2 m_From;
    int m_Halvings, m_Side;
    bool m_RowsInOrder;
    std::vector<std::uint32_t> m_Sums; // for each box held: red, green and blue times opacity, then opacity
    Picture m_Picture;
};
