/*
 * Checks what the interface draws by raising the camera's drawing event into an empty DrawList and
 * inspecting its batches, vertices, colours and texture coordinates. The tests put widgets on the
 * fixture's canvas, change them between draws and compare the new list with figures worked out
 * from the layout. They cover batching around models and masks, fitting text, markup, letters the
 * font lacks, the atlas that holds the glyphs, and pictures in round frames.
 */
#include "CanvasTest.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
class Drawing : public CanvasTest
{
protected:
    // Starts from a new list at each call, so a test may change a widget and draw again without
    // vertices from the draw before.
    DrawList Draw()
    {
        DrawList list;
        m_Canvas.m_Camera->OnDrawInterface.Raise(list);
        return list;
    }
};
} // namespace

TEST_F(Drawing, PanelsAndTextsShareABatchUntilAModelOrAMaskComesBetween)
{
    Add<Image>(m_Canvas, {200, 100}).m_CornerRadius = 20;
    // With nothing to draw, it must not break the batch that the panel before it and the text
    // after it share.
    Add<ParticleSystem>(m_Canvas, {}); // idle
    Add<Text>(m_Canvas, {200, 100}).SetText("Play");
    auto& mask = Add<Mask>(m_Canvas, {100, 100});
    Renderer& model = mask.Object().AddChild("Model").AddComponent<Renderer>();
    Add<Image>(mask, {10, 10}, {200, 0}); // clipped away whole
    Add<Image>(m_Canvas, {10, 10});

    const DrawList list = Draw();
    // The panel and the text make the first batch, the model under the mask the second, and the
    // last image the third.
    ASSERT_EQ(list.m_Batches.size(), 3u);
    EXPECT_THAT(list.m_Models, ElementsAre(&model));
    EXPECT_EQ(list.m_Batches[1].modelCount, 1u);
    EXPECT_EQ(list.m_Batches[1].clip, (Rect{OnScreen({-50, -50}), OnScreen({50, 50})}));
    // Two triangles of one plain square. Had the image outside the mask been kept, its indices
    // would raise a count or add a batch.
    EXPECT_EQ(list.m_Batches[2].indexCount, 6u);
}

TEST_F(Drawing, TextWrapsFirstAndThenShrinksToStayInItsRectangle)
{
    // The rectangle is 150 by 100. A single long word has no space to wrap at, and five lines are
    // too tall, so both must shrink even with wrapping on. The last text ends in a UTF-8 sequence
    // cut short and a tag that is never closed, and must still draw something within the
    // rectangle.
    const struct
    {
        const char* text;
        bool wraps, shrinks;
    } cases[] = {{"Pass the ball now", true, false},
                 {"Pass the ball now", false, true},
                 {"Unsportsmanlike", true, true},
                 {"one\ntwo\nthree\nfour\nfive", true, true},
                 {"Caf\xC3\xA9 \xE2\x82 <sprite=", true, false}};

    auto& text = Add<Text>(m_Canvas, {150, 100});
    for (const auto& c : cases)
    {
        text.SetText(c.text);
        text.m_Style.wraps = c.wraps;
        EXPECT_EQ(text.FittedSize() < text.m_Style.size, c.shrinks) << c.text;

        // The rectangle reaches 75 to each side and 50 up and down, so this leaves 3 more at the
        // sides, 10 below and 6 above.
        const Rect room{OnScreen({-78, -60}), OnScreen({78, 56})}; // with room for tails and soft edges
        const DrawList list = Draw();
        EXPECT_FALSE(list.m_Vertices.empty());
        for (const DrawList::FlatVertex& vertex : list.m_Vertices)
            EXPECT_TRUE(room.Contains(vertex.position)) << c.text;
    }
}

TEST_F(Drawing, MarkupColoursLettersAndDrawsSpritesButIsNotRead)
{
    Sprite::Register("dot", Sprite::Drawn({{&Shape::Disc(), Rgb(0x00FF00)}}));
    Add<Text>(m_Canvas, {400, 100}).SetText("a<color=#FF0000>b</color><sprite=dot>c");
    // Spans 75 to 125 across, while its mask ends at 5, so it must add neither vertices nor an
    // entry to the visible texts.
    Add<Text>(Add<Mask>(m_Canvas, {10, 10}), {50, 50}, {100, 0}).SetText("masked");

    const DrawList list = Draw();
    std::vector<Colour> colours;
    // A letter or sprite is four vertices, so every fourth one gives the colour of the next.
    for (std::size_t index = 0; index < list.m_Vertices.size(); index += 4)
        colours.push_back(list.m_Vertices[index].colour);
    EXPECT_THAT(colours, ElementsAre(White, Rgb(0xFF0000), Rgb(0x00FF00), White));
    // The colour tags vanish and the sprite is read by its name, so "ab", "dot" and "c" run
    // together.
    EXPECT_THAT(Canvas::VisibleTexts(), ElementsAre("abdotc"));
}

TEST_F(Drawing, ANameInAScriptThatTheFontLacksStillShows)
{
    // One Cyrillic letter and one Chinese character: each must still give a square of four
    // vertices.
    Add<Text>(m_Canvas, {200, 100}).SetText("\u0418\u4E00");
    EXPECT_EQ(Draw().m_Vertices.size(), 2 * 4u);
}

