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
