#pragma once

#include "engine/scene/Component.h"

class Text;

// Shows the keys that the last gold shot gave, as "+N".
class cTokenRewardDisplay : public Component
{
public:
    Ref<Text> m_Text;

private:
    void OnEnable() override;
};
