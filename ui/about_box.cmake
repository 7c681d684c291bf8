# The about box, a library of its own so that tests can open it without the main window.
add_library(about_box STATIC about_box.cpp about_box.h)
target_link_libraries(about_box PUBLIC Qt6::Widgets PRIVATE korvelin_warnings)
target_include_directories(about_box PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
