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

# zem_glob_library(<target> <glob patterns…>)
# A static library made of every source matching the patterns (re-globbed at build time), so
# several people can add files to one folder without editing its CMakeLists.txt. While a folder
# holds only headers the target is an interface library.
function(zem_glob_library target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  if(sources)
    add_library(${target} STATIC ${sources})
  else()
    add_library(${target} INTERFACE)
  endif()
endfunction()

# Links <target> to each of the given targets that exists (folders still being built are skipped).
function(zem_link_if_present target)
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  foreach(dep ${ARGN})
    if(TARGET ${dep})
      target_link_libraries(${target} ${scope} ${dep})
    endif()
  endforeach()
endfunction()
