#pragma once
// How the stand-ins use the network: when an answer reaches the main thread, and the limits
// that keep a slow or hostile server from holding the game.
#include <chrono>
#include <cstddef>

namespace sdk {

// When a network call's completion reaches the main thread (through the engine's main-thread
// queue). The frame loop waits on the network only in NextFrame, and only as long as the
// call's deadline.
enum class NetworkDelivery {
  // At the first main-thread drain after the call, which waits for the outcome: the answer
  // lands on the frame after the call in every run (the headless runner, scripted windows).
  NextFrame,
  // Whenever the outcome is there: frames go on meanwhile (the interactive window).
  WhenReady,
};

struct NetworkLimits {
  // The whole exchange, from connecting to the last byte of the reply; default 5 s.
  std::chrono::milliseconds deadline{5000};
  // Largest reply body taken; a longer one fails the call. Default 1 MiB.
  std::size_t maxReplyBytes = std::size_t{1} << 20;
  // How long shutting down waits for analytics events still being sent; default 2 s.
  std::chrono::milliseconds shutdownGrace{2000};
};

struct NetworkOptions {
  NetworkDelivery delivery = NetworkDelivery::NextFrame;
  NetworkLimits limits;
};

}  // namespace sdk
