/*
 * Declares the screen for browsing and equipping courts. The arrows and the equip button call the
 * public methods, and the private overrides give the carousel base its entries.
 */
#pragma once

#include "store/collection/cCarouselScreen.h"

// The carousel of courts.
class cPitchSelectScreen : public cCarouselScreen
{
public:
    // The tilt at which the models rest, passed to the base by the constructor.
    static inline const Vec3 RestingAngles{343.2907f, 0, 334.7163f};

    Ref<RectTransform> m_PitchContainer; // the scroll view's content
    Ref<Text> m_PitchName;
    Ref<Text> m_PitchCount;
    Ref<Text> m_PitchDescription; // optional: what unlocks the court

    cPitchSelectScreen();

    void MoveToNextPitch() { Scroll(false); }
    void MoveToPreviousPitch() { Scroll(true); }
    void MoveToNextPitch_PointerDown() { HoldArrow(eArrow::NEXT); }
    void MoveToNextPitch_PointerUp() { HoldArrow(eArrow::NONE); }
    void MoveToPreviousPitch_PointerDown() { HoldArrow(eArrow::PREVIOUS); }
    // Letting go of either arrow sets NONE.
    void MoveToPreviousPitch_PointerUp() { HoldArrow(eArrow::NONE); }
    void EquipPitch();

private:
    void OnEnable() override;

    int Count() const override;
    // The base fills and reads this very list, as it gets a reference and not a copy.
    std::vector<Ref<GameObject>>& Models() override { return m_Pitchs; }
    GameObject* AddModel(int index, GameObject& container) override;
    bool IsUnlocked(int index) const override;
    void RefreshElements(int index) override;

    std::vector<Ref<GameObject>> m_Pitchs;
    // Rebuilt on each opening, and indexed like the manager's list of courts.
    std::vector<std::string> m_Requirements; // by court
};
