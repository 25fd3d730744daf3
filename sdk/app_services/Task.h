#pragma once
// The state of an asynchronous app-services operation, as its completion sees it.
#include <functional>
#include <string>

namespace sdk {

enum class TaskStatus { Running, Completed, Faulted, Cancelled };

class Task {
 public:
  explicit Task(TaskStatus status, std::string fault = {}) : status_(status), fault_(std::move(fault)) {}

  TaskStatus Status() const { return status_; }
  // True once the operation has ended, whether it succeeded, faulted or was cancelled.
  bool IsCompleted() const { return status_ != TaskStatus::Running; }
  bool IsFaulted() const { return status_ == TaskStatus::Faulted; }
  bool IsCancelled() const { return status_ == TaskStatus::Cancelled; }
  const std::string& Fault() const { return fault_; }  // why it faulted; empty otherwise

 private:
  TaskStatus status_;
  std::string fault_;
};

// Runs on the main thread (through the engine's main-thread queue); the task is valid only
// during the call.
using TaskCompletion = std::function<void(const Task&)>;

}  // namespace sdk
