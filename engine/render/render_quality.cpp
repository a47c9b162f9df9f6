#include "engine/render/render_quality.h"

#include <algorithm>

namespace engine::render {
namespace {

// Frames to watch after a change before judging the new level.
constexpr int kSettleFrames = 20;
// Smoothing of the frame length: about the last ten frames count.
constexpr float kSmoothing = 0.1f;
// Over budget by this share: step down. Under this share of it: room to step up.
constexpr float kTooSlow = 1.08f;
constexpr float kRoomy = 0.6f;
constexpr int kLongestRaiseWait = 3600;

}  // namespace

RenderQuality qualityOf(QualityLevel level) {
  switch (level) {
    case QualityLevel::Low: return {0, 1, 150.0f, 0.5f, 2, 4};
    case QualityLevel::Medium: return {512, 4, 200.0f, 0.75f, 3, 2};
    case QualityLevel::High: return {};
  }
  return {};
}

std::string_view nameOf(QualityLevel level) {
  switch (level) {
    case QualityLevel::Low: return "low";
    case QualityLevel::Medium: return "medium";
    case QualityLevel::High: return "high";
  }
  return "high";
}

std::optional<QualityChoice> parseQualityChoice(std::string_view text) {
  if (text == "auto") return QualityChoice{};
  for (QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
    if (text == nameOf(level)) return QualityChoice{level};
  }
  return std::nullopt;
}

bool AutoQuality::frame(float seconds) {
  if (!(seconds > 0.0f)) return false;
  average_ = framesSeen_ == 0 ? seconds : average_ + (seconds - average_) * kSmoothing;
  if (++framesSeen_ < kSettleFrames) return false;
  const QualityLevel before = level_;
  if (average_ > kBudgetSeconds * kTooSlow && level_ != QualityLevel::Low) {
    // Left for being too slow: wait longer before trying a higher level again.
    raiseAfter_ = std::min(raiseAfter_ * 2, kLongestRaiseWait);
    level_ = static_cast<QualityLevel>(static_cast<int>(level_) - 1);
  } else if (average_ < kBudgetSeconds * kRoomy && level_ != QualityLevel::High) {
    if (++roomyFrames_ >= raiseAfter_) level_ = static_cast<QualityLevel>(static_cast<int>(level_) + 1);
  } else {
    roomyFrames_ = 0;
  }
  if (level_ == before) return false;
  framesSeen_ = 0;
  roomyFrames_ = 0;
  return true;
}

}  // namespace engine::render
