# Fails when a library of LIBS or NO_NETWORK_LIBS needs Qt Widgets or Qt Sql, or
# one of NO_NETWORK_LIBS needs Qt Network or GnuTLS, directly or through the
# project's own libraries it needs (the NEEDED entries readelf shows, followed
# through the libraries found beside it).
#   cmake -DREADELF=readelf -DLIBS=/path/liba.so:/path/libb.so -DNO_NETWORK_LIBS=/path/libc.so -P checklinks.cmake
cmake_minimum_required(VERSION 3.16)
if(NOT READELF OR (NOT LIBS AND NOT NO_NETWORK_LIBS))
  message(FATAL_ERROR "READELF and LIBS or NO_NETWORK_LIBS are needed")
endif()

set(failures "")

# Appends to failures each library of the list that needs a library whose name
# matches forbidden; what names the forbidden ones in the report.
function(check_links libs forbidden what)
  string(REPLACE ":" ";" libs "${libs}")
  list(REMOVE_ITEM libs "")
  foreach(lib IN LISTS libs)
    if(NOT EXISTS "${lib}")
      message(FATAL_ERROR "${lib} is not built")
    endif()
    get_filename_component(dir "${lib}" DIRECTORY)
    get_filename_component(name "${lib}" NAME)
    set(queue "${lib}")
    set(seen "${name}")
    set(read 0)
    list(LENGTH failures before)
    while(queue)
      list(GET queue 0 file)
      list(REMOVE_AT queue 0)
      execute_process(COMMAND "${READELF}" -d "${file}" OUTPUT_VARIABLE out RESULT_VARIABLE rc)
      if(NOT rc EQUAL 0)
        message(FATAL_ERROR "readelf could not read ${file}")
      endif()
      math(EXPR read "${read} + 1")
      string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" entries "${out}")
      foreach(entry IN LISTS entries)
        string(REGEX REPLACE ".*\\[(.*)\\].*" "\\1" needed "${entry}")
        get_filename_component(via "${file}" NAME)
        if(needed MATCHES "${forbidden}")
          list(APPEND failures "${name} needs ${needed} (through ${via})")
        elseif(EXISTS "${dir}/${needed}" AND NOT needed IN_LIST seen)
          list(APPEND seen "${needed}")
          list(APPEND queue "${dir}/${needed}")
        endif()
      endforeach()
    endwhile()
    list(LENGTH failures after)
    if(after EQUAL before)
      message(STATUS "${name}: ${read} libraries read, none needs ${what}")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

check_links("${LIBS}" "^libQt5(Widgets|Sql)\\.so" "Qt Widgets or Qt Sql")
check_links("${NO_NETWORK_LIBS}" "^(libQt5(Widgets|Sql|Network)|libgnutls)\\.so"
  "Qt Widgets, Qt Sql, Qt Network or GnuTLS")

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "A model, data or client library needs what it must not:\n  ${text}")
endif()
