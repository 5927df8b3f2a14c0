# CPack runs this on the staging tree before it builds the package: the
# programs and the dial's drawing module are stripped as dh_strip strips
# them, of their symbols and of the .comment and .note sections that plain
# strip leaves; the module keeps the symbols it is opened by
# (--strip-unneeded, as dh_strip does for a shared object).
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB programs "${root}/bin/*")
file(GLOB modules "${root}/${CPACK_VELMIRA_MODULE_DIR}/*.so")
if(NOT programs OR NOT modules)
  message(FATAL_ERROR "strip.cmake: no programs in ${root}/bin or no module in ${root}/${CPACK_VELMIRA_MODULE_DIR}")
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
foreach(module IN LISTS modules)
  velmira_strip("${module}" --strip-unneeded)
endforeach()
