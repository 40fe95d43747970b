#include "platform/store/store.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

namespace nightlatch {
namespace {

// Far beyond any save, and small enough that no file can exhaust memory or the stack.
constexpr std::size_t kMaxBytes = 1 << 20;
constexpr int kMaxDepth = 16;
constexpr int kMaxSetAside = 1000;

Json parseStore(const std::string& text) {
  if (text.size() > kMaxBytes) throw std::runtime_error("it is too large");
  Json values = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw std::runtime_error("it is nested too deeply");
    return true;
  });
  if (!values.is_object()) throw std::runtime_error("it holds no keys and values");
  return values;
}

bool isFree(Disk& disk, const std::string& file) {
  try {
    return !disk.read(file, 0);
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace

Store::Store(Disk& disk, Log log, std::string name)
    : disk_(disk),
      log_(std::move(log)),
      name_(std::move(name)),
      values_(std::make_unique<Json>(Json::object())) {
  try {
    if (const auto text = disk_.read(file(), kMaxBytes + 1)) *values_ = parseStore(*text);
  } catch (const std::exception& error) {
    setAside(error.what());
  }
}

Store::~Store() = default;

std::size_t Store::size() const { return values_->size(); }

const Json* Store::read(const std::string& key) const {
  const auto found = values_->find(key);
  return found == values_->end() ? nullptr : &*found;
}

void Store::write(const std::string& key, Json value) { (*values_)[key] = std::move(value); }

bool Store::flush() {
  return attempt("saved", [this] {
    makeWay();
    const std::string draft = file() + ".tmp";
    disk_.write(draft, values_->dump(1) + '\n');
    disk_.rename(draft, file());
  });
}

void Store::clear() {
  values_->clear();
  attempt("cleared", [this] {
    makeWay();
    disk_.remove(file());
  });
}

void Store::setAside(const std::string& reason) {
  log_("Store " + name_ + " cannot be used: " + reason);
  values_->clear();
  rejected_ = true;
  attempt("set aside", [this] { makeWay(); });
}

void Store::makeWay() {
  if (rejected_ && isFree(disk_, file())) rejected_ = false;
  for (int number = 1; rejected_; ++number) {
    if (number > kMaxSetAside) throw std::runtime_error("no name is free for the damaged file");
    const std::string aside = file() + ".damaged-" + std::to_string(number);
    if (!isFree(disk_, aside)) continue;
    disk_.rename(file(), aside);
    rejected_ = false;
    log_("Store " + name_ + " was set aside as " + aside);
  }
}

bool Store::attempt(const std::string& what, const std::function<void()>& steps) {
  try {
    steps();
    return true;
  } catch (const std::runtime_error& error) {
    log_("Store " + name_ + " could not be " + what + ": " + error.what());
    return false;
  }
}

Store& Stores::open(const std::string& name) {
  return stores_.try_emplace(name, disk_, log_, name).first->second;
}

}  // namespace nightlatch
