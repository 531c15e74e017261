#pragma once

#include "services/Service.h"

#include <filesystem>

// The maker's content host: the files of one folder, as any static web server would serve them.
class ContentHost : public Service
{
public:
    explicit ContentHost(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    void AddRoutes(httplib::Server& server) override;

private:
    std::filesystem::path m_Folder;
};
