# The checks of what the build makes and installs, and of what the tests
# leave behind.

# Every text of the sources has a finished translation in every language,
# with the same placeholders: the languages and sources the build translates.
add_test(NAME translations_complete COMMAND ${QUORL_PRIVATE_HOME} ${PROJECT_SOURCE_DIR}/tools/check-translations
         $<TARGET_FILE:Qt6::lupdate> ${PROJECT_SOURCE_DIR} ${QUORL_TS_FILES} -- ${QUORL_TRANSLATED_SOURCES})

# A test that keeps the file chooser's settings, run for a made-up user:
# that user's home and folders stay empty. So do their temporary folders
# after the tests that make files whose names are no UTF-8.
add_test(NAME tests_leave_the_users_folders COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/checks/leaves-the-users-folders
         ${QUORL_PRIVATE_HOME} $<TARGET_FILE:tst_openandsave> sideBarHoldsOneExamplesEntry)
foreach(name tst_regularfile tst_rleexport)
  add_test(NAME ${name}_leaves_no_files COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/checks/leaves-the-users-folders
           ${QUORL_PRIVATE_HOME} $<TARGET_FILE:${name}>)
endforeach()
set_tests_properties(tests_leave_the_users_folders tst_regularfile_leaves_no_files tst_rleexport_leaves_no_files
                     PROPERTIES ENVIRONMENT
                     "QT_QPA_PLATFORM=offscreen;LANGUAGE=;LC_ALL=C.UTF-8;${QUORL_desktop_FONT_ENVIRONMENT}")


# `make run` builds the program alone: the tests, fuzzers and benchmarks wait
# for `make test`.
find_program(MAKE make)
if(MAKE AND CMAKE_GENERATOR STREQUAL "Ninja")
  add_test(NAME make_run_builds_only_the_program COMMAND ${QUORL_PRIVATE_HOME}
           sh ${CMAKE_CURRENT_SOURCE_DIR}/checks/make-run-builds-only-the-program
           ${MAKE} ${CMAKE_MAKE_PROGRAM} ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR})
endif()

# The desktop entry and the AppStream data pass their validators.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(XMLLINT xmllint)
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(XMLLINT AND UPDATE_MIME_DATABASE)
  add_test(NAME mime_type COMMAND ${QUORL_PRIVATE_HOME} sh ${CMAKE_CURRENT_SOURCE_DIR}/checks/mime-type
           ${XMLLINT} ${UPDATE_MIME_DATABASE} ${PROJECT_SOURCE_DIR}/app/org.quorl.Quorl.mime.xml)
endif()
find_program(GROFF groff)
if(GROFF)
  # The manual page renders without a single warning.
  add_test(NAME manual_page COMMAND ${QUORL_PRIVATE_HOME} sh ${CMAKE_CURRENT_SOURCE_DIR}/checks/manual-page
           ${GROFF} ${PROJECT_BINARY_DIR}/app/quorl.6)
endif()
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop_entry COMMAND ${QUORL_PRIVATE_HOME} ${DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/app/org.quorl.Quorl.desktop)
endif()
if(APPSTREAMCLI)
  add_test(NAME appstream_metainfo COMMAND ${QUORL_PRIVATE_HOME} ${APPSTREAMCLI} validate --pedantic --no-net ${PROJECT_BINARY_DIR}/app/org.quorl.Quorl.metainfo.xml)
endif()