TEST_F(Drawing, FiguresInTheWorldStayOnOneSheetWhenTheAtlasFills)
{
    auto& text = Scene::AddObject("Number").AddComponent<Text3D>();
    const auto sheetOf = [&](const char* figure) {
        Mesh batch;
        text.SetText(figure);
        text.AppendTriangles(batch, *m_Canvas.m_Camera);
        return text.m_Material->m_Texture;
    };
    // Holding the pointer keeps this sheet alive, so a later one cannot turn up at the same
    // address and pass for it.
    const SharedTexture first = sheetOf("1");
    const std::vector<std::uint8_t> filler(200 * 200);
    // Adds big tiles until one lands on another texture, which shows that the first sheet has no
    // room left for them.
    while (Atlas::Add({200, 200}, filler, {}, 1).texture == first)
        continue;
    // This figure is first asked for after the filling, yet must come from the same sheet as "1",
    // as the text's material holds one texture.
    EXPECT_EQ(sheetOf("8"), first);
}

// A picture from outside may be square or have rounded clear corners: in a round frame it is drawn within the oval
// either way. The game's own pictures are drawn whole, so that a round one keeps its own edge.
TEST_F(Drawing, ARoundFrameKeepsAPictureFromOutsideWithinItsOvalWhateverItsCorners)
{
    // The loop below clears a pixel that lies more than 12 beyond a square reaching 20 from the
    // middle. At the corner (0, 0) the excess is 11.5 on both axes, a length of about 16.3, so it
    // is cleared; at (0, 31) it is 11.5 and stays.
    Picture rounded({64, 64}, White);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (glm::length(glm::max(glm::abs(Vec2(x, y) - 31.5f) - 20.0f, 0.0f)) > 12)
                rounded.Set(x, y, Transparent);
    const SharedTexture kinds[] = {std::make_shared<Texture>(Picture({64, 64}, White)),
                                   std::make_shared<Texture>(std::move(rounded))};
    const struct
    {
        int kind;
        bool isRound, fromOutside, withinOval;
    } cases[] = {{0, true, true, true},   {1, true, true, true},   {0, true, false, false},
                 {1, true, false, false}, {0, false, true, false}, {1, false, true, false}};

    auto& image = Add<Image>(m_Canvas, {100, 100});
    for (const auto& c : cases)
    {
        kinds[c.kind]->m_FromOutside = c.fromOutside;
        image.m_Sprite = Sprite::Of(kinds[c.kind]);
        image.m_Round = c.isRound;
        float farthest = 0;
        for (const DrawList::FlatVertex& vertex : Draw().m_Vertices)
            farthest = std::max(farthest, glm::length(vertex.position - OnScreen({0, 0})));
        // The oval's radius is 50 and the frame's corner lies about 70.7 from the middle, so 51
        // tells them apart and leaves a little for a soft edge.
        EXPECT_EQ(farthest < 51, c.withinOval) << (c.kind ? "rounded corners" : "square") << ", round frame "
                                               << c.isRound << ", from outside " << c.fromOutside;
    }
}

// A picture from outside that is not square, as a 4:3 photo or a phone's screenshot, fills a round frame with its
// middle, as a browser's cover fit does, so a circle in it stays round. Elsewhere a picture is drawn whole.
TEST_F(Drawing, ARoundFrameShowsTheMiddleOfAPictureFromOutsideThatIsNotSquare)
{
    // The larger of the two ratios of frame to picture sets the scale. For 400 by 300 in a frame
    // of 100 by 50 they are 0.25 and 0.17, so at 0.25 the frame shows 400 by 200 texels.
    const struct
    {
        Size2 picture;
        Vec2 frame;
        bool isRound, fromOutside;
        Vec2 shown; // texels, around the picture's middle
    } cases[] = {
        {{400, 300}, {100, 100}, true, true, {300, 300}},   {{300, 400}, {100, 100}, true, true, {300, 300}},
        {{1080, 2400}, {65, 65}, true, true, {1080, 1080}}, {{128, 128}, {65, 65}, true, true, {128, 128}},
        {{400, 300}, {100, 50}, true, true, {400, 200}},    {{400, 300}, {100, 100}, true, false, {400, 300}},
        {{400, 300}, {100, 100}, false, true, {400, 300}},
    };
    auto& image = Add<Image>(m_Canvas, {});
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.picture.x << "x" << c.picture.y << " in " << c.frame.x << "x" << c.frame.y
                                        << ", round " << c.isRound << ", from outside " << c.fromOutside);
        image.Object().GetComponent<RectTransform>()->SetSizeDelta(c.frame);
        image.m_Sprite = Sprite::Of(std::make_shared<Texture>(Picture(c.picture, White)));
        image.m_Sprite.texture->m_FromOutside = c.fromOutside;
        image.m_Round = c.isRound;
        // Both begin at the opposite end of the texture's range, so that the first vertex can
        // replace them.
        Vec2 least(1), most(0);
        for (const DrawList::FlatVertex& vertex : Draw().m_Vertices)
            least = glm::min(least, vertex.uv), most = glm::max(most, vertex.uv);
        for (int axis = 0; axis < 2; ++axis)
        {
            // In a square frame the 400 by 300 picture should run from 0.125 to 0.875 across: 0.75
            // of 400 is 300 texels.
            EXPECT_NEAR((most[axis] - least[axis]) * float(c.picture[axis]), c.shown[axis], 0.5f) << "axis " << axis;
            EXPECT_NEAR((most[axis] + least[axis]) / 2, 0.5f, 1e-4f) << "axis " << axis;
        }
    }
}
