# Every target of ours gets the same warnings; warnings are errors.
add_library(ic_warnings INTERFACE)
target_compile_options(ic_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wdouble-promotion
  -Wimplicit-fallthrough -Wno-missing-field-initializers)
if(IC_WARNINGS_AS_ERRORS)
  target_compile_options(ic_warnings INTERFACE -Werror)
endif()

if(IC_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# IC_ASSERT checks run in debug and sanitizer builds. Set for the whole tree, so
# inline code compiled into different targets agrees on it.
if(IC_SANITIZE)
  add_compile_definitions(IC_ASSERTS)
else()
  add_compile_definitions($<$<CONFIG:Debug>:IC_ASSERTS>)
endif()
