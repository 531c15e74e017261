#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// A solid shape, or a trigger, that follows its object while it is enabled.
class Collider : public Component
{
public:
    Vec3 m_Centre;
    bool m_IsTrigger = false;
    float m_Bounciness = 1;
};

class BoxCollider : public Collider
{
public:
    Vec3 m_Size{1};
};

class SphereCollider : public Collider
{
public:
    float m_Radius = 0.5f;
};

// A ball. With gravity off it goes where its object is put; with gravity on it falls, bounces and rolls.
class RigidBody : public Component
{
public:
    float m_Radius = 0.5f;
    float m_Bounciness = 0.7f;

    Event<Collider&> OnTriggerEnter;

    bool UsesGravity() const;
    void SetUseGravity(bool useGravity);
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    void ResetInertia(); // stops its spin
};
