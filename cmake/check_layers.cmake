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
# Inside the screens: what they share lives in common, so no folder includes another
# in a circle; only the shell, which creates the screens, includes the others.
set(forbidden_screens/common "screens/shell;screens/journal;screens/reports")
set(forbidden_screens/journal "screens/shell;screens/reports")
set(forbidden_screens/reports "screens/shell;screens/journal")
set(qt_forbidden "text;core;print;ui;screens;cli")

set(violations "")
foreach(layer text core print ui screens qt cli screens/common screens/journal screens/reports)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      foreach(other ${forbidden_${layer}})
        if(line MATCHES "[\"<]${other}/")
          list(APPEND violations "${source}: ${line}")
        endif()
      endforeach()
      if(layer IN_LIST qt_forbidden AND line MATCHES "<Q[A-Za-z]*>|<Qt")
        list(APPEND violations "${source}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n" text)
  message(FATAL_ERROR "Includes across the layers:\n${text}")
endif()
message(STATUS "Layers hold")
