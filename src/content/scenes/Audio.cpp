/*
 * Adds the listener and the audio manager, and fills the manager's three lists of sounds, music
 * and ambient tracks from audio.json.
 */
#include "content/scenes/Scenes.h"
#include "engine/storage/TableValues.h"
#include "engine/storage/Tables.h"
#include "game/audio/cAudioManager.h"

#include <nlohmann/json.hpp>

namespace
{
void ReadAudioList(cAudioManager& audio, const Json& table)
{
    // Each id is stored twice, as text and as the enum value found for it, so a new row needs a
    // matching enumerator. The values follow the order of the entry's fields, and no column may be
    // left out, since `at` throws.
    for (const Json& row : table.at("sounds"))
        audio.m_SoundsList.push_back({row.at("id"), EnumInTable<cAudioManager::eSound>(row.at("id")), row.at("file"),
                                      row.at("looped"), row.at("delay"), row.at("ui"), row.at("volume")});
    for (const Json& row : table.at("music"))
        audio.m_MusicList.push_back({row.at("id"), EnumInTable<cAudioManager::eMusic>(row.at("id")), row.at("file"),
                                     row.at("looped"), row.at("volume")});
    for (const Json& row : table.at("ambient"))
        audio.m_AmbientList.push_back(
            {row.at("id"), EnumInTable<cAudioManager::eAmbient>(row.at("id")), row.at("file"), row.at("volume")});
}
} // namespace

void AddAudio()
{
    AddLongLived("AudioListener").AddComponent<AudioListener>();
    // Only the listener is made long-lived here; the manager is added as a plain object of the
    // scene.
    auto& audio = Scene::AddObject("AudioManager").AddComponent<cAudioManager>();
    ReadTable("audio.json", [&](const Json& table) { ReadAudioList(audio, table); });
}
