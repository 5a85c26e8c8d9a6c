# Tests of the audio core: engine, biquad designer, parameter model, processor.
add_library(zem_core_test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ReferenceScope.cpp)
target_link_libraries(zem_core_test_support PUBLIC zem_core)

zem_add_gtest(engine_matches_reference_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_matches_reference_test.cpp
  LIBS zem_core_test_support zem_core)

zem_add_gtest(biquad_design_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/biquad_design_test.cpp
  LIBS zem_core)
zem_add_gtest(parameter_model_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/parameter_model_test.cpp
  LIBS zem_core)
zem_add_gtest(format_value_decimals_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/format_value_decimals_test.cpp
  LIBS zem_core)
zem_add_gtest(engine_meters_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_meters_test.cpp
  LIBS zem_core)
zem_add_gtest(engine_band_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_band_test.cpp
  LIBS zem_core)
zem_add_gtest(processor_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/processor_test.cpp
  LIBS zem_core)
zem_add_gtest(scope_registry_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/scope_registry_test.cpp
  LIBS zem_core)
# Replaces the global operator new/delete of its own executable to count allocations.
zem_add_gtest(audio_path_allocation_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/audio_path_allocation_test.cpp ${ZEM_REPLACED_ALLOCATOR_SOURCE}
  LIBS zem_core)

# The demo behind scripts/demo: six scenes of a generated signal, the last two with overs and
# the last one silent; a file it cannot read is a failure, not an empty report.
if(TARGET zem-demo)
  add_test(NAME zem_demo_generated_signal COMMAND zem-demo)
  set_tests_properties(zem_demo_generated_signal PROPERTIES
    PASS_REGULAR_EXPRESSION "5\\.0s [^\n]*OVER OVER [^\n]*\n[ ]*6\\.0s [^\n]*silence")
  add_test(NAME zem_demo_unreadable_file COMMAND zem-demo ${CMAKE_CURRENT_LIST_DIR}/no-such-file.wav)
  set_tests_properties(zem_demo_unreadable_file PROPERTIES WILL_FAIL TRUE)
endif()
zem_add_gtest(engine_bad_input_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_bad_input_test.cpp
  LIBS zem_core)
