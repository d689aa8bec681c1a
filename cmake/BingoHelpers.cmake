# Shared build helpers: warnings, library and test declarations.

set(BINGO_WARNING_FLAGS -Wall -Wextra -Wconversion -Wshadow -Wno-sign-conversion)
if(BINGO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports false "maybe uninitialized" on std::variant<..., std::string> under the sanitizers.
  list(APPEND BINGO_WARNING_FLAGS -Wno-maybe-uninitialized)
endif()
if(BINGO_WARNINGS_AS_ERRORS)
  list(APPEND BINGO_WARNING_FLAGS -Werror)
endif()

# bingo_library(<name> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# The include root is the repository root, so headers are included by their path:
#   #include "platform/core/MainLoop.h"
function(bingo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  if(BINGO_SHARED_LIBS)
    add_library(${name} SHARED ${ARG_SOURCES})
    set_property(GLOBAL APPEND PROPERTY BINGO_LIBRARIES ${name})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${BINGO_WARNING_FLAGS})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# add_bingo_test(<name> SOURCES ... [LIBS ...] [TIMEOUT seconds] [LABELS ...] [ONE_PROCESS])
# Each test case is a CTest test of its own, unless ONE_PROCESS: then the whole executable is one
# CTest test, for suites whose set-up is costly (one installation of the build for every case).
function(add_bingo_test name)
  cmake_parse_arguments(ARG "ONE_PROCESS" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  # Every test executable resets the thread's services after each test.
  if(NOT TARGET bingo_test_reset)
    add_library(bingo_test_reset OBJECT ${PROJECT_SOURCE_DIR}/tests/support/ResetAfterEachTest.cpp)
    target_compile_options(bingo_test_reset PRIVATE ${BINGO_WARNING_FLAGS})
    target_link_libraries(bingo_test_reset PUBLIC platform_core GTest::gtest)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${BINGO_WARNING_FLAGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE bingo_test_reset ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE BINGO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  if(ARG_ONE_PROCESS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}"
                                            ENVIRONMENT "BINGO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    return()
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}"
               ENVIRONMENT "BINGO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  # SDL's dummy drivers for every test come from the test presets' environment.
endfunction()

# add_bingo_bench(<name> SOURCES ... [LIBS ...])
function(add_bingo_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${BINGO_WARNING_FLAGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

function(bingo_add_module_folders)
  foreach(top IN LISTS ARGN)
    # A listed folder that is missing is a typo or a lost move, not an optional part.
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${top})
      message(FATAL_ERROR "bingo_add_module_folders: listed folder '${top}' does not exist")
    endif()
    file(GLOB_RECURSE lists RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/${top}/CMakeLists.txt)
    list(SORT lists)
    foreach(f IN LISTS lists)
      get_filename_component(dir ${f} DIRECTORY)
      add_subdirectory(${dir})
    endforeach()
  endforeach()
endfunction()
