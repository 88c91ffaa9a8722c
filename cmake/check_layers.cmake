cmake_minimum_required(VERSION 3.25)
# Fails when a layer includes a header it may not. Run by CTest:
#   cmake -DSOURCE_DIR=<src> -P check_layers.cmake
# Each layer lists the folders under src/ that it must not include, and whether
# Qt headers are forbidden.
set(forbidden_text "core;print;ui;screens;qt;app;cli")
set(forbidden_core "print;ui;screens;qt;app;cli")
# The printed documents: core and cairo/pango, so the tool prints without a display.
set(forbidden_print "ui;screens;qt;app;cli")
set(forbidden_ui "core;print;screens;qt;app;cli")
# Screens reach the printed documents through the print port that the program sets.
set(forbidden_screens "print;qt;app;cli")
set(forbidden_qt "core;print;screens;app;cli")
set(forbidden_cli "ui;screens;qt;app")
set(qt_forbidden "text;core;print;ui;screens;cli")

# Inside core and inside the screens every folder lists the sibling folders it may
# include; a folder without a list fails, so a new one gets its rule.
# core: law (the tables of the law, nothing else of core) < books < engine < reports
# and bank; reports and bank never include each other.
set(may_include_core/law "")
set(may_include_core/books "core/law")
set(may_include_core/engine "core/law;core/books")
set(may_include_core/reports "core/law;core/books;core/engine")
set(may_include_core/bank "core/law;core/books;core/engine")
# screens: what they share lives in common, so no folder includes another in a
# circle; the models send rows into the journal and use its account help; only the
# shell, which creates the screens, includes them all.
set(may_include_screens/common "")
set(may_include_screens/journal "screens/common")
set(may_include_screens/reports "screens/common")
set(may_include_screens/settings "screens/common")
set(may_include_screens/models "screens/common;screens/journal")
set(may_include_screens/shell
  "screens/common;screens/journal;screens/models;screens/reports;screens/settings")

set(violations "")

function(check_folder layer)
  string(REGEX REPLACE "/.*" "" parent ${layer})
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(source ${sources})
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      string(STRIP "${line}" line)
      foreach(other ${forbidden_${layer}})
        if(line MATCHES "[\"<]${other}/")
          list(APPEND violations "src/${shown}: ${line}: ${layer} must not include ${other}")
        endif()
      endforeach()
      if(layer IN_LIST qt_forbidden AND line MATCHES "<Q[A-Za-z]*>|<Qt")
        list(APPEND violations "src/${shown}: ${line}: only qt and app include Qt")
      endif()
      if(DEFINED may_include_${layer} AND line MATCHES "[\"<](${parent}/[^/\"]+)/")
        set(target ${CMAKE_MATCH_1})
        if(NOT target STREQUAL layer AND NOT target IN_LIST may_include_${layer})
          string(REPLACE ";" ", " allowed "${may_include_${layer}}")
          if(allowed STREQUAL "")
            set(allowed "no other ${parent} folder")
          endif()
          list(APPEND violations
            "src/${shown}: ${line}: ${layer} must not include ${target} (it may include ${allowed})")
        endif()
      endif()
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

foreach(layer text core print ui screens qt cli)
  check_folder(${layer})
endforeach()
foreach(parent core screens)
  file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${parent}/*)
  foreach(folder ${folders})
    if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
      continue()
    endif()
    if(DEFINED may_include_${folder})
      check_folder(${folder})
    else()
      list(APPEND violations "src/${folder}: no rule in cmake/check_layers.cmake")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n" text)
  message(FATAL_ERROR "Includes across the layers:\n${text}")
endif()
message(STATUS "Layers hold")
