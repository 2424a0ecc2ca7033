// The standard library's errors in the shipped programs (framework/runtime/LibraryErrors.cpp): each is
// the program's own Exception, with the library's text and its figures, so it reaches the standard
// error box as any other error does; the allocation errors keep their own types.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"

namespace {

struct LibraryError {
  const char* name;
  std::function<void()> fault;
  const char* text;
};

TEST(LibraryErrorsTest, LibraryErrorsAreTheProgramsOwnWithTheirFigures) {
  const LibraryError errors[] = {
      {"substr past the end", [] { (void)std::string("abc").substr(4); },
       "basic_string::substr: __pos (which is 4) > this->size() (which is 3)"},
      {"at past the end", [] { (void)std::vector<int>(2).at(5); },
       "vector::_M_range_check: __n (which is 5) >= this->size() (which is 2)"},
      {"a string longer than its maximum",
       [] {
         std::string text;
         text.reserve(text.max_size() + 1);
       },
       "basic_string::_M_create"},
  };
  for (const LibraryError& error : errors) {
    try {
      error.fault();
      ADD_FAILURE() << error.name << ": nothing raised";
    } catch (const Exception& raised) {
      EXPECT_STREQ(raised.what(), error.text) << error.name;
    } catch (const std::exception& raised) {
      ADD_FAILURE() << error.name << ": the library's own error: " << raised.what();
    }
  }
}

TEST(LibraryErrorsTest, AnArrayTooLongToAllocateIsStillTheLibrarysError) {
  volatile size_t count = static_cast<size_t>(-1) / 2;
  EXPECT_THROW(delete[] new int[count], std::bad_array_new_length);
}

}  // namespace
