# `cpack -G DEB`: a Debian package of whatever the install rules put in place, with its
# dependencies computed from the binaries by dpkg-shlibdeps.
set(KORVELIN_MAINTAINER "Korvelin authors <korvelin@example.org>"
    CACHE STRING "Name and address for the Maintainer field of the Debian package")

# Written to CPackConfig.cmake as they are: the description holds new lines.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME korvelin)
set(CPACK_PACKAGE_VENDOR "${KORVELIN_VENDOR}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${KORVELIN_HOMEPAGE}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

# Debian's synopsis style: lower case, no full stop.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mass calculator for pipes and solid round bars")
if(TARGET korvelin)
  string(CONCAT korvelin_package_contents
    "The package holds the window program korvelin, in Russian, and the\n"
    "command korvelin-mass, which gives the same results in a terminal for one\n"
    "piece or for a batch of TAB-separated lines such as a spreadsheet export.")
else()
  string(CONCAT korvelin_package_contents
    "The package holds the command korvelin-mass, which gives the results in a\n"
    "terminal for one piece or for a batch of TAB-separated lines such as a\n"
    "spreadsheet export.")
endif()
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Korvelin computes the mass of a length of pipe or of a solid round bar\n"
  "from its outer and inner diameters and its length in millimetres and the\n"
  "density of the material in kilograms per cubic decimetre:\n"
  "(D^2 - d^2) x 3.14 / 4 x L / 1000000 x density, rounded to grams. With\n"
  "3.14 in place of pi the masses come out 0.05 % below tables computed\n"
  "with pi. A solid bar is given the inner diameter 0.\n"
  "\n"
  "${korvelin_package_contents}\n"
  "\n"
  "Korvelin is free software under the MIT licence.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A cross build's package is for the target's architecture, which its toolchain names; CPack
# would otherwise label it with the build machine's. dpkg-shlibdeps finds the target's
# libraries by the binaries' own architecture.
if(KORVELIN_DEBIAN_ARCHITECTURE)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${KORVELIN_DEBIAN_ARCHITECTURE})
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVELIN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Plugins that dpkg-shlibdeps cannot see, since nothing links them: without a platform
# plugin the window cannot open, without the SVG plugins it shows only the small icon, and
# without fonts-wine the texts fall back to a wider face than the windows were drawn for.
if(TARGET korvelin)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, libqt6svg6, fonts-wine")
endif()
# Debian's layout of the staged tree: compressed manual pages, the licence as the copyright
# file, the package's changelog.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian-layout.cmake)
set(CPACK_KORVELIN_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_KORVELIN_DOCDIR ${CMAKE_INSTALL_DOCDIR})
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian-changelog.in
               ${PROJECT_BINARY_DIR}/packaging/debian-changelog @ONLY
               FILE_PERMISSIONS ${KORVELIN_DATA_PERMISSIONS})
set(CPACK_KORVELIN_CHANGELOG ${PROJECT_BINARY_DIR}/packaging/debian-changelog)

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/" "/out/")

include(CPack)
