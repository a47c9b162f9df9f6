// sanitizer_probe memory|undefined|wrap|clean: does what the sanitizer build must catch, so
// a test can check the exit code each gives. The values come from the command line, so the
// compiler cannot see the fault coming.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2) return 64;
  std::string what = argv[1];
  int small = argc;  // 2
  if (what == "memory") {
    std::vector<char> bytes(static_cast<std::size_t>(small));
    char* data = bytes.data();
    data[small + 8] = 1;
    std::printf("%d\n", data[0]);
  } else if (what == "undefined") {
    int big = std::atoi("2147483647");
    std::printf("%d\n", big + small);
  } else if (what == "wrap") {
    unsigned zero = static_cast<unsigned>(std::atoi("0"));
    std::printf("%u\n", zero - static_cast<unsigned>(small));
  }
  return 0;
}
