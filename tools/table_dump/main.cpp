// Prints a table file's fields and records as UTF-8 text: table_dump <table-path-without-.DAT>.
#include <iostream>

#include "tools/table_dump/table_text.h"
#include "tools/table_dump/utf8_console.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: table_dump <table-path-without-.DAT>\n";
        return 2;
    }
    table_dump::Utf8Console console;
    return table_dump::DumpTable(argv[1], std::cout, std::cerr);
}
