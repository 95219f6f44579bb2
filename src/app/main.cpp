/*
 * Hands the arguments to ProgramMain and returns its result as exit code.
 */
#include "app/program.h"

int main(int argc, char** argv) {
    return pw::app::ProgramMain(argc, argv);
}
