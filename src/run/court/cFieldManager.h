#pragma once

#include "engine/scene/Component.h"

class ClipPlayer;
class cCameraManager;
class cFieldChunk;

// The court as a chain of chunks that slides under figures who run on the spot. The chunks are its object's children.
class cFieldManager : public Component
{
public:
    enum class eChunkType
    {
        CHUNK_START,
        CHUNK_MIDDLE,
        CHUNK_REPEATABLE,
        CHUNK_SHOOTING
    };

    Ref<cFieldChunk> m_StartChunk; // laid at z = 3.5
    Ref<cFieldChunk> m_MiddleChunk;
    std::vector<Ref<cFieldChunk>> m_RepeatableChunks;
    Ref<cFieldChunk> m_ShootingChunk;  // stands at the origin
    Ref<ClipPlayer> m_ShootingCrowd;   // optional
    Ref<GameObject> m_ReflectionPlane; // optional
    float m_ScreenMaxSize = 21.5f;     // how far the view reaches beyond the camera

    void PrepareFieldForKickOut(); // the standing court before a level
    void PrepareFieldForRun();     // sets it rolling
    void SetTargetSpeed(float targetSpeed, float time);
    void SetNextChunkType(eChunkType type) { m_NextChunkType = type; }
    void SetReverseDirection(bool reverse);
    bool IsReversed() const { return m_Speed < 0; }
    void StartShootingSection(bool activate);
    void Pause(bool pause);

    void UpdatePitchMaterials();
    void CheckQualityReflections();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    template <class Visit>
    void ForEachChunk(Visit visit);

    void Scroll(float cameraZ);
    const cFieldChunk* FindLastChunk(bool reverse);
    bool NeedsChunk(bool reverse, float cameraZ);
    bool AddActiveChunk(bool reverse); // false when none is free
    cFieldChunk* TakeNextChunk();

    Ref<cFieldChunk> m_LastChunk; // the end at which the chain grows
    Ref<cCameraManager> m_CameraManager;
    eChunkType m_NextChunkType = eChunkType::CHUNK_REPEATABLE;
    std::vector<Ref<cFieldChunk>> m_ActiveChunks; // from the nearest to the farthest
    float m_Speed = 0;                            // units a second; above 0 the chunks move towards the camera
    float m_TargetSpeed = 0;
    float m_Velocity = 0;
    float m_TargetSpeedTime = 0;
    bool m_bShootingMode = false;
    bool m_bPaused = false;
};
