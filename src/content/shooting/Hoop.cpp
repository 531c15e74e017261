/*
 * Builds the hoop: one mesh on four joints, the clips that shake it, and the colliders that the
 * ball meets. The joints hang from one another as stand, board, rim and net, so a jolt of the
 * board carries the rim and net along. Build() makes these objects first, as the renderer needs
 * them, and then hands the clip player, solid colliders and hoop object to the shooting manager as
 * plain pointers, so the hoop must live as long as they are used.
 */
#include "content/shooting/Hoop.h"

#include "content/shooting/ShotMotions.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "run/court/cBallManager.h"
#include "run/shooting/cShootingManager.h"

// Everything here is measured from the rim's centre.
namespace
{
// Indices into m_Joints, so the order must match the list in Build().
enum Part
{
    Stand,
    Board,
    Rim,
    Net
};

constexpr float Floor = -Hoop::Centre.y;
// 0.55 + 0.2 = 0.75 behind the rim's centre.
constexpr float Face = Hoop::BoardZ - Hoop::Centre.z;
constexpr Vec3 Hinge{0, 0, Face};
// Half the thickness further back, which brings the front of the glass exactly to Face.
constexpr Vec3 BoardCentre{0, 0.8f, Face + 0.07f};
constexpr Vec3 BoardSize{3.3f, 2.2f, 0.14f};

constexpr Colour Orange = Rgb(0xFF5A1F), Navy = Rgb(0x24306E), Padding = Rgb(0x2F6BFF), Steel = Rgb(0xDDE3F0);

void AddStand(MeshBuilder& mesh)
{
    mesh.Joint(Stand).Detail(16);
    mesh.Tint(Navy).RoundedBox({0, Floor + 0.4f, 3.1f}, {1.7f, 0.8f, 1.8f}, 0.2f);
    mesh.Tint(Padding).RoundedBox({0, Floor + 1.45f, 2.7f}, {0.85f, 2.3f, 0.8f}, 0.22f);
    mesh.Tint(White).RoundedBox({0, Floor + 1.9f, 2.7f}, {0.88f, 0.22f, 0.83f}, 0.1f);
    mesh.Detail(10).Tint(Steel);
    mesh.Tube(MeshBuilder::Spline({{0, -1.8f, 2.7f}, {0, -0.4f, 2.65f}, {0, 0.5f, 2}, {0, 0.7f, Face + 0.3f}}), 0.17f);
    mesh.Mirrored([&] { mesh.Capsule({0, 0.1f, 2.4f}, {0.9f, 1.3f, Face + 0.2f}, 0.06f); });
}

// The level bars are longer by one width to fill the corners: a frame of 1.25 by 0.9 with a width
// of 0.1 has bars of 1.35. They are centred on the face and stand out by 0.02, clear of the glass.
void AddFrame(MeshBuilder& mesh, Vec2 centre, Vec2 size, float width)
{
    for (const float side : {-0.5f, 0.5f})
    {
        mesh.Box({centre.x, centre.y + side * size.y, Face}, {size.x + width, width, 0.04f});
        mesh.Box({centre.x + side * size.x, centre.y, Face}, {width, size.y, 0.04f});
    }
}

void AddBoard(MeshBuilder& mesh)
{
    mesh.Joint(Board).Detail(16);
    mesh.Tint(Navy).RoundedBox(BoardCentre + Vec3(0, 0, 0.05f), BoardSize + Vec3(0.22f, 0.22f, 0.04f), 0.09f);
    // Marks where the glass begins, so that the edit leaves the border before it alone.
    const std::size_t glass = mesh.VertexCount();
    mesh.Tint(Rgb(0xD2E4F7)).RoundedBox(BoardCentre, BoardSize, 0.04f);
    mesh.Edit(glass, [](Vertex& vertex) { vertex.normal = {0, 0.8f, -0.6f}; }); // so that it is bright from every side
    AddFrame(mesh.Tint(Padding), BoardCentre, Vec2(BoardSize) - 0.3f, 0.08f);
    AddFrame(mesh.Tint(Orange), {0, 0.52f}, {1.25f, 0.9f}, 0.1f);
    mesh.Tint(Padding).RoundedBox({0, -0.38f, BoardCentre.z + 0.03f}, {3.6f, 0.22f, 0.3f}, 0.1f);
}

void AddRim(MeshBuilder& mesh)
{
    // The rim's joint is at the hinge, so its vertices are measured from there. Push and Pop keep
    // the move from reaching the net.
    mesh.Push().Joint(Rim).Move(-Hinge).Tint(Orange).Detail(14).Torus({}, Hoop::Radius, 0.055f);
    mesh.RoundedBox({0, -0.07f, Face - 0.1f}, {0.36f, 0.22f, 0.24f}, 0.04f).Pop();
}

// Cords that cross in diamonds. Their tops belong to the rim, so the net can stretch and swing below it.
void AddNet(MeshBuilder& mesh)
{
    constexpr int Cords = 10;
    constexpr Vec2 Profile[] = {{Hoop::Radius, 0}, {0.44f, -0.25f}, {0.35f, -0.5f}, {0.3f, -0.74f}, {0.3f, -0.95f}};
    const std::size_t first = mesh.VertexCount();
    mesh.Joint(Net).Tint(White).Detail(4);
    for (int cord = 0; cord < Cords; ++cord)
        mesh.Mirrored([&] {
            std::vector<Vec3> path;
            for (const Vec2& ring : Profile)
            {
                // The path's size is the number of the ring. Cords start 36 degrees apart and turn
                // 18 further at each ring, and their mirror images turn the other way, which makes
                // the diamonds.
                const float angle = 2 * Pi * (float(cord) + 0.5f * float(path.size())) / Cords;
                path.push_back({ring.x * std::sin(angle), ring.y, ring.x * std::cos(angle)});
            }
            mesh.Tube(path, 0.02f);
        });
    mesh.Edit(first, [](Vertex& vertex) {
        if (vertex.position.y < -0.1f)
            return;
        vertex.joint = Rim;
        // The vertex now follows the rim's joint and must be measured from the hinge. Otherwise
        // the top of the net would be 0.75 out of place.
        vertex.position -= Hinge;
    });
}

SharedMesh HoopMesh()
{
    MeshBuilder mesh;
    AddStand(mesh);
    AddBoard(mesh);
    AddRim(mesh);
    AddNet(mesh);
    return mesh.Build();
}

// A swing that starts at `from` and dies away.
Curve Shudder(float from, Vec3 swing, float halfPeriod, std::vector<Keyframe> keys = {})
{
    // Given keys are an earlier movement that the swing carries on from, so only an empty list
    // needs a start at rest.
    if (keys.empty())
        keys.push_back({from, Vec3()});
    // Each peak is 0.6 of the last, to the other side: -17, 10.2, -6.12 and so on, half a period
    // apart from the middle of the first.
    for (int beat = 0; beat < 6; ++beat, swing *= -0.6f)
        keys.push_back({from + halfPeriod * (float(beat) + 0.5f), swing});
    keys.push_back({from + 6.5f * halfPeriod, Vec3()});
    return keys;
}

Clip Swish(std::string name, float ballArrives)
{
    const float t = ballArrives;
    // The net's swing ends at t + 0.05 + 6.5 * 0.2 = t + 1.35, just inside the clip.
    return Clip(std::move(name), t + 1.4f)
        .Animate("net", Channels::Scale,
                 {{t, 1.0f},
                  {t + 0.16f, {0.85f, 1.45f, 0.85f}},
                  {t + 0.36f, {1.2f, 0.62f, 1.2f}},
                  {t + 0.56f, {0.95f, 1.14f, 0.95f}},
                  {t + 0.9f, 1.0f}})
        .Animate("net", Channels::Rotation, Shudder(t + 0.05f, {-16, 12, 7}, 0.2f));
}

Clip Slam(const char* name, Curve rim)
{
    return Swish(name, DunkPlan::Slam - 0.05f)
        .Animate("rim", Channels::Rotation, std::move(rim))
        .Animate("board", Channels::Rotation, Shudder(DunkPlan::Slam, {-3.5f, 0, 1.5f}, 0.11f));
}

void AddClips(ClipPlayer& player)
{
    // The rim is held down until LetGo, and then springs up past level to 9 degrees and dies away.
    const std::vector<Keyframe> pulledDown{
        {DunkPlan::Slam, Vec3()}, {DunkPlan::Slam + 0.15f, {-11, 0}}, {DunkPlan::LetGo, {-8, 0}}};
    // Starts as the ball arrives, hence the 0, unlike the other two clips.
    player.Add(Swish("bball_hoop_three_Pointer", 0).Animate("rim", Channels::Rotation, Shudder(0, {-3, 0, 0}, 0.07f)));
    player.Add(Slam(Hoop::SlamClip, Shudder(DunkPlan::Slam, {-17, 0, 0}, 0.09f)));
    player.Add(Slam(Hoop::HangClip, Shudder(DunkPlan::LetGo, {9, 0, 0}, 0.08f, pulledDown)));
}

// Each solid has a slightly larger trigger around it, which sounds the bounce.
void AddColliders(GameObject& hoop, cShootingManager& manager)
{
    GameObject& solids = hoop.AddChild("colliders");
    solids.m_Layer = Layer::Hoop;
    // The solids must come last: both passes set the manager's pointers, and the second pair is
    // the one that stays.
    for (const bool isTrigger : {true, false})
    {
        const float margin = isTrigger ? 0.12f : 0;
        SphereCollider& rim = solids.AddComponent<SphereCollider>();
        rim.m_Centre = {0, -0.3f, 0};
        rim.m_Radius = Hoop::Radius + margin;
        rim.m_Bounciness = 0.45f; // or a near miss would fly out of the picture
        BoxCollider& board = solids.AddComponent<BoxCollider>();
        // The box is 0.4 deeper than the glass and its centre 0.2 further back, so the front stays
        // where it is drawn and the extra depth lies behind.
        board.m_Centre = BoardCentre + Vec3(0, 0, 0.2f);
        board.m_Size = BoardSize + Vec3(0, 0, 0.4f) + 2 * margin;
        rim.m_IsTrigger = board.m_IsTrigger = isTrigger;
        manager.m_HoopCollision = &rim;
        manager.m_BackboardCollision = &board;
    }
}

// A funnel of dead slats where the net hangs. Without it a three-pointer would keep its pace and fly out at the back.
void AddNetCollider(GameObject& hoop)
{
    constexpr int Slats = 8;
    for (int slat = 0; slat < Slats; ++slat)
    {
        GameObject& object = hoop.AddChild("slat");
        // Each slat turns about the rim's centre. The tilt of 10 degrees brings its foot inwards,
        // which narrows the funnel.
        object.SetLocalEuler({10, 360.0f * float(slat) / Slats, 0});
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.m_Centre = {0, -0.55f, Hoop::Radius};
        box.m_Size = {0.45f, 0.8f, 0.1f};
        box.m_Bounciness = 0;
    }
}
} // namespace

void Hoop::Build(GameObject& parent, cShootingManager& manager)
{
    GameObject& hoop = parent.AddChild("Hoop", Centre);
    GameObject& board = hoop.AddChild("board");
    GameObject& rim = board.AddChild("rim", Hinge);
    // Undoes the rim's offset, so the net is back at the rim's centre and stretches and swings
    // from there.
    GameObject& net = rim.AddChild("net", -Hinge);
    hoop.AddComponent<Renderer>(HoopMesh(), std::make_shared<Material>(Shaders::Lit())).m_Joints = {&hoop, &board, &rim,
                                                                                                    &net};

    ClipPlayer& player = hoop.AddComponent<ClipPlayer>();
    AddClips(player);
    AddColliders(hoop, manager);
    AddNetCollider(hoop);
    manager.m_HoopAnimation = &player;
    manager.m_HoopPosition = &hoop;
}
