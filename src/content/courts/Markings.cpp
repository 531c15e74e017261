/*
 * Draws the floors and line paint of the court sections and of the miniature as flat meshes, one
 * per coat. A Plan holds four mesh builders, stacked a hair apart, and a signwriter for each. A
 * design function paints with them in court coordinates, using the mirroring helpers to draw one
 * half and get both. The finished set is kept in a static on first use, so chunks with the same
 * design share meshes. AddTo then hangs the coats in the scene, still without materials, and
 * returns them in coat order for the caller to dress.
 */
#include "content/courts/Markings.h"

#include "content/courts/Scenery.h"
#include "content/courts/Signwriter.h"

using namespace CourtSize;

namespace
{
constexpr float Line = 0.16f;
constexpr float Carpet = 1.5f; // half its width
constexpr float CoatThickness = 0.007f;
constexpr float Overlap = 0.02f; // onto the next chunk, so that rounding opens no crack
constexpr float FloorEdge = 14;  // under the stands

// The coats, seen from above: a signwriter's y is the court's z.
class Plan
{
    // Declared before the signwriters because members are initialised in order of declaration, and
    // each signwriter is given an element of this array.
    std::array<MeshBuilder, Markings::CoatCount> m_Coats;

public:
    Plan()
    {
        // The coats lie at heights 0, 0.007, 0.014 and 0.021, so white covers red, red covers blue
        // and blue covers the floor. The turn lays the drawing plane flat.
        for (std::size_t coat = 0; coat < m_Coats.size(); ++coat)
            m_Coats[coat].Move({0, CoatThickness * float(coat), 0}).Turn({90, 0, 0});
    }

    void OnBothSides(const std::function<void()>& draw) { Twice({-1, 1, 1}, draw); }
    void AtBothEnds(const std::function<void()>& draw) { Twice({1, -1, 1}, draw); }

    // Thins a coat, so that the floor shows through whatever `draw` paints with it.
    void Stain(Markings::Coat coat, float cover, const std::function<void()>& draw)
    {
        // In the turned frame z points down, so a stain lies half a step under the solid paint of
        // its own coat and still above the coat below: white stains at 0.0175, between red at
        // 0.014 and white at 0.021.
        m_Coats[coat].Push().Move({0, 0, CoatThickness / 2}).Tint(White.WithAlpha(cover));
        draw();
        m_Coats[coat].Pop();
    }

    Markings Build()
    {
        Markings markings;
        std::ranges::transform(m_Coats, markings.m_Meshes.begin(), &MeshBuilder::Build);
        return markings;
    }

