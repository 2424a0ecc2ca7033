// Linked into each shipped program: an uncaught exception ends the program at once. The library's own
// handler would print the exception's demangled type to a console these programs do not have, and it
// brings the whole C++ demangler and a printf into each of them.
#include <cstdlib>

namespace __gnu_cxx {

// Replaces the library's definition: the linker takes this one and never pulls the library's in.
[[noreturn]] void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
