/*
 * Builds a walkthrough page as one HTML string, with a list item for each album page that holds
 * its sentence and its photos in order. A photo whose scene has a target gets a ring over it.
 * Nothing is stored here: the caller gets the text, whose picture and stylesheet links are
 * relative to the folder it is put in.
 */
#include "playtest/help_page.h"

#include <sstream>

namespace nightlatch::playtest {
namespace {

std::string escaped(const std::string& text) {
  std::string safe;
  for (const char c : text) {
    // Each character is looked at once, so the ampersand of a replacement is not itself replaced.
    safe += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
  }
  return safe;
}

/// Laid over the picture, which stays as the app draws it.
void writeRing(std::ostream& html, const Rect& target) {
  // Clipped first, so that a target running off the stage is ringed only up to the picture's edge.
  const Rect box = target.intersection(kStage);
  // Shares of the stage hold at whatever size the picture is shown: a quarter of the width gives
  // 25.
  const auto percent = [](double part, double whole) { return std::lround(100 * part / whole); };
  html << "<i style=\"left:" << percent(box.x, kStage.width)
       << "%;top:" << percent(box.y, kStage.height)
       << "%;width:" << percent(box.width, kStage.width)
       << "%;height:" << percent(box.height, kStage.height) << "%\"></i>";
}

void writePhoto(std::ostream& html, const Album::Photo& photo) {
  if (!photo.scene.sentence.empty()) html << "    <p>" << escaped(photo.scene.sentence) << "</p>\n";
  html << "    <figure><img src=\"" << photo.file << "\" width=\"" << kScreenWidth / 2
       << "\" height=\"" << kScreenHeight / 2 << "\" loading=\"lazy\" alt=\"\">";
  if (photo.scene.target) writeRing(html, *photo.scene.target);
  html << "</figure>\n";
}

}  // namespace

std::string helpPage(const std::string& title, const std::vector<Album::Page>& pages) {
  std::ostringstream html;
  html << R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>)"
       << escaped(title) << R"( · Nightlatch</title>
<link rel="stylesheet" href="../style.css">
</head>
<body>
<main>
<header>
  <p class="brand">Nightlatch</p>
  <h1>)"
       << escaped(title) << R"(</h1>
  <p>The way out, step by step. Read only as far as you need.</p>
</header>
<ol class="steps">
)";
  for (const Album::Page& page : pages) {
    html << "  <li>\n    <p>" << escaped(page.sentence) << "</p>\n";
    for (const Album::Photo& photo : page.photos) writePhoto(html, photo);
    html << "  </li>\n";
  }
  html << "</ol>\n</main>\n</body>\n</html>\n";
  return html.str();
}

}  // namespace nightlatch::playtest
