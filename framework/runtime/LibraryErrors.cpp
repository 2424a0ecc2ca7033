// Linked into each shipped program: the errors the standard library's inline code raises (a string's
// position past its end, a length past its maximum, ...) become the program's own Exception, which
// reaches the standard error box as every other error does. The library's own definitions all lie in
// one object that builds them on std::logic_error, and through it brings in a second, reference-counted
// string implementation and std::random_device: over 60 KiB of each program for errors that only a
// fault of the program can raise.
#include <bits/functexcept.h>

#include <cstdarg>
#include <cstddef>
#include <new>
#include <string>
#include <typeinfo>

#include "framework/base/Exceptions.h"

namespace {

// The library's messages name their figures with "%zu" and their texts with "%s", nothing else.
std::string Format(const char* format, va_list arguments) {
  std::string text;
  for (const char* c = format; *c != '\0'; ++c) {
    if (c[0] == '%' && c[1] == 'z' && c[2] == 'u') {
      text += std::to_string(va_arg(arguments, size_t));
      c += 2;
    } else if (c[0] == '%' && c[1] == 's') {
      text += va_arg(arguments, const char*);
      ++c;
    } else if (c[0] == '%' && c[1] == '%') {
      text += '%';
      ++c;
    } else {
      text += *c;
    }
  }
  return text;
}

}  // namespace

// Replaces the library's definitions: the linker takes these and never pulls the library's in, which
// it would only do (and then fail on the duplicates) if one of them were missing here.
namespace std {

void __throw_bad_exception() { throw bad_exception(); }
void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_bad_cast() { throw bad_cast(); }
void __throw_bad_typeid() { throw bad_typeid(); }
void __throw_logic_error(const char* message) { throw Exception(message); }
void __throw_domain_error(const char* message) { throw Exception(message); }
void __throw_invalid_argument(const char* message) { throw Exception(message); }
void __throw_length_error(const char* message) { throw Exception(message); }
void __throw_out_of_range(const char* message) { throw Exception(message); }
void __throw_runtime_error(const char* message) { throw Exception(message); }
void __throw_range_error(const char* message) { throw Exception(message); }
void __throw_overflow_error(const char* message) { throw Exception(message); }
void __throw_underflow_error(const char* message) { throw Exception(message); }

void __throw_out_of_range_fmt(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = Format(format, arguments);
  va_end(arguments);
  throw Exception(std::move(text));
}

}  // namespace std
