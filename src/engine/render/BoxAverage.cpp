/*
 * Shrinks a picture by averaging square boxes of pixels, with colours weighted by their alpha. Add
 * sums one row into its boxes and Settle turns sums into finished pixels. Rows in order need only
 * one line of sums, settled as soon as its last row is in; otherwise all boxes keep their sums
 * until Finish. Finish moves the picture out, so it comes last.
 */
#include "engine/render/BoxAverage.h"

#include <algorithm>
#include <cstring>

// A smaller picture's last box takes what is left of the row, so its side is rounded up.
int HalvingsFor(Size2 size, int drawnSide)
{
    const int longest = std::max(size.x, size.y);
    int halvings = 0;
    // Goes on while the next halving still leaves at least drawnSide: 1000 for 200 passes 500 and
    // 250 and stops before 125, which gives 2 if MostHalvings allows it.
    while (halvings < BoxAverage::MostHalvings && (longest + (2 << halvings) - 1) >> (halvings + 1) >= drawnSide)
        ++halvings;
    return halvings;
}

BoxAverage::BoxAverage(Size2 from, int halvings, bool rowsInOrder)
    : m_From(from),
      m_Halvings(halvings),
      m_Side(1 << halvings),
      m_RowsInOrder(rowsInOrder),
      m_Picture((from + m_Side - 1) / m_Side)
{
    if (m_Side > 1)
        m_Sums.resize(4 * std::size_t(m_Picture.m_Size.x) * std::size_t(rowsInOrder ? 1 : m_Picture.m_Size.y));
}

void BoxAverage::Add(int y, const std::uint8_t* row, int firstX, int stepX)
{
    const std::size_t width = std::size_t(m_Picture.m_Size.x);
    if (m_Side == 1)
    {
        std::uint8_t* to = &m_Picture.m_Pixels[4 * width * std::size_t(y)];
        for (int x = firstX; x < m_From.x; x += stepX)
            std::memcpy(to + 4 * x, row + 4 * x, 4);
        return;
    }
    // The 32-bit sums hold a box of up to 256 a side: 65536 pixels times 255 times 255 just fits.
    std::uint32_t* sums = &m_Sums[m_RowsInOrder ? 0 : 4 * width * std::size_t(y / m_Side)];
    // A box's pixels are summed apart and then added to it: adding each to the box in memory would make every pixel
    // wait for the one before it, which costs twice the rest.
    for (int x = firstX; x < m_From.x;)
    {
        const int boxX = x >> m_Halvings, boxEnd = std::min(m_From.x, (boxX + 1) << m_Halvings);
        std::uint32_t red = 0, green = 0, blue = 0, opacity = 0;
        for (; x < boxEnd; x += stepX)
        {
            const std::uint8_t* pixel = row + 4 * x;
            const std::uint32_t alpha = pixel[3];
            red += pixel[0] * alpha, green += pixel[1] * alpha, blue += pixel[2] * alpha, opacity += alpha;
        }
        std::uint32_t* box = sums + 4 * boxX;
        box[0] += red, box[1] += green, box[2] += blue, box[3] += opacity;
    }
    // Settling clears the sums, so with rows in order each row must come whole, in a single call.
    if (m_RowsInOrder && ((y + 1) % m_Side == 0 || y + 1 == m_From.y))
        Settle(y / m_Side);
}

Picture BoxAverage::Finish()
{
    if (m_Side > 1 && !m_RowsInOrder)
        for (int boxY = 0; boxY < m_Picture.m_Size.y; ++boxY)
            Settle(boxY);
    return std::move(m_Picture);
}

void BoxAverage::Settle(int boxY)
{
    const Size2 to = m_Picture.m_Size;
    std::uint32_t* sums = &m_Sums[m_RowsInOrder ? 0 : 4 * std::size_t(to.x) * std::size_t(boxY)];
    const unsigned rows = unsigned(std::min(m_Side, m_From.y - boxY * m_Side));
    std::uint8_t* pixel = &m_Picture.m_Pixels[4 * std::size_t(to.x) * std::size_t(boxY)];
    for (int boxX = 0; boxX < to.x; ++boxX, pixel += 4, sums += 4)
    {
        // Boxes at the right and bottom edges may be cut short: 1000 pixels in boxes of 16 leave 8
        // for the last.
        const unsigned count = rows * unsigned(std::min(m_Side, m_From.x - boxX * m_Side));
        // Dividing by the summed alpha undoes the weighting, so clear pixels do not darken their
        // neighbours: an opaque red one beside a clear one stays full red at alpha 128. Half the
        // divisor is added to round to the nearest.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = std::uint8_t(sums[3] ? (sums[channel] + sums[3] / 2) / sums[3] : 0);
        pixel[3] = std::uint8_t((sums[3] + count / 2) / count);
        std::fill_n(sums, 4, 0u);
    }
}
