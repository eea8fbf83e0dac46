#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace host {

/// An SQLite file. Values reach a statement only as bound parameters.
class Database {
 public:
  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  using Parameter = std::variant<std::int64_t, double, std::string>;
  /// Each column as text; empty for null.
  using Row = std::vector<std::string>;

  /// Opens or creates the file. Every failure here throws `Error`.
  explicit Database(const std::string& path);

  /// Runs one statement, whose `?1`, `?2` and so on are the parameters.
  std::vector<Row> Query(const char* statement, std::initializer_list<Parameter> parameters = {});

 private:
  void Check(bool succeeded) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> Handle;
};

}  // namespace host
