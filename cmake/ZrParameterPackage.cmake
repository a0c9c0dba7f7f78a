# ZrParameterPackage.cmake - what consumers find in an installed prefix.
#
# CMake users: find_package(ZrParameter 0.2 REQUIRED) and ZrParameter::zrparameter.
# pkg-config users: zrparameter.pc. Both are relocatable: they locate the prefix
# from their own place, so `cmake --install build --prefix DIR` may pick any DIR.
include(CMakePackageConfigHelpers)

install(EXPORT ZrParameterTargets NAMESPACE ZrParameter:: FILE ZrParameterTargets.cmake
  DESTINATION ${ZR_INSTALL_CMAKEDIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZrParameterConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ZrParameterConfig.cmake
  INSTALL_DESTINATION ${ZR_INSTALL_CMAKEDIR})
# A request is met by the same ABI version only: the same minor version before
# 1.0, the same major version from then on.
if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(ZR_VERSION_COMPATIBILITY SameMinorVersion)
else()
  set(ZR_VERSION_COMPATIBILITY SameMajorVersion)
endif()
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZrParameterConfigVersion.cmake
  COMPATIBILITY ${ZR_VERSION_COMPATIBILITY})
install(FILES ${PROJECT_BINARY_DIR}/ZrParameterConfig.cmake
  ${PROJECT_BINARY_DIR}/ZrParameterConfigVersion.cmake
  DESTINATION ${ZR_INSTALL_CMAKEDIR})

# pkg-config: paths relative to the .pc file's own folder, unless a folder was
# configured as an absolute path.
set(ZR_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH ZR_PKGCONFIG_TO_PREFIX /prefix/${ZR_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" ZR_PKGCONFIG_TO_PREFIX "${ZR_PKGCONFIG_TO_PREFIX}")
foreach(kind LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE ${CMAKE_INSTALL_${kind}})
    set(ZR_PKGCONFIG_${kind} ${CMAKE_INSTALL_${kind}})
  else()
    set(ZR_PKGCONFIG_${kind} "\${prefix}/${CMAKE_INSTALL_${kind}}")
  endif()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/zrparameter.pc.in
  ${PROJECT_BINARY_DIR}/zrparameter.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zrparameter.pc DESTINATION ${ZR_PKGCONFIG_DIR})

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The plug-in template, for users of an installed package to copy.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/templates/plugin
  DESTINATION ${CMAKE_INSTALL_DATADIR}/zrparameter/templates)
