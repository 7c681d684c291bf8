# The about box, a library of its own so that tests can open it without the main window.
add_library(about_box STATIC
  ${CMAKE_CURRENT_LIST_DIR}/about_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_box.h
  ${CMAKE_CURRENT_LIST_DIR}/about_box.ui)
set_target_properties(about_box PROPERTIES AUTOMOC ON AUTOUIC ON)
target_link_libraries(about_box PUBLIC Qt6::Widgets korvelin_resources PRIVATE korvelin_warnings)
target_include_directories(about_box PUBLIC ${CMAKE_CURRENT_LIST_DIR})
