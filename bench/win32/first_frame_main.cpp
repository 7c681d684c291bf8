// korvelin.exe as it starts, ending after its first frame.
#include <windows.h>

#include "app.h"
#include "quit_after_first_frame.h"
#include "regional_separator.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    korvelin::bench::quitAfterFirstFrame();
    return korvelin::win32::runProgram(korvelin::regionalDecimalSeparator);
}
