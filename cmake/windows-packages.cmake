# The Windows build's packages: `cmake --build <dir> --target msi` writes a per-user MSI with
# Debian's wixl (package wixl), `--target zip` a portable zip. Both hold korvelin-mass.exe and,
# when the build has it, the window program korvelin.exe.
include(${CMAKE_CURRENT_LIST_DIR}/install-modes.cmake)
set(KORVELIN_MSI_ICON ${PROJECT_SOURCE_DIR}/resources/windows/korvelin.ico)
set(korvelin_package_name korvelin-${PROJECT_VERSION}-windows-x64)

install(TARGETS korvelin-mass RUNTIME DESTINATION .)
set(korvelin_programs $<TARGET_FILE:korvelin-mass>)
set(KORVELIN_MSI_WINDOW_FILE "")
set(KORVELIN_MSI_SHORTCUT "")
set(KORVELIN_MSI_SHORTCUT_REF "")
if(TARGET korvelin)
  install(TARGETS korvelin RUNTIME DESTINATION .)
  list(APPEND korvelin_programs $<TARGET_FILE:korvelin>)
  string(CONCAT KORVELIN_MSI_WINDOW_FILE
    "              <File Id=\"korvelin.exe\" Name=\"korvelin.exe\""
    " Source=\"korvelin.exe\"/>")
  # The Start menu entry, with the icon; the window is the program a user starts from there.
  string(CONCAT KORVELIN_MSI_SHORTCUT
    "      <Directory Id=\"ProgramMenuFolder\">\n"
    "        <Component Id=\"StartMenuShortcut\" Guid=\"80d49a67-f127-48e2-b3d2-6fe2ad0d4949\">\n"
    "          <Shortcut Id=\"KorvelinShortcut\" Name=\"Korvelin\""
    " Description=\"${PROJECT_DESCRIPTION}\" Target=\"[INSTALLDIR]korvelin.exe\""
    " WorkingDirectory=\"INSTALLDIR\" Icon=\"korvelin.ico\"/>\n"
    "          <RegistryValue Root=\"HKCU\" Key=\"Software\\Korvelin\" Name=\"StartMenuShortcut\""
    " Type=\"integer\" Value=\"1\" KeyPath=\"yes\"/>\n"
    "        </Component>\n"
    "      </Directory>")
  set(KORVELIN_MSI_SHORTCUT_REF "      <ComponentRef Id=\"StartMenuShortcut\"/>")
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
# The manual beside the README, in the folder its links name.
file(GLOB korvelin_manual CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
install(FILES ${korvelin_manual} DESTINATION docs)
set(KORVELIN_MSI_MANUAL_FILES "")
foreach(page IN LISTS korvelin_manual)
  get_filename_component(page_name ${page} NAME)
  string(APPEND KORVELIN_MSI_MANUAL_FILES
    "                <File Id=\"docs_${page_name}\" Name=\"${page_name}\""
    " Source=\"docs/${page_name}\"/>\n")
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# The files each package holds, as they are named there.
set(korvelin_package_files ${korvelin_programs} ${PROJECT_SOURCE_DIR}/README.md)
set(korvelin_licence ${PROJECT_SOURCE_DIR}/LICENSE)

# wixl takes only names relative to its folder: the MSI's files are copied beside its source.
set(korvelin_msi_stage ${PROJECT_BINARY_DIR}/packaging/msi)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/korvelin.wxs.in
               ${korvelin_msi_stage}/korvelin.wxs @ONLY)
set(KORVELIN_MSI ${PROJECT_BINARY_DIR}/${korvelin_package_name}.msi)
add_custom_command(
  OUTPUT ${KORVELIN_MSI}
  COMMAND ${CMAKE_COMMAND} -E copy ${korvelin_package_files} ${KORVELIN_MSI_ICON}
          ${korvelin_msi_stage}
  COMMAND ${CMAKE_COMMAND} -E copy ${korvelin_licence} ${korvelin_msi_stage}/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${korvelin_msi_stage}/docs
  COMMAND ${CMAKE_COMMAND} -E copy ${korvelin_manual} ${korvelin_msi_stage}/docs
  COMMAND wixl --arch x64 -o ${KORVELIN_MSI} korvelin.wxs
  WORKING_DIRECTORY ${korvelin_msi_stage}
  DEPENDS ${korvelin_msi_stage}/korvelin.wxs ${korvelin_package_files} ${korvelin_licence}
          ${KORVELIN_MSI_ICON} ${korvelin_manual}
  COMMENT "Writing ${korvelin_package_name}.msi"
  VERBATIM)
add_custom_target(msi DEPENDS ${KORVELIN_MSI})

# The zip: a folder of the package's name holding what the install rules above put down (the
# programs, the README, the manual and the licence), with the install's modes rather than the sources'.
set(KORVELIN_ZIP ${PROJECT_BINARY_DIR}/${korvelin_package_name}.zip)
set(korvelin_zip_stage ${PROJECT_BINARY_DIR}/packaging/zip)
file(MAKE_DIRECTORY ${korvelin_zip_stage})
add_custom_command(
  OUTPUT ${KORVELIN_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${korvelin_zip_stage}/${korvelin_package_name}
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR}
          --prefix ${korvelin_zip_stage}/${korvelin_package_name}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${KORVELIN_ZIP} --format=zip ${korvelin_package_name}
  WORKING_DIRECTORY ${korvelin_zip_stage}
  DEPENDS ${korvelin_package_files} ${korvelin_licence} ${korvelin_manual}
  COMMENT "Writing ${korvelin_package_name}.zip"
  VERBATIM)
add_custom_target(zip DEPENDS ${KORVELIN_ZIP})
