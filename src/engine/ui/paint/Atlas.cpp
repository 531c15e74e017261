/*
 * Packs alpha images into large shared textures and answers where each one lies. A request goes to
 * the open sheet; when that has no room, a new sheet replaces it for good and the old one takes no
 * more images. The returned field shares ownership of its texture, which keeps a replaced sheet's
 * pixels alive.
 */
#include "engine/ui/paint/Atlas.h"

#include "engine/render/Mask.h"

#include <stb_rect_pack.h>

#include <array>

namespace
{
constexpr int SheetSide = 1280; // holds everything that the game draws; foreign names may start a second sheet
constexpr int Gutter = 1;

class Sheet
{
public:
    // The packer keeps pointers to these nodes, so a sheet must not be moved or copied once built.
    Sheet() { stbrp_init_target(&m_Packer, SheetSide, SheetSide, m_Skyline.data(), SheetSide); }

    std::optional<Size2> FindRoom(Size2 size)
    {
        stbrp_rect room{.w = size.x + Gutter, .h = size.y + Gutter};
        if (!stbrp_pack_rects(&m_Packer, &room, 1))
            return std::nullopt;
        return Size2(room.x, room.y);
    }

    const SharedTexture m_Texture = std::make_shared<Texture>(MakeMask(Size2(SheetSide)));

private:
    stbrp_context m_Packer;
    std::array<stbrp_node, SheetSide> m_Skyline;
};

std::unique_ptr<Sheet> g_OpenSheet; // a full one lives on in its fields

Size2 TakeRoom(Size2 size)
{
    if (const auto corner = g_OpenSheet ? g_OpenSheet->FindRoom(size) : std::nullopt)
        return *corner;
    g_OpenSheet = std::make_unique<Sheet>();
    // An empty sheet takes up to 1279 texels a side besides the gutter; a larger size throws here.
    return g_OpenSheet->FindRoom(size).value();
}
} // namespace

Field Atlas::Add(Size2 size, std::span<const std::uint8_t> alphas, const Rect& bounds, float range)
{
    // This may replace g_OpenSheet, so it has to come before the sheet's texture is used.
    const Size2 corner = TakeRoom(size);
    std::vector<std::uint8_t>& pixels = g_OpenSheet->m_Texture->Edit().m_Pixels;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            pixels[(corner.y + y) * SheetSide + corner.x + x] = alphas[y * size.x + x];

    const Rect uv{Vec2(corner) / float(SheetSide), Vec2(corner + size) / float(SheetSide)};
    return {g_OpenSheet->m_Texture, uv, bounds, range};
}
