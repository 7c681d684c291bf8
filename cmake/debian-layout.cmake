# Run by CPack on the staged tree before the Debian package is packed: Debian keeps manual
# pages compressed and the licence in the copyright file, while `cmake --install` keeps
# the plain layout of other systems.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(staged_prefix "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

  file(GLOB manual_pages "${staged_prefix}/${CPACK_KORVELIN_MANDIR}/man[1-9]/*.[1-9]")
  foreach(page IN LISTS manual_pages)
    # -n leaves out the name and time stamp, so the same page gives the same package.
    execute_process(COMMAND gzip -9 -n -f "${page}" RESULT_VARIABLE gzip_failed)
    if(gzip_failed)
      message(FATAL_ERROR "cannot compress ${page}")
    endif()
  endforeach()

  set(staged_docdir "${staged_prefix}/${CPACK_KORVELIN_DOCDIR}")
  file(RENAME "${staged_docdir}/LICENSE" "${staged_docdir}/copyright")
endif()
