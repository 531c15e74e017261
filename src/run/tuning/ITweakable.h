#pragma once

// Something that keeps copies of remote tunables; see cTweakablesManager.
class ITweakable
{
public:
    virtual ~ITweakable() = default;
    virtual void UpdateTweakables() = 0; // new values have arrived
};
