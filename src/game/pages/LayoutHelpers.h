#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class CanvasScaler;
class Image;

// Shrinks its object on a device with a cut-out at the top.
class ciPhoneXScaler : public Component
{
public:
    Vec3 m_iPhoneScale; // zero stands for (0.83, 0.83, 1)

private:
    void OnEnable() override;
};

// Publishes the reference resolution of the scaler beside it.
class cGetUIReferenceRes : public Component
{
public:
    static inline Ref<CanvasScaler> m_CanvasScaler;
    static Vec2 GetReferenceResolution();

private:
    void Start() override;
};

class cPopupNativeSizer : public Component
{
public:
    Ref<Image> m_TheImage;

    void ResetNativeSize();

private:
    void Start() override { ResetNativeSize(); }
};
