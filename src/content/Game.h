#pragma once

#include "engine/Engine.h"

// Zarvy Basketball, ready to be stepped: the engine, the local versions of the phone and of every outside service,
// and the first scene.
class Game : public Engine
{
public:
    explicit Game(const EngineOptions& options); // throws FatalError
    ~Game();

private:
    struct Platform;
    std::unique_ptr<Platform> m_Platform;
};
