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
    # GCC's undefined group leaves out a float converted to an integer that cannot hold it.
    add_compile_options(-fsanitize=float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow)
    add_link_options(-fsanitize=float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow)
  endif()
endif()

# ---- debug information ----
# VM_LINE_TABLES keeps line tables only (-g1) as the debug information of a RelWithDebInfo build:
# backtraces and sanitizer reports still name every file and line, and the build takes about two
# thirds of the time it takes with full debug information (scripts/test.sh builds so). A
# sanitized RelWithDebInfo build always does, at -O1: about half the time of -O2 with full debug
# information.
option(VM_LINE_TABLES "Line tables only as debug information" OFF)
if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  if(VM_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  elseif(VM_LINE_TABLES)
    set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
  endif()
endif()

# ---- precompiled headers ----
# velmar_precompiled(TARGET KIND) precompiles the standard and Qt headers most of a layer's files
# include (KIND: core, windows, tests, window_tests, bench); a fresh build of the windows spends most of
# its time parsing Qt. Off by default when a compiler launcher (ccache) is set: ccache would miss
# on every file that uses a precompiled header unless told to be sloppy about it.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(_vm_pch_default OFF)
else()
  set(_vm_pch_default ON)
endif()
option(VM_PCH "Precompile the common standard and Qt headers" ${_vm_pch_default})

set(_vm_pch_core <algorithm> <array> <filesystem> <functional> <map> <memory> <optional> <set>
    <string> <vector> <QByteArray> <QDate> <QDir> <QFile> <QHash> <QList> <QString> <QStringList>
    <QVariant>)
set(_vm_pch_windows ${_vm_pch_core} <QAction> <QApplication> <QCheckBox> <QCloseEvent> <QComboBox>
    <QFrame> <QHeaderView> <QLabel> <QLineEdit> <QMdiArea> <QMdiSubWindow> <QMenu> <QPointer>
    <QProgressBar> <QPushButton> <QRadioButton> <QScrollBar> <QTimer> <QTreeWidget> <QWidget>)

# The first target of a kind compiles its headers; the others of that kind reuse them.
function(velmar_precompiled target kind)
  if(NOT VM_PCH)
    return()
  endif()
  get_property(_primo GLOBAL PROPERTY VELMAR_PCH_${kind})
  if(_primo)
    target_precompile_headers(${target} REUSE_FROM ${_primo})
    return()
  endif()
  set_property(GLOBAL PROPERTY VELMAR_PCH_${kind} ${target})
  if(kind STREQUAL "core")
    target_precompile_headers(${target} PRIVATE ${_vm_pch_core})
  elseif(kind STREQUAL "windows")
    target_precompile_headers(${target} PRIVATE ${_vm_pch_windows})
  elseif(kind STREQUAL "tests")
    target_precompile_headers(${target} PRIVATE ${_vm_pch_core} <gtest/gtest.h>)
  elseif(kind STREQUAL "bench")
    target_precompile_headers(${target} PRIVATE ${_vm_pch_core} <benchmark/benchmark.h>)
  elseif(kind STREQUAL "window_tests")
    target_precompile_headers(${target} PRIVATE ${_vm_pch_windows} <QTest> <gtest/gtest.h>)
  else()
    message(FATAL_ERROR "velmar_precompiled: unknown kind ${kind}")
  endif()
endfunction()
