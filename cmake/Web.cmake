# The browser build (emcmake cmake -DZELVORN_WEB_DEPS=...): the libraries that scripts/web/deps.sh
# built for WebAssembly stand in for the system's packages, under the same target names, so that
# every folder's CMakeLists.txt stays as it is.
if(NOT ZELVORN_WEB_DEPS)
  message(FATAL_ERROR "the browser build needs -DZELVORN_WEB_DEPS=<folder of scripts/web/deps.sh>")
endif()
set(web_include ${ZELVORN_WEB_DEPS}/include)
set(web_lib ${ZELVORN_WEB_DEPS}/lib)

# name INCLUDE dir... LIBS lib...: an imported target over the prebuilt files.
function(zelvorn_web_target name)
  cmake_parse_arguments(ARG "" "" "INCLUDE;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${ARG_INCLUDE})
  list(TRANSFORM ARG_LIBS PREPEND ${web_lib}/lib)
  list(TRANSFORM ARG_LIBS APPEND .a)
  target_link_libraries(${name} INTERFACE ${ARG_LIBS})
endfunction()

zelvorn_web_target(nlohmann_json::nlohmann_json INCLUDE ${web_include})
zelvorn_web_target(glm::glm INCLUDE ${web_include})
zelvorn_web_target(CLI11::CLI11 INCLUDE ${web_include})
zelvorn_web_target(simdjson::simdjson INCLUDE ${web_include} LIBS simdjson)
zelvorn_web_target(SQLite::SQLite3 INCLUDE ${web_include} LIBS sqlite3)
zelvorn_web_target(PkgConfig::BULLET INCLUDE ${web_include}/bullet
  LIBS BulletSoftBody BulletDynamics BulletCollision LinearMath)
# Threadless: the page must run in a frame that is not cross-origin isolated.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# What libc++ 13 lacks, supplied to every file of the game (engine/platform/compat).
add_compile_options(-include ${ZELVORN_ROOT}/engine/platform/compat/LibraryGaps.h)
include_directories(SYSTEM ${ZELVORN_ROOT}/engine/platform/compat/include)
# clang 14 calls every coroutine over libc++ 13's experimental library deprecated; it is the only
# one there is, and the native build keeps the warning for real deprecations.
add_compile_options(-Wno-deprecated-experimental-coroutine)

add_compile_options(-fexceptions)
add_link_options(-sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sTOTAL_STACK=4194304 -fexceptions)
