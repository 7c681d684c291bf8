# Run by CPack on the staged tree before the Debian package is packed. Debian keeps manual
# pages and the changelog compressed and the licence in the copyright file; `cmake --install`
# keeps the plain layout of other systems.
function(compress_in_place file)
  # -n leaves out the name and time stamp, so the same file gives the same package.
  execute_process(COMMAND gzip -9 -n -f "${file}" RESULT_VARIABLE gzip_failed)
  if(gzip_failed)
    message(FATAL_ERROR "cannot compress ${file}")
  endif()
endfunction()

if(CPACK_GENERATOR STREQUAL "DEB")
  set(staged_prefix "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

  file(GLOB manual_pages "${staged_prefix}/${CPACK_KORVELIN_MANDIR}/man[1-9]/*.[1-9]")
  foreach(page IN LISTS manual_pages)
    compress_in_place("${page}")
  endforeach()

  set(staged_docdir "${staged_prefix}/${CPACK_KORVELIN_DOCDIR}")
  file(RENAME "${staged_docdir}/LICENSE" "${staged_docdir}/copyright")
  file(COPY_FILE "${CPACK_KORVELIN_CHANGELOG}" "${staged_docdir}/changelog")
  compress_in_place("${staged_docdir}/changelog")
endif()
