# The preset browser and the configuration page: behaviour through the preset bar on a fake
# engine, and offscreen renders of both pages through the editor host with the bar.
if(NOT TARGET zem_presetbar_test_support)
  return()
endif()
zem_add_gtest(presetbar_pages_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PagesFixture.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/PresetBrowserTest.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/ConfigPageTest.cpp
  LIBS zem_presetbar_test_support)
