#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

struct PhysicsShape;

// A solid shape, or a trigger, that follows its object while it is enabled.
class Collider : public Component
{
public:
    Vec3 m_Centre;
    bool m_IsTrigger = false;
    float m_Bounciness = 1; // times the ball's

    ~Collider() override;

protected:
    explicit Collider(std::unique_ptr<PhysicsShape> shape);

private:
    friend class RigidBody;

    void OnEnable() override;
    void OnDisable() override;
    virtual Vec3 Extent() const = 0; // in its object's space
    PhysicsShape& PlacedShape();

    std::unique_ptr<PhysicsShape> m_Shape;
};

class BoxCollider : public Collider
{
public:
    BoxCollider();

    Vec3 m_Size{1};

private:
    Vec3 Extent() const override { return m_Size; }
};

class SphereCollider : public Collider
{
public:
    SphereCollider();

    float m_Radius = 0.5f;

private:
    Vec3 Extent() const override { return Vec3(2 * m_Radius); }
};

// A ball. With gravity off it goes where its object is put, and only triggers notice it; with gravity on it falls,
// bounces and rolls. Balls pass through each other.
class RigidBody : public Component
{
public:
    static constexpr float Gravity = 15; // units a second squared

    RigidBody();
    ~RigidBody() override;

    float m_Radius = 0.5f; // in world units; read when it wakes
    float m_Bounciness = 0.7f;

    Event<Collider&> OnTriggerEnter;

    bool UsesGravity() const { return m_UsesGravity; }
    void SetUseGravity(bool useGravity) { m_UsesGravity = useGravity; }
    Vec3 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec3 velocity) { m_Velocity = velocity; }
    void ResetInertia() { m_Spin = {}; } // stops its spin

private:
    struct Simulation;

    void Awake() override;
    void OnDisable() override;
    void Animate() override;

    void Fall(float seconds);
    void FindTriggers();

    std::unique_ptr<Simulation> m_Simulation;
    std::vector<Ref<Collider>> m_Inside;  // the triggers that it overlaps
    std::vector<Ref<Collider>> m_Entered; // in this frame
    Vec3 m_Velocity;
    Vec3 m_Spin; // radians a second
    bool m_UsesGravity = false;
};
