#pragma once

#include "content/figures/Skeleton.h"

// Finishes the pose that a clip has begun: bends elbows and knees so that the limbs reach the hands and feet, shows
// the mood on the face, blinks, and swings the tail and the cape.
class Puppeteer : public Component
{
public:
    Puppeteer(Skeleton skeleton, Physique physique) : m_Skeleton(std::move(skeleton)), m_Physique(physique) {}

private:
    void OnEnable() override;
    void LateUpdate() override;

    void ReachWithArm(Side side);
    void ReachWithLeg(Side side);
    void PullFace();
    void SwingLooseEnds();

    Skeleton m_Skeleton;
    Physique m_Physique;
    float m_Clock = 0;    // seconds
    float m_CapeLift = 0; // degrees
};
