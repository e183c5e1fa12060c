# Installs the build into a fresh prefix, then opens help topic 2011 with a probe standing
# where the installed program stands (PREFIX/bin), and with one standing elsewhere that finds
# the help file only through the standard data locations.
# Arguments: BUILD_DIR, PROBE (the probe program), WORK_DIR (emptied first).
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${prefix} failed")
endif()
foreach(file bin/kaldera share/kaldera/KALDERA.HLP share/man/man1/kaldera.1)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# probe_help(<where> <expected help file> [ENV...])
function(probe_help where expected)
  file(MAKE_DIRECTORY ${where})
  file(COPY ${PROBE} DESTINATION ${where})
  get_filename_component(probe_name ${PROBE} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${ARGN}
                          ${where}/${probe_name} 2011
                  OUTPUT_VARIABLE output RESULT_VARIABLE failed)
  if(failed OR NOT output MATCHES "file ${expected}\n" OR NOT output MATCHES "page [^\n]*/2011.html")
    message(FATAL_ERROR "probe in ${where}: expected help file ${expected} and topic 2011, got:\n"
                        "${output}")
  endif()
endfunction()

probe_help(${prefix}/bin ${prefix}/share/kaldera/KALDERA.HLP)
probe_help(${WORK_DIR}/elsewhere ${prefix}/share/kaldera/KALDERA.HLP
           XDG_DATA_HOME=${WORK_DIR}/nothing XDG_DATA_DIRS=${prefix}/share)
