# Runs a demo program headless with its script and checks that every
# screenshot it should take was written: SHOTS, comma-separated, names the
# script's own and one per dialog the robot saw.
get_filename_component(name ${DEMO} NAME)
string(REPLACE "," ";" shots "${SHOTS}")
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${DEMO} --headless --timers=idle --auto-dismiss --script=${SCRIPT} --screenshots=${OUT}
                RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${name} exited with ${rc}")
endif()
foreach(f ${shots})
  if(NOT EXISTS "${OUT}/${f}")
    message(FATAL_ERROR "missing screenshot ${f}")
  endif()
  file(SIZE "${OUT}/${f}" size)
  if(size LESS 1000)
    message(FATAL_ERROR "screenshot ${f} is too small (${size} bytes)")
  endif()
endforeach()
