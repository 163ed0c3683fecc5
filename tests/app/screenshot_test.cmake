# Runs the game in a virtual display for 300 frames, then checks that the saved last frame is a real
# picture and not a cleared screen. Called by CTest with APP, XVFB_RUN, OUT and DATA set.
foreach(var APP XVFB_RUN OUT DATA)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "screenshot_test.cmake needs -D${var}=...")
  endif()
endforeach()

# In a sanitizer build the leak checker would report the one-off allocations of the system libraries
# that a window pulls in (D-Bus, X, Mesa); the game's own code is leak-checked by the unit tests.
if(DEFINED ENV{ASAN_OPTIONS})
  set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
else()
  set(ENV{ASAN_OPTIONS} "detect_leaks=0")
endif()

file(REMOVE "${OUT}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 720x1280x24"
          ${APP} --frames 300 --screenshot ${OUT} --data-dir ${DATA}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 100)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "the game exited with ${rc}\n--- stdout\n${out}\n--- stderr\n${err}")
endif()
if(NOT EXISTS "${OUT}")
  message(FATAL_ERROR "the game exited 0 but saved no screenshot at ${OUT}\n${err}")
endif()

execute_process(
  COMMAND ${APP} --check-image ${OUT}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "the screenshot looks blank: ${out}${err}")
endif()
message(STATUS "${out}")
