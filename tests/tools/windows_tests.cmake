# What only the Windows build does. Under wine the tests need the prefix and the wineserver
# that scripts/test.d/50-windows.sh starts (WINEPREFIX, WINEDLLOVERRIDES).

# The user's settings are one registry for the whole prefix, and wine rewrites them whenever a
# program starts under another locale, so these tests run alone.
add_executable(tools_windows_program_test program_windows_test.cpp)
target_link_libraries(tools_windows_program_test PRIVATE korvelin_run_program GTest::gtest_main
                                                         korvelin_warnings)
add_dependencies(tools_windows_program_test korvelin-mass)
gtest_discover_tests(tools_windows_program_test TEST_PREFIX "tools_" PROPERTIES RUN_SERIAL TRUE)

# The rest drive the programs through wine from Linux scripts: cross builds only.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  return()
endif()
set(korvelin_emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
add_test(NAME tools_windows_regional_separator
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/regional_separator.sh
                 ${korvelin_emulator} $<TARGET_FILE:korvelin-mass>)
add_test(NAME tools_windows_console
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/console.sh ${korvelin_emulator}
                 $<TARGET_FILE:korvelin-mass>)
set_tests_properties(tools_windows_regional_separator tools_windows_console PROPERTIES
                     RUN_SERIAL TRUE)

# The Linux korvelin-mass of the same sources, built for the build machine, to compare with.
set(KORVELIN_HOST_MASS "" CACHE FILEPATH "korvelin-mass built for the build machine")
if(KORVELIN_HOST_MASS)
  add_test(NAME tools_windows_same_bytes_as_linux
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/same_bytes.sh ${KORVELIN_HOST_MASS}
                   ${korvelin_emulator} $<TARGET_FILE:korvelin-mass>
                   ${CMAKE_CURRENT_BINARY_DIR}/same-bytes)
endif()
