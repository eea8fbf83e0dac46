/*
 * Holds the values that the table text describes. A TableValue keeps its record behind a shared
 * pointer, so a change made through one copy is seen through the others until copy or deepcopy
 * separates them. Table stores fields in an ordered map and lets every change go through Set,
 * which keeps nil out of it.
 */
#include "game/core/TableValue.h"

namespace core {
namespace {

template <class Kind>
std::optional<Kind> As(const auto& content) {
  const auto* value = std::get_if<Kind>(&content);
  return value != nullptr ? std::optional(*value) : std::nullopt;
}

TableValue CopyOnce(const TableValue& value, std::map<const Table*, TableValue>& copies) {
  const Table* source = value.Record();
  if (source == nullptr) {
    return value;
  }
  // The new record is entered before its fields are copied. A record that contains itself then
  // finds its own unfinished copy, which ends the recursion and gives the copy the same loop.
  const auto [entry, isNew] = copies.try_emplace(source, Table());
  if (isNew) {
    for (const auto& [key, field] : source->Fields()) {
      entry->second.Record()->Set(key, CopyOnce(field, copies));
    }
  }
  return entry->second;
}

}  // namespace

TableValue::TableValue(Table record) : Content(std::make_shared<Table>(std::move(record))) {}

std::optional<bool> TableValue::Flag() const { return As<bool>(Content); }

std::optional<double> TableValue::Number() const { return As<double>(Content); }

std::optional<std::string> TableValue::Text() const { return As<std::string>(Content); }

Table* TableValue::Record() const {
  const auto* record = std::get_if<std::shared_ptr<Table>>(&Content);
  return record != nullptr ? record->get() : nullptr;
}

TableValue TableValue::operator[](std::string_view name) const {
  return Record() != nullptr ? Record()->Get(std::string(name)) : TableValue();
}

std::vector<TableValue> TableValue::Items() const {
  std::vector<TableValue> items;
  while (Record() != nullptr) {
    // Items count from 1, so the next key is one more than the number collected: keys 1, 2 and 4
    // give two items.
    TableValue item = Record()->Get(static_cast<double>(items.size() + 1));
    if (item.IsNil()) {
      break;
    }
    items.push_back(std::move(item));
  }
  return items;
}

bool TableValue::operator==(const TableValue& other) const {
  // The variant compares records by pointer, so two separate records need this second look at
  // their fields.
  return Content == other.Content ||
         (Record() != nullptr && other.Record() != nullptr && *Record() == *other.Record());
}

Table::Table(std::initializer_list<std::pair<Key, TableValue>> fields) {
  for (const auto& [key, value] : fields) {
    Set(key, value);
  }
}

TableValue Table::Get(const Key& key) const {
  const auto found = Pairs.find(key);
  return found != Pairs.end() ? found->second : TableValue();
}

void Table::Set(Key key, TableValue value) {
  if (value.IsNil()) {
    Pairs.erase(key);
  } else {
    Pairs.insert_or_assign(std::move(key), std::move(value));
  }
}

void Table::Append(TableValue value) {
  int position = 1;
  // The first gap is filled, not the end: with keys 1 and 3 the value goes under 2. Appending nil
  // changes nothing.
  while (Pairs.contains(static_cast<double>(position))) {
    ++position;
  }
  Set(static_cast<double>(position), std::move(value));
}

// Dereferencing copies the Table, and the conversion back to a value gives that copy a shared
// pointer of its own.
TableValue copy(const TableValue& value) { return value.Record() != nullptr ? *value.Record() : value; }

TableValue deepcopy(const TableValue& value) {
  std::map<const Table*, TableValue> copies;
  return CopyOnce(value, copies);
}

}  // namespace core
