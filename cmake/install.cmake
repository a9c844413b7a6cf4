# `cmake --install`: the game, its baked resources, a desktop entry and an icon. The driver and the benchmarks
# are for developers and stay in the build. findResources() looks for the resources at ../share/velmora from
# the program's folder, so the two destinations go together.
set(data_folder share/velmora)
set(baked "${PROJECT_BINARY_DIR}/res")

install(TARGETS velmora RUNTIME DESTINATION bin)
install(DIRECTORY "${baked}/" DESTINATION ${data_folder}/res PATTERN .baked EXCLUDE PATTERN icons EXCLUDE)
install(FILES "${baked}/icons/velmora.png" DESTINATION share/icons/hicolor/256x256/apps)

# The entry names the program by its full path, which is known only once the prefix is: a prefix such as
# ~/.local is often not on the desktop's PATH.
set(desktop_entry "${PROJECT_BINARY_DIR}/install/velmora.desktop")
install(CODE "
    configure_file(\"${PROJECT_SOURCE_DIR}/cmake/velmora.desktop.in\" \"${desktop_entry}\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE FILES \"${desktop_entry}\")
")
