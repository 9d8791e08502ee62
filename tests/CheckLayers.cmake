# The layers of src/, checked on every test run: a file may include the headers of its own
# folder and of the folders below it, never of a folder above it.
# Run as: cmake -DSOURCE_DIR=<checkout> -P tests/CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

# Bottom up, as docs/ARCHITECTURE.md lists them; "main" is src/main.cpp.
set(LAYERS
  common ui report dialogs lists reports engines
  registries warehouse worksheets schedule tyres salesdocs einvoice
  app main)

# No include runs up: an application reaches its own forms through the list in its own
# folder (Forme*.h), and only the shell above every application composes them.

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h")
set(violations "")
foreach(source ${sources})
  if(source MATCHES "/")
    string(REGEX REPLACE "/.*" "" folder "${source}")
  else()
    set(folder main)
  endif()
  list(FIND LAYERS "${folder}" own_rank)
  if(own_rank LESS 0)
    string(APPEND violations "src/${source}: the folder ${folder}/ is not in the list of layers\n")
    continue()
  endif()
  # Both spellings count: "folder/x.h" and <folder/x.h> (a system header has no src folder).
  file(STRINGS "${SOURCE_DIR}/src/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" header "${line}")
    # A path that climbs out of its folder would hide which layer it reaches.
    if(header MATCHES "(^|/)\\.\\.(/|$)")
      string(APPEND violations "src/${source}: includes ${header}, a path with \"..\"\n")
      continue()
    endif()
    if(NOT header MATCHES "/")
      continue()
    endif()
    string(REGEX REPLACE "/.*" "" target "${header}")
    list(FIND LAYERS "${target}" target_rank)
    if(target_rank LESS 0)
      continue()
    endif()
    if(target_rank GREATER own_rank)
      string(APPEND violations "src/${source}: ${folder}/ includes ${header}, a layer above it\n")
    # An application reaches only its own forms; the shell reaches every application's.
    elseif(header MATCHES "^[^/]+/Forme[^/]*\\.h$" AND NOT target STREQUAL folder
           AND NOT folder STREQUAL "app" AND NOT folder STREQUAL "main")
      string(APPEND violations "src/${source}: ${folder}/ includes ${header}, the forms of another folder\n")
    endif()
  endforeach()
endforeach()

if(violations)
  message(NOTICE "${violations}")
  message(FATAL_ERROR "Includes that run up the layers (listed above).")
endif()
message(STATUS "The includes of src/ run down the layers.")
