#pragma once

namespace textwin {

enum class TCommand { None, Zoom, Quit, Close, Ok };

} // namespace textwin
