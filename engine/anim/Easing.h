#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 at 0, exactly 1 at 1).
namespace engine {

// Out-quad, the default easing of tweens: quick at the start, settling gently at the end.
inline float EaseOutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace engine
