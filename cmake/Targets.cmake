# quelt_sources(<variable>): every source file in and below the current folder.
function(quelt_sources variable)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# quelt_library(<name> [PUBLIC <library>...] [PRIVATE <library>...]): the current folder as a static library.
function(quelt_library name)
  quelt_sources(sources)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} ${ARGN})
endfunction()
