#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store.h"

namespace nightlatch {

/// Flags of a state record that something depends on.
using Flags = std::vector<std::reference_wrapper<const bool>>;

/// True of no flags at all.
inline bool allSet(const Flags& flags) { return std::ranges::all_of(flags, std::identity{}); }
inline bool anySet(const Flags& flags) { return std::ranges::any_of(flags, std::identity{}); }

/// Open once all of `openedBy` are set, and until all of `closedBy` are. With no `closedBy` it
/// never closes again.
struct Gate {
  Flags openedBy;
  Flags closedBy;

  bool open() const { return allSet(openedBy) && !closedForGood(); }
  bool closedForGood() const { return !closedBy.empty() && allSet(closedBy); }
};

/// The progress of a game. Each field is declared once, under the key that saves it; resetting,
/// saving, checking and loading all follow from that.
class StateRecord {
 public:
  /// The values that a saved number may have.
  struct Range {
    int lowest;
    int highest;
  };

  /// A saved list holds numbers of a range, none of them twice. Some lists carry an empty text at
  /// one end in the store.
  struct ListOf {
    enum class Blank { None, First, Last };
    Range range;
    Blank blank = Blank::None;
  };

  /// A key that the store holds but that means nothing to a later run, with its value as JSON.
  struct Placeholder {
    const char* key;
    const char* json;
  };

  /// What a declaration leaves behind, so that it can stand among the members.
  struct Declared {};

  StateRecord();
  StateRecord(const StateRecord&) = delete;
  StateRecord& operator=(const StateRecord&) = delete;
  virtual ~StateRecord();

  /// Every field back to its new-game value.
  void reset_fun();
  void writeTo(Store& store) const;
  /// Whether any value but a clock's has changed since the record was last written to a store.
  bool changedSinceWritten() const;
  /// What is wrong with the saved values, if anything. An absent key is no fault.
  std::optional<std::string> faultIn(const Store& store) const;
  /// For a store without fault. An absent key gives its field the new-game value.
  void readFrom(const Store& store);

  /// A flag (0 or 1) or number by its key, for tools that follow a game. None for any other key.
  std::optional<int> number(std::string_view key) const;
  /// Whether the key saves a flag, as true and false or as 0 and 1.
  bool savesFlag(std::string_view key) const;

  // A field's value when it is declared is its new-game value; flags start false.

  /// `keys` are separated by commas.
  Declared declareFlags(std::string_view keys,
                        std::initializer_list<std::reference_wrapper<bool>> flags);
  /// The same, for flags that the store holds as the numbers 0 and 1.
  Declared declareFlagsAsNumbers(std::string_view keys,
                                 std::initializer_list<std::reference_wrapper<bool>> flags);
  Declared declare(std::string key, int& number, Range range);
  Declared declare(std::string key, double& number, Range range);
  /// A number that time moves on by itself: it is saved with the rest, but its change alone is
  /// no progress worth a save.
  Declared declareClock(std::string key, int& number, Range range);
  Declared declareClock(std::string key, double& number, Range range);
  Declared declare(std::string key, std::vector<int>& list, ListOf rule);
  /// Keys that are written from other fields and never read back.
  Declared declareDerived(std::string key, std::function<int()> value);
  Declared declareDerived(std::string key, std::function<std::vector<std::string>()> value);
  Declared declarePlaceholders(std::initializer_list<Placeholder> placeholders);

 private:
  struct Field;

  Declared declareFlagFields(std::string_view keys,
                             std::initializer_list<std::reference_wrapper<bool>> flags,
                             bool asNumbers);

  std::vector<Field> fields_;
  /// Each field's value as last written, in the order of `fields_`; empty before the first write.
  mutable std::vector<Json> written_;
};

}  // namespace nightlatch

#define NIGHTLATCH_JOIN_EXPANDED(a, b) a##b
#define NIGHTLATCH_JOIN(a, b) NIGHTLATCH_JOIN_EXPANDED(a, b)

/// Declares flags of a state record, each saved under its own name.
#define SAVED_FLAGS(...) \
  bool __VA_ARGS__;      \
  Declared NIGHTLATCH_JOIN(declaredAt, __LINE__) = declareFlags(#__VA_ARGS__, {__VA_ARGS__})

/// Declares flags that are saved as the numbers 0 and 1, each under its own name.
#define SAVED_FLAGS_AS_NUMBERS(...)                \
  bool __VA_ARGS__;                                \
  Declared NIGHTLATCH_JOIN(declaredAt, __LINE__) = \
      declareFlagsAsNumbers(#__VA_ARGS__, {__VA_ARGS__})

/// Declares a number from 0 to `highest`, starting at 0.
#define SAVED_COUNT(name, highest) \
  int name = 0;                    \
  Declared name##Declared = declare(#name, name, {0, highest})

/// Declares the live spots of a hub: at first all of them, from 1 to `count`.
#define SAVED_SPOTS(name, count)              \
  std::vector<int> name = numbersUpTo(count); \
  Declared name##Declared = declare(#name, name, {{1, count}, ListOf::Blank::First})
