// tumbra-sim: the headless driver, the bot that plays whole runs, and the seed catalogue.

#include <iostream>
#include <string_view>

#include "driver.hpp"

namespace {

int usage() {
    std::cerr << "usage: tumbra-sim drive\n"
                 "       tumbra-sim play --runs N [--seed S] [--set ID] [--level L] [--table ID] [--json]\n"
                 "       tumbra-sim catalogue\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string_view command = argv[1];
    if (command == "drive") {
        std::ios::sync_with_stdio(false);
        tumbra::sim::Driver driver;
        driver.serve(std::cin, std::cout);
        return 0;
    }
    return usage();
}
