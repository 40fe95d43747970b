/*
 * Turns the app's requests to the machine into SDL and system calls. A link's failure takes the
 * longest path: the watcher's callback only queues an SDL event, and the app's own callback runs
 * once the event loop gives that event to `handle`.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <memory>

#include "platform/sdl/browser.h"

namespace nightlatch {

// SDL_RegisterEvents returns the largest 32-bit value when it has no type left; `openLink` then
// reports no failures.
SdlDevice::SdlDevice(Log log) : speaker_(std::move(log)), linkFailed_(SDL_RegisterEvents(1)) {}

bool SdlDevice::openLink(const std::string& url, std::function<void()> failed) {
  return openInBrowser(url, [type = linkFailed_, failed = std::move(failed)](bool taken) {
    if (taken || type == static_cast<std::uint32_t>(-1)) return;
    SDL_Event event{};
    event.type = type;
    // The event carries a bare pointer, so `handle` takes over this copy and frees it. Any result
    // but 1 means that the event was not queued, and the copy is deleted here.
    event.user.data1 = new std::function<void()>(failed);
    if (SDL_PushEvent(&event) != 1) delete static_cast<std::function<void()>*>(event.user.data1);
  });
}

bool SdlDevice::handle(const SDL_Event& event) {
  if (event.type != linkFailed_) return false;
  const std::unique_ptr<std::function<void()>> failed(
      static_cast<std::function<void()>*>(event.user.data1));
  if (*failed) (*failed)();
  return true;
}

std::optional<std::vector<NetworkInterface>> SdlDevice::networkInterfaces() const {
  ifaddrs* first = nullptr;
  // None means that the system could not be asked; an empty list, that it named nothing but
  // loopback.
  if (getifaddrs(&first) != 0) return std::nullopt;
  const Handle<ifaddrs> addresses(first, freeifaddrs);

  constexpr unsigned kActive = IFF_UP | IFF_RUNNING;
  std::vector<NetworkInterface> interfaces;
  for (const ifaddrs* address = first; address != nullptr; address = address->ifa_next) {
    if ((address->ifa_flags & IFF_LOOPBACK) != 0) continue;
    // An interface is listed once for each of its addresses.
    const NetworkInterface found{address->ifa_name, (address->ifa_flags & kActive) == kActive};
    if (std::ranges::count(interfaces, found) == 0) interfaces.push_back(found);
  }
  return interfaces;
}

std::string SdlDevice::processorArchitecture() const {
  utsname system{};
  uname(&system);
  const std::string machine = system.machine;
  // Both armv7l and aarch64 become ARM, while x86_64 stays as it is.
  return machine.starts_with("arm") || machine.starts_with("aarch") ? "ARM" : machine;
}

void SdlDevice::keepScreenAwake() { SDL_DisableScreenSaver(); }

}  // namespace nightlatch
