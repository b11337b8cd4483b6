/*
 * Passes the arguments after the program name to the app and exits with its result.
 */
#include "platform/app/App.h"

int main(int argc, char** argv) { return ic::App::Run(std::vector<std::string>(argv + 1, argv + argc)); }
