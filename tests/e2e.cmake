# The real program, and the window tests, on real display servers: X
# servers and Wayland compositors, each of its own (harness/).

if(QUORL_E2E)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  # quorl_add_suite(NAME SCRIPT ARGUMENTS...): the Python suite e2e/SCRIPT in a
  # private home, given five minutes. It finds the harness's modules (the
  # display servers, programs.py) through PYTHONPATH, and those beside it in
  # e2e/ in its own folder, where Python looks first.
  function(quorl_add_suite name script)
    add_test(NAME ${name} COMMAND ${QUORL_PRIVATE_HOME} ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}
             ${ARGN})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "PYTHONPATH=${PROJECT_SOURCE_DIR}/harness")
  endfunction()

  # The real program under a real X server.
  quorl_add_suite(e2e run_e2e.py $<TARGET_FILE:quorl> ${CMAKE_BINARY_DIR}/e2e-output --version ${PROJECT_VERSION})
  # Again under a window manager, as on a desktop.
  quorl_add_suite(e2e_openbox run_e2e.py $<TARGET_FILE:quorl> ${CMAKE_BINARY_DIR}/e2e-output-openbox
                  --version ${PROJECT_VERSION} --window-manager openbox)
  # In each language, leaving a picture of every window in each.
  quorl_add_suite(e2e_languages run_e2e.py $<TARGET_FILE:quorl> ${CMAKE_BINARY_DIR}/e2e-output-languages
                  --window-manager openbox --languages)
  # Ctrl+Q ends the program at once, past the toolkit's teardown.
  add_test(NAME ends_without_teardown COMMAND ${QUORL_PRIVATE_HOME} sh ${CMAKE_CURRENT_SOURCE_DIR}/checks/ends-without-teardown
           $<TARGET_FILE:quorl> ${CMAKE_BINARY_DIR}/e2e-output-exit)

  # The window tests on the largest X screen, where a frame costs the most.
  quorl_add_suite(window_tests_8k run_on_screen.py 7680x4320 ${CMAKE_BINARY_DIR}/e2e-output-8k
                  $<TARGET_FILE:tst_drawingsurface> $<TARGET_FILE:tst_fullscreenrun>)
  # Again where the X server shares no memory with the program: Qt's backing
  # store shows the surface.
  quorl_add_suite(window_tests_without_shared_memory run_on_screen.py --without-shared-memory 1920x1080
                  ${CMAKE_BINARY_DIR}/e2e-output-without-shm $<TARGET_FILE:tst_drawingsurface>)
  # On two monitors of scales 1 and 2: the surface goes from its own buffers
  # to Qt's store and back as its window goes from one to the other.
  quorl_add_suite(window_tests_two_scales run_on_screen.py --two-scales 3200x1080
                  ${CMAKE_BINARY_DIR}/e2e-output-two-scales $<TARGET_FILE:tst_drawingsurface>)
  # The real program on scaled X screens, the grid compared with what it holds.
  quorl_add_suite(e2e_scaled_x11 run_scaled.py x11 $<TARGET_FILE:quorl> ${CMAKE_BINARY_DIR}/e2e-output-scaled-x11)
  # Again at two and at one and a half device pixels to a pixel, where Qt's
  # backing store shows the surface as it shows any widget.
  foreach(scale 2 1.5)
    string(REPLACE "." "_" name ${scale})
    quorl_add_suite(window_tests_scale_${name} run_on_screen.py 1920x1080 ${CMAKE_BINARY_DIR}/e2e-output-scale-${name}
                    $<TARGET_FILE:tst_drawingsurface>)
    set_property(TEST window_tests_scale_${name} APPEND PROPERTY ENVIRONMENT "QT_SCALE_FACTOR=${scale}")
  endforeach()

  # The real program and the window tests on two headless Wayland compositors.
  find_program(WESTON weston)
  find_program(SWAY sway)
  foreach(compositor weston sway)
    string(TOUPPER ${compositor} found)
    if(${found})
      quorl_add_suite(e2e_${compositor} run_wayland.py ${compositor} $<TARGET_FILE:quorl>
                      ${CMAKE_BINARY_DIR}/e2e-output-${compositor}
                      --qt-test $<TARGET_FILE:tst_drawingsurface> --qt-test $<TARGET_FILE:tst_framepacer>
                      --qt-test $<TARGET_FILE:tst_lastframe> --qt-test $<TARGET_FILE:tst_fullscreenrun>)
    endif()
  endforeach()
  if(SWAY)
    # The same on sway's output at scales 1, 1.5 and 2.
    quorl_add_suite(e2e_scaled_sway run_scaled.py sway $<TARGET_FILE:quorl> ${CMAKE_BINARY_DIR}/e2e-output-scaled-sway)
    # A few rounds of what `make bench` starts and ends 50 times: each window
    # and a run by the keyboard, then Exit, which must end the program cleanly.
    quorl_add_suite(close_stress_quick run_close_stress.py $<TARGET_FILE:quorl> ${CMAKE_BINARY_DIR}/close-stress-quick
                    --rounds 6)
  endif()
endif()
