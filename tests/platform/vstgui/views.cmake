# Tests of the kit's views, frame dispatch, text controls, timers, file selector, VST3 editor base
# and the real X11 window (under a private Xvfb that the test starts itself, bare or with openbox).
foreach(name dispatch tree text timer timer_unload fileselector x11_window x11_window_manager paint)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/views_${name}_test.cpp)
    zem_add_gtest(views_${name}_test
      SOURCES ${CMAKE_CURRENT_LIST_DIR}/views_${name}_test.cpp ${CMAKE_CURRENT_LIST_DIR}/views_lsan_suppressions.cpp
      LIBS zem_vstgui zem_tools_common)
  endif()
endforeach()
# Dialogs belong to the editor's top-level window: message boxes come from the Win32 stand-in.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/views_dialog_owner_test.cpp)
  zem_add_gtest(views_dialog_owner_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/views_dialog_owner_test.cpp ${CMAKE_CURRENT_LIST_DIR}/views_lsan_suppressions.cpp
    LIBS zem_vstgui zem_platform zem_tools_common)
endif()
foreach(name vst3editor vst3editor_window)
  if(TARGET zem_vstgui_vst3editor AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/views_${name}_test.cpp)
    zem_add_gtest(views_${name}_test
      SOURCES ${CMAKE_CURRENT_LIST_DIR}/views_${name}_test.cpp ${CMAKE_CURRENT_LIST_DIR}/views_lsan_suppressions.cpp
      LIBS zem_vstgui_vst3editor zem_tools_common)
  endif()
endforeach()

# The viewer renders its sample panel to a PNG at zoom 2 and scale 2 (the tool fails when it
# cannot draw or write the file).
if(TARGET zem-viewer)
  add_test(NAME views_viewer_png
    COMMAND zem-viewer --sample --png ${CMAKE_CURRENT_BINARY_DIR}/viewer-sample.png --zoom 2 --scale 2)
  set_tests_properties(views_viewer_png PROPERTIES
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/views_lsan.supp")
endif()
