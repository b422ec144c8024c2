# Collects the sources of one layer: every .cpp below DIR, so that adding a file needs no edit here.
function(velmar_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# ---- warnings ----
# Every target gets -Wall -Wextra; velmar_warnings(TARGET LEVEL) adds a level's further warnings:
#   strict  -Wshadow -Wconversion -Wpedantic (engine, printer layer, tools)
#   windows -Wshadow -Wpedantic (windows)
#   tests   as windows; fixtures written as aggregates may leave trailing fields to their defaults
# VM_WERROR turns every warning into an error (CI sets it, so that a new warning fails it).
option(VM_WERROR "Treat warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(VM_WERROR)
  add_compile_options(-Werror)
endif()

function(velmar_warnings target level)
  if(level STREQUAL "strict")
    target_compile_options(${target} PRIVATE -Wshadow -Wconversion -Wpedantic)
  elseif(level STREQUAL "windows")
    target_compile_options(${target} PRIVATE -Wshadow -Wpedantic)
  elseif(level STREQUAL "tests")
    target_compile_options(${target} PRIVATE -Wshadow -Wpedantic -Wno-missing-field-initializers)
  else()
    message(FATAL_ERROR "velmar_warnings: unknown level ${level}")
  endif()
endfunction()

# ---- sanitizers ----
# -DVM_SANITIZE=address,undefined (any list -fsanitize= takes) builds everything with those
# sanitizers; undefined behaviour stops the program, so a test that meets it fails.
set(VM_SANITIZE "" CACHE STRING "Sanitizers to build with (address,undefined,...)")
if(VM_SANITIZE)
  add_compile_options(-fsanitize=${VM_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VM_SANITIZE})
  if(VM_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize-recover=undefined)
    add_link_options(-fno-sanitize-recover=undefined)
  endif()
endif()
