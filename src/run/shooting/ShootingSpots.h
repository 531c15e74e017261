#pragma once

#include "engine/core/Math.h"
#include "run/shooting/cShootingManager.h"

// Where a team-mate or a defender waits near the hoop, and the two moves that can start there. Team position i and
// defender position i are a pair. A move begins facing the object's local yaw.
class cShootingPosition : public Component
{
public:
    enum class eAvailableFrom
    {
        LEFT,
        RIGHT
    };

    bool m_IsEnemy = false;
    eAvailableFrom m_AvailableFrom = eAvailableFrom::LEFT; // the shooter's side

    // Clip names: of the figure, of the hoop ("" for none) and of the shooting camera.
    std::string m_Anim;
    std::string m_AltAnim;
    std::string m_HoopAnim;
    std::string m_HoopAltAnim;
    std::string m_AnimLeftCam;
    std::string m_AnimRightCam;
    std::string m_AltAnimLeftCam;
    std::string m_AltAnimRightCam;

    std::string_view GetCamAnim(cShootingManager::eShootingDirection direction, bool alt) const;
};

// The shooter's spot on each side.
class cShootingPlayerPosition : public Component
{
public:
    Ref<GameObject> m_LeftPos;
    Ref<GameObject> m_RightPos;

    Vec3 GetPosition(cShootingManager::eShootingDirection direction) const;
};

// Where missed shots come down, by how far the arrow was off and by the shooter's side. No list may be empty.
class cMissedShotPositions : public Component
{
public:
    enum class eMissAmount
    {
        SMALL,
        MEDIUM,
        LARGE
    };

    using Spots = std::vector<Ref<GameObject>>;

    Spots m_SmallMissLeft;
    Spots m_MediumMissLeft;
    Spots m_BigMissLeft;
    Spots m_SmallMissRight;
    Spots m_MediumMissRight;
    Spots m_BigMissRight;

    GameObject* GetMissedPosition(eMissAmount miss, cShootingManager::eShootingDirection direction) const;
};
