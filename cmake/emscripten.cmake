# A build with emscripten (emcmake cmake ...): the calculation, the window core, the companion
# and their tests as WebAssembly; the tests run under node as the crosscompiling emulator.
# em++ catches no exception unless -fexceptions is given both when compiling and when
# linking: the window core's guarded handlers and the batch's read failure rely on catching.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# A program run under node (the tests and the companion) sees the real file system, so that
# it reads and writes files, standard streams included, as a native program does; a large
# input (the recorded results) needs the memory to grow. The page's module takes neither.
set(KORVELIN_NODE_LINK_OPTIONS -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
