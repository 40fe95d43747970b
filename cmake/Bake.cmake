set(NIGHTLATCH_BAKE_CACHE ${PROJECT_BINARY_DIR}/bake-cache CACHE PATH
    "Where baked pictures and sounds are kept for reuse; several build trees may share it")

# One package bakes on every core, but not all the time: two side by side fill the gaps.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS bake=2)

# Sets <result> to all that a bake of the package depends on.
function(nightlatch_bake_inputs result target assets package)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${assets}/${package}/*.svg ${assets}/${package}/*.abc ${assets}/kit/*.svg ${assets}/kit/*.abc)
  # The list itself is an input, so that removing a file bakes again.
  set(list ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.sources)
  file(CONFIGURE OUTPUT ${list} CONTENT "${sources}")
  set(${result} bake ${sources} ${list} PARENT_SCOPE)
endfunction()

# nightlatch_bake(<target> <assets dir> <package> <out dir>)
#
# A target that bakes <assets dir>/<package>, with the kit beside it, into <out dir>.
function(nightlatch_bake target assets package out)
  nightlatch_bake_inputs(inputs ${target} ${assets} ${package})
  add_custom_command(OUTPUT ${out}/library.json.gz
    COMMAND bake build ${assets} ${package} --out ${out} --cache ${NIGHTLATCH_BAKE_CACHE}
    DEPENDS ${inputs}
    JOB_POOL bake
    COMMENT "Baking ${package}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${out}/library.json.gz)
endfunction()

# nightlatch_render(<target> <assets dir> <package> <id> <png> <option of `bake preview`>...)
#
# A target that renders one symbol or drawing, on a clear ground.
function(nightlatch_render target assets package id png)
  nightlatch_bake_inputs(inputs ${target} ${assets} ${package})
  add_custom_command(OUTPUT ${png}
    COMMAND bake preview ${assets} ${package} ${id} --out ${png} --background none ${ARGN}
    DEPENDS ${inputs}
    COMMENT "Rendering ${id}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${png})
endfunction()
