#pragma once

#include "engine/scene/Component.h"

class Text;

// Fills the popup with the maker's message, which thereby counts as shown.
class cVNMessageScreen : public Component
{
public:
    Ref<Text> m_Title;
    Ref<Text> m_Body;
    Ref<GameObject> m_OneButtonLayout;
    Ref<GameObject> m_TwoButtonLayout; // for a message with a link

private:
    void OnEnable() override;
};
