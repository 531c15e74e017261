/*
 * Keeps a chain of court chunks under the camera. PrepareFieldForKickOut lays the first chunks,
 * PrepareFieldForRun sets a target speed, and Update then slides the chain, eases the speed and
 * has Scroll retire chunks that are out of view and lay free ones at the growing end. The sign of
 * the target speed decides which end grows; the sign of the actual speed decides which way the
 * chunks move. Shooting mode and pausing both stop Update at its first test.
 */
#include "run/court/cFieldManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "game/cMasterManager.h"
#include "run/court/cCameraManager.h"
#include "run/court/cFieldChunk.h"
#include "run/tuning/cTweakablesManager.h"
#include "store/collection/cPitchManager.h"

namespace
{
// Along the court; all but the first are measured from the camera.
constexpr float FirstChunkZ = 3.5f;
constexpr float RecycledBehind = 5;
constexpr float LaidBehind = 10;
constexpr float LaidBeyondView = 3;
constexpr float ReflectionAhead = 2;

constexpr float SlowestRun = 2;
constexpr float FastestRun = 100; // a boundless speed could never be reversed
constexpr float SpeedUpTime = 0.2f;
constexpr float ReverseTime = 0.5f;

float RunningSpeed()
{
    // The order of the arguments matters: std::max returns its first one when a comparison with
    // NaN is false, so NaN gives 2. A setting of 0 also gives 2, and 250 gives 100.
    return std::min(FastestRun, std::max(SlowestRun, Hub().m_TweakablesManager->m_MaxRunningSpeed)); // also for NaN
}

float NearEnd(const cFieldChunk* chunk)
{
    return chunk->Object().LocalPosition().z;
}

float FarEnd(const cFieldChunk* chunk)
{
    return NearEnd(chunk) + chunk->m_ChunkSize;
}

void SetLocalZ(GameObject& object, float z)
{
    const Vec3 position = object.LocalPosition();
    object.SetLocalPosition({position.x, position.y, z});
}

void SetActive(cFieldChunk* chunk, bool active)
{
    if (chunk)
        chunk->SetChunkActive(active);
}
} // namespace

void cFieldManager::Awake()
{
    if (!cMasterManager::m_Instance)
        return;
    Hub().m_FieldManager = this;
    // Room for the repeatable chunks, the start chunk and the middle chunk. TakeNextChunk never
    // hands out the shooting chunk, so it does not join the chain.
    m_ActiveChunks.reserve(m_RepeatableChunks.size() + 2);
    CheckQualityReflections();
}

void cFieldManager::Start()
{
    m_CameraManager = Hub().m_CameraManager;
    UpdatePitchMaterials();
}

template <class Visit>
void cFieldManager::ForEachChunk(Visit visit)
{
    for (cFieldChunk* chunk : m_RepeatableChunks)
        visit(*chunk);
    // These three may be unset, but an entry of m_RepeatableChunks must not be, as it is
    // dereferenced without a test.
    for (cFieldChunk* chunk : {m_StartChunk.Get(), m_MiddleChunk.Get(), m_ShootingChunk.Get()})
        if (chunk)
            visit(*chunk);
}

void cFieldManager::UpdatePitchMaterials()
{
    ForEachChunk([](cFieldChunk& chunk) { chunk.UpdatePitchMaterials(); });
}

void cFieldManager::CheckQualityReflections()
{
    const bool reflects = Hub().GetQualityCategory() != cMasterManager::eQualityCategory::LOW;
    Hub().m_PitchManager->CheckFallBackShaders(reflects);
    for (PlanarReflection* reflection : Object().GetComponentsInChildren<PlanarReflection>())
        reflection->SetEnabled(reflects);
}

// --- What the run asks for ---

void cFieldManager::PrepareFieldForKickOut()
{
    // Set directly, because a target of 0 alone would let the court glide to a halt.
    m_Speed = 0;
    SetTargetSpeed(0, 0);
    // The chain is emptied and the chunks are freed before any is laid: TakeNextChunk passes over
    // active repeatable chunks, and FindLastChunk would join the new ones to the old chain. With
    // chunks 15 long, the three begin at z = 3.5, 18.5 and 33.5.
    m_ActiveChunks.clear();
    ForEachChunk([](cFieldChunk& chunk) { chunk.SetChunkActive(false); });

    m_NextChunkType = eChunkType::CHUNK_START;
    AddActiveChunk(false);
    m_NextChunkType = eChunkType::CHUNK_REPEATABLE;
    AddActiveChunk(false);
    AddActiveChunk(false);
}

void cFieldManager::PrepareFieldForRun()
{
    SetTargetSpeed(RunningSpeed(), SpeedUpTime);
}

void cFieldManager::SetTargetSpeed(float targetSpeed, float time)
{
    m_TargetSpeed = targetSpeed;
    m_TargetSpeedTime = time;
}

void cFieldManager::SetReverseDirection(bool reverse)
{
    // Adds one at the far end while the court still slides towards the camera. Once the target
    // speed is negative, Scroll lays chunks only at the near end.
    if (reverse)
        AddActiveChunk(false);
    SetTargetSpeed(-RunningSpeed(), ReverseTime);
    m_NextChunkType = eChunkType::CHUNK_REPEATABLE;
    if (!reverse || !m_StartChunk || !m_StartChunk->IsChunkActive())
        return;

    // The court has no end to run back to. The start chunk reached back under the carrier, so it can take more
    // than one chunk to replace it.
    m_StartChunk->SetChunkActive(false);
    // Must leave the chain before the loop, or FindLastChunk would measure from the parked chunk.
    std::erase(m_ActiveChunks, m_StartChunk.Get());
    const float cameraZ = m_CameraManager->GetRunCameraZPos();
    // Lays at least one chunk, then goes on until the near end is covered or no chunk is free.
    // With the camera at z = 0, chunks 15 long and a near end at 18.5, it lays them at 3.5 and
    // -11.5, then stops because -11.5 is not above -10.
    while (AddActiveChunk(true) && NeedsChunk(true, cameraZ))
    {
    }
}

