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

# The plug-ins are listed once, by the add_octave_mex calls. Each call also
# records its plug-in (sources, help file and the flags it is compiled and
# linked with) in this manifest, from which scripts/package.sh makes the
# Octave package, so the package builds the same plug-ins the same way.
set(PURSUIT_MEX_MANIFEST ${CMAKE_BINARY_DIR}/octave-mex-manifest.txt)
set_property(GLOBAL PROPERTY PURSUIT_MEX_MANIFEST_TEXT "source_dir\t${CMAKE_SOURCE_DIR}\n")

# record_octave_mex(NAME HELP SOURCES...): one manifest entry, a "key<TAB>value"
# line per item, lists separated by ';'. The flags are the target's final
# properties, read at generation time, so later additions are recorded too.
function(record_octave_mex name help)
  set(sources "")
  foreach(source ${ARGN})
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND sources ${source})
  endforeach()
  if(help)
    get_filename_component(help ${help} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(entry "plugin\t${name}\nhelp\t${help}\nsources\t${sources}\n")
  foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES LINK_OPTIONS
                   LINK_LIBRARIES CXX_STANDARD CXX_EXTENSIONS)
    string(TOLOWER ${property} key)
    # A folder that adds to a plug-in made in another one leaves CMake's own
    # markers (::@...) in its link libraries; the package has no use for them.
    string(APPEND entry "${key}\t$<FILTER:$<TARGET_PROPERTY:${name},${property}>,EXCLUDE,^::@>\n")
  endforeach()
  set_property(GLOBAL APPEND_STRING PROPERTY PURSUIT_MEX_MANIFEST_TEXT "${entry}")
endfunction()

function(write_octave_mex_manifest)
  get_property(text GLOBAL PROPERTY PURSUIT_MEX_MANIFEST_TEXT)
  file(GENERATE OUTPUT ${PURSUIT_MEX_MANIFEST} CONTENT "${text}")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL write_octave_mex_manifest)

# Every plug-in, for a build of the plug-ins alone.
add_custom_target(octave_plugins)

# add_octave_mex(NAME SOURCES... [HELP file.m]): the plug-in NAME.mex and, when
# given, its help file NAME.m beside it.
function(add_octave_mex name)
  cmake_parse_arguments(ARG "" "HELP" "" ${ARGN})
  set(sources ${ARG_UNPARSED_ARGUMENTS})
  add_library(${name} MODULE ${sources})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".mex"
                        LIBRARY_OUTPUT_DIRECTORY ${PURSUIT_MEX_DIR})
  # Octave's mex.h first, then the declarations of our MAT-file layer (Octave
  # has no MAT-file API), which the library's interface names for SaveToMat.
  # No plug-in calls SaveToMat, so none links the layer or libmatio.
  target_include_directories(${name} PRIVATE ${OCTAVE_INCLUDE_DIR} ${OCTAVE_INCLUDE_PARENT}
                             ${CMAKE_SOURCE_DIR}/Host/MatFile ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE pursuit_common)
  # The gateway code asks Octave itself for its interrupt and error types.
  target_compile_definitions(${name} PRIVATE PURSUIT_HOST_OCTAVE)
  # Export mexFunction only; Octave resolves its own symbols at load time.
  target_link_options(${name} PRIVATE -Wl,-Bsymbolic
                      -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/mexFunction.map)
  if(PURSUIT_SANITIZE_PLUGINS)
    target_compile_options(${name} PRIVATE ${PURSUIT_SANITIZER_FLAGS})
    target_link_options(${name} PRIVATE ${PURSUIT_SANITIZER_FLAGS})
  endif()
  add_dependencies(octave_plugins ${name})
  # The help file is copied whenever it changes, not only when the plug-in
  # is rebuilt, and building the plug-in copies it too.
  if(ARG_HELP)
    set(copied_help ${PURSUIT_MEX_DIR}/${name}.m)
    add_custom_command(OUTPUT ${copied_help}
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ARG_HELP} ${copied_help}
                       DEPENDS ${ARG_HELP}
                       COMMENT "Copying the help file of ${name} to ${PURSUIT_MEX_DIR}")
    add_custom_target(${name}_help ALL DEPENDS ${copied_help})
    add_dependencies(${name} ${name}_help)
  endif()
  record_octave_mex(${name} "${ARG_HELP}" ${sources})
endfunction()
