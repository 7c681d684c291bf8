/*
 * Hands the command line to runShell and returns its exit code.
 */
#include "app.h"

int main(int argc, char** argv) {
    return korvelin::runShell(argc, argv);
}
