# Collects the sources of one layer: every .cpp below DIR, so that adding a file needs no edit here.
function(velmar_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  set(${out} ${_src} PARENT_SCOPE)
endfunction()
