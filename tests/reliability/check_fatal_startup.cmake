# Runs fatal_startup (PROGRAM) and checks that the message box showed the window's failure with its
# one button in Chinese, and that the process ended with -1, which the shell sees as 255. EMULATOR,
# when set, runs a cross-built PROGRAM (Wine for Windows).
set(expected "载入启动窗口失败")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 255)
  message(FATAL_ERROR "exit status ${status}, expected 255\n${output}${errors}")
endif()
string(FIND "${output}" "message box: ${expected}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no message box with \"${expected}\"\n${output}${errors}")
endif()
string(FIND "${output}" "buttons: 确定\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the message box's button is not \"确定\"\n${output}${errors}")
endif()
string(FIND "${output}" "event loop started" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the event loop ran after a fatal error\n${output}")
endif()
