#pragma once

#include "store/collection/cCharacterManager.h"

class ClipPlayer;
class ParticleSystem;
class RectTransform;
class cLockerManager;

// One door of the locker game: a tap buys it, a key flies to it, and it opens on a team's shirt.
class cLocker : public Component
{
public:
    using Team = cCharacterManager::cCharacterItem;

    enum class eState
    {
        CLOSED,
        PURCHASE_ATTEMPTED,
        WAITING_TO_OPEN, // paid; the key is in flight
        OPENING,
        OPEN
    };

    Ref<RectTransform> m_Door; // the touch area, and where the key flies to
    Ref<GameObject> m_LockerContentsContainer;
    float m_KeySpeed = 0.6f; // seconds of flight

    // All optional.
    Ref<GameObject> m_KeyIcon;
    Ref<ParticleSystem> m_OpenEffect;
    Ref<ParticleSystem> m_HeadEffect; // runs while the shut door hides a shirt
    Ref<ClipPlayer> m_BallAnim;       // has "Hoop_Ball_Anim"

    eState GetState() const { return m_State; }
    const Team* GetTeam() const { return m_HelmentTeam; }
    bool CanBeBought() const;

    void RegisterLockerManager(cLockerManager& manager);
    void SetLockerContents(const Team& team);
    void ShowContents();
    void CloseLocker(bool playSound);
    void PurchaseItem();

private:
    static constexpr float FarAway = 999999;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsTapped() const;
    void SetState(eState state);
    void OnGoodBalanceChanged(const VirtualItem& good, int balance, int amountAdded);
    void LaunchKey();
    bool MoveKey(); // true once it has arrived
    void OpenLocker();
    void RemoveItem();

    eState m_State = eState::CLOSED;
    Ref<cLockerManager> m_LockerManager;
    const Team* m_HelmentTeam = nullptr;
    Ref<GameObject> m_LockerItem;
    Ref<ParticleSystem> m_HelmetParticleSystem;
    Vec3 m_KeyEndPos;
    Vec3 m_KeyMovement;
    float m_LastMagnitude = FarAway; // the key's distance from the door in the last frame
};
