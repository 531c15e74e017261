#pragma once

#include <filesystem>

// The pictures that go with the stories that players share.
void WriteStoryImages(const std::filesystem::path& folder);
