#pragma once
// The command line the text-recipe bakers share: `TOOL RECIPE OUTPUT`. The recipe's text goes to `bake`
// with the output path; a failure is printed with the recipe's name and ends with status 1, a wrong
// command line with status 2.
#include <fmt/core.h>

#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace stagor {

template <class Bake>
int RunRecipeBaker(int argc, char** argv, const char* usage, Bake&& bake) {
  if (argc != 3) {
    fmt::print(stderr, "usage: {}\n", usage);
    return 2;
  }
  try {
    std::ifstream file(argv[1]);
    if (!file) throw std::runtime_error("cannot read the recipe");
    std::stringstream text;
    text << file.rdbuf();
    bake(text.str(), std::string(argv[2]));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    return 1;
  }
  return 0;
}

}  // namespace stagor
