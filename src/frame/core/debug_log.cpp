/*
 * Passes messages on to the engine's log at three levels, and turns what must not happen into an
 * exception.
 */
#include "frame/core/debug_log.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace frame {
namespace {

void Write(LogLevel level, std::string_view message, Ref<Node> context) {
  if (!context) return Log::Write(level, message);
  // The message is an argument and not the format string, so braces in it come out unchanged.
  Log::Write(level, fmt::format("{} ({})", message, context->Path()));
}

}  // namespace

void DebugLog::Log(std::string_view message, Ref<Node> context) { Write(LogLevel::Info, message, context); }
void DebugLog::LogWarning(std::string_view message, Ref<Node> context) { Write(LogLevel::Warning, message, context); }
void DebugLog::LogError(std::string_view message, Ref<Node> context) { Write(LogLevel::Error, message, context); }
void DebugLog::Exception(const std::string& message) { throw std::runtime_error(message); }

}  // namespace frame
