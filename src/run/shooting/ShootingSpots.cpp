/*
 * Each lookup goes by the shooter's side, and by variant or size of miss where that matters, to
 * find a camera clip name, the shooter's spot or a random landing place.
 */
#include "run/shooting/ShootingSpots.h"

#include "engine/scene/GameObject.h"
#include "run/RunSupport.h"

namespace
{
using Direction = cShootingManager::eShootingDirection;
} // namespace

// The view points into this component's own string, so it holds only while the component lives and
// that string is unchanged.
std::string_view cShootingPosition::GetCamAnim(Direction direction, bool alt) const
{
    switch (direction)
    {
    case Direction::LEFT: return alt ? m_AltAnimLeftCam : m_AnimLeftCam;
    case Direction::RIGHT: return alt ? m_AltAnimRightCam : m_AnimRightCam;
    default: return {};
    }
}

Vec3 cShootingPlayerPosition::GetPosition(Direction direction) const
{
    switch (direction)
    {
    case Direction::LEFT: return m_LeftPos->Position();
    case Direction::RIGHT: return m_RightPos->Position();
    default: return {};
    }
}

GameObject* cMissedShotPositions::GetMissedPosition(eMissAmount miss, Direction direction) const
{
    // Any direction other than LEFT takes the right-hand lists.
    const bool left = direction == Direction::LEFT;
    switch (miss)
    {
    case eMissAmount::SMALL: return RandomChoice(left ? m_SmallMissLeft : m_SmallMissRight);
    case eMissAmount::MEDIUM: return RandomChoice(left ? m_MediumMissLeft : m_MediumMissRight);
    case eMissAmount::LARGE: return RandomChoice(left ? m_BigMissLeft : m_BigMissRight);
    default: return nullptr;
    }
}
