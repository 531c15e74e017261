#pragma once

#include "engine/animation/Animator.h"

class Image;
class Text;

// A panel that shows the current trailer at one named place of the interface. It sits on its animator's object, which
// knows the triggers "Show", "Hide" and "Reset".
class cCrossPromoVideoDisplay : public Component
{
public:
    std::string m_Location = "TitleScreen";
    Ref<Image> m_VideoImage;
    Ref<Animator> m_Animator; // found when it is not set
    Ref<Text> m_GameName;

    void Show(); // if there is something to show, and the player has completed enough runs
    void Hide(bool instant);
    void OnTransitionInComplete() {}
    void OnTransitionOutComplete();

private:
    void Awake() override;
    void OnEnable() override { Show(); }
    void OnDisable() override { Hide(true); }
    void OnDestroy() override;
    void Update() override;

    void UpdateDisplay();
    void FitPicture(Size2 picture);
    void StopVideos();
    void OnStartDownloadingAssets();
    void OnCatalogUpdated();
    void OnAvailableItemRemoved();

    std::optional<Vec2> m_ScreenSize; // of the video image as the scene made it
    Size2 m_FittedTo{};               // the picture size that the image was last fitted to
    int m_iloopingCount = -1;
    float m_fDelay = 0; // seconds until the first video starts
    bool m_bShowing = true;
};

// For the animator's shown states.
class cCrossPromoVideoStaticOn : public StateHook
{
public:
    void OnStateEnter(Animator& animator) override;

protected:
    Ref<cCrossPromoVideoDisplay> m_CurrentDisplay;
};

// For the state in which the hide animation ends: the video plays on until then.
class cCrossPromoVideoStaticOff : public cCrossPromoVideoStaticOn
{
public:
    void OnStateEnter(Animator& animator) override;
};
