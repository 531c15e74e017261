/*
 * Makes particles on a clock of its own and draws each as a quad placed by a formula of its age.
 * LateUpdate moves the clock on, drops the particles that have outlived their time and lets Emit
 * add new ones, whose launch values AddParticle draws once and stores. AppendTriangles changes
 * nothing: it works out position, size and colour from those values and the clock. Play, Pause,
 * Stop and Clear act on the active objects of the whole tree.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace
{
constexpr float GoldenAngle = 2.39996f; // between one launch and the next: even a few particles spread evenly

// The plane that a particle is drawn in.
struct Axes
{
    Vec3 right;
    Vec3 up;

    Axes Turned(float radians) const
    {
        const float cosine = std::cos(radians), sine = std::sin(radians);
        return {right * cosine + up * sine, up * cosine - right * sine};
    }
};

Axes Orient(Emitter::Facing facing, const Axes& view, float radians, Vec3 velocity)
{
    switch (facing)
    {
    case Emitter::Facing::Camera: break;
    case Emitter::Facing::Tumbling: return Axes{view.right * std::cos(radians * 1.7f), view.up}.Turned(radians);
    // Turned by this angle, up lies along the flight as the camera sees it: flying right gives
    // atan2(-1, 0), minus 90 degrees, and up becomes right.
    case Emitter::Facing::Motion: return view.Turned(std::atan2(-dot(velocity, view.right), dot(velocity, view.up)));
    case Emitter::Facing::Floor: return Axes{{1, 0, 0}, {0, 0, 1}}.Turned(radians);
    }
    return view.Turned(radians);
}

void AppendQuad(Mesh& batch, Vec3 centre, const Axes& half, const Rect& sprite, Colour colour)
{
    for (const Vec2& corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)})
        batch.m_Vertices.push_back({.position = centre + half.right * corner.x + half.up * corner.y,
                                    .uv = sprite.Centre() + sprite.Size() * Vec2(0.5f, -0.5f) * corner,
                                    .colour = colour});
    batch.CloseQuad();
}
} // namespace

ParticleSystem::ParticleSystem(Emitter emitter, SharedMaterial material)
    : Renderer(nullptr, std::move(material)), m_Emitter(std::move(emitter))
{
    m_Particles.reserve(std::size_t(m_Emitter.burst) + std::size_t(m_Emitter.rate * m_Emitter.lifetime.max) + 2);
}

void ParticleSystem::Play()
{
    ForEachSystem([](ParticleSystem& system) {
        // A paused system resumes where it was, and a loop that is still emitting is left alone.
        // Stop clears both flags, so the next Play begins anew.
        const bool carriesOn = system.m_Paused || (system.m_Loops && system.m_Emitting);
        system.m_Paused = false;
        if (!carriesOn)
            system.Begin();
    });
}

void ParticleSystem::Pause()
{
    ForEachSystem([](ParticleSystem& system) { system.m_Paused = true; });
}

void ParticleSystem::Stop()
{
    ForEachSystem([](ParticleSystem& system) { system.m_Emitting = system.m_Paused = false; });
}

void ParticleSystem::Clear()
{
    ForEachSystem([](ParticleSystem& system) { system.m_Particles.clear(); });
}

bool ParticleSystem::IsPlaying() const
{
    bool playing = false;
    Object().ForEachInTree([&](GameObject& object) {
        const auto* system = object.GetComponent<ParticleSystem>();
        playing |= system && !system->m_Paused && (system->m_Emitting || !system->m_Particles.empty());
    });
    return playing;
}

void ParticleSystem::ForEachSystem(void (*visit)(ParticleSystem&))
{
    Object().ForEachInTree([&](GameObject& object) {
        auto* system = object.GetComponent<ParticleSystem>();
        if (system && object.IsActiveInHierarchy())
            visit(*system);
    });
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    if (m_PlayOnEnable)
        Begin();
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    m_Particles.clear();
    m_Emitting = m_Paused = false;
}

void ParticleSystem::Begin()
{
    // Living particles measure their age against the clock, so it may go back to zero only when
    // there are none.
    if (m_Particles.empty())
        m_Clock = 0;
    m_Chance = std::uint32_t(Time::FrameCount()) * 0x9E3779B1u + std::uint32_t(m_Emitter.burst);
    m_Bearing = Draw({0, 2 * Pi});
    m_RoundTime = -m_Emitter.delay;
    m_Owed = 0;
    m_Emitting = m_BurstDue = true;
}

void ParticleSystem::LateUpdate()
{
    if (m_Paused || (!m_Emitting && m_Particles.empty()))
        return;
    m_Clock += Time::DeltaTime();
    std::erase_if(m_Particles, [&](const Particle& particle) { return m_Clock - particle.birth >= particle.lifetime; });
    if (m_Emitting)
        Emit(Time::DeltaTime());
}

// m_Owed carries fractions over to the next frame: at 100 a second, 0.025 seconds owe 2.5, which
// gives births 0.015 and 0.005 seconds ago and leaves 0.5. A rate of 0 owes nothing, so the
// division by it is not reached.
void ParticleSystem::Emit(float seconds)
{
    m_RoundTime += seconds;
    if (m_RoundTime < 0)
        return;
    for (int i = 0; m_BurstDue && i < m_Emitter.burst; ++i)
        AddParticle(m_Clock);
    // Births are spread over the frame, so that a stream does not clump at a low frame rate.
    for (m_Owed += m_Emitter.rate * seconds; m_Owed >= 1; --m_Owed)
        AddParticle(m_Clock - (m_Owed - 1) / m_Emitter.rate);

    // The overshoot counts towards the next round, so that rounds do not drift: a duration of 1
    // passed at 1.02 leaves 0.02. The delay is not repeated.
    m_BurstDue = m_RoundTime >= m_Duration;
    if (m_BurstDue)
    {
        m_RoundTime -= m_Duration;
        m_Emitting = m_Loops;
    }
}

void ParticleSystem::AddParticle(float birth)
{
    Vec3 inside;
    // Points of the cube outside the unit ball are drawn again, which keeps the births even; the
    // extent then stretches the ball into an ellipsoid.
    do
        inside = Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})};
    while (dot(inside, inside) > 1);

    const Mat4& placement = Object().WorldMatrix();
    // A w of 0 turns and scales without moving. Braces evaluate in order, so the order of the
    // fields decides which draw each one gets. The tint reuses the state left by the spin's draw,
    // and the list must hold at least one colour.
    m_Particles.push_back({.birth = birth,
                           .lifetime = Draw(m_Emitter.lifetime),
                           .origin = placement[3],
                           .offset = placement * Vec4(m_Emitter.offset + inside * m_Emitter.extent, 0),
                           .velocity = placement * Vec4(LaunchDirection(), 0),
                           .size = Draw(m_Emitter.size),
                           .angle = Radians(Draw(m_Emitter.angle)),
                           .spin = Radians(Draw(m_Emitter.spin)),
                           .tint = m_Emitter.tints[(m_Chance >> 16) % m_Emitter.tints.size()]});
    m_Particles.back().velocity *= Draw(m_Emitter.speed);
}

Vec3 ParticleSystem::LaunchDirection()
{
    const float widest = std::cos(Radians(m_Emitter.spread));
    // Drawing the cosine evenly, not the angle, covers the cap of the sphere evenly: 180 degrees
    // gives -1 to 1, which is every way.
    const float along = m_Emitter.ring ? widest : Draw({widest, 1});
    const Vec3 axis = normalize(m_Emitter.direction);
    // The helper axis changes when the direction is close to x, because the cross product of
    // parallel vectors has no length to normalise.
    const Vec3 side = normalize(cross(axis, std::abs(axis.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
    m_Bearing = std::fmod(m_Bearing + GoldenAngle, 2 * Pi);
    const Vec3 outwards = Axes{side, cross(axis, side)}.Turned(m_Bearing).right;
    return axis * along + outwards * std::sqrt(std::max(0.0f, 1 - along * along));
}

float ParticleSystem::Draw(Emitter::Range range)
{
    // Unsigned overflow simply wraps. The upper 24 bits fit a float exactly and give a share from
    // 0 up to, but not including, 1.
    m_Chance = m_Chance * 1664525u + 1013904223u;
    return Lerp(range.min, range.max, float(m_Chance >> 8) / float(1 << 24));
}

void ParticleSystem::AppendTriangles(Mesh& batch, const Camera& camera) const
{
    const Mat4& eye = camera.Object().WorldMatrix();
    const Axes view{normalize(Vec3(eye[0])), normalize(Vec3(eye[1]))};
    const float scale = length(Vec3(Object().WorldMatrix()[0]));
    const Vec3 pull = m_Emitter.acceleration * scale;
    const Vec3 wind = m_Emitter.wind * scale;
    // The formulas below divide by drag, so it is kept above zero.
    const float drag = std::max(m_Emitter.drag, 0.05f);

    for (const Particle& particle : m_Particles)
    {
        const float age = m_Clock - particle.birth;
        const float life = age / particle.lifetime;
        const float coasted = (1 - std::exp(-drag * age)) / drag; // seconds' worth of its first speed
        // The motion under pull and drag, solved for any age at once. With drag 1 and age 1,
        // coasted is about 0.63, so the first speed counts for 0.63 seconds and a pull of 1 adds
        // 0.37 units.
        const Vec3 travel = particle.velocity * coasted + pull * ((age - coasted) / drag) + wind * age;
        const Vec3 velocity = particle.velocity * (1 - drag * coasted) + pull * coasted + wind;
        const Vec3 origin = m_Emitter.leftBehind ? particle.origin : Object().Position();

        const Axes axes = Orient(m_Emitter.facing, view, particle.angle + particle.spin * age, velocity);
        const float half = particle.size * m_Emitter.sizeOverLife.Evaluate(life) * scale / 2;
        const Colour colour = particle.tint * Colour::FromVec4(m_Emitter.colourOverLife.Sample(life));
        // Glow lowers only the alpha that covers: alpha 0.8 and glow 0.25 leave 0.6, while glow 1
        // leaves 0, which only adds light where premultiplied colours are blended.
        AppendQuad(batch, origin + particle.offset + travel, {axes.right * half, axes.up * (half * m_Emitter.stretch)},
                   m_Emitter.sprite, colour.Shaded(colour.a).WithAlpha(colour.a * (1 - m_Emitter.glow)));
    }
}
