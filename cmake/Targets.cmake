set(VENDREL_COMMON_HEADERS
    <algorithm> <functional> <map> <memory> <mutex> <optional> <variant> <vector>
    <QDir> <QFileInfo> <QHash> <QImage> <QObject> <QString> <QUrl> <QVariant>)

# Gives `target` every source file below `folder`.
function(vendrel_sources_from target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    target_sources(${target} PRIVATE ${sources})
endfunction()

# The library vendrel::<name>, made of the folder <name>.
#   MOC                  the folder declares Q_OBJECT classes
#   PRECOMPILE <h>...    headers to precompile beside the common ones
function(vendrel_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "MOC" "" "PUBLIC;PRIVATE;PRECOMPILE")
    set(target vendrel_${name})
    add_library(${target} STATIC)
    add_library(vendrel::${name} ALIAS ${target})
    vendrel_sources_from(${target} "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${target} PRIVATE ${VENDREL_COMMON_HEADERS} ${arg_PRECOMPILE})
    set_target_properties(${target} PROPERTIES AUTOMOC ${arg_MOC})
endfunction()
