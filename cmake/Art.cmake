# Fills share/nightlatch, beside the executables: the font, the icon, and each folder of assets/ baked.
# The target `art` bakes everything; `art_launcher`, `art_Game1`, ... bake one folder.

set(NIGHTLATCH_ART_FROM "" CACHE PATH "Another build tree, whose baked art this one shares")
set(NIGHTLATCH_BAKED_DIR ${PROJECT_BINARY_DIR}/share/nightlatch)

# For tests and tools. The app itself finds its art relative to its executable.
add_library(nightlatch_baked INTERFACE)
target_compile_definitions(nightlatch_baked INTERFACE
  NIGHTLATCH_BAKED_DIR="${NIGHTLATCH_BAKED_DIR}")

if(NIGHTLATCH_ART_FROM)
  file(CREATE_LINK ${NIGHTLATCH_ART_FROM}/share ${PROJECT_BINARY_DIR}/share SYMBOLIC)
else()
  # The faces of text fields: figures, and words.
  find_file(NIGHTLATCH_FONT DejaVuSerif-Bold.ttf PATHS /usr/share/fonts
            PATH_SUFFIXES truetype/dejavu dejavu TTF REQUIRED)
  configure_file(${NIGHTLATCH_FONT} ${NIGHTLATCH_BAKED_DIR}/DejaVuSerif-Bold.ttf COPYONLY)
  find_file(NIGHTLATCH_WORDS_FONT Vollkorn-Bold.ttf PATHS /usr/share/fonts
            PATH_SUFFIXES truetype/vollkorn vollkorn TTF REQUIRED)
  configure_file(${NIGHTLATCH_WORDS_FONT} ${NIGHTLATCH_BAKED_DIR}/Vollkorn-Bold.ttf COPYONLY)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Bake.cmake)

set(assets ${PROJECT_SOURCE_DIR}/assets)
file(GLOB packages CONFIGURE_DEPENDS RELATIVE ${assets} ${assets}/*)
list(REMOVE_ITEM packages kit pages)

add_custom_target(art ALL)
foreach(package ${packages})
  if(NIGHTLATCH_ART_FROM)
    add_custom_target(art_${package})
  else()
    nightlatch_bake(art_${package} ${assets} ${package} ${NIGHTLATCH_BAKED_DIR}/${package})
  endif()
  add_dependencies(art art_${package})
endforeach()

if(NOT NIGHTLATCH_ART_FROM)
  nightlatch_render(icon ${assets} launcher icon ${NIGHTLATCH_BAKED_DIR}/icon.png --size 256x256)
  add_dependencies(art icon)

  # The pages that the app's links open. The list of games marks those that have yet to be drawn.
  foreach(game RANGE 1 10)
    set(Game${game}_state soon)
    if(Game${game} IN_LIST packages)
      set(Game${game}_state ready)
    endif()
    nightlatch_render(cover${game} ${assets} launcher coverPicture${game}
      ${NIGHTLATCH_BAKED_DIR}/pages/cover${game}.png --centre --size 160x240 --zoom 2.36)
    add_dependencies(art cover${game})
  endforeach()
  file(GLOB pages CONFIGURE_DEPENDS RELATIVE ${assets} ${assets}/pages/*)
  foreach(page ${pages})
    configure_file(${assets}/${page} ${NIGHTLATCH_BAKED_DIR}/${page} @ONLY)
  endforeach()
endif()
