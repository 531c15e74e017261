#pragma once

#include "services/Service.h"

#include <cstdint>
#include <filesystem>
#include <functional>

// The online player database: the login service, and the two calls of the document database that the game makes.
// They answer in the same form as the hosted cluster, so the settings can name either.
class PlayerDatabase : public Service
{
public:
    using WallClock = std::function<std::int64_t()>; // Unix seconds; called from any thread

    PlayerDatabase(std::filesystem::path folder, WallClock now) : m_Folder(std::move(folder)), m_Now(std::move(now)) {}

    void AddRoutes(httplib::Server& server) override;

private:
    std::filesystem::path m_Folder;
    WallClock m_Now;
};
