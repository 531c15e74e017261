/*
 * Builds the texts that float over the court: the numbers above players, the tutorial's arrow and
 * the multiplier. Each is a holder with a child that carries the text, so a clip can animate the
 * child while the manager moves the holder, or the other way round. The managers receive the
 * finished parts and play the clips by name.
 */
#include "content/scenes/CourtLabels.h"

#include "content/scenes/CourtCameras.h"
#include "content/ui/Motions.h"
#include "content/ui/Theme.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text3D.h"
#include "run/characters/cAbovePlayerNumberManager.h"
#include "run/score/cMultiplierManager.h"

namespace
{
constexpr int NumberSlots = 4; // one in use, the others still leaving when passes come fast
constexpr float OverHead = 3.5f;
constexpr const char* ArrowDownGlyph = "\uf063";

Text3D& AddText(GameObject& parent, float height, Colour colour)
{
    // The clips in this file look for a child called "Text", so the name must change in all of
    // them or in none.
    auto& text = parent.AddChild("Text").AddComponent<Text3D>();
    text.m_Height = height;
    text.m_Colour = colour;
    return text;
}

Clip PopOut(std::string name, float seconds)
{
    // The text shrinks to 0.05 and is switched off at the last key. The step keeps it active until
    // then; with a gradual ease the moment would be unclear.
    return Clip(std::move(name), seconds)
        .Animate("Text", Channels::Scale, {{0, 1.0f}, {seconds, 0.05f, Ease::InBack}})
        .Animate("Text", Channels::Active, {{0, 1.0f}, {seconds, 0.0f, Ease::Step}});
}

Text3D& AddNumberSlot(GameObject& holder)
{
    Text3D& text = AddText(holder, 0.85f, Palette::Gold);
    text.Object().SetLocalPosition({0, OverHead, 0});
    // First the holder's own turn is undone, then the camera's is applied, so the number faces the
    // player. Negated Euler angles are a true inverse only for a turn about one axis, so
    // HolderAngles must keep to one.
    text.Object().SetLocalRotation(FromEuler(-cAbovePlayerNumberManager::HolderAngles) * FromEuler(RunCameraAngles));
    holder.AddComponent<ClipPlayer>()
        .Add(Motions::Reveal("AboveNumberEnter", "Text", 0.25f))
        .Add(PopOut("AboveNumberExit", 0.2f));
    return text;
}

void BuildTutorialArrow(GameObject& arrow)
{
    Text3D& glyph = AddText(arrow, 0.9f, Palette::Red);
    glyph.m_Font = &Fonts::Icons();
    glyph.SetText(ArrowDownGlyph);
    glyph.Object().SetLocalEuler(RunCameraAngles);

    const Vec3 low{0, OverHead, 0};
    const Vec3 high{0, OverHead + 0.6f, 0};
    auto& player = arrow.AddComponent<ClipPlayer>();
    // It starts and ends at the top, so the loop has no jump: 4.1 down to 3.5 and back in 0.6
    // seconds.
    player.Add(Clip("Bob", 0.6f).Animate("Text", Channels::Position, {{0, high}, {0.3f, low}, {0.6f, high}}).Looping());
    // Activating the arrow is enough to set it moving; it starts out hidden.
    player.m_PlayOnEnable = "Bob";
    arrow.SetActive(false);
}
} // namespace

void AddOverheadLabels(cAbovePlayerNumberManager& manager)
{
    for (int slot = 0; slot < NumberSlots; ++slot)
        manager.m_Texts.emplace_back(AddNumberSlot(manager.Object().AddChild("PassesLeft")));

    manager.m_TutorialArrow = manager.Object().AddChild("TutorialArrow");
    BuildTutorialArrow(*manager.m_TutorialArrow);
}

// The manager puts the text on the rim; the holder's clips lift it clear of the backboard.
void AddMultiplierText(cMultiplierManager& manager)
{
    GameObject& holder = manager.Object().AddChild("Multiplier");
    manager.m_Text = AddText(holder, 1.2f, Palette::Gold);
    // Only the text is hidden. The holder stays active, as its clip player sits on it.
    manager.m_Text->Object().SetActive(false);

    const Vec3 raised{0, 1.4f, -1};
    // The empty path means the holder itself. Its lift is added to the position of the text, so
    // the clip does not overwrite where the manager has put that.
    Clip enter = Motions::Reveal("MultiplierEnter", "Text", 0.4f)
                     .Animate("", Channels::Position, {{0, 0.0f}, {0.4f, raised, Ease::Out}});
    manager.m_TextAnims = holder.AddComponent<ClipPlayer>().Add(std::move(enter)).Add(PopOut("MultiplierExit", 0.25f));
}
