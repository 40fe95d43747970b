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
  find_file(NIGHTLATCH_FONT DejaVuSerif-Bold.ttf PATHS /usr/share/fonts
            PATH_SUFFIXES truetype/dejavu dejavu TTF REQUIRED)
  configure_file(${NIGHTLATCH_FONT} ${NIGHTLATCH_BAKED_DIR}/DejaVuSerif-Bold.ttf COPYONLY)

  # The pages that the app's links open are shipped as they are.
  file(GLOB pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/pages/*)
  foreach(page ${pages})
    cmake_path(GET page FILENAME file)
    configure_file(${page} ${NIGHTLATCH_BAKED_DIR}/pages/${file} COPYONLY)
  endforeach()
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
endif()
