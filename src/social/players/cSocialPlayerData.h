#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <vector>

namespace Varnow::VNSocial
{
// One identity of a person on one service.
class cSocialPlayerData
{
public:
    cSocialPlayerData(std::string id, std::string firstName, std::string lastName, SharedTexture avatar);

    const std::string& ID() const { return m_ID; }
    const std::string& FirstName() const { return m_FirstName; }
    const std::string& LastName() const { return m_LastName; }
    std::string FullName() const;
    const SharedTexture& Avatar() const { return m_Avatar; } // null until it has arrived
    void SetAvatar(SharedTexture avatar) { m_Avatar = std::move(avatar); }
    bool Underage() const { return m_Underage; }
    void SetUnderage(bool underage) { m_Underage = underage; }
    void SetStoreProfileUID(std::string uid) { m_StoreProfileUID = std::move(uid); }

    // The ids under which the same person is known elsewhere.
    const std::vector<std::string>& AdditionalIDs() const { return m_AdditionalIDs; }
    void AddAdditionalId(std::string_view id);
    std::string GetAdditionalId(int index) const; // "" outside the list
    int GetNumberOfAdditioalIds() const { return static_cast<int>(m_AdditionalIDs.size()); }
    bool ContainsAdditionalId(std::string_view id) const;

private:
    std::string m_ID;
    std::vector<std::string> m_AdditionalIDs;
    std::string m_StoreProfileUID;
    std::string m_FirstName;
    std::string m_LastName;
    SharedTexture m_Avatar;
    bool m_Underage = false;
};

// Shared, because a merge hands an identity to another player and a picture download may outlast both.
using SharedIdentity = std::shared_ptr<cSocialPlayerData>;
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cSocialPlayerData;
