/*
 * Turns a session's inputs into script lines. Create writes the head, then Record, RecordAd and
 * Quit all go through Line, which puts the frame in front. Calls must come with frames that never
 * fall, because the script reader refuses times that go back.
 */
#include "app/InputRecorder.h"

#include <charconv>

#include "app/Base64.h"

namespace zelvorn_app {

namespace {

// The shortest text that reads back as exactly `value`.
template <class T>
std::string Exact(T value) {
  // The shortest form of a double takes at most 24 characters, so to_chars has room enough.
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

}  // namespace

std::unique_ptr<InputRecorder> InputRecorder::Create(const std::filesystem::path& file, uint64_t seed, double frameTime,
                                                     const std::vector<DataFile>& dataFolder, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write the recording " + file.string();
    return nullptr;
  }
  // The frame time goes through Exact because a stream prints six digits by default: 1/60 would
  // become 0.0166667 and the replay would step differently.
  out << "# A recorded zelvorn session; replay it with: zelvorn run --script " << file.filename().string() << "\n"
      << "seed " << seed << "\n"
      << "dt " << Exact(frameTime) << "\n";
  if (!dataFolder.empty()) out << "# The data folder as the session found it:\n";
  for (const DataFile& data : dataFolder) out << "file " << data.name << ' ' << EncodeBase64(data.bytes) << '\n';
  out.flush();
  return std::unique_ptr<InputRecorder>(new InputRecorder(std::move(out)));
}

// Within a frame the lines are grouped by kind, taps first and focus last, whatever order the
// inputs arrived in.
void InputRecorder::Record(int64_t frame, const engine::FrameInput& input) {
  for (const engine::Vec2& tap : input.taps) Line(frame, "tap " + Exact(tap.x) + " " + Exact(tap.y));
  for (const std::string& key : input.keysDown) Line(frame, "key " + key);
  for (const std::string& path : input.clicks) Line(frame, "click " + path);
  if (input.focus) Line(frame, *input.focus ? "focus gained" : "focus lost");
}

void InputRecorder::RecordAd(int64_t frame, AdTouch touch) { Line(frame, "ad " + std::string(AdTouchWord(touch))); }

void InputRecorder::Quit(int64_t frame) { Line(frame, "quit"); }

void InputRecorder::Line(int64_t frame, const std::string& input) { out_ << '@' << frame << ' ' << input << std::endl; }

}  // namespace zelvorn_app
