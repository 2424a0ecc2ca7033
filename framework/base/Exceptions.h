// The one exception hierarchy of the program; messages are the platform's own texts.
#pragma once

#include <exception>
#include <string>
#include <utility>

// Base of every error the program raises; what() is the text shown to the user. The text is kept here
// rather than in std::runtime_error: that class keeps it in the library's old reference-counted string,
// which links a second string implementation (and std::random_device with it) into every program.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Ends an operation the user has made pointless (the program is quitting); never shown.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

// Text that is not a number where one is required.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
  static EConvertError NotAnInteger(const std::string& text) {
    return EConvertError("'" + text + "' is not a valid integer value");
  }
};

// A file could not be opened for reading (or created for writing).
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
  static EFOpenError CannotOpen(const std::string& path) { return EFOpenError("Cannot open file " + path); }
  static EFOpenError CannotCreate(const std::string& path) {
    return EFOpenError("Cannot create file " + path);
  }
};

// A stream ended before the bytes a reader needed.
class EReadError : public Exception {
 public:
  EReadError() : Exception("Stream read error") {}
};

// A stream or file refused a write.
class EWriteError : public Exception {
 public:
  EWriteError() : Exception("Stream write error") {}
};

// Bytes that do not form a picture the codec accepts.
class EInvalidGraphic : public Exception {
 public:
  EInvalidGraphic() : Exception("Bitmap image is not valid") {}

 protected:
  explicit EInvalidGraphic(const std::string& message) : Exception(message) {}
};

// A list asked for an element it does not have.
class EListError : public Exception {
 public:
  explicit EListError(int index) : Exception("List index out of bounds (" + std::to_string(index) + ")") {}
};

// A settings file the system refused to write; the text names the file.
class EIniFileException : public Exception {
 public:
  using Exception::Exception;
};

// A zip archive that cannot be read safely or at all.
class EZipError : public Exception {
 public:
  using Exception::Exception;
};
