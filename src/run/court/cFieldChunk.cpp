/*
 * Switches one length of court on or off and puts the equipped court's materials on its renderers.
 * The field manager takes a chunk marked inactive as free to lay again.
 */
#include "run/court/cFieldChunk.h"

#include "engine/render/Renderer.h"
#include "game/cMasterManager.h"
#include "store/collection/cPitchManager.h"

namespace
{
constexpr Vec3 ParkingPlace{200, 0, 0};

void Cover(const std::vector<Ref<GameObject>>& objects, const SharedMaterial& material)
{
    for (const Ref<GameObject>& object : objects)
        for (Renderer* renderer : object->GetComponentsInChildren<Renderer>())
            renderer->m_Material = material;
}
} // namespace

void cFieldChunk::SetChunkActive(bool active)
{
    m_Active = active;
    Object().SetActive(active);
    // Parked at x = 200, so switching a chunk on does not bring it back: AddActiveChunk sets its
    // position afterwards.
    if (!active)
        Object().SetLocalPosition(ParkingPlace);
}

void cFieldChunk::UpdatePitchMaterials()
{
    const cPitchManager::cPitch* pitch = Hub().m_PitchManager->EquippedPitch();
    if (!pitch)
        return;
    Cover(m_ObjectsToChangePitchOn, pitch->m_RunningMaterial);
    Cover(m_ObjectsToChangeWhiteLineOn, pitch->m_LineWhite);
    Cover(m_ObjectsToChangeRedLineOn, pitch->m_LineRed);
    Cover(m_ObjectsToChangeBlueLineOn, pitch->m_LineBlue);
}
