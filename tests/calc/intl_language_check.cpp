// Prints the decimal separator that node's Intl gives in the language of the environment and
// exits 0 when it is the one given as the argument. ctest runs it once per language.
#include <cstdio>
#include <string>

#include "regional_separator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: intl_language_check EXPECTED-SEPARATOR\n");
        return 2;
    }
    const std::string separator(korvelin::regionalDecimalSeparator().utf8());
    std::printf("separator \"%s\", expected \"%s\"\n", separator.c_str(), argv[1]);
    return separator == argv[1] ? 0 : 1;
}
