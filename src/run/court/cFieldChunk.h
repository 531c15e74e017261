#pragma once

#include "run/court/cFieldManager.h"

// One length of court. Its object's position is its near end.
class cFieldChunk : public Component
{
public:
    cFieldManager::eChunkType m_Type = cFieldManager::eChunkType::CHUNK_START;

    // Every renderer at or below these takes the equipped court's material of that kind.
    std::vector<Ref<GameObject>> m_ObjectsToChangePitchOn;
    std::vector<Ref<GameObject>> m_ObjectsToChangeWhiteLineOn;
    std::vector<Ref<GameObject>> m_ObjectsToChangeRedLineOn;
    std::vector<Ref<GameObject>> m_ObjectsToChangeBlueLineOn;

    float m_ChunkSize = 15; // along z

    void SetChunkActive(bool active);
    bool IsChunkActive() const { return m_Active; }
    void UpdatePitchMaterials();

private:
    bool m_Active = false;
};
