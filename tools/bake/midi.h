#pragma once

#include <string>

namespace nightlatch::bake {

/// How long the score behind a MIDI file of abc2midi's lasts, closing rests included.
double scoreSeconds(const std::string& midi);

/// The same music followed by silence, in which a synthesiser lets it ring out.
std::string withSilenceAfter(const std::string& midi, double seconds);

}  // namespace nightlatch::bake
