# Runs pm_demo headless with its script and checks that every screenshot it
# should take was written: the script's four and one per dialog the robot saw.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${DEMO} --headless --timers=idle --auto-dismiss --script=${SCRIPT} --screenshots=${OUT}
                RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pm_demo exited with ${rc}")
endif()
foreach(f 01-window.png 02-menu.png 03-dialog.png 04-about.png 001-Every-Control.png 002-300.png)
  if(NOT EXISTS "${OUT}/${f}")
    message(FATAL_ERROR "missing screenshot ${f}")
  endif()
  file(SIZE "${OUT}/${f}" size)
  if(size LESS 1000)
    message(FATAL_ERROR "screenshot ${f} is too small (${size} bytes)")
  endif()
endforeach()
