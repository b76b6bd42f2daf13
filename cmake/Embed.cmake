add_executable(quelt_embed ${CMAKE_CURRENT_LIST_DIR}/embed.cpp)
target_link_libraries(quelt_embed PRIVATE ZLIB::ZLIB)
set_target_properties(quelt_embed PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)

# All embedded files, for tools that read the sources without building them.
add_custom_target(quelt_assets)

# quelt_embed(<target> <file> <name> [COMPRESS]): builds a file of the current folder into a target.
#
# The target's sources include "<path of the file from the repository root>.h", which defines
#   embedded::<name>::kBytes         a std::string_view of the content, a zlib stream with COMPRESS
#   embedded::<name>::kOriginalSize  the size of the file
function(quelt_embed target file name)
  cmake_parse_arguments(PARSE_ARGV 3 arg COMPRESS "" "")
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
  set(header ${PROJECT_BINARY_DIR}/embedded/${relative}.h)
  add_custom_command(
    OUTPUT ${header}
    COMMAND quelt_embed ${source} ${header} ${name} $<IF:$<BOOL:${arg_COMPRESS}>,zlib,plain>
    DEPENDS quelt_embed ${source}
    COMMENT "Embedding ${relative}"
    VERBATIM)
  add_custom_target(embed_${name} DEPENDS ${header})
  add_dependencies(quelt_assets embed_${name})
  add_dependencies(${target} embed_${name})
  target_include_directories(${target} SYSTEM PRIVATE ${PROJECT_BINARY_DIR}/embedded)
endfunction()
