/*
 * Runs SQL on one SQLite connection and hands results back as rows of strings. A query is
 * prepared, gets its parameters bound, is stepped until it is done and is finalized on every way
 * out. A step that fails goes through Check, which throws with SQLite's own message.
 */
#include "host/net/Database.h"

#include <sqlite3.h>

namespace host {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
  if (const auto* text = std::get_if<std::string>(&parameter)) {
    // The null destructor makes SQLite keep the pointer without copying, so the text must outlive
    // the stepping; Query's initializer list does.
    return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), nullptr);
  }
  if (const auto* real = std::get_if<double>(&parameter)) {
    return sqlite3_bind_double(statement, index, *real);
  }
  return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(parameter));
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    // The text is fetched before its byte count, since converting a column can change the count. A
    // null column gives a null pointer and zero bytes, hence an empty string.
    const unsigned char* text = sqlite3_column_text(statement, column);
    row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

Database::Database(const std::string& path) : Handle(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.c_str(), &opened);
  // SQLite can hand out a handle even when opening fails, so it is owned before the check, which
  // reads the message from it.
  Handle.reset(opened);
  Check(result == SQLITE_OK);
}

std::vector<Database::Row> Database::Query(const char* statement,
                                           std::initializer_list<Parameter> parameters) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(Handle.get(), statement, -1, &prepared, nullptr) == SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

  int index = 0;
  for (const Parameter& parameter : parameters) {
    Check(Bind(prepared, ++index, parameter) == SQLITE_OK);
  }
  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    rows.push_back(ReadRow(prepared));
  }
  Check(result == SQLITE_DONE);
  return rows;
}

void Database::Check(bool succeeded) const {
  if (!succeeded) {
    throw Error(sqlite3_errmsg(Handle.get()));
  }
}

}  // namespace host
