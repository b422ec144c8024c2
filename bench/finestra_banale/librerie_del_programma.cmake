# Writes the linker's arguments that name every shared library a program names, one `-l:NAME` a
# line: cmake -DREADELF=... -DPROGRAMMA=FILE -DUSCITA=FILE -P librerie_del_programma.cmake
# The trivial window linked with them (finestra_collegata) loads what the program loads at its start.
execute_process(COMMAND ${READELF} -d ${PROGRAMMA} OUTPUT_VARIABLE _dinamica RESULT_VARIABLE _esito)
if(NOT _esito EQUAL 0)
  message(FATAL_ERROR "${READELF} cannot read ${PROGRAMMA}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" _righe "${_dinamica}")
set(_argomenti "")
foreach(_r ${_righe})
  string(REGEX REPLACE ".*\\[([^]]+)\\]" "\\1" _libreria "${_r}")
  string(APPEND _argomenti "-l:${_libreria}\n")
endforeach()
if(_argomenti STREQUAL "")
  message(FATAL_ERROR "${PROGRAMMA} names no shared library")
endif()
file(WRITE ${USCITA}.nuovo "${_argomenti}")
file(RENAME ${USCITA}.nuovo ${USCITA})
