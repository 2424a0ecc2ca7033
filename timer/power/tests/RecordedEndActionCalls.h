// End actions' calls recorded as text instead of made, for the tests of the decisions and of the
// program: "end session 5", "suspend", "hibernate", "lock", "start PATH | ARGUMENTS | FOLDER".
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "timer/power/EndActionCalls.h"

class RecordedEndActionCalls : public TEndActionCalls {
 public:
  bool sleepAvailable = true;
  bool hibernateAvailable = true;
  // Every other path does not exist.
  std::set<std::string> existingFiles;
  // When set, every call fails with this reason.
  std::optional<std::string> failure;
  std::vector<std::string> calls;

  bool SleepAvailable() override { return sleepAvailable; }
  bool HibernateAvailable() override { return hibernateAvailable; }
  bool FileExists(const std::string& path) override { return existingFiles.contains(path); }

  std::optional<std::string> EndSession(unsigned flags) override {
    return Record("end session " + std::to_string(flags));
  }
  std::optional<std::string> Suspend(bool hibernate) override {
    return Record(hibernate ? "hibernate" : "suspend");
  }
  std::optional<std::string> LockSession() override { return Record("lock"); }
  std::optional<std::string> Start(const std::string& path, const std::string& arguments,
                                   const std::string& folder) override {
    return Record("start " + path + " | " + arguments + " | " + folder);
  }

 private:
  std::optional<std::string> Record(std::string call) {
    calls.push_back(std::move(call));
    return failure;
  }
};
