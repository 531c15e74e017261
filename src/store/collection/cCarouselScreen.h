#pragma once

#include "engine/scene/GameObject.h"

class RectTransform;
class ScrollView;
class Text;

// A row of models in the scroll view on its own object. The player drags it or uses the arrows, and it snaps so that
// one model stands in the middle: largest, and turning if it is owned. The character and court screens are both this.
class cCarouselScreen : public Component
{
public:
    Ref<RectTransform> m_Panel; // what can be seen of the row
    Ref<GameObject> m_LeftButton;
    Ref<GameObject> m_RightButton;
    Ref<GameObject> m_SelectButton;
    ObjectTemplate m_LockIcon;

    float m_StepSize = 10;      // between two models, in canvas units
    float m_SnapSpeed = 4;      // of the distance left, per second
    float m_StartSnapSpeed = 0; // a released row glides until it is slower than this
    bool m_SnapInH = true;
    float m_ScalePercentage = 0.4f; // models grow within this much of half the screen's width
    int m_SmallScale = 200;
    int m_LargeScale = 300;
    float m_RotationSpeed = 0; // degrees a second
    float m_RotationDelay = 0; // seconds
    float m_ScrollArrowInitialDelay = 0.75f;
    float m_ScrollArrowSubsequentDelay = 0.04f;

    void OnDrag();
    void DragEnd();

    const std::string& SelectedStoreID() const { return m_SelectedStoreID; } // of the model in the middle

protected:
    enum class eArrow
    {
        NONE = -1,
        NEXT,
        PREVIOUS
    };

    // How a screen stands its models.
    struct Staging
    {
        float height;
        Vec3 restingAngles;
        Vec3 lockPosition;
        float lockScale;
    };

    explicit cCarouselScreen(const Staging& staging) : m_Staging(staging) {}

    void Update() override;

    virtual int Count() const = 0;
    virtual std::vector<Ref<GameObject>>& Models() = 0;                 // one for each entry, from the first opening on
    virtual GameObject* AddModel(int index, GameObject& container) = 0; // null when the entry has none
    virtual bool IsUnlocked(int index) const = 0;
    virtual void RefreshElements(int index) = 0;
    virtual float VisibleMargin() const { return 0.25f; } // beyond the panel, as a fraction of the screen's width

    void Open(RectTransform& container, int index);
    void Scroll(bool left);
    void HoldArrow(eArrow arrow); // NONE lets go
    void LetGoAtEnd(int index);   // of the arrow that leads beyond it

    // Sets what both screens have: the two labels, the arrows and the select button. Answers whether it is owned.
    bool ShowEntry(int index, const std::string& storeID, Text& name, Text& count);

    int m_Target = 0; // the model that is shown, or snapped to

private:
    void Setup(RectTransform& container);
    void AddLockIcon(GameObject& model);

    float ScrollPosition() const; // 0 shows the first model in the middle, 1 the last
    void SetScrollPosition(float position);
    float GetCharacterPositionPercentage(int index) const;
    void SetScrollIndex(int index);
    int FindNearest() const;
    void StartSnap();
    void GlideToTarget();
    void RestartTurning();

    void RepeatHeldArrow();
    void TurnByKeys();
    bool WaitToTurn(int nearest);
    void MoveRow(int nearest);
    void PlaceModel(int index, bool turns);

    const Staging m_Staging;
    Ref<ScrollView> m_ScrollView;
    std::vector<Ref<GameObject>> m_LockIcons;
    bool m_HasBeenSetup = false;
    float m_TotalWidth = 0;
    std::string m_SelectedStoreID;
    int m_LastNearest = 0;

    bool m_LerpH = false; // snapping
    float m_TargetH = 0;
    bool m_DragInit = true; // no drag is under way
    int m_DragStartNearest = 0;
    bool m_StartedSnap = false;
    int m_ForceIndex = -1; // pins the row until the player moves it

    bool m_bRotating = false;
    float m_fRotationDelayed = 0;
    eArrow m_ScrollArrowButtonHeldDown = eArrow::NONE;
    float m_ScrollArrowTimer = 0;
};
