/*
 * Keeps copies of one template as inactive children of the pool's object and hands them out
 * switched on. No call gives one back: its user switches it off under the pool's object, and the
 * next search finds it.
 */
#include "run/characters/cObjectPooler.h"

void cObjectPooler::Initialise(int objectsAmount)
{
    for (int i = 0; i < objectsAmount; ++i)
        CreateObject();
}

GameObject& cObjectPooler::CreateObject()
{
    temp_object = Instantiate(m_SourceObject, &Object());
    temp_object->SetActive(false);
    m_PooledObjects.push_back(temp_object);
    return *temp_object;
}

GameObject* cObjectPooler::GetPooledbject()
{
    const auto free = std::ranges::find_if(m_PooledObjects, [this](const GameObject* object) {
        return object && !object->IsActiveSelf() && object->Parent() == &Object();
    });
    if (free == m_PooledObjects.end() && !m_bWillGrow)
        return nullptr;
    // A new object is made inactive, so both kinds are switched on below.
    GameObject& object = free == m_PooledObjects.end() ? CreateObject() : **free;
    object.SetActive(true);
    return &object;
}
