#pragma once

#include "engine/scene/GameObject.h"

// A pool of plain objects. One that is inactive and still the pool's child is free.
class cObjectPooler : public Component
{
public:
    ObjectTemplate m_SourceObject;
    bool m_bWillGrow = true;

    void Initialise(int objectsAmount);
    GameObject& CreateObject();
    GameObject* GetPooledbject(); // null when none is free and the pool may not grow

private:
    std::vector<Ref<GameObject>> m_PooledObjects;
    Ref<GameObject> temp_object; // the one made last
};
