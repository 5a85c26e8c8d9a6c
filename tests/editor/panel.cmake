# Tests of the analyser panel: building, values pushed to it, control changes, edit boxes, and
# offscreen renders through the kit.

add_library(zem_editor_panel_test_support STATIC ${CMAKE_CURRENT_SOURCE_DIR}/support/PanelTestEngine.cpp)
target_link_libraries(zem_editor_panel_test_support PUBLIC zem_editor zem_gui_vector_test_support)

zem_add_gtest(editor_panel_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PanelNumberParserTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/PanelBuildTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/PanelParameterTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/PanelControlTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/PanelEditTextTest.cpp
          ${PROJECT_SOURCE_DIR}/tests/gui/support/lsanSuppressions.cpp
  LIBS zem_editor_panel_test_support)

# The panel in the real editor host, rendered offscreen through the kit; writes its pictures as
# PNG into the renders folder.
zem_add_gtest(editor_panel_render_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PanelRenderTest.cpp
          ${PROJECT_SOURCE_DIR}/tests/gui/host/FakeProductEditor.cpp
          ${PROJECT_SOURCE_DIR}/tests/gui/support/lsanSuppressions.cpp
  LIBS zem_editor zem_gui_kit_test_support)
zem_write_renders_to(editor_panel_render_test ${ZEM_EDITOR_RENDER_FOLDER})
