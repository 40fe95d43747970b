/*
 * Runs an Xvfb server as a child process and works it from outside: programs find it through
 * `DISPLAY`, xdotool makes the taps, and pictures are read from the server's framebuffer file. The
 * constructor returns only once the display number is known, since `start` needs it.
 */
#include "app/screen.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "platform/sdl/renderer.h"

namespace nightlatch {

Screen::Screen(std::filesystem::path folder) : folder_(std::move(folder)) {
  // The server picks a free display, and writes its number here once it is ready.
  const std::filesystem::path numberFile = folder_ / "display";
  // `creat` leaves the descriptor open across exec, so the server inherits it under the same
  // number.
  const int descriptor = creat(numberFile.c_str(), 0600);
  const std::string size = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight);
  server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(descriptor),
                                           "-screen", "0", size + "x24", "-fbdir", folder_,
                                           "-nocursor", "-noreset"});
  close(descriptor);
  waitUntil("the X server", [&] {
    if (!server_->running()) throw std::runtime_error("the X server has ended");
    std::ifstream file(numberFile);
    // Good only if the end of the line was read too, so a half-written number is not taken.
    return std::getline(file, display_).good();
  });
}

std::unique_ptr<Process> Screen::start(std::vector<std::string> command) const {
  command.insert(command.begin(), {"env", "DISPLAY=:" + display_});
  return std::make_unique<Process>(std::move(command));
}

void Screen::tap(Point pixel) const {
  const auto text = [](double value) { return std::to_string(static_cast<int>(value)); };
  if (!start({"xdotool", "mousemove", text(pixel.x), text(pixel.y), "click", "1"})->succeeds()) {
    throw std::runtime_error("xdotool has failed");
  }
}

/// The server draws straight into a file, which ends with the pixels.
Image Screen::shot() const {
  Image image(kScreenWidth, kScreenHeight, 0);
  const auto size = static_cast<std::streamsize>(image.pixels().size_bytes());
  std::ifstream file(folder_ / "Xvfb_screen0", std::ios::binary);
  // Counted back from the end, so the length of what precedes the pixels need not be known.
  file.seekg(-size, std::ios::end).read(reinterpret_cast<char*>(image.pixels().data()), size);
  if (!file) throw std::runtime_error("cannot read the screen");
  return image;
}

double likeness(const Image& one, const Image& other, const Rect& part) {
  const auto ones = one.pixels();
  const auto others = other.pixels();
  int same = 0;
  for (double y = part.y; y < part.bottom(); ++y) {
    for (double x = part.x; x < part.right(); ++x) {
      // Needs whole-number edges and two images of one width: a y of 0.5 would move the index by
      // half a row.
      const auto index = static_cast<std::size_t>(y * one.width() + x);
      // The top byte is left out: 0xFF102030 and 0x00102030 count as the same.
      same += ((ones[index] ^ others[index]) & 0xFFFFFF) == 0;
    }
  }
  return same / (part.width * part.height);
}

}  // namespace nightlatch
