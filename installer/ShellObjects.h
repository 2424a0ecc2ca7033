// The shell's objects the installer uses (the desktop's shell, shortcuts), through COM libraries loaded
// at their first use: a run that makes no shortcut and starts nothing pays nothing for them.
#pragma once

#include <windows.h>
// The interfaces' headers need windows.h first.
#include <objbase.h>
#include <oleauto.h>

#include <string>

#include "framework/win/Handles.h"

// The functions of ole32 and oleaut32 the installer calls.
struct TComLibrary {
  decltype(&CoInitializeEx) CoInitializeEx;
  decltype(&CoUninitialize) CoUninitialize;
  decltype(&CoCreateInstance) CoCreateInstance;
  decltype(&SysAllocStringLen) SysAllocStringLen;
  decltype(&SysFreeString) SysFreeString;
};

// Loads the libraries once; null when one of them or a function is missing.
const TComLibrary* ComLibrary();

// The calling thread in a single-threaded apartment for the object's life (left again if it entered).
class TComApartment {
 public:
  explicit TComApartment(const TComLibrary& library);
  ~TComApartment();
  TComApartment(const TComApartment&) = delete;
  TComApartment& operator=(const TComApartment&) = delete;

 private:
  const TComLibrary& library_;
  bool entered_;
};

// A UTF-8 text as a BSTR, freed when the owner goes.
class TComString {
 public:
  TComString(const TComLibrary& library, const std::string& text);
  ~TComString();
  TComString(const TComString&) = delete;
  TComString& operator=(const TComString&) = delete;
  BSTR get() const { return text_; }

 private:
  const TComLibrary& library_;
  BSTR text_;
};

// An instance of a class in this process or a server's, as the class has it; null when there is none.
template <typename Interface>
UniqueCom<Interface> CreateComObject(const TComLibrary& library, REFCLSID type, DWORD context) {
  Interface* object = nullptr;
  if (FAILED(library.CoCreateInstance(type, nullptr, context, __uuidof(Interface),
                                      reinterpret_cast<void**>(&object))))
    return {};
  return UniqueCom<Interface>(object);
}

// The object's interface; null when it has not that one.
template <typename Interface, typename From>
UniqueCom<Interface> QueryComInterface(From* object) {
  Interface* result = nullptr;
  if (!object || FAILED(object->QueryInterface(__uuidof(Interface), reinterpret_cast<void**>(&result))))
    return {};
  return UniqueCom<Interface>(result);
}
