# Tests of the GUI framework core: control base, simple controls, kit peers, resources, globals.

# Test fixtures shared by every GUI test: recording draw context, recording peer, fake resources.
add_library(zem_gui_test_support STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/support/RecordingDrawContext.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/FakePeer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/FakeResources.cpp)
target_link_libraries(zem_gui_test_support PUBLIC zem_gui)

zem_add_gtest(gui_control_base_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ControlBaseTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/RecordingDrawContextTest.cpp
  LIBS zem_gui_test_support)

zem_add_gtest(gui_simple_controls_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SimpleControlsTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/CopyBitmapFadedTest.cpp
  LIBS zem_gui_test_support)

zem_add_gtest(gui_resources_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/EmbeddedImagesTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ResourceWrappersTest.cpp
  LIBS zem_gui_test_support)

# Runs with an empty settings folder, so the settings read at load find nothing stored.
zem_add_gtest(gui_globals_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/GuiGlobalsTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/lsanSuppressions.cpp
  LIBS zem_gui_test_support)
set_tests_properties(gui_globals_test PROPERTIES
  ENVIRONMENT "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/empty-settings-folder")

# Kit peers, containers and the offscreen context, with a fake engine and pixel probes.
add_library(zem_gui_kit_test_support STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/support/FakeEngine.cpp)
target_link_libraries(zem_gui_kit_test_support PUBLIC zem_gui_test_support)

zem_add_gtest(gui_peers_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ControlPeerTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/KitDrawingTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ContainerTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/TextMenuPeersTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/EditorCycleTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/support/lsanSuppressions.cpp
  LIBS zem_gui_kit_test_support)
