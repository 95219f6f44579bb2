# Checks the staged data: the check program reads every asset with the
# program's own readers, and pwpuz info lists the sample puzzle.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${CHECK}" "${STAGE}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the staged assets failed their check (exit ${result})")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/run_tool.cmake")
run_tool("${PWPUZ}" 0 info "${STAGE}/sample.puz")
set(out "${tool_out}")
foreach(expected "title: \"Hills and houses\"" "grid option 0: 6 rows, 10 columns"
                 "/Texture:tex_0.jpg" "kind 1 (JPEG)")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "pwpuz info sample.puz does not show [${expected}]:\n${out}")
  endif()
endforeach()
# The help pages beside the program, one per language.
foreach(code eng cas cat)
  if(NOT EXISTS "${STAGE}/pwrg${code}.html")
    message(SEND_ERROR "the help page pwrg${code}.html is not staged")
  endif()
endforeach()
