# One Debian package of the three programs, made by CPack from the install rules, so that it
# holds whatever the project installs: `cmake --build build --target package` or
# `./run package`. dpkg-shlibdeps works out the library dependencies from the programs;
# DebianPackageLayout.cmake adds the copyright file and the changelog and compresses the man
# pages.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kaldera)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The address is a placeholder of the documentation domain: who distributes the package sets
# their own.
set(KALDERA_PACKAGE_MAINTAINER "The Kaldera developers <kaldera@example.org>" CACHE STRING
    "Maintainer of the Debian package: Name <address>")
set(CPACK_PACKAGE_CONTACT "${KALDERA_PACKAGE_MAINTAINER}")
# One paragraph of lines short enough for the package tools' listings.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "kaldera, a desktop program with one dialog per kind of problem (calculus,"
  "matrices, equations, base conversion) and plot windows; ksolve, a console"
  "solver that asks for its numbers one prompt at a time; and ktutor, a text-mode"
  "viewer of the tutorial.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# kaldera draws every dialog with the DejaVu Sans faces it loads from their files at run time;
# being data, not a library, dpkg-shlibdeps cannot find them. CPack merges this list with the
# libraries it finds.
if(TARGET kaldera)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
endif()
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianPackageLayout.cmake)
set(CPACK_KALDERA_LICENSE_FILE ${PROJECT_SOURCE_DIR}/LICENSE)
# A native package: its own changelog, in Debian's format, whose newest entry is this version.
set(CPACK_KALDERA_CHANGELOG_FILE ${CMAKE_CURRENT_LIST_DIR}/debian/changelog)
file(STRINGS ${CPACK_KALDERA_CHANGELOG_FILE} kaldera_changelog_top LIMIT_COUNT 1)
if(NOT kaldera_changelog_top MATCHES "^kaldera \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog needs an entry for ${PROJECT_VERSION} at its top")
endif()
include(CPack)

# The package test makes the package itself (the programs are built by then), unpacks it
# and runs the programs from there. Only a full build is packaged.
if(KALDERA_BUILD_TESTS AND KALDERA_BUILD_KALDERA AND KALDERA_WITH_GUI AND KALDERA_BUILD_KSOLVE
   AND KALDERA_BUILD_KTUTOR AND NOT KALDERA_SANITIZE)
  file(GLOB_RECURSE kaldera_man_pages CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/kaldera/*.1 ${PROJECT_SOURCE_DIR}/ksolve/*.1
       ${PROJECT_SOURCE_DIR}/ktutor/*.1 ${PROJECT_SOURCE_DIR}/kaldera/*.1.in
       ${PROJECT_SOURCE_DIR}/ktutor/*.1.in ${PROJECT_SOURCE_DIR}/ksolve/*.1.in)
  add_test(NAME package_unpacks_and_runs
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/PackageTest.sh ${CMAKE_CPACK_COMMAND}
                   ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/package-test ${PROJECT_VERSION}
                   ${CPACK_KALDERA_LICENSE_FILE} ${CPACK_KALDERA_CHANGELOG_FILE}
                   ${kaldera_man_pages})
endif()