    Signwriter floor{m_Coats[Markings::Floor]};
    Signwriter blue{m_Coats[Markings::BluePaint]};
    Signwriter red{m_Coats[Markings::RedPaint]};
    Signwriter white{m_Coats[Markings::WhitePaint]};

private:
    void Twice(Vec3 flip, const std::function<void()>& draw)
    {
        // The second flip undoes the first, so the frame is as before when this returns and calls
        // can be nested. All coats are flipped because `draw` may paint with several. Whatever it
        // paints across the axis is laid twice, which would show in a thinned coat.
        for (int half = 0; half < 2; ++half)
        {
            draw();
            for (MeshBuilder& coat : m_Coats)
                coat.Scale(flip);
        }
    }
};

void LayCourt(Plan& plan, float from, float to)
{
    plan.floor.Fill({-Sideline, from}, {Sideline, to + Overlap});
    plan.OnBothSides([&] {
        // Blue starts at 7.6, just where the red stripe ends, which is centred on 7.5 and 0.2
        // wide. Cross lines that run up to the stripe therefore stop at 7.4.
        plan.blue.Fill({Sideline - 1.1f, from}, {FloorEdge, to + Overlap});
        plan.red.Stroke({{Sideline - 1.2f, from}, {Sideline - 1.2f, to + Overlap}}, 0.2f);
        plan.white.Stroke({{Sideline, from}, {Sideline, to + Overlap}}, Line);
    });
}

// Dashes that keep the speed in sight wherever the carrier is.
void AddLaneMarks(Plan& plan, std::initializer_list<float> zs)
{
    // The designs take their marks from a grid of 2.5 that starts at 1.25. The last, 13.75, is
    // thus 2.5 short of the next chunk's first, at 16.25, and the rhythm runs on over the seam.
    plan.Stain(Markings::WhitePaint, 0.7f, [&] {
        plan.OnBothSides([&] {
            for (const float z : zs)
                plan.white.Stroke({{3, z - 0.55f}, {3, z + 0.55f}}, 0.12f);
        });
    });
}

void AddCrossLine(Plan& plan, float z, float from, float to = Sideline)
{
    plan.OnBothSides([&] { plan.white.Stroke({{from, z}, {to, z}}, Line); });
}

void AddChevrons(Plan& plan, Vec2 tip, float halfWidth)
{
    // Each chevron lies behind the last and is fainter. With a tip at 7 and a half width of 1.5,
    // the tips are at 7, 5.65 and 4.3, with covers of 0.8, 0.58 and 0.36.
    for (int i = 0; i < 3; ++i)
        plan.Stain(Markings::WhitePaint, 0.8f - 0.22f * float(i), [&] {
            plan.white.Chevron(tip - Vec2(0, 0.9f * halfWidth * float(i)), halfWidth, 0.5f * halfWidth);
        });
}

// A ball in a sunburst, like the rays behind the menus.
void AddRoundel(Plan& plan, Vec2 centre, float radius)
{
    plan.Stain(Markings::WhitePaint, 0.55f, [&] {
        // Twelve rays of 15 degrees with equal gaps. They span 0.58 to 0.94 of the radius, between
        // the ball, which ends at 0.5, and the outer ring.
        for (float angle = 7.5f; angle < 360; angle += 30)
            plan.white.Ring(centre, radius * 0.76f, radius * 0.36f, angle, angle + 15);
    });
    plan.red.Disc(centre, radius * 0.5f);
    plan.white.Ring(centre, radius, Line).Seams(centre, radius * 0.5f, radius * 0.04f);
}

void AddName(Plan& plan, Vec2 centre, float height)
{
    plan.blue.Word("ZARVY", centre + Vec2(0.03f, -0.07f) * height, height, 0.4f);
    plan.white.Word("ZARVY", centre, height);
}

void DesignWithRoundel(Plan& plan)
{
    AddRoundel(plan, {0, 7.5f}, 2.1f);
    AddCrossLine(plan, 7.5f, 2.1f, 4.7f);
    AddLaneMarks(plan, {1.25f, 3.75f, 11.25f, 13.75f});
    plan.OnBothSides([&] {
        // Half a disc, facing the middle. Its centre is on the red stripe and its radius reaches
        // in to 7.5 - 2.8 = 4.7, where the cross line above ends.
        plan.red.Disc({7.5f, 7.5f}, 2.8f, 180, 360);
        plan.white.Ring({7.5f, 7.5f}, 2.8f, Line, 180, 360).Star({6.3f, 7.5f}, 0.85f);
    });
}

void DesignWithName(Plan& plan)
{
    plan.Stain(Markings::RedPaint, 0.9f, [&] {
        plan.red.Fill({-7.5f, 5.7f}, {7.5f, 6.3f}).Fill({-7.5f, 8.7f}, {7.5f, 9.3f});
    });
    AddName(plan, {0, 7.5f}, 1.05f);
    AddCrossLine(plan, 5.7f, 0, 7.4f);
    AddCrossLine(plan, 9.3f, 0, 7.4f);
    AddLaneMarks(plan, {1.25f, 3.75f, 11.25f, 13.75f});
    plan.OnBothSides([&] {
        plan.blue.Star({4.1f, 7.45f}, 0.75f).Star({6.1f, 7.45f}, 0.75f);
        AddChevrons(plan, {5.3f, 14.2f}, 1);
    });
}

void DesignWithChevrons(Plan& plan)
{
    AddChevrons(plan, {0, 7}, 1.5f);
    AddLaneMarks(plan, {1.25f, 3.75f, 6.25f, 8.75f, 13.75f});
    // The stroke is as wide as it is long, 2 times the root of 2, which makes a square on its
    // corner, reaching 2 from (0, 11.5). The outline starts halfway along an edge, so no corner is
    // left to the open ends of the stroke.
    plan.blue.Stroke({{-1, 10.5f}, {1, 12.5f}}, 2.83f); // a diamond
    plan.white.Stroke({{-1, 12.5f}, {0, 13.5f}, {2, 11.5f}, {0, 9.5f}, {-2, 11.5f}, {-1, 12.5f}}, Line);
    plan.white.Seams({0, 11.5f}, 0.95f, 0.1f);
    AddCrossLine(plan, 11.5f, 2, 7.4f);
    plan.OnBothSides([&] {
        plan.red.Disc({5.3f, 5}, 1.45f);
        plan.white.Seams({5.3f, 5}, 1.45f, 0.11f);
    });
}

// The key and the arc of a basket at `hoop`, whose baseline lies 1.6 sizes beyond it.
void AddKeyAndArc(Plan& plan, Vec2 hoop, float size, float line)
{
    const float baseline = hoop.y + 1.6f * size, half = 2.3f * size, foul = hoop.y - 4.2f * size;
    plan.Stain(Markings::RedPaint, 0.26f, [&] {
        // The band is centred on 7.3 and 1.4 wide, so it runs from 6.6 to 8 and meets the straight
        // pieces below.
        plan.red.Ring(hoop, 7.3f * size, 1.4f * size, 90, 270);
        plan.OnBothSides([&] { plan.red.Fill({6.6f * size, hoop.y}, {8 * size, baseline}); });
    });
    plan.red.Fill({-half, foul}, {half, baseline});
    plan.blue.Disc({0, foul}, half, 90, 270);
    plan.white.Ring(hoop, 8 * size, line, 90, 270).Ring({0, foul}, half, line, 90, 270);
    plan.white.Ring(hoop, 1.4f * size, line * 0.7f, 90, 270).Star({0, foul - 1.1f * size}, 0.8f * size);
    plan.OnBothSides([&] {
        plan.white.Stroke({{0, foul}, {half, foul}, {half, baseline}}, line);
        plan.white.Stroke({{8 * size, hoop.y}, {8 * size, baseline}}, line);
        for (float z = foul + size; z < hoop.y; z += size)
            plan.white.Stroke({{half, z}, {half + 0.4f * size, z}}, line);
    });
}

Markings Draw(const std::function<void(Plan&)>& design)
{
    Plan plan;
    design(plan);
    return plan.Build();
}

Markings DrawStretch(void (*design)(Plan&))
{
    return Draw([&](Plan& plan) {
        LayCourt(plan, 0, Chunk);
        design(plan);
    });
}
} // namespace

