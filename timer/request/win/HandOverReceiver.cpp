/*
 * Binds a WM_COPYDATA handler to the window for as long as the object lives and turns each request
 * that passes the key check into a StartRequest command.
 */
#include "HandOverReceiver.h"

#include <utility>

#include "timer/request/win/SessionClaim.h"

THandOverReceiver::THandOverReceiver(TForm& window, std::string key, TCommandHandler onCommand)
    : window_(window), key_(std::move(key)), onCommand_(std::move(onCommand)) {
  window_.BindMessage(WM_COPYDATA, [this](TMessage& message) { Receive(message); });
}

// The bound lambda captures this, so it is unbound here; the window must outlive the receiver.
THandOverReceiver::~THandOverReceiver() { window_.BindMessage(WM_COPYDATA, nullptr); }

// The later start learns from the answer whether its request was taken.
void THandOverReceiver::Receive(TMessage& message) {
  const std::optional<TRequest> request = ReceivedRequest(message.LParam, key_);
  if (request) onCommand_(Command::StartRequest(*request));
  message.Result = request.has_value();
}
