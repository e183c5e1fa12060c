# Helpers for the targets most folders declare.

# kaldera_add_library(<target> SOURCES <file>... [LINKS <library>...])
# A static library whose public headers sit in the calling folder.
function(kaldera_add_library target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINKS")
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  kaldera_set_warnings(${target})
endfunction()

# kaldera_add_tool_dialog(<target> SOURCES <file>... [LINKS <library>...])
# The library of a tool's dialog, which registers the tool's row of the tool table
# (ToolTable.h). It joins kaldera_tools, the program's umbrella of every tool, whole: nothing
# else of the program refers to the row's object, which a plain static library would drop.
function(kaldera_add_tool_dialog target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINKS")
  kaldera_add_library(${target} SOURCES ${ARG_SOURCES} LINKS ${ARG_LINKS})
  target_link_libraries(kaldera_tools INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
endfunction()

# kaldera_add_tests(<target> SOURCES <file>... LINKS <library>... [OFFSCREEN])
# A GoogleTest program whose tests CTest runs one by one; OFFSCREEN runs them on Qt's
# offscreen platform. Nothing is built when tests are switched off.
function(kaldera_add_tests target)
  if(NOT KALDERA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 ARG "OFFSCREEN" "" "SOURCES;LINKS")
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LINKS})
  kaldera_set_warnings(${target})
  if(ARG_OFFSCREEN)
    gtest_discover_tests(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                         DISCOVERY_TIMEOUT 60)
  else()
    gtest_discover_tests(${target})
  endif()
endfunction()

# kaldera_discover_tests(<target> [AS_ORDINARY_USER <test>...] [PROPERTIES <name> <value>...]
#                        [<further gtest_discover_tests options>...])
# gtest_discover_tests, but the GoogleTest tests named after AS_ORDINARY_USER (Suite.Name) run
# through cmake/AsOrdinaryUser.sh: as an ordinary user when the tests run as root, since a
# test of refused reads and writes would find nothing refused to root. Such a test that is no
# longer in the program fails instead of passing with nothing run.
function(kaldera_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "AS_ORDINARY_USER;PROPERTIES")
  set(filter)
  if(ARG_AS_ORDINARY_USER)
    list(JOIN ARG_AS_ORDINARY_USER ":" excluded)
    set(filter TEST_FILTER "-${excluded}")
  endif()
  gtest_discover_tests(${target} ${filter} ${ARG_UNPARSED_ARGUMENTS} PROPERTIES ${ARG_PROPERTIES})
  foreach(test IN LISTS ARG_AS_ORDINARY_USER)
    add_test(NAME ${test}
             COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/AsOrdinaryUser.sh $<TARGET_FILE:${target}>
                     --gtest_filter=${test} --gtest_also_run_disabled_tests)
    set_tests_properties(${test} PROPERTIES ${ARG_PROPERTIES}
                         SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" SKIP_RETURN_CODE 77
                         FAIL_REGULAR_EXPRESSION "Running 0 tests")
  endforeach()
endfunction()
