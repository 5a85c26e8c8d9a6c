# GoogleTest and GoogleMock for a cross build: Debian ships them compiled for this machine only,
# so they are built here from the sources of the "googletest" package, as static libraries with
# the targets GTest::gtest, GTest::gmock and GTest::gtest_main that zem_add_gtest links. A native
# build keeps the installed libraries.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest REQUIRED)
  return()
endif()
if(TARGET GTest::gtest_main)
  return()
endif()

set(ZEM_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources (Debian package googletest)")
if(NOT EXISTS ${ZEM_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest sources not found in ${ZEM_GOOGLETEST_SOURCE}: install the package googletest")
endif()

set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
# Third-party code: default visibility, as its own build expects, and no project warnings.
set(zem_saved_visibility ${CMAKE_CXX_VISIBILITY_PRESET})
set(zem_saved_inlines ${CMAKE_VISIBILITY_INLINES_HIDDEN})
set(CMAKE_CXX_VISIBILITY_PRESET default)
set(CMAKE_VISIBILITY_INLINES_HIDDEN OFF)
add_subdirectory(${ZEM_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set(CMAKE_CXX_VISIBILITY_PRESET ${zem_saved_visibility})
set(CMAKE_VISIBILITY_INLINES_HIDDEN ${zem_saved_inlines})
foreach(target gtest gtest_main gmock gmock_main)
  zem_no_warnings(${target})
endforeach()
