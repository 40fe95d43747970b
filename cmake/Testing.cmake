find_package(GTest REQUIRED)
include(GoogleTest)

# nightlatch_test(<name> SOURCES <file>... LIBRARIES <target>...)
#
# A GoogleTest program, build/tests/<name>, each of whose tests is known to CTest. It includes its
# fixtures from tests/, and finds the baked art at NIGHTLATCH_BAKED_DIR.
function(nightlatch_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE
    ${arg_LIBRARIES} nightlatch_options nightlatch_baked GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
