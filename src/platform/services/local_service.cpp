/*
 * Turns requests into timers on the stage's scheduler, and symbols into clips on the stage's root.
 */
#include "platform/services/local_service.h"

#include "platform/services/network.h"

namespace nightlatch {
namespace {

constexpr Duration kTimeToReceive = 200ms;
constexpr Duration kTimeToFail = 1s;

}  // namespace

// A machine that gives no network information counts as offline.
bool LocalService::online() const { return networkActive(platform_.device).value_or(false); }

void LocalService::post(Action event) {
  platform_.stage.scheduler().after(*this, 0s, std::move(event));
}

TimerId LocalService::fetch(Action received, Action failed) {
  Scheduler& scheduler = platform_.stage.scheduler();
  // The network is looked at once, when the request is made: losing it during the 200 ms still
  // ends in `received`.
  return online() ? scheduler.after(*this, kTimeToReceive, std::move(received))
                  : scheduler.after(*this, kTimeToFail, std::move(failed));
}

Clip& LocalService::present(const std::string& symbol) {
  Stage& stage = platform_.stage;
  return stage.root().addChild(std::make_unique<Clip>(stage, art_.symbol(symbol)), symbol);
}

void LocalService::dismiss(Clip& clip) { platform_.stage.root().removeChild(clip); }

}  // namespace nightlatch
