/*
 * Hands the command line to shell::Run and exits with its result.
 */
#include "shell/startup.h"

int main(int argc, char* argv[]) {
  return shell::Run(argc, argv);
}
