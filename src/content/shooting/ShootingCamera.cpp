/*
 * Works out the camera's moves beforehand and stores them as clips of position, rotation and field
 * of view. A View says what is looked at and from where, Film() samples a function of time that
 * gives views, and Intro() and FollowDunk() supply such functions. The intro ends and each dunk
 * starts at OverTheShoulder(), so the picture doesn't jump between them. BuildShootingCamera()
 * adds the camera and records the clips for each side.
 */
#include "content/shooting/ShootingCamera.h"

#include "content/shooting/Hoop.h"
#include "content/shooting/Plays.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"

#include <glm/ext/quaternion_common.hpp>

namespace
{
// Width over height.
constexpr float NarrowestScreen = 9.0f / 21;
constexpr float KeysASecond = 15;

// The camera looks at `focus` from `range` away.
struct View
{
    Vec3 focus;
    float yaw;
    float pitch;
    float range;
    float fieldOfView;

    Quat Rotation() const { return FromEuler({pitch, yaw, 0}); }
    Vec3 Eye() const { return focus - Rotation() * Vec3(0, 0, range); }
};

// Angles are mixed as plain numbers, not by the shorter way round, so both yaws should be written
// within the same turn.
View Mix(const View& from, const View& to, float t)
{
    return {Lerp(from.focus, to.focus, t), Lerp(from.yaw, to.yaw, t), Lerp(from.pitch, to.pitch, t),
            Lerp(from.range, to.range, t), Lerp(from.fieldOfView, to.fieldOfView, t)};
}

// Widens the view until it shows a sphere on every screen.
void Include(View& view, Vec3 centre, float radius)
{
    const Vec3 seen = conjugate(view.Rotation()) * (centre - view.Eye());
    // The field of view is vertical, so the sideways reach is divided by the screen's shape. A
    // sphere of radius 0.9 that is 2 to the side and 10 ahead needs 2.9 / 0.4286 / 10 = 0.677, or
    // about 68 degrees. The centre must lie in front of the eye.
    const float slope = std::max((std::abs(seen.x) + radius) / NarrowestScreen, std::abs(seen.y) + radius) / seen.z;
    view.fieldOfView = std::max(view.fieldOfView, 2 * Degrees(std::atan(slope)));
}

Clip Film(std::string name, float length, const std::function<View(float time)>& viewAt)
{
    std::vector<Keyframe> eye, rotation, fieldOfView;
    // Rounded up, and the times are shares of the length, so the last key falls exactly on the
    // end: 0.9 seconds give 14 steps and 15 keys.
    const int steps = int(std::ceil(length * KeysASecond));
    for (int step = 0; step <= steps; ++step)
    {
        const float time = length * float(step) / float(steps);
        const View view = viewAt(time);
        eye.push_back({time, view.Eye()});
        rotation.push_back({time, {view.pitch, view.yaw}});
        fieldOfView.push_back({time, view.fieldOfView});
    }
    return Clip(std::move(name), length)
        .Animate("", Channels::Position, eye)
        .Animate("", Channels::Rotation, rotation)
        .Animate("", Channels::FieldOfView, fieldOfView);
}

// The shooter stands clear of the timing bar, and a three-pointer's whole arc is in the picture.
View OverTheShoulder(Side side)
{
    const Vec3 line = Hoop::OnFloor - ShooterSpot(side);
    return {ShooterSpot(side) + 0.5f * line + Vec3(0, 1.55f, 0), Degrees(std::atan2(line.x, line.z)), 20, 15.2f, 57};
}

Clip Intro(std::string name, Side side)
{
    constexpr float Length = 0.9f;
    const View settled = OverTheShoulder(side);
    const View wide{settled.focus + Vec3(0, 0.6f, 0), 0.2f * settled.yaw, 30, 18, 60};
    return Film(std::move(name), Length,
                [&](float time) { return Mix(wide, settled, Eased(Ease::Out, time / Length)); });
}

// Swings round to see the dunker from the side that the defender is not on, and jolts with the slam.
Clip FollowDunk(const Play& play, const Dunk& dunk, Side shooter)
{
    using namespace DunkPlan;
    const Quat facing = FromEuler({0, play.yaw, 0});
    // The play's own side decides where the dunk is filmed from. `shooter` decides only the view
    // it starts from and the clip's name.
    const float yaw = play.yaw + FilmedFrom * Sign(play.shooter);
    const Curve height{{0, 2.3f}, {TakeOff, 2.6f}, {Slam, 3.7f}, {LetGo, 2.9f}, {End, 2.1f}};
    const Curve range{{0, 12.0f}, {TakeOff, 11.0f}, {Slam, 8.4f}, {End, 11.0f}};
    const Curve jolt{
        {Slam, 0.0f}, {Slam + 0.07f, -0.22f}, {Slam + 0.14f, 0.14f}, {Slam + 0.2f, -0.06f}, {Slam + 0.3f, 0.0f}};

    return Film(CameraClipName(dunk, shooter), End, [&](float time) {
        const Pose pose = dunk.motion.Sample(time);
        const Vec3 dunker = play.teamMate + facing * (pose[Pose::Travel] + Skeleton::Pivot);
        // Looks 0.45 of the way from the dunker to the hoop until the slam, then slides back to
        // 0.1 over the next second to follow him down.
        Vec3 focus = Lerp(dunker, Hoop::Centre, Lerp(0.45f, 0.1f, SmoothStep(time - Slam)));
        focus.y = height.Evaluate(time) + jolt.Evaluate(time);
        const View close{focus, yaw, dunk.hangsOnRim ? 5.0f : 11.0f, range.Evaluate(time), 54};
        View view = Mix(OverTheShoulder(shooter), close, SmoothStep(time / (Slam - 0.25f)));
        // Comes after the mix, as it measures from the final eye. It only ever widens, so the two
        // calls can't undo each other.
        Include(view, dunker, 0.9f);
        Include(view, Hoop::Centre, 0.8f);
        return view;
    });
}
} // namespace

void BuildShootingCamera(GameObject& object)
{
    const View view = OverTheShoulder(Side::Left);
    object.SetLocalPosition(view.Eye());
    object.SetLocalRotation(view.Rotation());
    Camera& camera = object.AddComponent<Camera>();
    camera.m_Orthographic = false;
    camera.m_FieldOfView = view.fieldOfView;
    camera.m_Near = 0.5f;

    ClipPlayer& player = object.AddComponent<ClipPlayer>();
    player.Add(Intro("Camera_Anim_Intro_Left", Side::Left)).Add(Intro("Camera_Anim_Intro_Right", Side::Right));
    // Each of the twelve dunks ends one play, so two clips for each give 24 different names. The
    // dunks outlive this temporary list of plays.
    for (const Play& play : Plays())
        for (const Play::Ending& ending : play.endings)
            for (const Side shooter : BothSides)
                player.Add(FollowDunk(play, *ending.dunk, shooter));
}
