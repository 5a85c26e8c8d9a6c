# Tests of the editor host: its frame, open and close, ownership, the idle tick on a test clock,
# edit gestures for the host, the idle handler, and offscreen renders of a fake product editor.
file(GLOB gui_host_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/host/*.cpp)
zem_add_gtest(gui_host_test
  SOURCES ${gui_host_test_sources} ${CMAKE_CURRENT_SOURCE_DIR}/support/lsanSuppressions.cpp
  LIBS zem_gui_kit_test_support)
zem_write_renders_to(gui_host_test ${CMAKE_CURRENT_BINARY_DIR}/renders)

# The process-wide idle handler, in a program of its own: its timer is made once per process,
# so the test clock must be in place before the first editor is made.
file(GLOB gui_host_idle_handler_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/host/idle-handler/*.cpp)
zem_add_gtest(gui_host_idle_handler_test
  SOURCES ${gui_host_idle_handler_test_sources} ${CMAKE_CURRENT_SOURCE_DIR}/host/FakeProductEditor.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/support/lsanSuppressions.cpp
  LIBS zem_gui_kit_test_support)

# The editor host on a real X11 window of a private Xvfb server.
zem_add_gtest(gui_host_window_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/host/x11/EditorHostWindowTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/host/FakeProductEditor.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/support/lsanSuppressions.cpp
  LIBS zem_gui_kit_test_support zem_tools_common)

# The editor host's hints in a top-level window under a window manager (openbox) on a private Xvfb
# server, driven through XTest.
zem_add_gtest(gui_host_desktop_hints_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/host/x11/EditorHostDesktopHintsTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/host/FakeProductEditor.cpp
          ${PROJECT_SOURCE_DIR}/tests/platform/vstgui/views_lsan_suppressions.cpp
  LIBS zem_gui_kit_test_support zem_tools_common)

# Keys typed into the editor's edit box through XTest, on a private Xvfb with and without a
# window manager (openbox).
zem_add_gtest(gui_host_keyboard_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/host/x11/EditorHostKeyboardTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/host/FakeProductEditor.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/support/lsanSuppressions.cpp
  LIBS zem_gui_kit_test_support zem_tools_common)
