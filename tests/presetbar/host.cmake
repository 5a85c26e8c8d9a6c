# The whole editor host with the preset bar, opened offscreen with a fake product editor:
# routing, zoom and editor size, mouse factor, file dialogs, bar commands driven by injected
# mouse events, and PNG renders of the bar's states and of the zoomed editor.
if(NOT TARGET zem_presetbar_test_support)
  return()
endif()
zem_add_gtest(presetbar_editor_host_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/EditorHostWithBarTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/EditorHostWithBarRenderTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/BarEditorHost.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/../gui/host/FakeProductEditor.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/../gui/support/lsanSuppressions.cpp
  LIBS zem_presetbar_test_support zem_gui_kit_test_support)
# Where the renders go: a folder of the build tree that the test prints.
zem_write_renders_to(presetbar_editor_host_test ${CMAKE_CURRENT_BINARY_DIR}/renders)

# The same host opened in a host's window under a window manager: what its dialogs belong to,
# and that a minimised dialog comes back when asked for again (under openbox and metacity).
zem_add_gtest(presetbar_editor_host_window_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/EditorHostDialogOwnerTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/EditorHostDialogInSightTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/BarEditorHost.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/../gui/host/FakeProductEditor.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/../gui/support/lsanSuppressions.cpp
  LIBS zem_presetbar_test_support zem_gui_kit_test_support zem_tools_common)
