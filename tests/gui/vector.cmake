# Tests of the vector control library and the self-drawn option menu.

# Fixtures of these tests: a peer-like mouse driver, a container that peers its controls, an
# editor-less graphical engine, a context that records rounded rectangles.
add_library(zem_gui_vector_test_support STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/support/MouseDriver.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/PeeringContainer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/FakeGraphicalEngine.cpp)
target_link_libraries(zem_gui_vector_test_support PUBLIC zem_gui_test_support)

zem_add_gtest(gui_vector_controls_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/vector_base_palette_caption_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/vector_knob_drag_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/vector_fader_drag_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/vector_knob_drawing_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/vector_knob_edit_box_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/vector_meter_button_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/vector_dual_fader_test.cpp
  LIBS zem_gui_vector_test_support)

zem_add_gtest(gui_option_menu_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/vector_option_menu_test.cpp
  LIBS zem_gui_vector_test_support)

# Offscreen renders through the kit peers; writes the library's picture as PNG at zoom 1 and 2
# into the build tree's renders folder.
zem_add_gtest(gui_vector_render_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/vector_offscreen_render_test.cpp
          ${PROJECT_SOURCE_DIR}/tools/viewer/VectorGallery.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/support/lsanSuppressions.cpp
  LIBS zem_gui_kit_test_support)
zem_write_renders_to(gui_vector_render_test ${CMAKE_CURRENT_BINARY_DIR}/renders)
