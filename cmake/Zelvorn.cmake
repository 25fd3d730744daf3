# Shared build settings: warnings, sanitizers and the test helper.

add_compile_options(-Wall -Wextra -Wpedantic)
if(ZELVORN_WERROR)
  add_compile_options(-Werror)
endif()

# The undefined group leaves out float-to-int conversions past the int's range: a hostile
# coordinate or frame count is exactly that, so it is asked for by name.
if(ZELVORN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
if(ZELVORN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZELVORN_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++-16")
  endif()
  # Every library gets coverage counters and the sanitizers; the fuzz programs add libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                      -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
if(ZELVORN_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

set(ZELVORN_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
get_filename_component(ZELVORN_ROOT ${ZELVORN_ROOT} ABSOLUTE)

# An include root that holds only `folder` of the source tree (a link to it under the build
# tree), so that includes still read "engine/core/Scene.h" but reach nothing else. Returns the
# root in `out`.
function(zelvorn_include_root out key folder)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${key})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(CREATE_LINK ${ZELVORN_ROOT}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# zelvorn_library(name SOURCES ... DEPS ...)
# A library sees its own folder and the folders of the libraries it links, nothing more: an
# include of a layer above it does not compile, whatever its spelling (scripts/check-layers.sh
# catches the file-relative "../" ones, which no include root can stop).
function(zelvorn_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  file(RELATIVE_PATH folder ${ZELVORN_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  zelvorn_include_root(root ${name} ${folder})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# zelvorn_test(name SOURCES ... DEPS ... [LABELS label])
# One label per program: gtest_discover_tests keeps only the first of a list. "threads" marks the
# programs that also run under ThreadSanitizer (make test-tsan).
# One GoogleTest executable; each TEST becomes its own CTest case.
include(GoogleTest)
function(zelvorn_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  zelvorn_include_root(root tests tests)
  target_include_directories(${name} PRIVATE ${root})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    ZELVORN_SOURCE_DIR="${ZELVORN_ROOT}"
    ZELVORN_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${ZELVORN_ROOT}
    PROPERTIES LABELS "${ARG_LABELS}"
    DISCOVERY_TIMEOUT 60
    # The names the tests give their parameters, not the values printed: a value without a
    # printer prints its bytes, pointers included, and the names changed between builds.
    NO_PRETTY_VALUES)
endfunction()

# Adds each listed folder that has a CMakeLists.txt, in order.
macro(zelvorn_add_folders)
  foreach(folder ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endmacro()
