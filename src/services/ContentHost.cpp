#include "services/ContentHost.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string_view>
#include <utility>

namespace
{
constexpr std::size_t Piece = 64 << 10; // bytes read and sent at a time

// A path within the folder: relative once its first slash is gone (joined to the folder, a path from the root would
// take its place), no step up, and nothing that a file system would read otherwise.
bool IsWithinFolder(std::string_view path)
{
    if (!path.starts_with('/') || path.find_first_of(std::string_view("\\\0", 2)) != path.npos)
        return false;
    const std::filesystem::path relative(path.substr(1));
    return !relative.empty() && relative.is_relative() &&
           std::ranges::none_of(relative, [](const auto& step) { return step == ".."; });
}

std::string ContentTypeOf(const std::filesystem::path& file)
{
    constexpr std::pair<std::string_view, std::string_view> types[] = {
        {".json", "application/json"}, {".xml", "application/xml"}, {".txt", "text/plain"}, {".png", "image/png"},
        {".jpg", "image/jpeg"},        {".jpeg", "image/jpeg"},     {".mp4", "video/mp4"}};
    const std::string extension = file.extension().string();
    for (const auto& [name, type] : types)
        if (extension == name)
            return std::string(type);
    return "application/octet-stream";
}

// Sends the file's bytes a piece at a time, as the connection takes them.
void SendFile(httplib::Response& response, const std::filesystem::path& file, std::size_t size)
{
    auto stream = std::make_shared<std::ifstream>(file, std::ios::binary);
    response.set_content_provider(
        size, ContentTypeOf(file), [stream](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            std::string piece(std::min(length, Piece), '\0');
            stream->seekg(std::streamoff(offset));
            stream->read(piece.data(), std::streamsize(piece.size()));
            return stream->gcount() > 0 && sink.write(piece.data(), std::size_t(stream->gcount()));
        });
}
} // namespace

void ContentHost::AddRoutes(httplib::Server& server)
{
    server.set_pre_routing_handler([folders = m_Folders](const httplib::Request& request, httplib::Response& response) {
        using enum httplib::Server::HandlerResponse;
        if ((request.method != "GET" && request.method != "HEAD") || !IsWithinFolder(request.path))
            return Unhandled;
        for (const std::filesystem::path& folder : folders)
        {
            std::error_code error;
            const std::filesystem::path file = folder / request.path.substr(1);
            if (!std::filesystem::is_regular_file(file, error))
                continue;
            const std::uintmax_t size = std::filesystem::file_size(file, error);
            if (error)
                return Unhandled;
            SendFile(response, file, size);
            return Handled;
        }
        return Unhandled;
    });
}
