#pragma once

#include "kit/Signal.h"

#include <filesystem>

// Writes 16-bit PCM behind the plain 44-byte header; throws if the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Clip& clip);
