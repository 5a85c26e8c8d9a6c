# Tests of the editor host: its frame, open and close, ownership, the idle tick on a test clock,
# edit gestures for the host, the idle handler, and offscreen renders of a fake product editor.
file(GLOB gui_host_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/host/*.cpp)
zem_add_gtest(gui_host_test
  SOURCES ${gui_host_test_sources} ${CMAKE_CURRENT_SOURCE_DIR}/support/lsanSuppressions.cpp
  LIBS zem_gui_kit_test_support)
