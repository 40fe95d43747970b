/*
 * Keeps a list of fields, each a key with closures over a value that lives elsewhere, so that one
 * declaration serves saving, checking, loading and resetting. Declarations come first and fix the
 * order of the fields and their new-game values. A store is to pass `faultIn` before `readFrom`,
 * since the loaders convert without checking again. `writeTo` keeps a copy of what it wrote,
 * against which `changedSinceWritten` compares; a reset or a load discards that copy, so the
 * record then counts as changed.
 */
#include "escape_frame/state_record.h"

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace nightlatch {

struct StateRecord::Field {
  std::string key;
  std::function<Json()> save;
  // The rest is empty for a key that is only ever written.
  std::function<bool(const Json&)> accepts;
  std::function<void(const Json&)> load;
  Json start;
  bool flag = false;
  bool clock = false;
};

namespace {

using Blank = StateRecord::ListOf::Blank;

bool within(const Json& value, StateRecord::Range range) {
  return value.is_number() && value.get<double>() >= range.lowest &&
         value.get<double>() <= range.highest;
}

bool isWholeWithin(const Json& value, StateRecord::Range range) {
  return within(value, range) && value.get<double>() == value.get<int>();
}

Json withBlank(Json list, Blank blank) {
  if (blank != Blank::None) list.insert(blank == Blank::First ? list.begin() : list.end(), "");
  return list;
}

/// None if `list` is no list, or lacks its blank.
std::optional<Json> withoutBlank(Json list, Blank blank) {
  if (!list.is_array()) return std::nullopt;
  if (blank == Blank::None) return list;
  // A list that must carry a blank cannot be empty; this also keeps `size() - 1` below from
  // wrapping round.
  if (list.empty()) return std::nullopt;
  const std::size_t place = blank == Blank::First ? 0 : list.size() - 1;
  if (list[place] != Json("")) return std::nullopt;
  list.erase(place);
  return list;
}

// The blank counts only at the end that the rule names; anywhere else it fails as no number.
// `insert` reports a repeated entry, so with a range of 1 to 3 the list 1, 2, 2 is refused while
// 2, 1 passes.
bool isListOf(const Json& value, StateRecord::ListOf rule) {
  const std::optional<Json> list = withoutBlank(value, rule.blank);
  std::set<int> seen;
  return list && std::ranges::all_of(*list, [&](const Json& entry) {
           return isWholeWithin(entry, rule.range) && seen.insert(entry.get<int>()).second;
         });
}

}  // namespace

StateRecord::StateRecord() = default;
StateRecord::~StateRecord() = default;

void StateRecord::reset_fun() {
  for (const Field& field : fields_) {
    if (field.load) field.load(field.start);
  }
  written_.clear();
}

void StateRecord::writeTo(Store& store) const {
  written_.clear();
  for (const Field& field : fields_) {
    written_.push_back(field.save());
    store.write(field.key, written_.back());
  }
}

// Derived keys are compared too, so a change in what they compute counts even though they are
// never loaded.
bool StateRecord::changedSinceWritten() const {
  if (written_.size() != fields_.size()) return true;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (!fields_[i].clock && fields_[i].save() != written_[i]) return true;
  }
  return false;
}

std::optional<std::string> StateRecord::faultIn(const Store& store) const {
  for (const Field& field : fields_) {
    const Json* value = store.read(field.key);
    if (value != nullptr && field.accepts && !field.accepts(*value)) {
      return field.key + " holds a value that it cannot have";
    }
  }
  return std::nullopt;
}

void StateRecord::readFrom(const Store& store) {
  for (const Field& field : fields_) {
    const Json* value = store.read(field.key);
    if (field.load) field.load(value != nullptr ? *value : field.start);
  }
  written_.clear();
}

// Read through `save`, so it is the present value, and derived numbers answer too. True gives 1, a
// fraction is cut off, so that 2.7 gives 2, and lists give none.
std::optional<int> StateRecord::number(std::string_view key) const {
  const auto field = std::ranges::find(fields_, key, &Field::key);
  if (field == fields_.end()) return std::nullopt;
  const Json value = field->save();
  if (!value.is_boolean() && !value.is_number()) return std::nullopt;
  return value.get<int>();
}

