# Tests of the preset system, the settings store and the product controller.
set(ZEM_PRESET_TEST_SUPPORT
  ${CMAKE_CURRENT_LIST_DIR}/PresetTestProfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../platform/win32/TemporaryFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../platform/win32/TemporaryRegistryRoot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../platform/win32/DebugOutputCapture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../platform/win32/UnprivilegedChild.cpp)

zem_add_gtest(core_settings_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SettingsStoreTest.cpp ${CMAKE_CURRENT_LIST_DIR}/PresetPathsTest.cpp
          ${ZEM_PRESET_TEST_SUPPORT}
  LIBS zem_core)
zem_add_gtest(core_preset_image_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PresetImageTest.cpp ${CMAKE_CURRENT_LIST_DIR}/StateImageTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PresetImageBytes.cpp
          ${ZEM_PRESET_TEST_SUPPORT}
  LIBS zem_core)
zem_add_gtest(core_preset_library_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PresetLibraryTest.cpp ${CMAKE_CURRENT_LIST_DIR}/PresetImageBytes.cpp
          ${ZEM_PRESET_TEST_SUPPORT}
  LIBS zem_core)
zem_add_gtest(core_preset_state_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PresetStateTest.cpp ${ZEM_PRESET_TEST_SUPPORT}
  LIBS zem_core)
zem_add_gtest(core_state_chunk_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StateChunkTest.cpp ${CMAKE_CURRENT_LIST_DIR}/PresetImageBytes.cpp
          ${ZEM_PRESET_TEST_SUPPORT}
  LIBS zem_core)
# Replaces the global allocator to fail one allocation at a time, so it has an executable of its own.
zem_add_gtest(core_preset_out_of_memory_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PresetOutOfMemoryTest.cpp ${ZEM_PRESET_TEST_SUPPORT}
          ${ZEM_REPLACED_ALLOCATOR_SOURCE}
  LIBS zem_core)
