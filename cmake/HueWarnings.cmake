# The project's own code builds with warnings as errors; system headers stay quiet.
function(hue_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
        -Werror)
endfunction()

# Sources of a folder tree, so that a new file needs no edit of the build.
function(hue_sources out)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${found} PARENT_SCOPE)
endfunction()
