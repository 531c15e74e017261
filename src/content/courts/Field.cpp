#include "content/courts/Field.h"

#include "content/courts/Arena.h"
#include "content/courts/Crowd.h"
#include "content/courts/Markings.h"
#include "content/courts/Referee.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "run/court/cFieldChunk.h"

namespace
{
using enum cFieldManager::eChunkType;

constexpr int RepeatableChunks = 7; // four can be on court when it turns round, which lays more at both ends
constexpr float StartChunkZ = 3.5f; // where the manager lays it

// The chunk's contents go under its one child, whose origin lies `shift` along z.
cFieldChunk& AddChunk(GameObject& field, cFieldManager::eChunkType type, const Markings& markings, float shift = 0)
{
    GameObject& object = field.AddChild("Chunk");
    auto& chunk = object.AddComponent<cFieldChunk>();
    chunk.m_Type = type;
    chunk.m_ChunkSize = CourtSize::Chunk;
    const auto coats = markings.AddTo(object.AddChild("Contents", {0, 0, shift}));
    chunk.m_ObjectsToChangePitchOn = {coats[Markings::Floor]};
    chunk.m_ObjectsToChangeBlueLineOn = {coats[Markings::BluePaint]};
    chunk.m_ObjectsToChangeRedLineOn = {coats[Markings::RedPaint]};
    chunk.m_ObjectsToChangeWhiteLineOn = {coats[Markings::WhitePaint]};
    object.SetActive(false);
    return chunk;
}

GameObject& Contents(const cFieldChunk& chunk)
{
    return *chunk.Object().Children().front();
}

// It reaches far back under the player, but counts as short: the stretch that replaces it after an early turnover is
// laid back from its far end, and must cover the bottom of the screen.
cFieldChunk& AddStartChunk(GameObject& field, const Crowd& crowd)
{
    cFieldChunk& chunk = AddChunk(field, CHUNK_START, Markings::Entrance(), -StartChunkZ);
    chunk.m_ChunkSize = CourtSize::EntranceEnd - StartChunkZ;
    AddEntrance(Contents(chunk), crowd);
    AddSideStands(Contents(chunk).AddChild("Sides", {0, 0, CourtSize::EntranceEnd - CourtSize::Chunk}), crowd);
    return chunk;
}
} // namespace

void BuildField(cFieldManager& manager)
{
    GameObject& field = manager.Object();
    auto& crowd = field.AddComponent<Crowd>();

    manager.m_StartChunk = AddStartChunk(field, crowd);
    for (int i = 0; i < RepeatableChunks; ++i)
    {
        manager.m_RepeatableChunks.push_back(AddChunk(field, CHUNK_REPEATABLE, Markings::Stretch(i)));
        AddSideStands(Contents(*manager.m_RepeatableChunks.back()), crowd);
    }

    manager.m_MiddleChunk = AddChunk(field, CHUNK_MIDDLE, Markings::CentreCircle());
    AddSideStands(Contents(*manager.m_MiddleChunk), crowd);
    AddReferee(Contents(*manager.m_MiddleChunk), {-9.1f, 0, 6}, 130);

    manager.m_ShootingChunk = AddChunk(field, CHUNK_SHOOTING, Markings::ShootingEnd());
    AddShootingHall(Contents(*manager.m_ShootingChunk), crowd);
    AddReferee(Contents(*manager.m_ShootingChunk), {8.2f, 0, 10.4f}, 260); // behind no dunk

    manager.m_ShootingCrowd = crowd.AddCheering();
    manager.m_ReflectionPlane = field.AddChild("ReflectionPlane");
    manager.m_ReflectionPlane->AddComponent<PlanarReflection>();
}
