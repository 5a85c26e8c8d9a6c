# One switch for the sanitizer build: every target, libraries and shared objects included,
# so a fault inside a deliverable is caught the same way as one inside a unit test.
if(ZEM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
