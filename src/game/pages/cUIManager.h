#pragma once

#include "game/pages/cPage.h"

#include <map>

class Camera;
class CanvasScaler;

// Shows and hides pages by id, and knows how much of the screen the device's cut-outs take. It must wake before any
// page. An id without a page is ignored.
class cUIManager : public Component
{
public:
    Ref<Camera> m_UICamera; // unless set: the one named "UICamera"

    // The safe area, in canvas units.
    float m_UIBorderTop = 0;
    float m_UIBorderBottom = 0;
    float m_UIBorderLeft = 0;
    float m_UIBorderRight = 0;

    bool RegisterPage(cPage::ePage page, cPage& pageObject); // false when the id is taken
    void ShowPage(cPage::ePage page);
    void HidePage(cPage::ePage page);
    bool IsPageActive(cPage::ePage page) const;
    int GetPageShownCount(cPage::ePage page) const;
    Animator* GetPageAnimator(cPage::ePage page) const;
    bool IsTransitioning() const;

    static void SetSafeAreas(float top, float bottom, float left, float right); // device pixels
    void RecalculateUIBorders();

private:
    void Awake() override;
    void Start() override;
    void AskPhoneAboutScreen();
    cPage* FindPage(cPage::ePage page) const;

    static inline float m_SafeBorderTop = 0;
    static inline float m_SafeBorderBottom = 0;
    static inline float m_SafeBorderLeft = 0;
    static inline float m_SafeBorderRight = 0;

    std::map<cPage::ePage, Ref<cPage>> m_Pages;
    std::vector<Ref<cPage>> m_PageList;
    Ref<GameObject> m_UIHolder;
    Ref<CanvasScaler> m_CanvasScaler;
    Vec2 m_OriginalReferenceRes;
    Size2 m_OriginalResolution;
    Size2 m_NativeResolution;
};
