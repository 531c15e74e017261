#pragma once

#include "engine/scene/Component.h"

// The level's pass path: on which side the team-mate waits at each step, and where on the court that is.
class cPathManager : public Component
{
public:
    enum class ePathDirection
    {
        RIGHT,
        LEFT
    };

    enum class eForceDirection
    {
        FORCE_LEFT,
        FORCE_RIGHT,
        NONE
    };

    struct sPathStepInfo
    {
        ePathDirection pathDirection = ePathDirection::RIGHT;
        bool spawnRunner = false;
    };

    std::vector<sPathStepInfo> m_CurrentPath; // empty only before the first level
    float m_PlayerWidth = 2;                  // between two lanes
    float m_PlayerLength = 10;                // between two steps
    eForceDirection m_ForceDirection = eForceDirection::NONE;
    int m_CurrentStep = 0;

    void GenerateNewPath(); // for the current difficulty row
    void IncreaseStep();    // stays on the last step

    int GetCurrentStep() const { return m_CurrentStep; }
    int GetNumberOfSteps() const { return static_cast<int>(m_CurrentPath.size()); }
    int GetRemainingSteps() const { return GetNumberOfSteps() - m_CurrentStep; }
    bool IsHalfway() const { return m_CurrentStep >= GetNumberOfSteps() / 2; }
    bool CanSpawnRunner() const { return m_CurrentPath.at(m_CurrentStep).spawnRunner; }

    ePathDirection GetStepDirection(int index) const { return m_CurrentPath.at(index).pathDirection; }
    ePathDirection GetStepDirection() const { return GetStepDirection(m_CurrentStep); }

    // The carrier's place across the court before a step: in lanes (right is positive), and in court units.
    int GetLane(int index) const;
    int GetFinalLane() const { return GetLane(m_CurrentStep + 1); } // after the next pass
    float GetWidthPosition(int index) const { return m_PlayerWidth * static_cast<float>(GetLane(index)); }
    float GetWidthPosition() const { return GetWidthPosition(m_CurrentStep); }

    // Along the court: where a step's team-mate waits, and where the carrier is now.
    float GetLengthPosition(int index) const { return m_PlayerLength * static_cast<float>(index + 1); }
    float GetLengthPosition() const { return GetLengthPosition(m_CurrentStep - 1); }

private:
    void Awake() override;
    ePathDirection ChooseSide(int lane) const;
    void PlaceRunners(int count);
};
