# Builds the .deb with CPack into an emptied OUTPUT folder, so that the test
# that installs it never picks up a package left from an earlier version.
#   cmake -DCPACK=... -DCONFIG=.../CPackConfig.cmake -DOUTPUT=... -P build_package.cmake
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${CPACK} --config ${CONFIG} -G DEB -B ${OUTPUT}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${result}")
endif()
