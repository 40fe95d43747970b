/*
 * Sets a line of text with SDL_ttf, and lays it over a thicker copy of itself if an outline is
 * wanted. Size and outline are state of the face, so they are set anew for each text.
 */
#include "platform/sdl/font.h"

#include <SDL_ttf.h>

#include "platform/sdl/paint.h"

namespace nightlatch {
namespace {

/// SDL_ttf counts its starts, so each face has one of its own.
Handle<TTF_Font> openFace(const std::filesystem::path& file) {
  if (TTF_Init() != 0) failTo("start SDL_ttf");
  const auto close = [](TTF_Font* face) {
    TTF_CloseFont(face);
    TTF_Quit();
  };
  // The size is a placeholder, as set() chooses one each time. The plus turns the lambda into the
  // plain function pointer that a Handle keeps.
  return own(TTF_OpenFont(file.c_str(), 1), +close, "read " + file.string());
}

}  // namespace

Font::Font(const std::filesystem::path& file) : face_(openFace(file)) {
  // Full hinting would bend the letters away from their outlines.
  TTF_SetFontHinting(face_.get(), TTF_HINTING_LIGHT);
}

Image Font::set(const std::string& text, const Setting& setting) {
  TTF_SetFontSize(face_.get(), setting.size);
  Image fill = letters(text, setting.colour, 0);
  fill.origin = {0, 1.0 * TTF_FontAscent(face_.get())};
  if (setting.outline == 0) return fill;

  Image outlined = letters(text, setting.outlineColour, setting.outline);
  // The outlined letters reach further by the outline on every side. With an outline of 2 and an
  // ascent of 20, the fill moves by (2, 2) and the baseline starts at (2, 22).
  const Matrix inset{.tx = 1.0 * setting.outline, .ty = 1.0 * setting.outline};
  outlined.origin = inset.apply(fill.origin);
  paint(outlined, {std::make_shared<Image>(std::move(fill)), inset}, outlined.area());
  return outlined;
}

Image Font::letters(const std::string& text, Colour colour, int outline) {
  TTF_SetFontOutline(face_.get(), outline);
  // The casts keep the lowest byte: 0xFF8040 gives 0xFF, 0x80 and 0x40.
  const SDL_Color ink{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                      static_cast<Uint8>(colour), SDL_ALPHA_OPAQUE};
  return Image(*own(TTF_RenderUTF8_Blended(face_.get(), text.c_str(), ink), SDL_FreeSurface,
                    "set the text \"" + text + "\""));
}

}  // namespace nightlatch
