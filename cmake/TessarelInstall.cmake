# cmake --install: the module, the platform libraries it stands on, their public headers and a
# CMake package, so a sibling module can find_package(Tessarel) and link Tessarel::tessarel.
include(CMakePackageConfigHelpers)

get_property(platform_targets GLOBAL PROPERTY TESSAREL_PLATFORM_TARGETS)
get_property(platform_include_dirs GLOBAL PROPERTY TESSAREL_PLATFORM_INCLUDE_DIRS)

install(TARGETS tessarel ${platform_targets} EXPORT TessarelTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(dir IN LISTS platform_include_dirs)
  if(EXISTS ${dir})
    install(DIRECTORY ${dir}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tessarel)
  endif()
endforeach()
# Of the module's headers only those a sibling module can link against are installed: the ones
# that declare what libtessarel.so exports (marked TESSAREL_EXPORT), and the module headers they
# include. The rest declare hidden code, which a consumer could include but never link.
file(GLOB_RECURSE module_headers RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/*.h)
list(FILTER module_headers EXCLUDE REGEX "(^|/)tests/")
set(installed_headers "")
foreach(header IN LISTS module_headers)
  file(STRINGS ${PROJECT_SOURCE_DIR}/src/${header} marked REGEX "TESSAREL_EXPORT [A-Za-z]|TESSAREL_EXPORT$")
  if(marked AND NOT header STREQUAL "common/TessarelExport.h")
    list(APPEND installed_headers ${header})
  endif()
endforeach()
set(pending ${installed_headers})
while(pending)
  list(POP_FRONT pending header)
  file(STRINGS ${PROJECT_SOURCE_DIR}/src/${header} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" included "${line}")
    if(EXISTS ${PROJECT_SOURCE_DIR}/src/${included} AND NOT included IN_LIST installed_headers)
      list(APPEND installed_headers ${included})
      list(APPEND pending ${included})
    endif()
  endforeach()
endwhile()
foreach(header IN LISTS installed_headers)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/src/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tessarel/module/${folder})
endforeach()
if(TARGET tessarel_host)
  install(TARGETS tessarel_host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(EXPORT TessarelTargets NAMESPACE Tessarel:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Tessarel)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TessarelConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TessarelConfig.cmake INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Tessarel)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TessarelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TessarelConfig.cmake ${PROJECT_BINARY_DIR}/TessarelConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Tessarel)

if(TESSAREL_TESTS)
  set(consumer_flags "")
  if(TESSAREL_SANITIZE)
    set(consumer_flags "-fsanitize=address,undefined")
  endif()
  add_test(NAME Package.ConsumerBuildsAgainstInstalledPackage
    COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${PROJECT_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DWORK_DIR=${PROJECT_BINARY_DIR}/consumer-test "-DCXX_FLAGS=${consumer_flags}"
      -P ${PROJECT_SOURCE_DIR}/cmake/TestConsumer.cmake)
endif()