void cFieldManager::StartShootingSection(bool activate)
{
    m_bShootingMode = activate;
    SetActive(m_ShootingChunk, activate);
    if (activate && m_ShootingChunk)
        m_ShootingChunk->Object().SetLocalPosition({});
    if (activate && m_ReflectionPlane)
        m_ReflectionPlane->SetLocalPosition({});

    SetActive(m_StartChunk, !activate);
    SetActive(m_MiddleChunk, !activate);
    // The repeatable chunks go off whether shooting begins or ends; PrepareFieldForKickOut lays
    // them again.
    for (cFieldChunk* chunk : m_RepeatableChunks)
        SetActive(chunk, false);
}

void cFieldManager::Pause(bool pause)
{
    m_bPaused = pause;
    if (m_ShootingCrowd)
        m_ShootingCrowd->SetEnabled(!pause);
}

// --- Scrolling ---

void cFieldManager::Update()
{
    if (m_bShootingMode || m_bPaused)
        return;
    const float cameraZ = m_CameraManager->GetRunCameraZPos();
    if (m_Speed != 0)
        Scroll(cameraZ);
    if (m_ReflectionPlane)
        SetLocalZ(*m_ReflectionPlane, cameraZ + ReflectionAhead);
    // Eased after scrolling, so the new speed first moves the chunks in the next frame. m_Velocity
    // carries SmoothDamp's state from frame to frame.
    if (!Approximately(m_Speed, m_TargetSpeed))
        m_Speed = SmoothDamp(m_Speed, m_TargetSpeed, m_Velocity, m_TargetSpeedTime, Time::DeltaTime());
}

void cFieldManager::Scroll(float cameraZ)
{
    // Already while it slows down: by then the camera is looking back at the turnover.
    const bool reverse = m_TargetSpeed < 0;
    for (cFieldChunk* chunk : m_ActiveChunks)
    {
        // With the camera at z = 0 and a view of 21.5, a reversed chunk retires when its near end
        // passes 21.5. Forwards, one 15 long retires when its near end falls below -20. The others
        // all move by the same step, so they stay joined.
        if (reverse ? NearEnd(chunk) > cameraZ + m_ScreenMaxSize : FarEnd(chunk) < cameraZ - RecycledBehind)
            chunk->SetChunkActive(false);
        else
            SetLocalZ(chunk->Object(), NearEnd(chunk) - m_Speed * Time::DeltaTime());
    }
    // Removed after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(m_ActiveChunks, [](const cFieldChunk* chunk) { return !chunk->IsChunkActive(); });

    if (NeedsChunk(reverse, cameraZ))
        AddActiveChunk(reverse);
}

// Found afresh each time: while the court slows down for a turnover, the chain grows at both ends.
const cFieldChunk* cFieldManager::FindLastChunk(bool reverse)
{
    m_LastChunk = m_ActiveChunks.empty() ? nullptr : reverse ? m_ActiveChunks.front() : m_ActiveChunks.back();
    return m_LastChunk;
}

bool cFieldManager::NeedsChunk(bool reverse, float cameraZ)
{
    const cFieldChunk* last = FindLastChunk(reverse);
    if (!last)
        return false;
    // Forwards, with the camera at z = 0, a chunk is due when the far end drops below 21.5 + 3 =
    // 24.5. An empty chain asks for none, so its first chunk has to come from a direct call to
    // AddActiveChunk.
    return reverse ? NearEnd(last) > cameraZ - LaidBehind : FarEnd(last) < cameraZ + m_ScreenMaxSize + LaidBeyondView;
}

bool cFieldManager::AddActiveChunk(bool reverse)
{
    cFieldChunk* chunk = TakeNextChunk();
    if (!chunk)
        return false;

    Vec3 position{0, 0, FirstChunkZ};
    // A chunk's position is its near end, so one laid in front of the chain steps back by its own
    // length, while one laid behind the last starts at that one's far end.
    if (const cFieldChunk* last = FindLastChunk(reverse))
        position = {0, last->Object().LocalPosition().y, reverse ? NearEnd(last) - chunk->m_ChunkSize : FarEnd(last)};
    chunk->SetChunkActive(true);
    chunk->Object().SetLocalPosition(position);
    // Inserting at the matching end keeps the list in order from nearest to farthest, on which
    // FindLastChunk relies.
    m_ActiveChunks.emplace(reverse ? m_ActiveChunks.begin() : m_ActiveChunks.end(), chunk);
    return true;
}

cFieldChunk* cFieldManager::TakeNextChunk()
{
    // The middle chunk is handed out once and then gives way to repeatable ones. The start type
    // stays selected until a caller changes it.
    switch (m_NextChunkType)
    {
    case eChunkType::CHUNK_START: return m_StartChunk;
    case eChunkType::CHUNK_MIDDLE: m_NextChunkType = eChunkType::CHUNK_REPEATABLE; return m_MiddleChunk;
    case eChunkType::CHUNK_REPEATABLE:
        for (cFieldChunk* chunk : m_RepeatableChunks)
            if (!chunk->IsChunkActive())
                return chunk;
        break;
    case eChunkType::CHUNK_SHOOTING: break;
    }
    return nullptr;
}
