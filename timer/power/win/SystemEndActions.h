// The end actions' calls as the system makes them.
#pragma once

#include "timer/power/EndActionCalls.h"

// Holds no state: each query asks Windows afresh. The calls that carry an action out return
// nullopt once Windows accepts them, otherwise the reason as text for the user.
class TSystemEndActions final : public TEndActionCalls {
 public:
  bool SleepAvailable() override;
  bool HibernateAvailable() override;
  bool FileExists(const std::string& path) override;
  std::optional<std::string> EndSession(unsigned flags) override;
  std::optional<std::string> Suspend(bool hibernate) override;
  std::optional<std::string> LockSession() override;
  std::optional<std::string> Start(const std::string& path, const std::string& arguments,
                                   const std::string& folder) override;
};
