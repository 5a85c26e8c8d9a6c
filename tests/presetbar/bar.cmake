# The preset bar editor driven on an editor-less engine: commands, displays, clipboard, saving,
# zoom; and the editor host's zoom snapping. Only while the preset bar's library is built.
if(NOT TARGET zem_presetbar)
  return()
endif()
add_library(zem_presetbar_test_support STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/PresetBarTestBar.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/PresetBarFixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/../core/PresetTestProfile.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/../core/PresetImageBytes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/../platform/win32/TemporaryFolder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/../platform/win32/FakeDialogProgram.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/../platform/win32/DebugOutputCapture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/../platform/win32/TemporaryRegistryRoot.cpp)
target_link_libraries(zem_presetbar_test_support PUBLIC zem_presetbar zem_gui_vector_test_support GTest::gtest)

zem_add_gtest(presetbar_editor_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PresetBarCommandsTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/PresetBarClipboardTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/PresetBarSaveTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/ZoomSnappingTest.cpp
  LIBS zem_presetbar_test_support)
