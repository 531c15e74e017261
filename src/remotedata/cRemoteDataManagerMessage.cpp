// The maker's message set of cRemoteDataManager.

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "remotedata/cRemoteData.h"
#include "remotedata/cRemoteDataManager.h"

namespace Varnow::RemoteData
{
using enum cRemoteDataManager::eVNMessageState;

namespace
{
// What the message page shows. The rest would only be kept in the stored settings and laid out.
constexpr std::size_t LongestTitle = 80;    // characters
constexpr std::size_t LongestMessage = 400; // characters
constexpr std::size_t LongestLink = 2048;   // bytes: a link cut short leads nowhere, so a longer one is left out

} // namespace

void cRemoteDataManager::AddVNMessageSet()
{
    // Written only when missing, so a message left unshown by an earlier run still counts as new
    // in this one.
    if (!StoredSettings::HasKey(m_vn_message_state_key))
        SetVNMessageState(STATE_NO_MESSAGE);
    if (!StoredSettings::HasKey(m_vn_message_shown_time_key))
        StoredSettings::SetInt(m_vn_message_shown_time_key, -1);

    // The type must stay XML, whatever the handler's name says: ProcessVNMessgeJson uses the XML
    // readers, which find nothing in a set of another type.
    Object().AddComponent<cRemoteData>(std::string(m_VNMessageCRCName), cRemoteData::eFileType::XML, "vnmessage01.dat");
    OnRemoteDataProcessed.Subscribe(this, &cRemoteDataManager::ProcessVNMessgeJson);
}

// Only a message with a higher id replaces the stored one.
void cRemoteDataManager::ProcessVNMessgeJson(cRemoteData& remoteData, const std::string& crcName)
{
    if (crcName != m_VNMessageCRCName)
        return;
    const XmlNode node = remoteData.GetNodeFromXML("MoreGames/GameNotification");
    // A missing "ID" reads as 0, and so does an empty node, which the next test turns away.
    const int id = remoteData.GetIntFromXmlAttribute("ID", node, 0);
    // With 7 stored, 7 and 6 are ignored and 8 is taken, so downloading the same message again
    // does not make it new. While no id is stored, any id passes, 0 included.
    if (!node || (StoredSettings::HasKey(m_vn_message_id_key) && StoredSettings::GetInt(m_vn_message_id_key) >= id))
        return;

    const std::string title = FirstCharacters(remoteData.GetStringFromXmlAttribute("Title", node, ""), LongestTitle);
    const std::string message =
        FirstCharacters(remoteData.GetStringFromXmlAttribute("Message", node, ""), LongestMessage);
    const std::string link = remoteData.GetStringFromXmlAttribute("URL", node, "");
    // The id is stored even when the title or the message is empty, so a blank message with a
    // higher id withdraws the one before it.
    StoredSettings::SetInt(m_vn_message_id_key, id);
    StoredSettings::SetString(m_vn_message_title_key, title);
    StoredSettings::SetString(m_vn_message_url_key, link.size() <= LongestLink ? link : "");
    StoredSettings::SetString(m_vn_message_message_key, message);
    SetVNMessageState(title.empty() || message.empty() ? STATE_NO_MESSAGE : STATE_GOT_NEW_MESSAGE);
}

cRemoteDataManager::eVNMessageState cRemoteDataManager::GetVNMessageState() const
{
    return eVNMessageState(StoredSettings::GetInt(m_vn_message_state_key));
}

void cRemoteDataManager::SetVNMessageState(eVNMessageState state)
{
    StoredSettings::SetInt(m_vn_message_state_key, int(state));
}

bool cRemoteDataManager::HasGotNewVNMessage() const
{
    return GetVNMessageState() == STATE_GOT_NEW_MESSAGE;
}

bool cRemoteDataManager::HasGotAnyVNMessage() const
{
    // A displayed message still counts here, unlike in HasGotNewVNMessage.
    return GetVNMessageState() != STATE_NO_MESSAGE;
}

cRemoteDataManager::sVNMessage cRemoteDataManager::GetVNMessageContents() const
{
    // All three come from the stored settings, so the message can be read after a restart without
    // a new download.
    return {.title = StoredSettings::GetString(m_vn_message_title_key),
            .message = StoredSettings::GetString(m_vn_message_message_key),
            .url = StoredSettings::GetString(m_vn_message_url_key)};
}

void cRemoteDataManager::SetVNMessageShown()
{
    // From here on HasGotNewVNMessage answers false until ProcessVNMessgeJson takes a message with
    // a higher id.
    SetVNMessageState(STATE_DISPLAYED_MESSAGE);
    StoredSettings::SetInt(m_vn_message_shown_time_key, Saturate(Clock::UnixSeconds()));
}

int cRemoteDataManager::GetTimeSinceVNMessageShown() const
{
    if (!StoredSettings::HasKey(m_vn_message_shown_time_key))
        return -1;
    // With 1000 stored and the clock at 1600, this gives 600.
    return Saturate(Clock::UnixSeconds() - StoredSettings::GetInt(m_vn_message_shown_time_key));
}
} // namespace Varnow::RemoteData
