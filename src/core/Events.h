#pragma once
// The global event hub: six argument-free lists. Each starts holding one handler that does nothing,
// so raising an event never finds it empty. Components subscribe (with themselves as owner) when
// enabled and unsubscribe when disabled; a handler whose owner died is skipped.
#include "engine/core/CallbackList.h"

namespace sv {

class Events {
  public:
    /// A level is to be loaded: at the level controller's creation and after an Endless level.
    static inline eng::CallbackList<> OnNewLevel = eng::CallbackList<>::WithNoOp();
    /// A block reached the bottom line.
    static inline eng::CallbackList<> OnGameOver = eng::CallbackList<>::WithNoOp();
    /// The player chose to continue after a game over.
    static inline eng::CallbackList<> OnContinue = eng::CallbackList<>::WithNoOp();
    /// The last block of the level was destroyed.
    static inline eng::CallbackList<> OnCompleteLevel = eng::CallbackList<>::WithNoOp();
    /// A volley ended.
    static inline eng::CallbackList<> TurnEnd = eng::CallbackList<>::WithNoOp();
    /// The board finished a push-down.
    static inline eng::CallbackList<> PostTurnStart = eng::CallbackList<>::WithNoOp();
};

}  // namespace sv
