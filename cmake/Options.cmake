# How everything is compiled. Every target links to nightlatch_options.

option(NIGHTLATCH_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_library(nightlatch_options INTERFACE)
target_compile_features(nightlatch_options INTERFACE cxx_std_20)
target_include_directories(nightlatch_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(nightlatch_options INTERFACE _GLIBCXX_ASSERTIONS)
target_compile_options(nightlatch_options INTERFACE
  -Wall -Wextra -Wshadow -Wpedantic -Werror
  # Designated initialisers leave fields at their defaults on purpose.
  -Wno-missing-field-initializers
  # GCC 12 reports overlapping copies inside std::string's own operator+ (its bug 105329).
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(NIGHTLATCH_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  target_compile_options(nightlatch_options INTERFACE ${sanitizers} -fno-omit-frame-pointer
    # The instrumentation makes GCC see uninitialised values in the standard library.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  target_link_options(nightlatch_options INTERFACE ${sanitizers})
endif()

find_program(NIGHTLATCH_CCACHE ccache)
if(NIGHTLATCH_CCACHE)
  # With paths made relative, every checkout shares one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${NIGHTLATCH_CCACHE})
endif()

find_program(NIGHTLATCH_MOLD mold)
if(NIGHTLATCH_MOLD)
  target_link_options(nightlatch_options INTERFACE -fuse-ld=mold)
endif()
