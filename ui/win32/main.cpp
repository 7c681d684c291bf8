/*
 * Starts the Windows program and returns runProgram's result as exit code.
 */
#include <windows.h>

#include "app.h"
#include "regional_separator.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return korvelin::win32::runProgram(korvelin::regionalDecimalSeparator);
}
