#pragma once

#include "engine/storage/Files.h"

#include <map>
#include <mutex>
#include <vector>

// An alarm, and the notification that the receiver posts when it goes off.
struct Alarm
{
    std::string link;      // tells it from every other alarm
    std::int64_t time = 0; // Unix milliseconds
    int id = 0;
    std::string title;
    std::string text;
    std::string channel;
    std::map<std::string, std::string> userInfo;
};

// The alarms that are set, kept in a file so that they outlive the game. Any thread may use it.
class AlarmBook
{
public:
    explicit AlarmBook(Path file);
    ~AlarmBook();

    void Set(Alarm alarm); // in place of one with the same link
    void Cancel(std::string_view link);
    bool Has(std::string_view link) const;
    std::vector<Alarm> All() const; // soonest first
    std::vector<Alarm> TakeDue(std::int64_t now);

    // Until Release, changes are kept in memory alone, so that nothing is written before the game has read its files.
    void Hold();
    void Release();

private:
    void Save() const;

    Path m_File;
    mutable std::mutex m_Lock;
    std::vector<Alarm> m_Alarms;
    mutable bool m_Unsaved = false; // the disk refused the last write
    bool m_Held = false;
    mutable bool m_ChangedWhileHeld = false;
};
