#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace core {

class Table;

/// A value of the serialised-table text: nothing, a boolean, a number, a text or a record. Copies of a
/// value share its record.
class TableValue {
 public:
  TableValue() = default;
  TableValue(bool flag) : Content(flag) {}
  TableValue(double number) : Content(number) {}
  TableValue(int number) : Content(static_cast<double>(number)) {}
  TableValue(std::string text) : Content(std::move(text)) {}
  TableValue(const char* text) : Content(std::string(text)) {}
  TableValue(Table record);

  [[nodiscard]] bool IsNil() const { return std::holds_alternative<std::monostate>(Content); }

  /// Each gives nothing for a value of another kind.
  [[nodiscard]] std::optional<bool> Flag() const;
  [[nodiscard]] std::optional<double> Number() const;
  [[nodiscard]] std::optional<std::string> Text() const;
  [[nodiscard]] Table* Record() const;

  /// A field of a record; nothing when there is no such field, or no record.
  TableValue operator[](std::string_view name) const;
  /// The items 1, 2, 3 and so on of a record, up to the first gap.
  [[nodiscard]] std::vector<TableValue> Items() const;

  /// Records are equal when their fields are.
  bool operator==(const TableValue& other) const;

 private:
  std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Table>> Content;
};

/// A record: values under numbers and texts. No key holds nothing.
class Table {
 public:
  using Key = std::variant<double, std::string>;

  Table() = default;
  Table(std::initializer_list<std::pair<Key, TableValue>> fields);

  [[nodiscard]] TableValue Get(const Key& key) const;
  /// Setting nothing removes the key.
  void Set(Key key, TableValue value);
  /// Stores a value under the first free number from 1.
  void Append(TableValue value);

  [[nodiscard]] const std::map<Key, TableValue>& Fields() const { return Pairs; }

  bool operator==(const Table&) const = default;

 private:
  std::map<Key, TableValue> Pairs;
};

inline std::size_t TableLength(const Table& record) { return record.Fields().size(); }
/// A new record that shares the nested records of the old.
TableValue copy(const TableValue& value);
/// Copies the nested records too; one that is met twice is copied once.
TableValue deepcopy(const TableValue& value);

}  // namespace core
