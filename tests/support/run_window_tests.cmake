# Runs a window-test process, and runs it once more when only the leak checker crashed.
#
# The leak check at the end of a window-test process stops every thread it finds, and now and then its
# tracer crashes on one of the threads the speech engine or GStreamer keep waiting ("Tracer caught
# signal 11", then "LeakSanitizer has encountered a fatal error"), after every test of the process has
# passed. Such a run says nothing of the program, so it is run again, once. A run with a failed test or a
# leak found fails as it stands.
#
#   cmake -DPROGRAM=<test program> [-DARGS=<arguments, ;-separated>] -P tests/support/run_window_tests.cmake

foreach(attempt 1 2)
  execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE result OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  message("${output}")
  if(result EQUAL 0)
    return()
  endif()
  string(FIND "${output}" "LeakSanitizer has encountered a fatal error" checker_crashed)
  string(FIND "${output}" "[  FAILED  ]" test_failed)
  string(FIND "${output}" "detected memory leaks" leaks_found)
  if(checker_crashed EQUAL -1 OR NOT test_failed EQUAL -1 OR NOT leaks_found EQUAL -1)
    break()
  endif()
  if(attempt EQUAL 1)
    message("The leak checker crashed after every test passed; the process is run again.")
  endif()
endforeach()
message(FATAL_ERROR "${PROGRAM} ended with ${result}")
