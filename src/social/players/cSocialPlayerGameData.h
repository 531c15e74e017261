#pragma once

#include "engine/core/Json.h"

namespace Varnow::VNSocial
{
// The progress of a person that friends can see.
class cSocialPlayerGameData
{
public:
    enum class eUpdateDataRules
    {
        ALWAYS,
        ONLY_IF_LARGER,
        ONLY_IF_SMALLER
    };

    static constexpr std::string_view m_HighestLevelKey = "HighestLevel";

    int m_HighestLevel = 0;

    int GetHighestLevel() const { return m_HighestLevel; }
    void UpdateHighestLevel(int value, eUpdateDataRules rule);
    void ClearData() { m_HighestLevel = 0; }
    void CopyData(const cSocialPlayerGameData* copy);

    Json GetDataForSync() const;
    bool UpdateDataFromSync(const Json& data); // false when `data` has another shape
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cSocialPlayerGameData;
