# Every target of ours compiles with these; a warning stops the build.
add_library(mensuratrix_warnings INTERFACE)
target_compile_options(mensuratrix_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
