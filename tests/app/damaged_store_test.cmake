# Starts the game on a saved game that is not a database: it must say why in one line, exit non-zero
# and leave the file exactly as it was. Called by CTest with APP, XVFB_RUN and DATA set.
foreach(var APP XVFB_RUN DATA)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "damaged_store_test.cmake needs -D${var}=...")
  endif()
endforeach()
if(DEFINED ENV{ASAN_OPTIONS})
  set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
else()
  set(ENV{ASAN_OPTIONS} "detect_leaks=0")
endif()

file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
string(REPEAT "this is no database, but the player's file all the same. " 80 junk)
file(WRITE "${DATA}/prefs.db" "${junk}")
file(SHA256 "${DATA}/prefs.db" before)

execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 720x1280x24" ${APP} --frames 5 --data-dir ${DATA}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 60)
if(rc STREQUAL "0")
  message(FATAL_ERROR "the game started on a damaged store\n${out}\n${err}")
endif()
if(NOT err MATCHES "quillarbo: [^\n]*prefs.db")
  message(FATAL_ERROR "no one-line reason naming the store on stderr:\n${err}")
endif()
file(SHA256 "${DATA}/prefs.db" after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the damaged store was changed")
endif()
