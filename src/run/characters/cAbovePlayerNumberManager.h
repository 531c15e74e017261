#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class ClipPlayer;
class Text3D;
class cObstacle;

// The count of passes left, over a waiting team-mate's head, and the tutorial's arrow over a running defender.
// A slot is free while its text is inactive: "AboveNumberEnter" must activate it and "AboveNumberExit" end it.
class cAbovePlayerNumberManager : public Component
{
public:
    static constexpr Vec3 HolderAngles{0, 180, 0}; // of a shown text's parent

    std::vector<Ref<Text3D>> m_Texts;
    Ref<GameObject> m_TutorialArrow;

    int ShowText(const cObstacle& obstacle, std::string_view text); // the slot, or -1 when all are in use
    void TakeBackNumber(int index, bool instant);
    void GatherNumbers();

    void ShowTutorialArrow(Vec3 position);
    void HideTutorialArrow();

private:
    void Awake() override;

    std::vector<Ref<ClipPlayer>> m_Animations; // one for each text
};
