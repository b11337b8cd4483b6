/*
 * Hands the command-line arguments, without the program name, to AuthorApp and returns its result
 * as the exit code.
 */
#include "tools/author/AuthorApp.h"

int main(int argc, char** argv) { return ic::author::AuthorApp::Run(std::vector<std::string>(argv + 1, argv + argc)); }
