/*
 * Builds a plate with three places for keys and registers the parts with its cKeyDisplay. The icon
 * and the effect of a place are added in the same round, so one index serves both lists, from left
 * to right.
 */
#include "content/ui/KeyDisplay.h"

#include "content/effects/InterfaceEffects.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "store/widgets/cKeyDisplay.h"

Widget AddKeyDisplay(Widget parent)
{
    constexpr float KeySize = 52;
    const Widget plate = parent.AddPlate("Keys", {230, 76});
    auto& display = plate.Add<cKeyDisplay>();
    for (const float x : {-68.0f, 0.0f, 68.0f})
    {
        const Widget place =
            plate.AddImage("Place", Sprites::KeyShape(), KeySize).At({x, 0}).Tinted(White.WithAlpha(0.22f));
        // The key is a hidden child of the pale key shape, so the empty place stays visible until
        // the key is shown.
        display.m_KeyIcons.push_back(AddKey(place, KeySize).Hidden().Object());
        display.m_KeyEffects.push_back(AddKeyBurst(plate.AddGroup("Effect", {}).At({x, 0}).Object()));
    }
    display.m_Animation = plate.Add<ClipPlayer>().Add(
        Clip("KeyDisplayOn", 0.3f).Animate("", Channels::Scale, {{0, 0.6f}, {0.3f, 1.0f, Ease::OutBack}}));
    return plate;
}

Widget AddKey(Widget parent, float size)
{
    return parent.AddImage("Key", Sprites::Key(), size).Outlined(size * 0.055f);
}
