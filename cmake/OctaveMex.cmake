# Builds Octave plug-ins against Octave's own MEX interface, with the flags
# that mkoctfile reports, into build/mex/NAME.mex.
find_program(MKOCTFILE mkoctfile REQUIRED)

function(octave_config variable output)
  execute_process(COMMAND ${MKOCTFILE} -p ${variable} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${output} "${value}" PARENT_SCOPE)
endfunction()

octave_config(OCTINCLUDEDIR OCTAVE_INCLUDE_DIR)
get_filename_component(OCTAVE_INCLUDE_PARENT ${OCTAVE_INCLUDE_DIR} DIRECTORY)

# add_octave_mex(NAME SOURCES... [HELP file.m]): the plug-in NAME.mex and, when
# given, its help file NAME.m beside it.
function(add_octave_mex name)
  cmake_parse_arguments(ARG "" "HELP" "" ${ARGN})
  add_library(${name} MODULE ${ARG_UNPARSED_ARGUMENTS} ${CMAKE_SOURCE_DIR}/Host/MatFile/MatFile.cpp)
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".mex"
                        LIBRARY_OUTPUT_DIRECTORY ${PURSUIT_MEX_DIR})
  # Octave's mex.h first, then our MAT-file layer (Octave has no MAT-file API).
  target_include_directories(${name} PRIVATE ${OCTAVE_INCLUDE_DIR} ${OCTAVE_INCLUDE_PARENT}
                             ${CMAKE_SOURCE_DIR}/Host/MatFile ${MATIO_INCLUDE_DIR}
                             ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE pursuit_common ${MATIO_LIBRARY})
  # Export mexFunction only; Octave resolves its own symbols at load time.
  target_link_options(${name} PRIVATE -Wl,-Bsymbolic
                      -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/mexFunction.map)
  if(ARG_HELP)
    add_custom_command(TARGET ${name} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ARG_HELP}
                               ${PURSUIT_MEX_DIR}/${name}.m)
  endif()
endfunction()
