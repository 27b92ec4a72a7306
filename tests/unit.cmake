# The Qt Test suites, each on the offscreen platform, and the runs of some
# again in another language, font set or scale.

quorl_add_test(tst_generation world/tst_generation.cpp quorl_world)
quorl_add_test(tst_extent world/tst_extent.cpp quorl_world quorl_platform)
quorl_add_test(tst_drawingsurface view/tst_drawingsurface.cpp quorl_view)
# It holds back the X server's word on shared-memory images from the surface.
target_link_libraries(tst_drawingsurface PRIVATE PkgConfig::XCB_SHM)
quorl_add_test(tst_framepacer view/tst_framepacer.cpp quorl_view)
quorl_add_test(tst_lastframe display/tst_lastframe.cpp quorl_display)
quorl_add_test(tst_windowsystem display/tst_windowsystem.cpp quorl_display)
quorl_add_test(tst_cellpainter view/tst_cellpainter.cpp quorl_view)
quorl_add_test(tst_settings view/tst_settings.cpp quorl_view)
quorl_add_test(tst_gridrun run/tst_gridrun.cpp quorl_run)
quorl_add_test(tst_mainwindow ui/tst_mainwindow.cpp quorl_ui)
quorl_add_test(tst_mouseeditor view/tst_mouseeditor.cpp quorl_view)
quorl_add_test(tst_busypointer view/tst_busypointer.cpp quorl_view)
quorl_add_test(tst_preferencesdialog ui/tst_preferencesdialog.cpp quorl_ui)
quorl_add_test(tst_commandline app/tst_commandline.cpp quorl_commandline)
quorl_add_test(tst_patterntext patterns/tst_patterntext.cpp quorl_patterns)
quorl_add_test(tst_patternfiles patterns/tst_patternfiles.cpp quorl_run)
quorl_add_test(tst_openandsave ui/tst_openandsave.cpp quorl_ui)
quorl_add_test(tst_regularfile platform/tst_regularfile.cpp quorl_platform)
quorl_add_test(tst_patternreadings patterns/tst_patternreadings.cpp quorl_patterns)
quorl_add_test(tst_patternmessages patterns/tst_patternmessages.cpp quorl_patterns)
# The real program's --export-rle, run without a display, on the examples and more.
quorl_add_test(tst_rleexport patterns/tst_rleexport.cpp quorl_patterns)
target_compile_definitions(tst_rleexport PRIVATE QUORL_PROGRAM="$<TARGET_FILE:quorl>"
                           QUORL_EXAMPLES="${PROJECT_SOURCE_DIR}/examples")
add_dependencies(tst_rleexport quorl)
quorl_add_test(tst_splashwindow ui/tst_splashwindow.cpp quorl_ui)
quorl_add_test(tst_aboutdialog ui/tst_aboutdialog.cpp quorl_ui)
quorl_add_test(tst_systeminfo ui/systeminfo/tst_systeminfo.cpp quorl_systeminfo)
quorl_add_test(tst_language ui/tst_language.cpp quorl_ui)
target_compile_definitions(tst_language PRIVATE QUORL_TRANSLATIONS="${PROJECT_SOURCE_DIR}/translations")
# The tests of texts that fit their places again, with Noto beside the
# desktop's fonts: the language test whole (every window in every language,
# the access keys' words), and each window's own.
foreach(run "tst_language" "tst_aboutdialog windowAndControls" "tst_splashwindow windowAndControls"
        "tst_preferencesdialog labelsAreReadable")
  separate_arguments(run)
  list(POP_FRONT run name)
  add_test(NAME ${name}_noto COMMAND ${QUORL_PRIVATE_HOME} $<TARGET_FILE:${name}> ${run})
  set_tests_properties(${name}_noto PROPERTIES ENVIRONMENT
                       "QT_QPA_PLATFORM=offscreen;LANGUAGE=;LC_ALL=C.UTF-8;${QUORL_noto_FONT_ENVIRONMENT}")
endforeach()
# The access keys at a scale of 2, where a point is two pixels.
add_test(NAME tst_language_scale_2 COMMAND ${QUORL_PRIVATE_HOME} $<TARGET_FILE:tst_language> accessKeysKeepWordsWhole)
set_tests_properties(tst_language_scale_2 PROPERTIES ENVIRONMENT
                     "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;LANGUAGE=;LC_ALL=C.UTF-8;${QUORL_desktop_FONT_ENVIRONMENT}")
quorl_add_test(tst_accessibility ui/tst_accessibility.cpp quorl_ui)
quorl_add_test(tst_accesskeytext ui/common/tst_accesskeytext.cpp quorl_uicommon)
quorl_add_test(tst_fittext ui/common/tst_fittext.cpp quorl_uicommon)

# The painter and the mouse tests again in a right-to-left language: the
# grid is the same pixel for pixel, and a press toggles the same cell.
foreach(name tst_cellpainter tst_mouseeditor)
  add_test(NAME ${name}_right_to_left COMMAND ${QUORL_PRIVATE_HOME} $<TARGET_FILE:${name}>)
  set_tests_properties(${name}_right_to_left PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANGUAGE=;LC_ALL=ar_EG.UTF-8;${QUORL_desktop_FONT_ENVIRONMENT}")
endforeach()

quorl_add_test(tst_fullscreenrun ui/tst_fullscreenrun.cpp quorl_ui)

if(QUORL_SANITIZE)
  quorl_add_test(tst_soak ui/tst_soak.cpp quorl_ui)
  set_tests_properties(tst_soak PROPERTIES TIMEOUT 900)
  set_property(TEST tst_soak APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=850000")
  # The fuzzers, built with clang's libFuzzer.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_subdirectory(fuzz)
  endif()
endif()
