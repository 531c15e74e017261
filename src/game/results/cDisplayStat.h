#pragma once

#include "run/tuning/ITweakable.h"
#include "savedata/cSaveDataComponent_Player.h"

class Text;

// Shows one statistic of the player record; one that scores is shown as its points.
class cDisplayStat : public Component, public ITweakable
{
public:
    enum class eStatDisplayType
    {
        INT,
        FLOAT
    };

    cSaveDataComponent_Player::eStats m_StatToDisplay{};
    cSaveDataComponent_Player::eStatType m_StatType{};
    eStatDisplayType m_StatDisplayType = eStatDisplayType::INT;
    bool m_AlwaysRefresh = false;
    bool m_bUsingSprites = false;
    Ref<Text> m_Text; // unless set: the one on its object

    void UpdateText();
    void UpdateTweakables() override;

private:
    void Awake() override;
    void OnEnable() override { UpdateText(); }
    void Start() override;
    void Update() override;
    int PointsForEach() const;

    Ref<cSaveDataComponent_Player> m_StatData;
    int m_PointsPass = 1;
    int m_PointsGoldShot = 3;
    int m_PointsGreenShot = 2;
    int m_PointsLevelComplete = 10;
    int m_PointsTimeBonus = 1;
    float m_Shown = 0; // the statistic when the text was last made
};
