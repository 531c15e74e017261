#pragma once

#include "engine/core/Json.h"
#include "engine/storage/Files.h"

// Where the local analytics services keep their records, one JSON object a line. Nothing leaves the machine.
namespace AnalyticsFile
{
inline constexpr std::size_t SizeLimit = 256 << 10; // bytes; the older half goes when it is reached

Path Location();
void Append(std::string_view service, std::string_view kind, const Json& details);
} // namespace AnalyticsFile
