/*
 * Answers the game's login, document listing and document update requests with JSON from a
 * PlayerStore. A login trades an access token for a session cookie, which the other two requests
 * must then send back. AddRoutes wraps the handlers in Respond, which gathers the request, a store
 * and the time into a Call and turns exceptions into a 500 answer. Handlers return an Answer, and
 * only the route's lambda writes to the HTTP response.
 */
#include "services/players/PlayerDatabase.h"

#include "services/players/PlayerStore.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace
{
using Document = PlayerStore::Document;
using Secret = PlayerStore::Secret;

constexpr std::string_view CookieName = "AuthSession=";
constexpr int DeepestNesting = 32;

struct Answer
{
    int status;
    Document body;
};

// A request, with all that is needed to answer it.
struct Call
{
    const httplib::Request& request;
    // Built anew for each request, so handlers running on different threads share no store object.
    PlayerStore store;
    std::int64_t now;
};

Answer Refusal(int status, const char* error, const char* reason)
{
    return {status, {{"error", error}, {"reason", reason}}};
}

Answer NotLoggedIn()
{
    return Refusal(401, "unauthorized", "The session cookie is missing or unknown.");
}

// Anything but an object when the text is no JSON, or is nested deeply enough to endanger the stack.
Document ParseBody(const std::string& text)
{
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Document::parse_event_t, Document&) {
        tooDeep |= depth > DeepestNesting;
        return !tooDeep;
    };
    // The last argument turns exceptions off: text that is no JSON gives a discarded value, which
    // is neither object nor array.
    const Document body = Document::parse(text, watchDepth, false);
    // Parsing goes on after the callback refuses a value and merely leaves it out, so the flag is
    // needed to reject the whole text rather than use a pruned document.
    return tooDeep ? Document() : body;
}

// Of a whole number. The library's own conversion wraps one above the range round to a negative one.
std::int64_t Saturated(const Document& whole)
{
    // For example 9223372036854775808, one above the signed maximum, comes back as
    // 9223372036854775807.
    if (whole.is_number_unsigned())
        return static_cast<std::int64_t>(std::min<std::uint64_t>(whole.get<std::uint64_t>(), INT64_MAX));
    return whole.get<std::int64_t>();
}

std::optional<std::string> SessionOwner(Call& call)
{
    const std::string cookies = call.request.get_header_value("Cookie");
    const std::size_t name = cookies.find(CookieName);
    if (name == std::string::npos)
        return std::nullopt;
    const std::string rest = cookies.substr(name + CookieName.size());
    // The value runs to the next semicolon or, without one, to the end of the header:
    // "AuthSession=abc; x=1" gives abc.
    return call.store.OwnerOf(Secret::SessionCookie, rest.substr(0, rest.find(';')));
}

Answer LogIn(Call& call)
{
    const std::string id = call.request.get_param_value("fid");
    // An empty optional equals no string, so a token without an owner is refused even when fid is
    // empty too.
    if (call.store.OwnerOf(Secret::AccessToken, call.request.get_param_value("access_token")) != id)
        return Refusal(401, "unauthorized", "The access token does not belong to this player.");

    // A player without a stored document gets one made up for the reply. The cookie and the time
    // are added to this copy only and are not stored.
    Document reply = call.store.Get(id).value_or(Document{{"first_time_login", true}});
    reply["db_cookie"] = std::string(CookieName) + call.store.Issue(Secret::SessionCookie, id);
    reply["server_time"] = call.now;
    return {200, reply};
}

Document RowFor(Call& call, const Document& key)
{
    // A key that is not a string gets a not_found row of its own, so one bad key does not fail the
    // whole list.
    const std::optional<Document> document = key.is_string() ? call.store.Get(key.get<std::string>()) : std::nullopt;
    if (!document)
        return {{"key", key}, {"error", "not_found"}};

    Document row{{"id", key}, {"key", key}, {"value", {{"rev", document->at("_rev")}}}};
    if (call.request.get_param_value("include_docs") == "true")
        row["doc"] = *document;
    return row;
}

Answer ListDocuments(Call& call)
{
    // Any known session may list documents; whose it is matters only for writing.
    if (!SessionOwner(call))
        return NotLoggedIn();
    const Document body = ParseBody(call.request.body);
    if (!body.contains("keys") || !body["keys"].is_array())
        return Refusal(400, "bad_request", "The body must list the keys.");

    Document rows = Document::array();
    for (const Document& key : body["keys"])
        rows.push_back(RowFor(call, key));
    return {200, {{"total_rows", call.store.Count()}, {"offset", nullptr}, {"rows", rows}}};
}

Answer PutDocument(Call& call)
{
    // The id is the part of the path that the route's pattern captured.
    const std::string id = call.request.matches[1];
    const std::optional<std::string> owner = SessionOwner(call);
    if (!owner)
        return NotLoggedIn();
    if (*owner != id)
        return Refusal(403, "forbidden", "A player may only write their own document.");
    Document document = ParseBody(call.request.body);
    if (!document.is_object())
        return Refusal(400, "bad_request", "The body must be a JSON object.");

    // A phone dates its scores by its own clock, which may run ahead.
    if (const auto time = document.find("new_score_time"); time != document.end() && time->is_number_integer())
        *time = std::min(Saturated(*time), call.now / 60);

    // By now a whole-number new_score_time is at most call.now / 60: with call.now at 6000 the
    // limit is 100, so 130 is stored as 100 and 90 is kept.
    call.store.Put(id, std::move(document));
    return {201, {{"ok", true}, {"id", id}, {"timestamp", call.now}}};
}

Answer Respond(Answer (*handler)(Call&), const httplib::Request& request, const std::filesystem::path& folder,
               std::int64_t now)
{
    try
    {
        // The store is built inside the try, so a failure to open it is answered like one in the
        // handler.
        Call call{request, PlayerStore(folder), now};
        return handler(call);
    }
    catch (const std::exception&)
    {
        return Refusal(500, "unknown_error", "The database is unavailable.");
    }
}
} // namespace

void PlayerDatabase::AddRoutes(httplib::Server& server)
{
    const auto route = [this](Answer (*handler)(Call&)) {
        // The lambda keeps a pointer to this object, which must therefore outlive the server's
        // handling of requests.
        return [this, handler](const httplib::Request& request, httplib::Response& response) {
            const Answer answer = Respond(handler, request, m_Folder, m_Now());
            response.status = answer.status;
            response.set_content(answer.body.dump(), "application/json");
        };
    };
    // The group in brackets becomes matches[1]; an id of more than 256 characters does not match.
    constexpr const char* UpdateHandler = "/runner_scores/_design/main/_update/putdoc/(.{1,256})";
    server.Get(R"(/v2/login\.php)", route(LogIn));
    server.Post("/runner_scores/_all_docs", route(ListDocuments));
    server.Post(UpdateHandler, route(PutDocument));
    server.Put(UpdateHandler, route(PutDocument));
}
