/*
 * Sets up the places of the shooting section and hands them to the manager: the hoop first, then
 * the shooter's two spots, the miss spots, and a team-mate and a defender position for each play.
 * Both position groups are filled in one loop, so the two entries of a play sit at the same place
 * in their groups. Motions and camera moves are passed on by clip name, not as clips.
 */
#include "content/shooting/ShootingSet.h"

#include "content/figures/BallModel.h"
#include "content/shooting/Hoop.h"
#include "content/shooting/Plays.h"
#include "run/shooting/ShootingSpots.h"

namespace
{
cShootingPosition& AddPosition(GameObject& group, Vec3 place, float yaw)
{
    // The component is attached before the caller fills in its fields, so nothing it does on being
    // added can rely on the clip names.
    GameObject& object = group.AddChild("Position", place);
    object.SetLocalEuler({0, yaw, 0});
    return object.AddComponent<cShootingPosition>();
}

void AddTeamPosition(GameObject& group, const Play& play)
{
    using From = cShootingPosition::eAvailableFrom;
    const auto hoopClip = [](const Dunk& dunk) { return dunk.hangsOnRim ? Hoop::HangClip : Hoop::SlamClip; };
    // A play must bring at least two endings, each with its dunk set: ending 0 fills the Anim
    // fields and ending 1 the AltAnim ones.
    const Dunk &dunk = *play.endings[0].dunk, &alternative = *play.endings[1].dunk;
    cShootingPosition& position = AddPosition(group, play.teamMate, play.yaw);
    position.m_AvailableFrom = play.shooter == Side::Left ? From::LEFT : From::RIGHT;
    position.m_Anim = dunk.motion.Name();
    position.m_AltAnim = alternative.motion.Name();
    position.m_HoopAnim = hoopClip(dunk);
    position.m_HoopAltAnim = hoopClip(alternative);
    position.m_AnimLeftCam = CameraClipName(dunk, Side::Left);
    position.m_AnimRightCam = CameraClipName(dunk, Side::Right);
    position.m_AltAnimLeftCam = CameraClipName(alternative, Side::Left);
    position.m_AltAnimRightCam = CameraClipName(alternative, Side::Right);
}

void AddDefenderPosition(GameObject& group, const Play& play)
{
    const Vec3 toTeamMate = play.teamMate - play.defender;
    // Taking x before z gives the yaw that turns +z towards the team-mate: one lying straight
    // along +x gives atan2(1, 0), which is 90 degrees.
    cShootingPosition& position = AddPosition(group, play.defender, Degrees(std::atan2(toTeamMate.x, toTeamMate.z)));
    position.m_IsEnemy = true;
    // Keeps the order of endings used in AddTeamPosition, so that the reaction and the dunk stored
    // under the same field name belong together.
    position.m_Anim = play.endings[0].reaction->Name();
    position.m_AltAnim = play.endings[1].reaction->Name();
}

cShootingPlayerPosition& AddShooterSpots(GameObject& group)
{
    auto& spots = group.AddComponent<cShootingPlayerPosition>();
    spots.m_LeftPos = &group.AddChild("Left", ShooterSpot(Side::Left));
    spots.m_RightPos = &group.AddChild("Right", ShooterSpot(Side::Right));
    return spots;
}

// A near miss clips the rim, a worse one the backboard, and the worst touches nothing.
cMissedShotPositions& AddMissSpots(GameObject& group)
{
    // Offsets are measured from the rim's centre. Only x changes sign between the sides, so {0.25,
    // 0.42, -0.55} for one is {-0.25, 0.42, -0.55} for the other.
    const auto spots = [&](Side side, std::initializer_list<Vec3> fromRimOnLeft) {
        cMissedShotPositions::Spots objects;
        for (const Vec3& offset : fromRimOnLeft)
            objects.push_back(&group.AddChild("Miss", Hoop::Centre + offset * Vec3(-Sign(side), 1, 1)));
        return objects;
    };
    // Depth of the ball's centre, not its surface: one radius and a further 0.05 from the board's
    // plane, so that the ball doesn't sink into it.
    constexpr float OnBoard = Hoop::BoardZ - Hoop::Centre.z - BallRadius - 0.05f;
    const std::initializer_list<Vec3> rim{{-0.4f, 0.42f, -0.45f}, {0.25f, 0.42f, -0.55f}, {-0.6f, 0.42f, -0.1f}};
    const std::initializer_list<Vec3> board{{-1.3f, 0.9f, OnBoard}, {1.05f, 1.2f, OnBoard}};
    const std::initializer_list<Vec3> air{{-1.5f, -0.6f, -1.3f}, {0.9f, -0.7f, -1.9f}};

    auto& misses = group.AddComponent<cMissedShotPositions>();
    misses.m_SmallMissLeft = spots(Side::Left, rim);
    misses.m_MediumMissLeft = spots(Side::Left, board);
    misses.m_BigMissLeft = spots(Side::Left, air);
    misses.m_SmallMissRight = spots(Side::Right, rim);
    misses.m_MediumMissRight = spots(Side::Right, board);
    misses.m_BigMissRight = spots(Side::Right, air);
    return misses;
}
} // namespace

void BuildShootingSet(GameObject& parent, cShootingManager& manager)
{
    Hoop::Build(parent, manager);
    manager.m_PlayerShootingPositions = &AddShooterSpots(parent.AddChild("ShooterSpots"));
    manager.m_MissedShotPositions = &AddMissSpots(parent.AddChild("MissSpots"));
    manager.m_TeamPositions = &parent.AddChild("TeamPositions");
    manager.m_EnemyPositions = &parent.AddChild("EnemyPositions");
    for (const Play& play : Plays())
    {
        AddTeamPosition(*manager.m_TeamPositions, play);
        AddDefenderPosition(*manager.m_EnemyPositions, play);
    }
}
