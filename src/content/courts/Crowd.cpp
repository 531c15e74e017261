/*
 * Makes a whole crowd jump and change colour through three shared materials instead of moving
 * spectators one by one. A looping clip writes its progress into the materials, and the shader
 * turns that into a hop for each vertex.
 */
#include "content/courts/Crowd.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "run/looks/Bystanders.h"

namespace
{
constexpr float CheerLength = 4; // seconds
constexpr float DressingInterval = 0.25f;

// One beat is two hops, to one side and then the other: swing is 0 at beat -1, 0 and 1, and peaks
// at -0.5 and 0.5. Progress covers three whole beats, so the loop from 1 back to 0 shows no jerk.
SharedShader SpectatorShader()
{
    return std::make_shared<Shader>(Shader{.m_Name = "Spectator",
                                           .m_Surface = R"(
        uniform vec4 _Colour;
        vec4 Surface(Fragment f) { return f.paint == 0 ? f.colour : f.colour * _Colour; })",
                                           .m_Displace = R"(
        uniform vec4 _Cheer;
        vec3 Displace(vec3 position, vec2 uv)
        {
            float beat = fract(_Cheer.x * 3.0 + uv.x) * 2.0 - 1.0;
            float swing = 4.0 * beat * (1.0 - abs(beat));
            return position + vec3(0.3 * swing, abs(swing), 0) * uv.y;
        })",
                                           .m_PerVertex = true});
}

void WriteCheer(GameObject& object, const Vec4& progress)
{
    for (const SharedMaterial& material : object.GetComponent<Crowd>()->m_Materials)
        material->SetVector("_Cheer", progress);
}

const Channel Cheer{nullptr, WriteCheer};
} // namespace

Crowd::Crowd()
{
    const SharedShader shader = SpectatorShader();
    // Same order as Crowd::Dress, which indexes this array.
    m_Materials = {std::make_shared<Material>(shader, "Spectators"), std::make_shared<Material>(shader, "TeamColour1"),
                   std::make_shared<Material>(shader, "TeamColour2")};
    for (const SharedMaterial& material : m_Materials)
        material->SetColour("_Colour", White);
}

ClipPlayer& Crowd::AddCheering()
{
    Clip cheer("Cheer", CheerLength);
    cheer.Animate("", Cheer, {{0, 0.0f}, {CheerLength, 1.0f, Ease::Linear}}).Looping();
    // Sixteen marks, from 0.01 to 3.76.
    for (float time = 0.01f; time < CheerLength; time += DressingInterval)
        cheer.At(time, "UpdateColours");

    Object().AddComponent<cCrowdTeamColour>();
    ClipPlayer& player = Object().AddComponent<ClipPlayer>().Add(std::move(cheer));
    player.m_PlayOnEnable = "Cheer";
    return player;
}
