/*
 * Keeps a player's highest level and carries it to and from the JSON that the database stores. A
 * level read from a document goes through the same update rule as one set in play.
 */
#include "social/players/cSocialPlayerGameData.h"

#include "social/JsonFields.h"
#include "social/network/cFacebookManager.h"

#include <nlohmann/json.hpp>

namespace Varnow::VNSocial
{
using enum cSocialPlayerGameData::eUpdateDataRules;

void cSocialPlayerGameData::UpdateHighestLevel(int value, eUpdateDataRules rule)
{
    // With ONLY_IF_LARGER a stored 12 is kept against 9 or 12 and gives way to 13; ONLY_IF_SMALLER
    // is the mirror image.
    if (rule == ALWAYS || (rule == ONLY_IF_LARGER ? value > m_HighestLevel : value < m_HighestLevel))
        m_HighestLevel = value;
}

void cSocialPlayerGameData::CopyData(const cSocialPlayerGameData* copy)
{
    if (copy)
        m_HighestLevel = copy->m_HighestLevel;
}

Json cSocialPlayerGameData::GetDataForSync() const
{
    return {{m_HighestLevelKey, m_HighestLevel}};
}

bool cSocialPlayerGameData::UpdateDataFromSync(const Json& data)
{
    const std::optional<int> level = JsonFields::Integer(data, m_HighestLevelKey);
    // An object without the key is accepted and leaves the level alone; a key that yields no
    // integer is refused.
    if (!level)
        return data.is_object() && !JsonFields::Find(data, m_HighestLevelKey);

    const cFacebookManager* network = cFacebookManager::m_Instance;
    // Without a network manager the larger level wins, so an older document cannot lower it.
    UpdateHighestLevel(*level, network && network->ShouldConflictAcceptRemoteData() ? ALWAYS : ONLY_IF_LARGER);
    return true;
}
} // namespace Varnow::VNSocial
