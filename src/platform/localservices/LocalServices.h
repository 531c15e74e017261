#pragma once

#include "engine/storage/Files.h"
#include "engine/web/Loopback.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class LocalServer;

// Where the maker's services are: the hosts that the settings name, or else the local ones. The local names never
// change, so they may be stored.
namespace Hosts
{
std::vector<std::string> Content(); // the content-delivery host, then the maker's web host
std::string Login();
std::string Data();
std::string SocialPictures(); // always local
} // namespace Hosts

// Runs the content host and the player database inside the game, unless the settings name other hosts for them all.
// They start on a thread of their own, so the first frame does not wait.
class LocalServices
{
public:
    static constexpr const char* PictureFolder = "pictures"; // in their folder; served by Hosts::SocialPictures
    static Path Folder();                                    // where they keep their data

    LocalServices();
    ~LocalServices();

private:
    std::unique_ptr<LocalServer> m_Server; // written by the starting thread
    std::shared_future<LoopbackServer> m_Started;
    std::optional<LoopbackRoute> m_Route;
};
