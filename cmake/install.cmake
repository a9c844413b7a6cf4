# `cmake --install`: the game, its baked resources, a desktop entry and an icon. The driver and the benchmarks
# are for developers and stay in the build. findResources() looks for the resources at ../share/velmora from
# the program's folder, so the two destinations go together.
set(data_folder share/velmora)
set(baked "${PROJECT_BINARY_DIR}/res")

install(TARGETS velmora RUNTIME DESTINATION bin)
install(DIRECTORY "${baked}/" DESTINATION ${data_folder}/res PATTERN .baked EXCLUDE PATTERN icons EXCLUDE)
install(FILES "${baked}/icons/velmora.png" DESTINATION share/icons/hicolor/256x256/apps)

set(desktop_entry "${PROJECT_BINARY_DIR}/install/velmora.desktop")
install(CODE "
    set(VELMORA_TEMPLATE \"${PROJECT_SOURCE_DIR}/cmake/velmora.desktop.in\")
    set(VELMORA_ENTRY \"${desktop_entry}\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/desktop_entry.cmake\")
")
