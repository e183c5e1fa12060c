# kaldera_install_man_page(<page.N.in>)
# Installs a manual page that names the folders of the prefix it is installed into. The page
# is configured when it is installed (by `cmake --install --prefix`, or by CPack for the
# package), so it names where the files really are, whatever prefix the build was configured
# with. In the page: @KALDERA_INSTALL_BINDIR@ and @KALDERA_INSTALL_DATADIR@, absolute.
function(kaldera_install_man_page source)
  get_filename_component(page ${source} NAME_WLE)
  string(REGEX MATCH "[1-9]$" section ${page})
  if(NOT section)
    message(FATAL_ERROR "kaldera_install_man_page: ${source} has no section number")
  endif()
  set(configured ${CMAKE_CURRENT_BINARY_DIR}/man/${page})
  install(CODE "
    foreach(folder [[BINDIR:${CMAKE_INSTALL_BINDIR}]] [[DATADIR:${CMAKE_INSTALL_DATADIR}]])
      string(REGEX REPLACE \":.*\" \"\" name \"\${folder}\")
      string(REGEX REPLACE \"^[^:]*:\" \"\" path \"\${folder}\")
      if(NOT IS_ABSOLUTE \"\${path}\")
        set(path \"\${CMAKE_INSTALL_PREFIX}/\${path}\")
      endif()
      set(KALDERA_INSTALL_\${name} \"\${path}\")
    endforeach()
    configure_file([[${source}]] [[${configured}]] @ONLY)
  ")
  install(FILES ${configured} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
