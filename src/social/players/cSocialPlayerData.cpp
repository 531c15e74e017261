/*
 * Holds one service identity and its list of additional ids, which never contains the main id or a
 * repeat because additions are checked against both.
 */
#include "social/players/cSocialPlayerData.h"

namespace Varnow::VNSocial
{
cSocialPlayerData::cSocialPlayerData(std::string id, std::string firstName, std::string lastName, SharedTexture avatar)
    : m_ID(std::move(id)),
      m_FirstName(std::move(firstName)),
      m_LastName(std::move(lastName)),
      m_Avatar(std::move(avatar))
{
}

std::string cSocialPlayerData::FullName() const
{
    // Equal names are shown once, so "Ana" and "Ana" gives "Ana".
    return m_FirstName == m_LastName ? m_FirstName : m_FirstName + ' ' + m_LastName;
}

void cSocialPlayerData::AddAdditionalId(std::string_view id)
{
    if (id != m_ID && !ContainsAdditionalId(id))
        m_AdditionalIDs.emplace_back(id);
}

std::string cSocialPlayerData::GetAdditionalId(int index) const
{
    // Negative and too large indexes both give "", so callers need no range check.
    return index >= 0 && index < GetNumberOfAdditioalIds() ? m_AdditionalIDs[index] : "";
}

bool cSocialPlayerData::ContainsAdditionalId(std::string_view id) const
{
    return std::ranges::find(m_AdditionalIDs, id) != m_AdditionalIDs.end();
}
} // namespace Varnow::VNSocial
