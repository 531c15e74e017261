/*
 * Bakes the figures' clips once and fills the two templates from which court characters are put
 * together. FigureClips gathers the running, waiting, emotional, three-pointer and dunk motions
 * into a single list on its first call, and each rig's player is given that same list.
 */
#include "content/figures/Rig.h"

#include "content/figures/TeamRing.h"
#include "content/figures/motion/Repertoire.h"
#include "content/shooting/ShotMotions.h"
#include "engine/animation/ClipPlayer.h"
#include "run/characters/cCharacterAnimationEvents.h"
#include "run/characters/cObstacle.h"

namespace
{
std::vector<SharedClip> BakeClips()
{
    std::vector<SharedClip> clips;
    for (const auto& motions :
         {RunningMotions(), WaitingMotions(), EmotionalMotions(), ThreePointers(), DunkReactions()})
        for (const Motion& motion : motions)
            clips.push_back(motion.Bake());
    for (const Dunk& dunk : Dunks())
        clips.push_back(dunk.motion.Bake());
    return clips;
}
} // namespace

const std::vector<SharedClip>& FigureClips()
{
    static const std::vector<SharedClip> clips = BakeClips();
    return clips;
}

void BuildRig(GameObject& rig)
{
    rig.m_Name = "Rig";
    ClipPlayer& player = rig.AddComponent<ClipPlayer>().Add(FigureClips());
    // Needs the player made above, which sits on the same object.
    rig.AddComponent<cCharacterAnimationEvents>().m_Animations = &player;
}

void BuildCourtCharacter(GameObject& root)
{
    root.m_Name = "CourtCharacter";
    root.SetLocalScale(Vec3(Skeleton::CourtScale));
    // Made before the ring, whose TeamRing is constructed with it.
    cObstacle& obstacle = root.AddChild("Obstacle").AddComponent<cObstacle>();
    root.AddChild("TeamRing").AddComponent<TeamRing>(obstacle);
}
