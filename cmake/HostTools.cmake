# Programs that run on the build machine: the build's own tools (the icon renderer) and the
# stand-ins of the outside world the tests start (the board simulator, the fake Wi-Fi tools).
# A cross-build imports them from a build for this machine, PRINTER_HOST_TOOLS (its build
# folder), instead of building them for the target, where they could not run.
if(CMAKE_CROSSCOMPILING)
  set(PRINTER_HOST_TOOLS "" CACHE PATH "Build folder of this machine's build with the host tools")
  if(NOT EXISTS "${PRINTER_HOST_TOOLS}/printer-host-tools.cmake")
    message(FATAL_ERROR "A cross-build needs PRINTER_HOST_TOOLS: a host build folder with "
                        "printer-host-tools.cmake (scripts/build-armhf.sh makes one)")
  endif()
  include(${PRINTER_HOST_TOOLS}/printer-host-tools.cmake)
endif()

# printer_add_host_tool(NAME sources... LIBS libs...)
function(printer_add_host_tool name)
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  set_property(GLOBAL APPEND PROPERTY PRINTER_HOST_TOOL_TARGETS ${name})
endfunction()

# Called last: writes the host tools' locations for a cross-build to import.
function(printer_export_host_tools)
  get_property(tools GLOBAL PROPERTY PRINTER_HOST_TOOL_TARGETS)
  if(tools)
    export(TARGETS ${tools} FILE ${CMAKE_BINARY_DIR}/printer-host-tools.cmake)
  endif()
endfunction()
