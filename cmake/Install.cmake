# bin/quelt-host, lib/libqueltapi.so, lib/quelt/morlaz_2023.so and include/quelt/host/api. They find each other by
# relative paths, so the prefix may be chosen when installing.
file(RELATIVE_PATH libdir_from_bindir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(quelt-host PROPERTIES INSTALL_RPATH "$ORIGIN/${libdir_from_bindir}")
set_target_properties(morlaz_2023 PROPERTIES INSTALL_RPATH "$ORIGIN/..")

install(TARGETS quelt-host queltapi)
install(TARGETS morlaz_2023 LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/${QUELT_INSTALL_SUBFOLDER})
install(DIRECTORY host/api DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${QUELT_INSTALL_SUBFOLDER}/host
        FILES_MATCHING PATTERN *.h)
