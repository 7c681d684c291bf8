# A build with emscripten (emcmake cmake ...): the calculation, the window core, the companion
# and their tests as WebAssembly; the tests run under node as the crosscompiling emulator.
# em++ catches no exception unless exceptions are enabled both when compiling and when
# linking: the window core's guarded handlers and the batch's read failure rely on catching.
# The engine's own exception instructions (-fwasm-exceptions; Chromium 95 and node 17 on run
# them without a flag) in place of -fexceptions, whose every call that may throw past a
# destructor or a handler is a call out to JavaScript and back: the calculation is about a
# tenth faster so.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# A program run under node (the tests and the companion) sees the real file system, so that
# it reads and writes files, standard streams included, as a native program does; a large
# input (the recorded results) needs the memory to grow. The page's module takes neither.
set(KORVELIN_NODE_LINK_OPTIONS -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
