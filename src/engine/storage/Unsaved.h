#pragma once

#include <functional>
#include <string>
#include <string_view>

// What the disk refused, kept until it lands. An owner whose write or removal fails remembers it here, under the name
// of what it writes, with a way to write its newest contents again or remove it again; the engine tries once a later
// write lands, when the application pauses or quits, and in between on a back-off while the disk keeps refusing. Any
// thread may remember and forget; the writes again run on the engine's.
namespace Unsaved
{
// `writeAgain` answers true once it has landed, or when there is nothing left to write. A later call with the same
// name replaces it.
void Remember(std::string name, std::function<bool()> writeAgain);
void Forget(std::string_view name);                                              // after a write of it that landed
bool Note(std::string_view name, bool landed, std::function<bool()> writeAgain); // one of the two; answers `landed`
bool Any();

void WriteAgain();        // for the engine, at a pause or a quit: tries every one now
void WriteAgainWhenDue(); // for the engine, at the end of a frame: costs a comparison unless one is due
void NoteWriteLanded();   // from any thread: the disk takes writes again (a try's own writes do not say so)
void Clear();             // for the engine, when it starts and ends
} // namespace Unsaved
