# run_tool(TOOL EXPECTED_RESULT ARGS...): runs TOOL with ARGS the way its users do and
# stops the check unless it ends with EXPECTED_RESULT; a failure must say something on
# standard error. Leaves what it printed in tool_out and tool_err.
function(run_tool tool expected_result)
  execute_process(COMMAND "${tool}" ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  get_filename_component(name "${tool}" NAME)
  if(NOT result EQUAL expected_result)
    message(FATAL_ERROR "${name} ${ARGN}: exit ${result}, expected ${expected_result}\n${err}")
  endif()
  if(NOT expected_result EQUAL 0 AND err STREQUAL "")
    message(FATAL_ERROR "${name} ${ARGN}: exit ${result} without a message")
  endif()
  set(tool_out "${out}" PARENT_SCOPE)
  set(tool_err "${err}" PARENT_SCOPE)
endfunction()
