# CPack runs this on the staging tree before it builds the package: the
# programs are stripped as dh_strip strips them, of their symbols and of the
# .comment and .note sections that plain strip leaves.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB programs "${root}/bin/*")
if(NOT programs)
  message(FATAL_ERROR "strip.cmake: no programs in ${root}/bin")
endif()
function(velmira_strip file)
  execute_process(
    COMMAND "${CPACK_VELMIRA_STRIP}" ${ARGN} --remove-section=.comment --remove-section=.note "${file}"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "strip.cmake: ${CPACK_VELMIRA_STRIP} failed on ${file}")
  endif()
endfunction()
foreach(program IN LISTS programs)
  velmira_strip("${program}")
endforeach()
