# Fills the page's design facts, which page_design prints from the form description, and its
# policy into the files read before the core is loaded.
#   cmake -DEMULATOR=node -DPROGRAM=page_design.js -DPOLICY=content-security-policy.txt
#         -DSOURCE=web -DSITE=site -P fill_design.cmake
execute_process(COMMAND ${EMULATOR} ${PROGRAM} OUTPUT_VARIABLE design RESULT_VARIABLE status
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[A-Z_]+=[^\n]*" facts "${design}")
if(NOT facts)
  message(FATAL_ERROR "page_design printed nothing")
endif()
foreach(fact IN LISTS facts)
  string(REGEX REPLACE "=.*" "" name "${fact}")
  string(REGEX REPLACE "^[^=]*=" "" value "${fact}")
  set(${name} "${value}")
endforeach()

# The one policy: sent as a header by scripts/dev.sh web (serve.py), and as a <meta> element
# for any other server, which cannot carry frame-ancestors.
file(READ ${POLICY} KORVELIN_WEB_POLICY)
string(STRIP "${KORVELIN_WEB_POLICY}" KORVELIN_WEB_POLICY)
string(REGEX REPLACE "; *frame-ancestors [^;]*" "" KORVELIN_WEB_META_POLICY "${KORVELIN_WEB_POLICY}")

configure_file(${SOURCE}/index.html.in ${SITE}/index.html @ONLY)
configure_file(${SOURCE}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)
configure_file(${SOURCE}/style.css.in ${SITE}/style.css @ONLY)
