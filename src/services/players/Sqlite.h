#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

// One connection to an SQLite file, for one thread. Every failure throws; an open transaction then rolls back.
class Sqlite
{
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    explicit Sqlite(const std::filesystem::path& file);

    std::vector<Row> Run(const char* statement, std::initializer_list<Value> parameters = {});

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};
