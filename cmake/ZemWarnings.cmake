# Warnings for the project's own code. Third-party sources (the VST3 SDK) opt out per target.
function(zem_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# The project's own targets get warnings by default through this directory-wide setting;
# a third-party target removes them with zem_no_warnings().
add_compile_options(-Wall -Wextra)

function(zem_no_warnings target)
  target_compile_options(${target} PRIVATE -w)
endfunction()
