# Adds the direct sub-folders of the current source folder that have a CMakeLists.txt, so each
# area of a folder (platform/win32, platform/vstgui, tests/core, …) stands on its own. Folders
# named in the arguments come first, in that order (for dependencies); the rest follow sorted.
function(zem_add_subdirs)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  set(added "")
  foreach(child ${ARGN} ${children})
    if(child IN_LIST added)
      continue()
    endif()
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      list(APPEND added ${child})
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
