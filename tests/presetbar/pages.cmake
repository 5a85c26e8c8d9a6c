# The preset browser and the configuration page: behaviour through the preset bar on a fake
# engine, and offscreen renders of both pages through the editor host with the bar.
if(NOT TARGET zem_presetbar_test_support)
  return()
endif()
zem_add_gtest(presetbar_pages_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PagesFixture.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/PresetBrowserTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/PresetBrowserUndoTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/ConfigPageTest.cpp
  LIBS zem_presetbar_test_support)

zem_add_gtest(presetbar_pages_render_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PagesRenderTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/BarEditorHost.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/../gui/host/FakeProductEditor.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/../gui/support/lsanSuppressions.cpp
  LIBS zem_presetbar_test_support zem_gui_kit_test_support)
zem_write_renders_to(presetbar_pages_render_test ${CMAKE_CURRENT_BINARY_DIR}/renders)
