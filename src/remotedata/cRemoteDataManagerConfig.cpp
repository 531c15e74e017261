// The configuration set of cRemoteDataManager, and the version gates.

#include "app/QorApp.h"
#include "engine/core/Numbers.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "remotedata/RemoteFiles.h"
#include "remotedata/cRemoteData.h"
#include "remotedata/cRemoteDataManager.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Varnow::RemoteData
{
namespace
{
// The result is the same reference, so it lives no longer than `value`.
const Json& AsObject(const Json& value)
{
    if (!value.is_object())
        throw std::runtime_error("the configuration has something else where an object belongs");
    return value;
}

// A fraction goes to the nearest whole number, and a tie to the even one.
int ToVersionNumber(const Json& value)
{
    // Rounding turns 2.5 into "2" and 3.5 into "4". The number goes on as text, not through a cast
    // to int, because casting a double outside int's range is undefined, whereas ParseInt can
    // answer with nothing.
    const std::string text =
        value.is_number_float() ? fmt::format("{:.0f}", std::nearbyint(value.get<double>())) : TextForm(value);
    if (const std::optional<int> number = ParseInt(text))
        return *number;
    throw std::runtime_error("a version number is not a 32-bit integer");
}
} // namespace

void cRemoteDataManager::AddConfigSet()
{
    Object().AddComponent<cRemoteData>(std::string(m_ConfigCRCName), cRemoteData::eFileType::JSON, "vnconf01.dat");
    OnRemoteDataProcessed.Subscribe(this, &cRemoteDataManager::ProcessConfigJson);
}

void cRemoteDataManager::ProcessConfigJson(cRemoteData& remoteData, const std::string& crcName)
{
    // The event is raised for every set, so the others are dropped by name before anything is
    // parsed.
    const std::optional<Json> text = crcName == m_ConfigCRCName ? remoteData.ParseJsonString() : std::nullopt;
    if (!text)
        return;

    const Json* config = FindMember(*text, "config");
    // A true answer means that the check under way uses roots just given up, so it is stopped and
    // a new one asked for. If AsObject or ChooseRoots throws, the version numbers below are not
    // reached.
    if (config && SetDownloadRoot(ChooseRoots(AsObject(*config))))
    {
        StopCRCDownload();
        m_State = eState::STATE_DOWNLOAD_CRC_REQUEST;
    }
    // Once "config" exists, a "misc" beside it at the root is not looked at.
    if (const Json* misc = FindMember(config ? *config : *text, "misc"); misc && misc->is_object())
        ParseConfigJson(*misc);
}

std::vector<std::string> cRemoteDataManager::ChooseRoots(const Json& config) const
{
    // A "cdn" member wins over "urls" even when its list is empty: an empty "cdn" next to a "urls"
    // root gives m_InitialDownloadRoots, not that root.
    std::vector<std::string> roots;
    if (const Json* cdn = FindMember(config, "cdn"))
        cdn->get_to(roots);
    else if (const Json* urls = FindMember(config, "urls"))
    {
        if (const Json* root = FindMember(AsObject(*urls), "root"))
            roots.push_back(root->get<std::string>());
    }
    return roots.empty() ? m_InitialDownloadRoots : roots;
}

void cRemoteDataManager::ParseConfigJson(const Json& misc)
{
    StoreVersionNumbers(misc);
    ProcessKMinVMin();
}

// Answers whether there was any.
bool cRemoteDataManager::StoreVersionNumbers(const Json& misc)
{
    const std::pair<std::string_view, std::string_view> keys[] = {
        {"v", m_config_v_key}, {"vmin", m_config_vmin_key}, {"kmin", m_config_kmin_key}};
    bool any = false;
    // A member left out keeps its stored number, so a gate is lifted by sending 0, not by omitting
    // it.
    for (const auto& [member, key] : keys)
        if (const Json* number = FindMember(misc, member))
        {
            StoredSettings::SetInt(key, ToVersionNumber(*number));
            any = true;
        }
    return any;
}

void cRemoteDataManager::SetupKminVminParams()
{
    for (std::string_view key : {m_config_v_key, m_config_vmin_key, m_config_kmin_key})
        if (!StoredSettings::HasKey(key))
            StoredSettings::SetInt(key, 0);
}

void cRemoteDataManager::SetConfigParameter_V(int value)
{
    StoredSettings::SetInt(m_config_v_key, value);
}

void cRemoteDataManager::SetConfigParameter_VMin(int value)
{
    StoredSettings::SetInt(m_config_vmin_key, value);
}

void cRemoteDataManager::SetConfigParameter_KMin(int value)
{
    StoredSettings::SetInt(m_config_kmin_key, value);
}

// It goes by the stored numbers, so it works offline too.
void cRemoteDataManager::ProcessKMinVMin()
{
    QorApp* app = QorApp::m_Instance;
    if (!app || app->m_P4Version == 0)
        return;
    // A stored 0 means no gate. For build 120, a stored 120 gives false and 121 gives true.
    const auto buildIsBelow = [app](std::string_view key) {
        const int wanted = StoredSettings::GetInt(key);
        return wanted != 0 && app->m_P4Version < wanted;
    };

    // The forced update comes first, and on every call: build 100 with kmin 110 and v 120 gets
    // only that. The optional offer is made once per manager object, unless
    // m_ShowVMinMessageWhenResuming lets it repeat.
    if (buildIsBelow(m_config_kmin_key))
        app->ShowVersionForceUpdate();
    else if (buildIsBelow(m_config_v_key) && (m_ShowVMinMessageWhenResuming || !m_HasShownVMinMessage))
    {
        m_HasShownVMinMessage = true;
        app->ShowVersionUpdate();
    }
}
} // namespace Varnow::RemoteData
