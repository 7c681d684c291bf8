# Fills the page's design facts, which page_design prints from the form description, the main
# window that render_window.mjs makes of it, and the page's policy into the files read before
# the core is loaded.
#   cmake -DEMULATOR=node -DPROGRAM=page_design.js -DPOLICY=content-security-policy.txt
#         -DSOURCE=web -DSITE=site -DWORK=folder -P fill_design.cmake
set(window_html ${WORK}/window.html)
set(window_css ${WORK}/window.css)
execute_process(COMMAND ${EMULATOR} ${SOURCE}/render_window.mjs ${PROGRAM} ${window_html} ${window_css}
                OUTPUT_VARIABLE design RESULT_VARIABLE status COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[A-Z_]+=[^\n]*" facts "${design}")
if(NOT facts)
  message(FATAL_ERROR "page_design printed nothing")
endif()
foreach(fact IN LISTS facts)
  string(REGEX REPLACE "=.*" "" name "${fact}")
  string(REGEX REPLACE "^[^=]*=" "" value "${fact}")
  set(${name} "${value}")
endforeach()

file(READ ${window_html} KORVELIN_WEB_WINDOW)
string(STRIP "${KORVELIN_WEB_WINDOW}" KORVELIN_WEB_WINDOW)
file(READ ${window_css} KORVELIN_WEB_WINDOW_STYLE)
string(STRIP "${KORVELIN_WEB_WINDOW_STYLE}" KORVELIN_WEB_WINDOW_STYLE)

# Where the page lays the window out for a phone, for the style sheet and for the page's
# script alike: a screen no wider than the window with its frame, or a finger for the pointer
# on a screen narrower than a tablet's (768 CSS pixels).
set(KORVELIN_WEB_PHONE_MEDIA
    "(max-width: ${KORVELIN_WEB_WINDOW_WIDTH}px), (pointer: coarse) and (max-width: 767.98px)")

# The one policy: sent as a header by scripts/dev.sh web (serve.py), and as a <meta> element
# for any other server, which cannot carry frame-ancestors.
file(READ ${POLICY} KORVELIN_WEB_POLICY)
string(STRIP "${KORVELIN_WEB_POLICY}" KORVELIN_WEB_POLICY)
string(REGEX REPLACE "; *frame-ancestors [^;]*" "" KORVELIN_WEB_META_POLICY "${KORVELIN_WEB_POLICY}")

configure_file(${SOURCE}/index.html.in ${SITE}/index.html @ONLY)
configure_file(${SOURCE}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)
configure_file(${SOURCE}/style.css.in ${SITE}/style.css @ONLY)

# The style sheet without its comments, which only its readers need; no text in it holds "/*".
file(READ ${SITE}/style.css style)
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/\n?" "" style "${style}")
file(WRITE ${SITE}/style.css "${style}")

# configure_file leaves a file it would not change as old as it was, which would have this run
# again at every build; the three are as new as the run that made them.
file(TOUCH ${SITE}/index.html ${SITE}/manifest.webmanifest ${SITE}/style.css)
