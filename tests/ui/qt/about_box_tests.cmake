# The about box tests, included from this folder's CMakeLists.txt.
find_package(Qt6 REQUIRED COMPONENTS Test)

add_executable(about_box_test ${CMAKE_CURRENT_LIST_DIR}/about_box_test.cpp)
set_target_properties(about_box_test PROPERTIES AUTOMOC ON)
target_link_libraries(about_box_test PRIVATE about_box korvelin_version Qt6::Test korvelin_warnings)
add_test(NAME about_box_test COMMAND about_box_test)
set_tests_properties(about_box_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

if(TARGET korvelin)
  add_test(NAME about_box_e2e
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/about_box_e2e.sh
                   $<TARGET_FILE:korvelin>)
  set_tests_properties(about_box_e2e PROPERTIES TIMEOUT 120)
  korvelin_script_tests_launch(about_box_e2e)
endif()
