# The library for contestants' programs: the core's layers and the library's interface
# compiled into one shared and one static library, both named libpelvano, position
# independent, with the public headers of include/pelvano/. `cmake --install` puts them in
# the prefix with a CMake package (find_package(Pelvano): Pelvano::pelvano, the shared one,
# and Pelvano::pelvano_static) and a pkg-config file (pelvano, and pelvano-static).
set(PELVANO_LIBRARY_LAYERS pelvano_task pelvano_platform pelvano_readers pelvano_scoring
    pelvano_evaluation pelvano_tracker pelvano_library)
set(PELVANO_LIBRARY_SOURCES)
set(PELVANO_LIBRARY_INCLUDES ${PROJECT_SOURCE_DIR}/include)
foreach(layer IN LISTS PELVANO_LIBRARY_LAYERS)
  get_target_property(sources ${layer} SOURCES)
  list(APPEND PELVANO_LIBRARY_SOURCES ${sources})
  string(REPLACE "pelvano_" "" name ${layer})
  list(APPEND PELVANO_LIBRARY_INCLUDES ${PELVANO_LAYER_ROOTS}/${name})
endforeach()
list(APPEND PELVANO_LIBRARY_INCLUDES ${PELVANO_LAYER_ROOTS}/fast)

foreach(kind IN ITEMS shared static)
  string(TOUPPER ${kind} type)
  add_library(pelvano_${kind} ${type} ${PELVANO_LIBRARY_SOURCES})
  target_include_directories(pelvano_${kind}
    PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
    PRIVATE ${PELVANO_LIBRARY_INCLUDES})
  target_compile_features(pelvano_${kind} PUBLIC cxx_std_20)
  target_compile_options(pelvano_${kind} PRIVATE ${PELVANO_STRICT_WARNINGS})
  target_link_libraries(pelvano_${kind} PRIVATE Threads::Threads)
  set_target_properties(pelvano_${kind} PROPERTIES
    OUTPUT_NAME pelvano POSITION_INDEPENDENT_CODE ON VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
endforeach()
set_target_properties(pelvano_shared PROPERTIES EXPORT_NAME pelvano)
set_target_properties(pelvano_static PROPERTIES EXPORT_NAME pelvano_static)

install(TARGETS pelvano_shared pelvano_static EXPORT PelvanoTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY include/pelvano DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT PelvanoTargets NAMESPACE Pelvano:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Pelvano)
include(CMakePackageConfigHelpers)
configure_package_config_file(cmake/PelvanoConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/PelvanoConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Pelvano)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/PelvanoConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/PelvanoConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/PelvanoConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Pelvano)
# The prefix as seen from the pkg-config folder, so that an installation can be moved.
file(RELATIVE_PATH PELVANO_PC_UP /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
foreach(file IN ITEMS pelvano pelvano-static)
  configure_file(cmake/${file}.pc.in ${CMAKE_CURRENT_BINARY_DIR}/${file}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${file}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
