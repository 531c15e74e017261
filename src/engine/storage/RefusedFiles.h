#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A file from outside as its listing names it: by its name, or its address, and the CRC that the listing gives its
// bytes ("" where the address alone names them).
struct ListedFile
{
    std::string name;
    std::string crc;
};

// The files from outside that one use turned down for their bytes (too large, a CRC that does not match, not parsing),
// and those whose open the game did not live through. The same listing would bring the same bytes, so such a file is
// not fetched or opened again until its listing changes. A refusal for its bytes lasts the run: a new launch asks
// once more. One for an open that killed the game lasts while the file is listed the same, at later launches too, as
// asking again would kill the game again. Main thread only.
class RefusedFiles
{
public:
    explicit RefusedFiles(std::string_view use) : m_Use(use) {}

    void Refuse(std::string_view name, std::string_view crc = {});
    bool IsRefused(std::string_view name, std::string_view crc = {}) const;

private:
    std::string m_Use;                                      // names its files in the record of opens
    std::map<std::string, std::string, std::less<>> m_CRCs; // by name
};

// Held for as long as a file from outside is opened (parsed, demuxed or decoded), on the thread that opens it: the
// worker or the video thread, never the main thread. The file is in the record of opens before the open begins and
// leaves it when the open ends, so the launch after a crash inside the open (memory, a signal, a fault in a library)
// finds it there, refuses it and logs it. A file without a name is not recorded.
class FileOpening
{
public:
    FileOpening(std::string_view use, const ListedFile& file);
    FileOpening(const FileOpening&) = delete;
    ~FileOpening();

private:
    std::string m_Line; // of the record, without its kind
};

// The record of opens: one small file in the data folder, of lines appended as opens begin and end.
namespace OpenRecord
{
// Opens that did not end: past this many, the oldest gives way. Each one cost the player a crash, so this is reached
// only after as many; one that gave way and kills the game again is recorded again.
inline constexpr std::size_t MostRefused = 32;
// Bytes of a name or an address that the record keeps, and compares: a picture's address is a few hundred.
inline constexpr std::size_t LongestName = 1024;
// Bytes that the record may grow to before it is written afresh with only what still counts. A line is at most its
// name, twice LongestName once escaped, and 80 bytes more; a trailer that loops for an hour writes two lines of about
// 40 bytes a loop of 6.4 s, so the record is written afresh less than once an hour.
inline constexpr std::size_t LargestRecord = 64 << 10;

void Load(); // for the engine, as it starts: the opens that did not end at earlier launches become refusals, logged

// For a use that keeps a stored record of its own: the files of that use whose open did not end, which the record
// then forgets.
std::vector<ListedFile> TakeUnfinished(std::string_view use);

// For tests: runs inside every open, once the record holds it, on the thread that opens. An empty one ends it.
void InjectFault(std::function<void(std::string_view use, const ListedFile& file)> whileOpening);
} // namespace OpenRecord
