# Tests of the GUI framework core: control base, simple controls, kit peers, resources, globals.

# Test fixtures shared by every GUI test: recording draw context, recording peer, fake resources.
add_library(zem_gui_test_support STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/support/RecordingDrawContext.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/FakePeer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/FakeResources.cpp)
target_link_libraries(zem_gui_test_support PUBLIC zem_gui)

zem_add_gtest(gui_control_base_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ControlBaseTest.cpp
  LIBS zem_gui_test_support)
