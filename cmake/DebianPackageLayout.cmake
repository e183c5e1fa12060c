# Run by CPack on the staged tree, just before it makes the .deb: adds what a Debian package
# carries beyond the install rules, so that `cmake --install` stays a plain install.
# - the copyright file, /usr/share/doc/PACKAGE/copyright, which is the project's licence;
# - the changelog of a native package, /usr/share/doc/PACKAGE/changelog.gz;
# - man pages and the changelog compressed with gzip (without a name or time stamp, so the
#   package is the same from one build to the next).
set(staged_prefix ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})

set(doc_dir ${staged_prefix}/share/doc/${CPACK_PACKAGE_NAME})
file(MAKE_DIRECTORY ${doc_dir})
file(COPY_FILE ${CPACK_KALDERA_LICENSE_FILE} ${doc_dir}/copyright)
file(CHMOD ${doc_dir}/copyright PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

file(COPY_FILE ${CPACK_KALDERA_CHANGELOG_FILE} ${doc_dir}/changelog)
file(CHMOD ${doc_dir}/changelog PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
execute_process(COMMAND gzip -9 --no-name --force -- ${doc_dir}/changelog RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress the changelog: ${status}")
endif()

file(GLOB man_pages ${staged_prefix}/share/man/man*/*.[1-9])
if(man_pages)
  execute_process(COMMAND gzip -9 --no-name --force -- ${man_pages} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip could not compress the man pages: ${status}")
  endif()
endif()
