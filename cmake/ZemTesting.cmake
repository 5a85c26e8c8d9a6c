# zem_add_gtest(<name> SOURCES <files…> LIBS <targets…>)
# One GoogleTest executable per behaviour group, registered with CTest under its own name.
function(zem_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TARGET GTest::gtest_main)
    find_package(GTest REQUIRED)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(CMAKE_CROSSCOMPILING OR WIN32)
    add_test(NAME ${name} COMMAND ${name})
  else()
    # A fresh profile per run: tests that store settings (the GUI zoom) never reach each other.
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/with-own-profile $<TARGET_FILE:${name}>)
  endif()
endfunction()

# A render test writes its pictures into FOLDER of the build tree, whatever folder it is started
# from (tests/support/RenderFolder.h).
function(zem_write_renders_to name folder)
  target_compile_definitions(${name} PRIVATE ZEM_RENDER_FOLDER="${folder}")
endfunction()
