# The target `installation` leaves everything that the editor needs in one folder, which runs
# wherever it is copied.
set(VENDREL_APP_DIR "${PROJECT_BINARY_DIR}/app")

file(GLOB_RECURSE assets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
add_custom_command(
    OUTPUT "${PROJECT_BINARY_DIR}/assets.stamp"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${VENDREL_APP_DIR}/vendrel"
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PROJECT_SOURCE_DIR}/assets" "${VENDREL_APP_DIR}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${PROJECT_BINARY_DIR}/assets.stamp"
    DEPENDS ${assets}
    COMMENT "Copying the installation's data"
    VERBATIM)
add_custom_target(installation ALL DEPENDS "${PROJECT_BINARY_DIR}/assets.stamp")

# Puts the program `target` into the installation under `fileName`.
function(vendrel_install_program target fileName)
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME "${fileName}" SUFFIX "" RUNTIME_OUTPUT_DIRECTORY "${VENDREL_APP_DIR}")
    add_dependencies(installation ${target})
endfunction()
