#pragma once

#include <nlohmann/json.hpp>

#include "platform/display/library.h"

// What the baker and `Library` agree on. A baked folder holds pictures, sounds and an index:
//
//   symbols   a list in which each comes after all that it places, and names them by position
//   exports   name -> position
//   sounds    linkage name -> file
//
// A picture's mask is the lengths of its runs of clear and set cells in turn, row after row.

namespace nightlatch {

inline constexpr const char* kLibraryIndex = "library.json.gz";
/// Beside the baked folders, by the face of a text field.
inline constexpr const char* kFontFiles[] = {"DejaVuSerif-Bold.ttf", "Vollkorn-Bold.ttf"};

/// The many small records are lists of their fields, which keeps the index quick to read.
#define NIGHTLATCH_JSON_LIST(Type, ...)                                           \
  inline void to_json(nlohmann::json& json, const Type& value) {                  \
    const auto& [__VA_ARGS__] = value;                                            \
    json = nlohmann::json::array({__VA_ARGS__});                                  \
  }                                                                               \
  inline void from_json(const nlohmann::json& json, Type& value) {                \
    auto& [__VA_ARGS__] = value;                                                  \
    std::size_t next = 0;                                                         \
    [&](auto&... fields) { (json.at(next++).get_to(fields), ...); }(__VA_ARGS__); \
  }

NIGHTLATCH_JSON_LIST(Rect, x, y, width, height)
NIGHTLATCH_JSON_LIST(Pose, x, y, scaleX, scaleY, rotation, alpha)
NIGHTLATCH_JSON_LIST(FrameSpan, first, last)
NIGHTLATCH_JSON_LIST(Symbol::Label, name, frame)
NIGHTLATCH_JSON_LIST(TextStyle, initialText, size, anchor, colour, outlineColour, outlineWidth,
                     face)

#undef NIGHTLATCH_JSON_LIST

}  // namespace nightlatch
