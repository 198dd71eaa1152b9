# Reads the capabilities of capabilities.txt (its header says what the columns
# mean) into
#   PURSUIT_PLUGINS                    the plug-ins, in the file's order
#   PURSUIT_PLUGIN_<plugin>_FOLDER     its folder, absolute
#   PURSUIT_PLUGIN_<plugin>_SOURCES    its sources, absolute
#   PURSUIT_PLUGIN_<plugin>_HELP       its help file, absolute, or empty
#   PURSUIT_PLUGIN_<plugin>_TESTS      its folder under tests/cpp, or empty
# A line that names a missing file stops the configuration, so that a typing
# slip there does not build or test less than it says.
set(PURSUIT_CAPABILITIES_FILE ${CMAKE_SOURCE_DIR}/capabilities.txt)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PURSUIT_CAPABILITIES_FILE})

function(read_capability line)
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL 5)
    message(FATAL_ERROR "capabilities.txt: not 5 columns: ${line}")
  endif()
  list(GET fields 0 plugin)
  list(GET fields 1 folder)
  list(GET fields 2 sources)
  list(GET fields 3 tests)
  if(plugin STREQUAL "-")
    return()  # a Python function alone, for setup.py
  endif()
  set(prefix PURSUIT_PLUGIN_${plugin})
  set(${prefix}_FOLDER ${CMAKE_SOURCE_DIR}/${folder} PARENT_SCOPE)
  string(REPLACE "," ";" sources "${sources}")
  set(absolute "")
  foreach(source ${sources})
    set(source ${CMAKE_SOURCE_DIR}/${folder}/${source})
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "capabilities.txt: ${plugin}: no source ${source}")
    endif()
    list(APPEND absolute ${source})
  endforeach()
  set(${prefix}_SOURCES ${absolute} PARENT_SCOPE)
  set(help ${CMAKE_SOURCE_DIR}/${folder}/${plugin}.m)
  if(NOT EXISTS ${help})
    set(help "")
  endif()
  set(${prefix}_HELP "${help}" PARENT_SCOPE)
  if(tests STREQUAL "-")
    set(tests "")
  elseif(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/cpp/${tests})
    message(FATAL_ERROR "capabilities.txt: ${plugin}: no test folder tests/cpp/${tests}")
  endif()
  set(${prefix}_TESTS "${tests}" PARENT_SCOPE)
  set(PURSUIT_PLUGINS ${PURSUIT_PLUGINS} ${plugin} PARENT_SCOPE)
endfunction()

set(PURSUIT_PLUGINS "")
file(STRINGS ${PURSUIT_CAPABILITIES_FILE} capability_lines)
foreach(line IN LISTS capability_lines)
  string(STRIP "${line}" line)
  if(NOT line STREQUAL "" AND NOT line MATCHES "^#")
    read_capability("${line}")
  endif()
endforeach()