bool StateRecord::savesFlag(std::string_view key) const {
  const auto field = std::ranges::find(fields_, key, &Field::key);
  return field != fields_.end() && field->flag;
}

StateRecord::Declared StateRecord::declareFlags(
    std::string_view keys, std::initializer_list<std::reference_wrapper<bool>> flags) {
  return declareFlagFields(keys, flags, false);
}

StateRecord::Declared StateRecord::declareFlagsAsNumbers(
    std::string_view keys, std::initializer_list<std::reference_wrapper<bool>> flags) {
  return declareFlagFields(keys, flags, true);
}

StateRecord::Declared StateRecord::declareFlagFields(
    std::string_view keys, std::initializer_list<std::reference_wrapper<bool>> flags,
    bool asNumbers) {
  // Names and flags are walked in step, so they must match in number and order. `std::ws` skips
  // the space after a comma: "lamp, door" yields `lamp`, then `door`.
  std::istringstream names{std::string(keys)};
  for (bool& flag : flags) {
    std::string key;
    std::getline(names >> std::ws, key, ',');
    // Flags declared by the macros have no initial value of their own; this gives them one.
    flag = false;
    if (asNumbers) {
      fields_.push_back({key, [&flag] { return Json(flag ? 1 : 0); },
                         [](const Json& value) {
                           return isWholeWithin(value, {0, 1});
                         },
                         [&flag](const Json& value) { flag = value.get<int>() == 1; }, 0, true});
    } else {
      fields_.push_back({key, [&flag] { return Json(flag); },
                         [](const Json& value) { return value.is_boolean(); },
                         [&flag](const Json& value) { flag = value.get<bool>(); }, false, true});
    }
  }
  return {};
}

// `number` must have its new-game value by now, as it is copied here as the start. The closures
// hold a reference to it, so it must stay in place as long as the record is used.
StateRecord::Declared StateRecord::declare(std::string key, int& number, Range range) {
  fields_.push_back({std::move(key), [&number] { return Json(number); },
                     [range](const Json& value) { return isWholeWithin(value, range); },
                     [&number](const Json& value) { number = value.get<int>(); }, number});
  return {};
}

StateRecord::Declared StateRecord::declareClock(std::string key, int& number, Range range) {
  declare(std::move(key), number, range);
  fields_.back().clock = true;
  return {};
}

StateRecord::Declared StateRecord::declareClock(std::string key, double& number, Range range) {
  declare(std::move(key), number, range);
  fields_.back().clock = true;
  return {};
}

StateRecord::Declared StateRecord::declare(std::string key, double& number, Range range) {
  fields_.push_back({std::move(key), [&number] { return Json(number); },
                     [range](const Json& value) { return within(value, range); },
                     [&number](const Json& value) { number = value.get<double>(); }, number});
  return {};
}

StateRecord::Declared StateRecord::declare(std::string key, std::vector<int>& list, ListOf rule) {
  const auto save = [&list, rule] { return withBlank(list, rule.blank); };
  // Needs a value that `accepts` has passed, as the stripped list is dereferenced unasked. The
  // start value comes from `save` and so carries its blank as well.
  const auto load = [&list, rule](const Json& value) {
    list = withoutBlank(value, rule.blank)->get<std::vector<int>>();
  };
  fields_.push_back({std::move(key), save,
                     [rule](const Json& value) { return isListOf(value, rule); }, load, save()});
  return {};
}

// With `accepts` and `load` left empty, checks, loads and resets pass the field over.
StateRecord::Declared StateRecord::declareDerived(std::string key, std::function<int()> value) {
  fields_.push_back({std::move(key), std::move(value)});
  return {};
}

StateRecord::Declared StateRecord::declareDerived(std::string key,
                                                  std::function<std::vector<std::string>()> value) {
  fields_.push_back({std::move(key), std::move(value)});
  return {};
}

StateRecord::Declared StateRecord::declarePlaceholders(
    std::initializer_list<Placeholder> placeholders) {
  for (const Placeholder& placeholder : placeholders) {
    // Parsed at each save and not when declared, so malformed text throws only then. The text is
    // held by pointer and must outlive the record.
    fields_.push_back({placeholder.key, [json = placeholder.json] { return Json::parse(json); }});
  }
  return {};
}

}  // namespace nightlatch
