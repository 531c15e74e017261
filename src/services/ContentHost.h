#pragma once

#include "services/Service.h"

#include <filesystem>
#include <vector>

// The maker's content host: the files of its folders, as any static web server would serve them. A path names the
// first folder's file of that name, and a path that names no file goes on to the other services. A file is sent in
// pieces as it is read, so that however large it is, the host holds no more of it than a piece. One to a server, as it
// answers before the server's routes do.
class ContentHost : public Service
{
public:
    explicit ContentHost(std::filesystem::path folder) : m_Folders{std::move(folder)} {}
    explicit ContentHost(std::vector<std::filesystem::path> folders) : m_Folders(std::move(folders)) {}

    void AddRoutes(httplib::Server& server) override;

private:
    std::vector<std::filesystem::path> m_Folders;
};
