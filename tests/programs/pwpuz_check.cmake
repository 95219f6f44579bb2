# Runs pwpuz's grid and cut commands the way other checks use them.
#   MODE=grid: the grids of a few picture sizes and counts.
#   MODE=cut: the exact one-line JSON of a small cut, its determinism and options.
#   MODE=errors: bad arguments exit 2; a grid that cannot cut the picture (saying which
#   limit it breaks), or a picture that no grid fits, exits 1.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/run_tool.cmake")

function(expect_output expected)
  run_tool("${PWPUZ}" 0 ${ARGN})
  if(NOT tool_out STREQUAL "${expected}\n")
    message(SEND_ERROR "pwpuz ${ARGN}: answered [${tool_out}], expected [${expected}]")
  endif()
endfunction()

if(MODE STREQUAL "grid")
  expect_output("7x9" grid --size 640x480 --count 59)
  expect_output("3x4" grid --size 640x480 --count 12)
  expect_output("4x3" grid --size 480x640 --count 12)
  expect_output("2x2" grid --size 800x600 --count 1)
  expect_output("6x8" grid --size 640x480 --count 100 --limit)
  expect_output("4x5" grid --size 640x480 --count 20 --limit)
elseif(MODE STREQUAL "cut")
  # Two rows of three on 200 x 100 with seed 1, as a separate transcription of the
  # cutting rules (grid, turns, tabs in their drawing order) works it out.
  string(CONCAT small
    "{\"rows\":2,\"cols\":3,\"pieces\":["
    "{\"rotation\":0,\"body\":[0,0,66,50],\"cell\":[0,0,66,63],\"sides\":[[-1,0],[-1,0],[0,-1],[1,1]]},"
    "{\"rotation\":0,\"body\":[66,0,67,50],\"cell\":[40,0,93,50],\"sides\":[[0,1],[-1,0],[2,-1],[3,-1]]},"
    "{\"rotation\":0,\"body\":[133,0,67,50],\"cell\":[118,0,82,50],\"sides\":[[2,1],[-1,0],[-1,0],[4,-1]]},"
    "{\"rotation\":0,\"body\":[0,50,66,50],\"cell\":[0,50,86,50],\"sides\":[[-1,0],[1,-1],[5,1],[-1,0]]},"
    "{\"rotation\":0,\"body\":[66,50,67,50],\"cell\":[66,36,67,64],\"sides\":[[5,-1],[3,1],[6,-1],[-1,0]]},"
    "{\"rotation\":0,\"body\":[133,50,67,50],\"cell\":[109,34,91,66],\"sides\":[[6,1],[4,1],[-1,0],[-1,0]]}],"
    "\"tabs\":[[40,15,29,25],[42,46,19,17],[118,5,19,21],[74,36,17,17],[170,34,21,19],"
    "[59,67,27,23],[109,54,27,31]]}")
  expect_output("${small}" cut --size 200x100 --grid 2x3 --seed 1)

  run_tool("${PWPUZ}" 0 cut --size 1600x1200 --grid 12x16 --seed 4000000000)
  set(first "${tool_out}")
  run_tool("${PWPUZ}" 0 cut --size 1600x1200 --grid 12x16 --seed 4000000000)
  if(NOT first STREQUAL tool_out)
    message(SEND_ERROR "the same seed gave two different cuts")
  endif()
  set(rect "\\[-?[0-9]+,-?[0-9]+,[0-9]+,[0-9]+\\]")
  set(side "\\[-?[0-9]+,-?1?0?\\]")
  set(piece "{\"rotation\":[0-3],\"body\":${rect},\"cell\":${rect},\"sides\":\\[${side},${side},${side},${side}\\]}")
  if(NOT first MATCHES "^{\"rows\":12,\"cols\":16,\"pieces\":\\[(${piece},)*${piece}\\],\"tabs\":\\[(${rect},)*${rect}\\]}\n$")
    message(SEND_ERROR "the cut is not one line of the expected JSON: ${first}")
  endif()

  run_tool("${PWPUZ}" 0 cut --size 640x480 --grid 6x8 --seed 7 --no-deform --no-rotate)
  if(NOT tool_out MATCHES "\"tabs\":\\[\\]}" OR tool_out MATCHES "\"rotation\":[123]"
     OR NOT tool_out MATCHES "\"sides\":\\[\\[-1,0\\],\\[-1,0\\],\\[-1,0\\],\\[-1,0\\]\\]")
    message(SEND_ERROR "--no-deform --no-rotate left tabs or turns: ${tool_out}")
  endif()
elseif(MODE STREQUAL "errors")
  run_tool("${PWPUZ}" 2)
  run_tool("${PWPUZ}" 2 nonsense)
  run_tool("${PWPUZ}" 2 grid --size 640x480)
  run_tool("${PWPUZ}" 2 grid --size 640 --count 12)
  run_tool("${PWPUZ}" 2 grid --size 0x480 --count 12)
  run_tool("${PWPUZ}" 2 grid --size 640x480 --count many)
  run_tool("${PWPUZ}" 2 cut --size 640x480 --grid 6x8)
  run_tool("${PWPUZ}" 2 cut --size 640x480 --grid 6x8 --seed -1)
  run_tool("${PWPUZ}" 2 cut --size 640x480 --grid 6x8 --seed 4294967296)
  run_tool("${PWPUZ}" 2 cut --size 640x480 --grid 0x8 --seed 1)
  run_tool("${PWPUZ}" 2 cut --size 40000x480 --grid 6x8 --seed 1)
  run_tool("${PWPUZ}" 2 cut --size 640x480 --grid 6x8 --seed 1 --twist)
  # A refused cut names the limit it breaks.
  run_tool("${PWPUZ}" 1 cut --size 100x100 --grid 200x200 --seed 1)
  if(NOT tool_err MATCHES "grid option 0: 200x200 is 40000 pieces, more than the 32767")
    message(SEND_ERROR "the refusal does not say why: ${tool_err}")
  endif()
  run_tool("${PWPUZ}" 1 cut --size 10x500 --grid 2x11 --seed 1)
  if(NOT tool_err MATCHES "11 columns, more than the picture's 10 pixel columns")
    message(SEND_ERROR "the refusal does not say why: ${tool_err}")
  endif()
  run_tool("${PWPUZ}" 1 grid --size 1x32767 --count 5)
endif()
