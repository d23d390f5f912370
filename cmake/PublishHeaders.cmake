include_guard(GLOBAL)

# Each library's headers are included by the library's name ("calc/…",
# "ui/output/…"), and only by targets that link the library: its include
# path is a folder of the build tree holding one link, named `name`, to the
# library's sources, rather than the repository root, which would let any
# target include any layer.
function(publish_headers target name)
    set(source ${CMAKE_CURRENT_SOURCE_DIR})
    if(ARGC GREATER 2)
        set(source ${ARGV2})
    endif()
    string(MAKE_C_IDENTIFIER ${name} folder)
    set(root ${CMAKE_BINARY_DIR}/headers/${folder})
    get_filename_component(parent ${root}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${root}/${name} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
