#pragma once

#include "engine/core/Json.h"
#include "engine/storage/Files.h"

// Where the local analytics services keep their records, one JSON object a line. Nothing leaves the machine.
namespace AnalyticsFile
{
inline constexpr std::size_t SizeLimit = 256 << 10; // bytes; the older half goes when it is reached

Path Location();
// Adds a record. A log that cannot be read for its trim is left as it was and takes none until the game starts again.
void Append(std::string_view service, std::string_view kind, const Json& details);
} // namespace AnalyticsFile
