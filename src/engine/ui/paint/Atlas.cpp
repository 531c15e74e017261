#include "engine/ui/paint/Atlas.h"

namespace
{
constexpr int SheetSide = 1280;
constexpr int Gutter = 1;

// Fields stand side by side on shelves, each as high as the first field put on it.
struct Shelf
{
    SharedTexture sheet;
    Size2 next;
    int height;
};

std::vector<Shelf> Shelves;

Shelf& AddShelf(int height)
{
    const int top = Shelves.empty() ? SheetSide : Shelves.back().next.y + Shelves.back().height + Gutter;
    if (top + height < SheetSide)
        return Shelves.emplace_back(Shelf{Shelves.back().sheet, {Gutter, top}, height});
    return Shelves.emplace_back(Shelf{std::make_shared<Texture>(Picture(Size2(SheetSide))), Size2(Gutter), height});
}

Shelf& ShelfFor(Size2 size)
{
    constexpr int HeightStep = 8;
    const int height = (size.y + HeightStep - 1) / HeightStep * HeightStep;
    for (Shelf& shelf : Shelves)
        if (shelf.height == height && shelf.next.x + size.x < SheetSide)
            return shelf;
    return AddShelf(height);
}
} // namespace

Field Atlas::Add(Size2 size, std::span<const std::uint8_t> alphas, const Rect& bounds, float range)
{
    Shelf& shelf = ShelfFor(size);
    const Size2 corner = shelf.next;
    shelf.next.x += size.x + Gutter;

    std::vector<std::uint8_t>& pixels = shelf.sheet->Edit().m_Pixels;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            pixels[((corner.y + y) * SheetSide + corner.x + x) * 4 + 3] = alphas[y * size.x + x];

    return {shelf.sheet, {Vec2(corner) / float(SheetSide), Vec2(corner + size) / float(SheetSide)}, bounds, range};
}
