#include "remotedata/crosspromo/CrossPromoListing.h"

#include "remotedata/RemoteFiles.h"
#include "remotedata/crosspromo/CrossPromoNames.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Varnow::RemoteData
{
namespace
{
using namespace CrossPromoNames;

// Follows the parser's events with no more than a depth and the listed files that are kept. The parser itself keeps a
// bit for each open bracket, not a call, so however deep the text is nested, nothing here recurses.
class ListingReader
{
public:
    ListingReader(std::string_view savedTextName, const std::function<bool(std::string_view)>& isUsed)
        : m_SavedTextName(savedTextName), m_IsUsed(isUsed)
    {
    }

    bool null() { return Value(nullptr); }
    bool boolean(bool value) { return Value(value); }
    bool number_integer(Json::number_integer_t value) { return Value(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Value(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Value(value); }
    bool string(std::string& value) { return Value(std::move(value)); }
    bool binary(Json::binary_t&) { return false; } // no JSON text holds one
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name)
    {
        if (m_Depth == RootMembers)
            m_IsCrcsNext = name == "crcs";
        else if (m_Depth == ListedFiles && m_InCrcs)
            m_Name = std::move(name);
        return true;
    }

    template <class Error>
    bool parse_error(std::size_t, const std::string&, const Error&)
    {
        return false;
    }

    sCrossPromoListing Take() { return {.isObject = m_IsObject, .files = std::move(m_Files)}; }

private:
    static constexpr std::size_t RootMembers = 1; // the open brackets around the root's members
    static constexpr std::size_t ListedFiles = 2; // and around the CRCs' members

    // A value that the root gives "crcs" takes the place of any before it, as a key given twice keeps its last value.
    void StartMember(bool isObject)
    {
        if (m_Depth == 0)
            m_IsObject = isObject;
        else if (m_Depth == RootMembers && std::exchange(m_IsCrcsNext, false))
        {
            m_Files = isObject ? std::optional(AssetList()) : std::nullopt;
            m_Places.clear();
            m_InCrcs = isObject;
        }
    }

    template <class Scalar>
    bool Value(Scalar&& value)
    {
        StartMember(false);
        if (IsKeptFile())
            List(TextForm(Json(std::forward<Scalar>(value))));
        return true;
    }

    bool Open(bool isObject)
    {
        StartMember(isObject);
        if (IsKeptFile())
            List("");
        ++m_Depth;
        return true;
    }

    bool Close()
    {
        --m_Depth;
        m_InCrcs = m_InCrcs && m_Depth >= ListedFiles;
        return true;
    }

    // Whether the value that starts now is the CRC of a file that the listing keeps.
    bool IsKeptFile() const
    {
        return m_Depth == ListedFiles && m_InCrcs && m_IsUsed(m_Name) && !m_Name.starts_with('.') &&
               !IsUnsafeName(m_Name) && LocalKey(m_Name) != m_SavedTextName;
    }

    void List(std::string crc)
    {
        const auto [place, isNew] = m_Places.try_emplace(m_Name, m_Files->size());
        if (isNew)
            m_Files->push_back({m_Name, std::move(crc)});
        else
            (*m_Files)[place->second].crc = std::move(crc);
    }

    std::string_view m_SavedTextName;
    const std::function<bool(std::string_view)>& m_IsUsed;
    std::size_t m_Depth = 0;
    bool m_IsObject = false;
    bool m_IsCrcsNext = false; // the root's key just read is "crcs"
    bool m_InCrcs = false;     // within the CRCs' object, at any depth
    std::string m_Name;        // of the listed file whose CRC comes next
    std::optional<AssetList> m_Files;
    std::map<std::string, std::size_t, std::less<>> m_Places; // of the kept files, in m_Files
};
} // namespace

sCrossPromoListing ReadCrossPromoListing(std::string_view text, std::string_view savedTextName,
                                         const std::function<bool(std::string_view name)>& isUsed)
{
    ListingReader reader(savedTextName, isUsed);
    return Json::sax_parse(text, &reader) ? reader.Take() : sCrossPromoListing();
}
} // namespace Varnow::RemoteData
