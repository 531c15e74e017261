#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

class Text;

// Runs the friends panel, which opens over the settings page: its tabs and its notices.
class FriendsPanel : public Component
{
public:
    struct View
    {
        Ref<GameObject> content;
        Ref<GameObject> highlight; // on its tab, if it has one
    };

    std::vector<View> m_Views; // one shows at a time
    int m_InviteView = 0;
    Ref<GameObject> m_Notice;
    Ref<Text> m_NoticeText;

    void Open() { Object().SetActive(true); }
    void Close() { Object().SetActive(false); }
    void ShowView(int index);

    // Logged out, these two start a login instead.
    void ShowInvites();
    void ShareHighScore();

private:
    void Awake() override;
    void OnEnable() override;

    void OnLogout();
    void Notify(std::string text);
    Routine ShowNotice(std::string text);

    int m_CurrentView = 0;
};
