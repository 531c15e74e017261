/*
 * Keeps the alarms in memory, sorted by time, and writes the whole list to the file after a
 * change. Set keeps the order and TakeDue depends on it, as it cuts the due alarms off the front.
 * The public methods take the lock and Save expects it to be held already, so Save must not lock
 * again. While the book is held, Save only marks that something changed, and Release does the
 * writing.
 */
#include "platform/phone/local/AlarmBook.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Unsaved.h"

#include <nlohmann/json.hpp>

namespace
{
Json ToJson(const Alarm& alarm)
{
    return {{"link", alarm.link},        {"time", alarm.time}, {"id", alarm.id},
            {"title", alarm.title},      {"text", alarm.text}, {"channel", alarm.channel},
            {"userInfo", alarm.userInfo}};
}

Alarm FromJson(const Json& entry)
{
    return {entry.at("link"), ToInt64(entry.at("time")), ToInt(entry.at("id")), entry.at("title"),
            entry.at("text"), entry.at("channel"),       entry.at("userInfo")};
}
} // namespace

AlarmBook::AlarmBook(Path file) : m_File(std::move(file))
{
    const std::string text = Files::ReadKept(m_File).value_or("[]"); // outside the try: it ends the game
    try
    {
        // The entries are not sorted here: their order in the file is the order by time in which
        // Save wrote them.
        const Json entries = ParseJson(text).value();
        for (const Json& entry : entries)
            m_Alarms.push_back(FromJson(entry));
    }
    catch (const std::exception&)
    {
        Log::Warning("Phone: {} is damaged; its alarms are lost", m_File.string());
        // One bad entry also drops the good ones read before it, so the book starts either
        // complete or empty.
        m_Alarms.clear();
    }
}

AlarmBook::~AlarmBook()
{
    // The retry that Save left behind points to this book, so it has to be withdrawn before the
    // book is gone.
    if (m_Unsaved) // and not another book's on the same file
        Unsaved::Forget(m_File.string());
}

void AlarmBook::Set(Alarm alarm)
{
    const std::scoped_lock lock(m_Lock);
    std::erase_if(m_Alarms, [&](const Alarm& other) { return other.link == alarm.link; });
    // An alarm goes behind those of the same time: with alarms at 100 and 200, a new one for 100
    // lands between them.
    const auto later = std::ranges::upper_bound(m_Alarms, alarm.time, {}, &Alarm::time);
    m_Alarms.insert(later, std::move(alarm));
    Save();
}

void AlarmBook::Cancel(std::string_view link)
{
    const std::scoped_lock lock(m_Lock);
    if (std::erase_if(m_Alarms, [&](const Alarm& alarm) { return alarm.link == link; }) > 0)
        Save();
}

bool AlarmBook::Has(std::string_view link) const
{
    const std::scoped_lock lock(m_Lock);
    return std::ranges::find(m_Alarms, link, &Alarm::link) != m_Alarms.end();
}

std::vector<Alarm> AlarmBook::All() const
{
    const std::scoped_lock lock(m_Lock);
    return m_Alarms;
}

std::vector<Alarm> AlarmBook::TakeDue(std::int64_t now)
{
    const std::scoped_lock lock(m_Lock);
    // An alarm for exactly this moment is due too: of 100, 200 and 300, a now of 200 takes the
    // first two.
    const auto firstLater = std::ranges::upper_bound(m_Alarms, now, {}, &Alarm::time);
    const std::vector<Alarm> due(m_Alarms.begin(), firstLater);
    m_Alarms.erase(m_Alarms.begin(), firstLater);
    if (!due.empty())
        Save();
    return due;
}

void AlarmBook::Hold()
{
    const std::scoped_lock lock(m_Lock);
    m_Held = true;
}

void AlarmBook::Release()
{
    const std::scoped_lock lock(m_Lock);
    // Without a Hold before it this does nothing. Both marks are cleared before Save runs, which
    // would otherwise only note the change again.
    if (std::exchange(m_Held, false) && std::exchange(m_ChangedWhileHeld, false))
        Save();
}

// A refusal is written again, so that the alarms go off after the game has quit; they go off while it runs anyway.
void AlarmBook::Save() const
{
    if (m_Held)
    {
        m_ChangedWhileHeld = true;
        return;
    }
    Json entries = Json::array();
    for (const Alarm& alarm : m_Alarms)
        entries.push_back(ToJson(alarm));
    // The retry takes the lock itself, so it must not run within this call, whose caller holds
    // that lock.
    m_Unsaved = !Unsaved::Note(m_File.string(), Files::Replace(m_File, WriteJson(entries)), [this] {
        const std::scoped_lock lock(m_Lock);
        Save();
        return false; // a landed write has forgotten itself, and a true here could forget a later refusal of another
                      // thread
    });
}
