#pragma once

#include "engine/scene/Component.h"

class Text;

// Shows the best score, counting the run in progress, and follows it while it shows: a download may raise it.
class cDisplayHighScore : public Component
{
public:
    std::string m_LeaderboardName = "Main";
    Ref<Text> m_Text; // unless set: the one on its object

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowBest();
};
