# tessarel_platform_library(NAME DEPS...)
#   One stand-in platform library from the folder it is called in: sources in src/, public headers
#   in include/, conformance tests in tests/. Shared, with default visibility: the host and the
#   module must see one copy of the platform's state, as they do of the real host program.
function(tessarel_platform_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  if(sources)
    add_library(${name} SHARED ${sources})
    target_include_directories(${name}
      PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/tessarel>
      PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name}
      INTERFACE $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/tessarel>)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY TESSAREL_PLATFORM_TARGETS ${name})
  set_property(GLOBAL APPEND PROPERTY TESSAREL_PLATFORM_INCLUDE_DIRS ${CMAKE_CURRENT_SOURCE_DIR}/include)
  tessarel_tests(${name}_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests ${name} ${ARG_TEST_DEPS})
endfunction()

# tessarel_tests(TARGET DIR LIBS...): one GoogleTest program from the *.cpp files of DIR, registered
#   test by test, or as one test when TESSAREL_TEST_WHOLE_PROGRAMS is on.
function(tessarel_tests target dir)
  if(NOT TESSAREL_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${dir})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  tessarel_link_allocator(${target})
  target_compile_definitions(${target} PRIVATE
    TESSAREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TESSAREL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(TESSAREL_TEST_WHOLE_PROGRAMS)
    # One process for every test of the program: state a test leaves behind fails a later one.
    add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  endif()
endfunction()
