# Compiles, with one library's include root, a file that includes a header of each folder
# the library may see (it must compile) and, for each folder it may not see, a file that
# includes one of that folder's headers (it must fail, and fail on the missing header, not
# for some other reason). Run by ctest: cmake -DCOMPILER= -DINCLUDE_ROOT= -DSOURCES= -DWORK=
# -DSEEN=a|b -DUNSEEN=c|d -P check_layer.cmake
string(REPLACE "|" ";" seen "${SEEN}")
string(REPLACE "|" ";" unseen "${UNSEEN}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The folder's first header by name: any one of them shows whether the folder is seen.
function(first_header folder out)
  file(GLOB headers RELATIVE ${SOURCES} ${SOURCES}/${folder}/*.h)
  list(SORT headers)
  list(GET headers 0 header)
  set(${out} ${header} PARENT_SCOPE)
endfunction()

function(compile source result output)
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${INCLUDE_ROOT} ${source}
                  RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

set(text "")
foreach(folder ${seen})
  first_header(${folder} header)
  string(APPEND text "#include \"${header}\"\n")
endforeach()
file(WRITE ${WORK}/seen.cpp "${text}")
compile(${WORK}/seen.cpp code output)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the headers this layer may include do not compile:\n${text}${output}")
endif()

foreach(folder ${unseen})
  first_header(${folder} header)
  file(WRITE ${WORK}/${folder}.cpp "#include \"${header}\"\n")
  compile(${WORK}/${folder}.cpp code output)
  if(code EQUAL 0)
    message(FATAL_ERROR "an include of ${header}, a layer this one may not see, compiles")
  endif()
  if(NOT output MATCHES "${header}")
    message(FATAL_ERROR "an include of ${header} fails, but not because it is unseen:\n${output}")
  endif()
endforeach()
message(STATUS "sees ${SEEN}; ${UNSEEN} do not compile")
