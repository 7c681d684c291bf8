# Where `cmake --install` and the Debian package put the programs and their desktop
# integration, named by the application id (KORVELIN_APP_ID).
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/install-modes.cmake)

set(KORVELIN_ICON_SIZES 16 32 48 64 128 256)
set(KORVELIN_SCREENSHOTS_URL "${KORVELIN_HOMEPAGE}/raw/main/docs/screenshots"
    CACHE STRING "Where the software centre fetches the README's screenshots from")

install(TARGETS korvelin-mass RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/tools/korvelin-mass.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The window program, its manual page and its desktop files come only with a GUI build.
if(TARGET korvelin)
  install(TARGETS korvelin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvelin.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/${KORVELIN_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  configure_file(${PROJECT_SOURCE_DIR}/packaging/${KORVELIN_APP_ID}.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/packaging/${KORVELIN_APP_ID}.metainfo.xml @ONLY
                 FILE_PERMISSIONS ${KORVELIN_DATA_PERMISSIONS})
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${KORVELIN_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  set(korvelin_icon_root ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${KORVELIN_APP_ID}.svg
          DESTINATION ${korvelin_icon_root}/scalable/apps)
  foreach(size IN LISTS KORVELIN_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/${KORVELIN_APP_ID}.png
            DESTINATION ${korvelin_icon_root}/${size}x${size}/apps)
  endforeach()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/packaging.cmake)
