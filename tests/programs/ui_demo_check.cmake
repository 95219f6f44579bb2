# Runs ui-demo on the headless screen, where it tours itself: focus moves
# between the two panels, the modal window opens and closes with Enter, the
# token is dragged with the button held, carried with a click and put down
# with another, the left panel's menu is opened with a right press and its
# first item chosen by dragging onto it and releasing (the focus comes back
# to the right panel with the menu's end, then the left one takes it), the
# pointer rests on the right panel until its tip shows and leaves it, the form
# takes 42, refuses 4x with its message and corrects 500 to 100, and the
# double-buffered animation moves on the screen. The
# demo must print exactly these lines and end with status 0.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${UI_DEMO}" --headless
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
string(CONCAT expected
  "focus left\n"
  "focus right\n"
  "modal open\n"
  "focus right\n"
  "modal closed 1\n"
  "drag start 20,40\n"
  "drag drop 80,70\n"
  "carry start 80,70\n"
  "carry drop 180,90\n"
  "menu Paint it red, Paint it blue, Help\n"
  "focus right\n"
  "focus left\n"
  "menu chose 9001 on left\n"
  "tip shown 9003\n"
  "tip hidden 9003\n"
  "apply 42\n"
  "box: Type a number from 1 to 100.\n"
  "apply 100\n"
  "animation moved\n"
  "animation frames double-buffered\n"
  "tour passed\n"
  "bye\n")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ui-demo --headless: exit ${result}\n${out}${err}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "ui-demo --headless printed:\n${out}\nexpected:\n${expected}")
endif()
