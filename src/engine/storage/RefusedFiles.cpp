#include "engine/storage/RefusedFiles.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/Files.h"

#include <fcntl.h>

#include <algorithm>
#include <mutex>

namespace
{
// One file of a use, as the record holds it.
struct Entry
{
    std::string use;
    std::string name; // at most OpenRecord::LongestName bytes of it
    std::string crc;

    bool operator==(const Entry&) const = default;
};

// The record in memory, shared by the main thread, which reads the refusals, and the threads that open.
struct Record
{
    std::mutex lock;
    Path file;                           // none before the engine starts
    std::vector<Entry> refused;          // opens that did not end at earlier launches, oldest first
    std::vector<std::string> inProgress; // the lines of the opens that have not ended yet
    std::size_t bytes = 0;               // of the file
    bool isStale = false;                // the file holds lines that no longer count, so the next write puts it afresh
    bool hasFailed = false;              // a write was refused, and logged
    std::function<void(std::string_view, const ListedFile&)> fault;
};

Record g_Record;

std::string_view Cut(std::string_view name)
{
    return name.substr(0, std::min(name.size(), OpenRecord::LongestName));
}

// Fields are kept apart by tabs and lines by line breaks, so those and the backslash are escaped.
std::string Escaped(std::string_view field)
{
    std::string escaped;
    for (const char c : field)
        escaped += c == '\\' ? "\\\\" : c == '\t' ? "\\t" : c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    return escaped;
}

std::string Unescaped(std::string_view field)
{
    std::string text;
    for (std::size_t at = 0; at < field.size(); ++at)
    {
        if (field[at] != '\\' || at + 1 == field.size())
        {
            text += field[at];
            continue;
        }
        const char next = field[++at];
        text += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return text;
}

std::string LineOf(const Entry& entry)
{
    return Escaped(entry.use) + '\t' + Escaped(entry.crc) + '\t' + Escaped(entry.name);
}

// A line as Write puts it, or none for one that a power cut cut short.
std::optional<std::pair<std::string, Entry>> Parse(std::string_view line)
{
    const std::vector<std::string> fields = Split(line, '\t');
    if (fields.size() != 4)
        return std::nullopt;
    return std::pair(fields[0], Entry{Unescaped(fields[1]), Unescaped(fields[3]), Unescaped(fields[2])});
}

// No fsync: the kernel holds what write() took however the game dies, and only a crash of the phone itself, which
// no file of ours causes, could lose it (see ARCHITECTURE.md for what an fsync would cost each picture).
bool Append(const Path& file, std::string_view bytes)
{
    Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    while (out && !bytes.empty())
    {
        const ssize_t written = write(out.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::size_t(std::max<ssize_t>(written, 0)));
    }
    return out && out.Close();
}

// With the lock held. Once the file holds lines that no longer count, or would grow past its bound, it is written
// afresh with the refusals and the opens that have not ended, this one among them.
void Write(std::string_view kind, const std::string& line)
{
    if (g_Record.file.empty() || Files::IsHalted())
        return;
    const std::string text = fmt::format("{}\t{}\n", kind, line);
    if (g_Record.isStale || g_Record.bytes + text.size() > OpenRecord::LargestRecord)
    {
        std::string afresh;
        for (const Entry& entry : g_Record.refused)
            afresh += "refused\t" + LineOf(entry) + '\n';
        for (const std::string& open : g_Record.inProgress)
            afresh += "open\t" + open + '\n';
        if (Files::Replace(g_Record.file, afresh))
        {
            g_Record.bytes = afresh.size();
            g_Record.isStale = false;
            return;
        }
    }
    if (Append(g_Record.file, text))
        g_Record.bytes += text.size();
    else if (!std::exchange(g_Record.hasFailed, true))
        Log::Warning("The record of files being opened cannot be written: {}", std::generic_category().message(errno));
}
} // namespace

void RefusedFiles::Refuse(std::string_view name, std::string_view crc)
{
    m_CRCs.insert_or_assign(std::string(name), std::string(crc));
}

// A refusal of an earlier launch for another CRC is forgotten: its listing has changed.
bool RefusedFiles::IsRefused(std::string_view name, std::string_view crc) const
{
    if (const auto refused = m_CRCs.find(name); refused != m_CRCs.end() && refused->second == crc)
        return true;
    const std::scoped_lock lock(g_Record.lock);
    const auto same = [&](const Entry& entry) { return entry.use == m_Use && entry.name == Cut(name); };
    const auto found = std::ranges::find_if(g_Record.refused, same);
    if (found == g_Record.refused.end())
        return false;
    if (found->crc == crc)
        return true;
    g_Record.refused.erase(found);
    g_Record.isStale = true;
    return false;
}

FileOpening::FileOpening(std::string_view use, const ListedFile& file)
{
    if (file.name.empty())
        return;
    std::unique_lock lock(g_Record.lock);
    m_Line = LineOf({std::string(use), std::string(Cut(file.name)), file.crc});
    g_Record.inProgress.push_back(m_Line);
    Write("open", m_Line);
    const auto fault = g_Record.fault;
    lock.unlock();
    if (fault)
        fault(use, file);
}

FileOpening::~FileOpening()
{
    if (m_Line.empty())
        return;
    const std::scoped_lock lock(g_Record.lock);
    if (const auto open = std::ranges::find(g_Record.inProgress, m_Line); open != g_Record.inProgress.end())
        g_Record.inProgress.erase(open);
    Write("done", m_Line);
}

void OpenRecord::Load()
{
    const std::scoped_lock lock(g_Record.lock);
    g_Record.file = Paths::Data() / "OpenFiles.log";
    g_Record.refused.clear();
    g_Record.inProgress.clear();
    g_Record.isStale = g_Record.hasFailed = false;
    const std::string text = Files::Read(g_Record.file).value_or("");
    g_Record.bytes = text.size();

    std::vector<Entry> unfinished;
    for (const std::string& line : Split(text, '\n'))
    {
        const auto parsed = line.empty() ? std::nullopt : Parse(line);
        if (line.empty() || (parsed && parsed->first == "refused"))
        {
            if (parsed && std::ranges::count(g_Record.refused, parsed->second) == 0)
                g_Record.refused.push_back(parsed->second);
            continue;
        }
        g_Record.isStale = true;
        if (parsed && parsed->first == "open")
            unfinished.push_back(parsed->second);
        else if (const auto open = parsed ? std::ranges::find(unfinished, parsed->second) : unfinished.end();
                 parsed && parsed->first == "done" && open != unfinished.end())
            unfinished.erase(open);
    }
    for (Entry& entry : unfinished)
    {
        Log::Warning(
            "The {} {} was being opened when the game last ended, so it is refused while it is listed the same",
            entry.use, entry.name);
        if (std::ranges::count(g_Record.refused, entry) == 0)
            g_Record.refused.push_back(std::move(entry));
    }
    if (g_Record.refused.size() > MostRefused)
    {
        g_Record.refused.erase(g_Record.refused.begin(), g_Record.refused.end() - MostRefused);
        g_Record.isStale = true;
    }
}

std::vector<ListedFile> OpenRecord::TakeUnfinished(std::string_view use)
{
    const std::scoped_lock lock(g_Record.lock);
    std::vector<ListedFile> taken;
    for (const Entry& entry : g_Record.refused)
        if (entry.use == use)
            taken.push_back({entry.name, entry.crc});
    if (std::erase_if(g_Record.refused, [&](const Entry& entry) { return entry.use == use; }) > 0)
        g_Record.isStale = true;
    return taken;
}

void OpenRecord::InjectFault(std::function<void(std::string_view use, const ListedFile& file)> whileOpening)
{
    const std::scoped_lock lock(g_Record.lock);
    g_Record.fault = std::move(whileOpening);
}
