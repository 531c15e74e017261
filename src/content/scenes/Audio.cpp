#include "content/scenes/Scenes.h"
#include "engine/core/EnumNames.h"
#include "engine/storage/Tables.h"
#include "game/audio/cAudioManager.h"

#include <nlohmann/json.hpp>

namespace
{
template <class Enum>
Enum IdOf(const Json& entry)
{
    const std::string name = entry.at("id");
    if (const std::optional<Enum> id = EnumFromName<Enum>(name))
        return *id;
    throw std::runtime_error("unknown id " + name);
}

void ReadAudioList(cAudioManager& audio, const Json& table)
{
    for (const Json& row : table.at("sounds"))
        audio.m_SoundsList.push_back({row.at("id"), IdOf<cAudioManager::eSound>(row), row.at("file"), row.at("looped"),
                                      row.at("delay"), row.at("ui"), row.at("volume")});
    for (const Json& row : table.at("music"))
        audio.m_MusicList.push_back(
            {row.at("id"), IdOf<cAudioManager::eMusic>(row), row.at("file"), row.at("looped"), row.at("volume")});
    for (const Json& row : table.at("ambient"))
        audio.m_AmbientList.push_back(
            {row.at("id"), IdOf<cAudioManager::eAmbient>(row), row.at("file"), row.at("volume")});
}
} // namespace

void AddAudio()
{
    AddLongLived("AudioListener").AddComponent<AudioListener>();
    auto& audio = Scene::AddObject("AudioManager").AddComponent<cAudioManager>();
    ReadTable("audio.json", [&](const Json& table) { ReadAudioList(audio, table); });
}