const Markings& Markings::Entrance()
{
    static const Markings markings = Draw([](Plan& plan) {
        LayCourt(plan, -Chunk, EntranceEnd);
        plan.blue.Fill({-Sideline, -Chunk}, {Sideline, Gate});
        plan.red.Fill({-Carpet, -Chunk}, {Carpet, Gate});
        plan.white.Stroke({{-Sideline, Gate}, {Sideline, Gate}}, Line);
        plan.OnBothSides([&] { plan.white.Stroke({{Carpet, -Chunk}, {Carpet, Gate}}, Line); });
        plan.white.Star({0, -4.2f}, 0.7f).Star({0, -7.2f}, 0.7f);
        AddChevrons(plan, {0, 6.6f}, 1.1f);
    });
    return markings;
}

const Markings& Markings::Stretch(int design)
{
    static const Markings markings[StretchDesigns]{DrawStretch(DesignWithChevrons), DrawStretch(DesignWithName),
                                                   DrawStretch(DesignWithRoundel)};
    // Any design from 0 up will do, as the numbers wrap: 3 gives the first again. A negative one
    // would keep its sign and index before the array.
    return markings[design % StretchDesigns];
}

const Markings& Markings::CentreCircle()
{
    static const Markings markings = DrawStretch([](Plan& plan) {
        const Vec2 centre(0, Chunk / 2);
        AddRoundel(plan, centre, 3.6f);
        plan.red.Ring(centre, 4.1f, 0.5f);
        AddCrossLine(plan, centre.y, 3.6f);
    });
    return markings;
}

const Markings& Markings::ShootingEnd()
{
    static const Markings markings = Draw([](Plan& plan) {
        plan.floor.Fill({-Boards, -Chunk}, {Boards, Baseline + 1});
        plan.blue.Fill({-FloorEdge, Baseline}, {FloorEdge, EndBoards + 1});
        plan.OnBothSides([&] {
            // The overlap carries the side strips under the end strip, so no crack opens where
            // they meet at the baseline.
            plan.blue.Fill({Sideline, -Chunk}, {FloorEdge, Baseline + Overlap});
            plan.white.Stroke({{0, Baseline}, {Sideline, Baseline}, {Sideline, -Chunk}}, Line);
        });
        AddKeyAndArc(plan, {0, 12}, 1, Line);
        AddRoundel(plan, {0, -3}, 3);
        AddCrossLine(plan, -3, 3);
    });
    return markings;
}

const Markings& Markings::Miniature()
{
    static const Markings markings = Draw([](Plan& plan) {
        const Vec2 corner(3.6f, 5.6f);
        plan.floor.Fill(-corner, corner);
        AddRoundel(plan, {}, 1.05f);
        AddCrossLine(plan, 0, 1.05f, corner.x);
        // The stroke draws half the border, from one end of the centre line round to the other,
        // and the flip closes it. The roundel and the cross line lie on the axis and so stay
        // outside this block.
        plan.AtBothEnds([&] {
            AddKeyAndArc(plan, {0, 5}, 0.375f, 0.11f);
            plan.white.Stroke({{-corner.x, 0}, {-corner.x, corner.y}, corner, {corner.x, 0}}, Line);
        });
    });
    return markings;
}

std::array<GameObject*, Markings::CoatCount> Markings::AddTo(GameObject& parent) const
{
    constexpr const char* Names[CoatCount]{"Floor", "BlueLines", "RedLines", "WhiteLines"};
    std::array<GameObject*, CoatCount> objects{};
    for (std::size_t coat = 0; coat < CoatCount; ++coat)
    {
        // The renderer has no material yet; the caller must set one, finding the coat by its index
        // in the returned array.
        Renderer& renderer = AddScenery(parent, Names[coat], m_Meshes[coat], nullptr);
        objects[coat] = &renderer.Object();
        renderer.m_SortOrder = int(CoatCount - coat); // last and from the top, so that no hidden pixel is shaded
    }
    return objects;
}
