#pragma once

#include "run/characters/cObstacle.h"

// The people of one side. Whoever is not active is free.
class cObstaclePooler : public Component
{
public:
    ObjectTemplate m_SourceObject;
    bool m_bWillGrow = true;
    cObstacle::eType m_Type = cObstacle::eType::ENEMY;
    std::vector<Ref<cObstacle>> m_PooledObstacles;

    void Initialise(int objectsAmount);
    cObstacle& CreateObject();
    cObstacle* GetPooledObstacle(); // null when none is free and the pool may not grow
};
