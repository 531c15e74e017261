/*
 * Moves balls with Bullet and reports the triggers that they enter. Animate copies the object's
 * pose to the ball, then either lets Fall step it among the solid colliders or, without gravity,
 * only looks for triggers; the events are raised at the end. Enabled colliders are shared through
 * g_EnabledColliders, and PlacedShape brings each up to date when it is used. Every RigidBody has
 * its own small world, which Fall fills and empties again.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <btBulletDynamicsCommon.h>

// A collider's shape, one unit across until it is scaled.
struct PhysicsShape
{
    explicit PhysicsShape(std::unique_ptr<btCollisionShape> unitShape) : shape(std::move(unitShape))
    {
        object.setCollisionShape(shape.get());
    }

    // The object keeps a bare pointer to the shape, so the shape is declared first and destroyed
    // last.
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

namespace
{
constexpr float LongestStep = 1.0f / 120; // short enough that a thrown ball cannot jump a backboard
constexpr float Friction = 0.7f;
constexpr float AirDrag = 0.1f;
constexpr float SpinDrag = 0.5f;

std::vector<Collider*> g_EnabledColliders;

btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

btTransform ToBullet(Quat rotation, Vec3 position)
{
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

// Quat takes w first, whereas Bullet's constructor takes it last.
Quat FromBullet(const btQuaternion& q)
{
    return {q.w(), q.x(), q.y(), q.z()};
}

// The default pools hold thousands of contacts; one ball makes a handful.
btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 32;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 32;
    return pools;
}

struct OverlapTest : btCollisionWorld::ContactResultCallback
{
    bool overlaps = false;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        // Bullet can also report points where the shapes are close but still apart, with a
        // positive distance; those are no overlap.
        overlaps |= point.getDistance() <= 0;
        return 0;
    }
};
} // namespace

Collider::Collider(std::unique_ptr<PhysicsShape> shape) : m_Shape(std::move(shape)) {}

Collider::~Collider()
{
    // One destroyed while still listed would leave a dangling pointer for the next ball; erasing
    // one that is not listed does nothing.
    std::erase(g_EnabledColliders, this);
}

void Collider::OnEnable()
{
    g_EnabledColliders.push_back(this);
}

void Collider::OnDisable()
{
    std::erase(g_EnabledColliders, this);
}

PhysicsShape& Collider::PlacedShape()
{
    const Mat4& world = Object().WorldMatrix();
    const Vec3 scale(glm::length(world[0]), glm::length(world[1]), glm::length(world[2]));
    // The shapes are one unit across, so the scale is the full size: a box of size 2 on an object
    // scaled by 3 becomes 6 wide. Bullet reads a sphere's radius from x alone.
    m_Shape->shape->setLocalScaling(ToBullet(Extent() * scale));
    m_Shape->object.setWorldTransform(ToBullet(Object().Rotation(), TransformPoint(world, m_Centre)));
    m_Shape->object.setRestitution(m_Bounciness);
    return *m_Shape;
}

BoxCollider::BoxCollider()
    : Collider(std::make_unique<PhysicsShape>(std::make_unique<btBoxShape>(ToBullet(Vec3(0.5f)))))
{
}

SphereCollider::SphereCollider() : Collider(std::make_unique<PhysicsShape>(std::make_unique<btSphereShape>(0.5f))) {}

// A world for one ball. It is empty between frames, so nothing in it can outlive its collider.
struct RigidBody::Simulation
{
    explicit Simulation(float radius) : sphere(radius)
    {
        btVector3 inertia;
        sphere.calculateLocalInertia(1, inertia);
        ball.setMassProps(1, inertia);
        ball.setFriction(Friction);
        ball.setDamping(AirDrag, SpinDrag);
        // Otherwise Bullet would put a slow ball to sleep and stop moving it.
        ball.setActivationState(DISABLE_DEACTIVATION);
        world.setGravity({0, -Gravity, 0});
    }

    bool Overlaps(btCollisionObject& other)
    {
        OverlapTest test;
        world.contactPairTest(&ball, &other, test);
        return test.overlaps;
    }

    void Empty()
    {
        while (world.getNumCollisionObjects() > 0)
            world.removeCollisionObject(world.getCollisionObjectArray()[0]);
    }

    // The order matters: the ball points at the sphere and the world at the four members before
    // it, so the world must be destroyed first.
    btSphereShape sphere;
    btRigidBody ball{1, nullptr, &sphere};
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btSimpleBroadphase broadphase{64};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Awake()
{
    m_Simulation = std::make_unique<Simulation>(m_Radius);
}

void RigidBody::OnDisable()
{
    // A trigger that it still overlaps when it is enabled again counts as entered anew.
    m_Inside.clear();
}

void RigidBody::Animate()
{
    m_Simulation->ball.setCenterOfMassTransform(ToBullet(Object().Rotation(), Object().Position()));
    m_Entered.clear();
    if (m_UsesGravity)
        Fall(Time::DeltaTime());
    else
        FindTriggers();

    // Raised only now that the ball has settled for this frame. A handler that disables this body
    // clears m_Inside, not the list walked here, and a trigger that is gone by its turn is
    // skipped.
    for (const Ref<Collider>& trigger : m_Entered)
        if (trigger)
            OnTriggerEnter.Raise(*trigger);
}

void RigidBody::Fall(float seconds)
{
    btRigidBody& ball = m_Simulation->ball;
    btDiscreteDynamicsWorld& world = m_Simulation->world;
    ball.setLinearVelocity(ToBullet(m_Velocity));
    ball.setAngularVelocity(ToBullet(m_Spin));
    ball.setRestitution(m_Bounciness);
    world.addRigidBody(&ball);
    for (Collider* collider : g_EnabledColliders)
        if (!collider->m_IsTrigger)
            world.addCollisionObject(&collider->PlacedShape().object);

    // A frame of 0.02 seconds is 2.4 of the longest steps, so it runs as 3 of about 0.0067. The 0
    // passed to Bullet makes it take each step as given, without dividing it again. A frame of no
    // time takes no step, so the division is not reached.
    const float steps = std::ceil(seconds / LongestStep);
    for (float step = 0; step < steps; ++step)
    {
        world.stepSimulation(seconds / steps, 0);
        FindTriggers(); // a bounce can be in and out within one frame
    }
    m_Simulation->Empty();

    m_Velocity = FromBullet(ball.getLinearVelocity());
    m_Spin = FromBullet(ball.getAngularVelocity());
    Object().SetPosition(FromBullet(ball.getCenterOfMassPosition()));
    Object().SetRotation(FromBullet(ball.getOrientation()));
}

// Forgets the triggers that were left, disabled or destroyed before it looks for new ones, so each
// entry is noted once, and one left and entered again between two steps is noted twice. The
// overlap test does not need either object in the world, which is empty when gravity is off.
void RigidBody::FindTriggers()
{
    const auto isInside = [this](Collider* trigger) {
        return trigger && trigger->IsActiveAndEnabled() && m_Simulation->Overlaps(trigger->PlacedShape().object);
    };
    std::erase_if(m_Inside, std::not_fn(isInside));
    for (Collider* collider : g_EnabledColliders)
        if (collider->m_IsTrigger && std::ranges::count(m_Inside, collider, &Ref<Collider>::Get) == 0 &&
            isInside(collider))
        {
            m_Inside.emplace_back(collider);
            m_Entered.emplace_back(collider);
        }
}
