// THandOverReceiver: takes the requests a later start hands over (WM_COPYDATA to the main window) and
// turns each one that carries this session's key into a command.
#pragma once

#include <functional>
#include <string>

#include "framework/win/Form.h"
#include "timer/app/Command.h"

class THandOverReceiver {
 public:
  using TCommandHandler = std::function<void(const TCommand&)>;
  // Listens on the window from now on. key: the one a hand-over must carry (empty: none is taken, as in
  // a process that does not hold the session's claim).
  THandOverReceiver(TForm& window, std::string key, TCommandHandler onCommand);
  ~THandOverReceiver();
  THandOverReceiver(const THandOverReceiver&) = delete;
  THandOverReceiver& operator=(const THandOverReceiver&) = delete;

 private:
  void Receive(TMessage& message);

  TForm& window_;
  const std::string key_;
  TCommandHandler onCommand_;
};
