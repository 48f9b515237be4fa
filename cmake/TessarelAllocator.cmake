# The general allocator the programs run on. A floor is many small objects made and dropped
# (entities, stubs, records, strings, outlines); mimalloc serves each size from pages of its own,
# so what is made together lies together and a free goes back to a short list. The sanitizer and
# fuzz builds keep the sanitizer's allocator, which is what checks every access there.
set(TESSAREL_ALLOCATOR mimalloc CACHE STRING "Allocator the programs link: mimalloc, or system for the C library's")
set_property(CACHE TESSAREL_ALLOCATOR PROPERTY STRINGS mimalloc system)
if(TESSAREL_SANITIZE OR TESSAREL_FUZZ OR TESSAREL_ALLOCATOR STREQUAL "system")
  set(TESSAREL_ALLOCATOR_LINKED OFF)
elseif(TESSAREL_ALLOCATOR STREQUAL "mimalloc")
  find_package(mimalloc 2 REQUIRED)
  set(TESSAREL_ALLOCATOR_LINKED ON)
else()
  message(FATAL_ERROR "TESSAREL_ALLOCATOR: mimalloc or system, not ${TESSAREL_ALLOCATOR}")
endif()

# tessarel_link_allocator(TARGET): an executable takes its malloc, free and operator new from the
#   allocator. Linked as needed or not, so that a program calling only operator new still has it
#   ahead of the C library when the dynamic linker binds malloc, for the module it loads as well.
function(tessarel_link_allocator target)
  if(TESSAREL_ALLOCATOR_LINKED)
    target_link_libraries(${target} PRIVATE "-Wl,--push-state,--no-as-needed" mimalloc "-Wl,--pop-state")
  endif()
endfunction()
